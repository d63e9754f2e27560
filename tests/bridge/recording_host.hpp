#pragma once
// A phone host for window tests: an advert is always ready (unless `loaded` is cleared) and finishes only when the
// test calls finishAdvert(); purchases asked for are kept in `paid` and wait for the test; every analytics call is
// kept as one line of its method and values.
#include <fmt/format.h>

#include <string>
#include <variant>
#include <vector>

#include "bridge/host.hpp"
#include "bridge/vexo_bridge.hpp"

namespace Lumen::Testing {

struct RecordingHost : Host {
  bool loaded = true;
  // Leave out the seven player values that every event but the user-property ones starts with.
  bool skipCommon = false;
  int adverts = 0;
  std::vector<std::string> paid;
  std::vector<std::string> calls;

  bool isRewardAdLoaded(const std::string&) override { return loaded; }
  int showRewardAd(const std::string&) override {
    ++adverts;
    return 0;
  }
  void queryHistoryInApp() override {}
  bool isEu() override { return false; }
  bool requestConfig(const std::string&) override { return false; }
  bool requestUseSdkConfig(const std::string&) override { return true; }
  void comment() override {}
  void onPay(const std::string& sku) override { paid.push_back(sku); }
  void analytics(const std::string& method, const std::vector<HostValue>& arguments) override {
    std::string line = method;
    const bool common = skipCommon && arguments.size() > 7 && method.rfind("Event_User", 0) != 0;
    for (size_t i = common ? 7 : 0; i < arguments.size(); ++i) {
      const HostValue& v = arguments[i];
      line += " ";
      if (auto* s = std::get_if<std::string>(&v))
        line += *s;
      else if (auto* n = std::get_if<int32_t>(&v))
        line += std::to_string(*n);
      else
        line += fmt::format("{}", std::get<double>(v));
    }
    calls.push_back(line);
  }

  void finishAdvert() { send({VexoBridge::kObjectName, "OnRewardGet", "success"}); }
  // How many calls mention `part`, and which, in order.
  int count(const std::string& part) const { return static_cast<int>(with(part).size()); }
  std::vector<std::string> with(const std::string& part) const {
    std::vector<std::string> out;
    for (const auto& c : calls)
      if (c.find(part) != std::string::npos) out.push_back(c);
    return out;
  }
  // Whether an event of that name was sent whose last values are `tail`.
  bool sent(const std::string& method, const std::string& tail) const {
    for (const auto& c : calls)
      if (c.starts_with(method + " ") && c.ends_with(" " + tail)) return true;
    return false;
  }
};

}  // namespace Lumen::Testing
