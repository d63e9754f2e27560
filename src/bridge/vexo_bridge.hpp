#pragma once
// The game's one door to the phone's host: the rewarded-advert flow every advert button uses, the host's switches,
// the privacy region, the purchase history and the rating page, and the receiver of every message the host sends.
// Messages may arrive on any thread; they are handled on the main thread at the start of the next frame.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "bridge/bridge_settings.hpp"
#include "bridge/host.hpp"
#include "core/channel.hpp"
#include "engine/core/component.hpp"

namespace Lumen {

namespace Engine {
class Preferences;
}

class KelmManager;
class BillingManager;

// The rewarded-advert placements, named in the advert analytics.
enum class AdsPage : int {
  tip_box,
  great_wealth,
  discount,
  rise_in_price,
  beauty,
  relax,
  care,
  npc_brn,
  npc_qnr,
  npc_mnhg,
  signin,
  advertising,
  achievement,
  daily_task,
  scheduled_task,
  price_difference,
  hair_employee,
  wish,
  perfume,
  formula,
  egg,
  Hair,
  Hair2,
};
std::string_view adsPageName(AdsPage page);

enum class AdsStatus : int { show_button = 0, show_ad = 1, click_ad = 2, complete_ad = 3, unloaded_ad = 4 };
std::string_view adsStatusName(AdsStatus status);

class VexoBridge : public Engine::Component {
 public:
  static constexpr const char* JAVA_CLASS = "com.vexoplay.player.VexoBridge";
  // The name under which the host addresses the bridge, and the game manager's object.
  static constexpr const char* kObjectName = "VexoBridge";
  static constexpr const char* kGameManagerName = "GameManager";
  static constexpr const char* kAdCountKey = "reward_video_ad_click_num";
  // Set while the bridge exists.
  static inline VexoBridge* Instance = nullptr;

  using Complete = std::function<void(const std::string&)>;

  VexoBridge(Host& host, Engine::Preferences& prefs, KelmManager& analytics, const BridgeSettings& settings);
  ~VexoBridge() override;

  void awake() override;
  void onDestroy() override;

  // Shows a rewarded advert for `page`. Either callback may be empty.
  void TryPlayRewardAd(AdsPage page, Complete complete, std::function<void()> start);
  void ShowRewardAd(Complete complete, const std::string& pageName);
  bool IsRewardAdLoaded(const std::string& pageName);
  // Advert analytics for an offer window that just opened.
  void EventShowAdsButton(AdsPage page);

  void QueryHistoryInApp();
  bool IsEu();
  // The host's switches, stored on the game manager and returned.
  bool CallOnDebug();
  bool CallOnUseSdk();
  void Comment();
  // The host starts the app again (the store is flushed first); a failure is logged and passed on.
  void RestartApp();

  // Hands a message from the host to its handler, on the main thread. A message that cannot be read is logged and
  // dropped.
  void Receive(const HostMessage& message);

  // Who receives the purchase history's product identifiers; the settings window adds itself while it exists.
  Channel<const std::string&> queryHistoryHandler;
  // Who is paid when the host reports a finished advert; replaced by each request.
  Complete rewardAdHandler;
  // The advert network the host last reported.
  std::string platformName;
  AdsPage tempAdsPage() const { return tempAdsPage_; }
  // The rewarded adverts started since the bridge was made (the player bot keeps to its daily number by it).
  uint64_t advertsStarted() const { return advertsStarted_; }

  // What the bridge asks of the windows and the sound, set by the boot: a toast by localisation key, and playing
  // the last music again from its start. Unset, they only log.
  std::function<void(const std::string& key)> showToast;
  std::function<void()> replayMusic;

  Host& host() const { return host_; }
  const BridgeSettings& settings() const { return settings_; }

 private:
  void OnRewardGet(const std::string& text);
  void OnAdsComplete(const std::string& network);
  void OnPurchaseHistoryResponse(const std::string& json);
  template <class F>
  auto instanceCall(const char* method, F&& fn) -> decltype(fn());

  Host& host_;
  Engine::Preferences& prefs_;
  KelmManager& analytics_;
  const BridgeSettings& settings_;
  uint64_t advertsStarted_ = 0;
  AdsPage tempAdsPage_ = AdsPage::tip_box;
  // Messages posted from other threads check this before touching the bridge.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace Lumen
