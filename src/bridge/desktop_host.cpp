#include "bridge/desktop_host.hpp"

#include <fmt/format.h>

#include "engine/core/log.hpp"

namespace Lumen {

using Engine::Log;

bool DesktopHost::isRewardAdLoaded(const std::string&) { return true; }

int DesktopHost::showRewardAd(const std::string&) {
  // With the SDK off the game never gets here; should it, the advert is watched at once.
  send({"VexoBridge", "OnRewardGet", "success"});
  return 0;
}

void DesktopHost::queryHistoryInApp() { send({"VexoBridge", "OnPurchaseHistoryResponse", R"({"skus":""})"}); }

void DesktopHost::comment() { Log::info("host: the rating page is not on this machine"); }

void DesktopHost::onPay(const std::string& sku) {
  // Only reached with the SDK on; the purchase goes through at once.
  send({"VexoBridge", "PaySuccessCallBack", sku});
}

void DesktopHost::restartApp() {
  if (!onRestart) throw HostError("nothing runs this game that could start it again");
  onRestart();
}

void DesktopHost::analytics(const std::string& method, const std::vector<HostValue>& arguments) {
  std::string line = "analytics " + method + "(";
  // An attribution token is the service's secret and stays out of the log.
  size_t shown = method == "OnEvent" && !arguments.empty() ? arguments.size() - 1 : arguments.size();
  for (size_t i = 0; i < shown; ++i) {
    if (i) line += ", ";
    std::visit(
        [&line](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, std::string>)
            line += '"' + v + '"';
          else
            line += fmt::format("{}", v);
        },
        arguments[i]);
  }
  Log::info("{})", line);
}

}  // namespace Lumen
