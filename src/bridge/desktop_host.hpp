#pragma once
// The host on a computer: the store and advert SDK is off, an advert is always ready, the player is outside the EU,
// and developer mode is on only when asked for. Analytics go to the log; nothing leaves the machine.
#include <functional>

#include "bridge/host.hpp"

namespace Lumen {

class DesktopHost : public Host {
 public:
  explicit DesktopHost(bool developer = false) : developer_(developer) {}

  bool isRewardAdLoaded(const std::string& page) override;
  int showRewardAd(const std::string& page) override;
  // Answers with an empty history, as a store with nothing bought would.
  void queryHistoryInApp() override;
  bool isEu() override { return false; }
  bool requestConfig(const std::string&) override { return developer_; }
  bool requestUseSdkConfig(const std::string&) override { return false; }

  void comment() override;
  void onPay(const std::string& sku) override;
  // Hands the restart to whoever runs the game (it tears the game down and boots it again); unset, it is a HostError.
  void restartApp() override;
  std::function<void()> onRestart;
  void analytics(const std::string& method, const std::vector<HostValue>& arguments) override;

 private:
  bool developer_;
};

}  // namespace Lumen
