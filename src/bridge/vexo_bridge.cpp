/*
 * Runs the rewarded-advert flow and carries calls and messages between the game and the host.
 * Outgoing calls go straight to the host, while incoming messages are posted to the world and
 * later picked apart by name in Receive. An advert request remembers its page and its callback;
 * the host's later messages name neither, so the two fields tie the answer to the request. The
 * analytics for showing, clicking and completing read the page, and OnRewardGet uses up the
 * callback.
 */
#include "bridge/vexo_bridge.hpp"

#include <array>
#include <nlohmann/json.hpp>

#include "bridge/billing_manager.hpp"
#include "bridge/kelm_manager.hpp"
#include "core/game_manager.hpp"
#include "core/player_view.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/prefs/preferences.hpp"

namespace Lumen {

using Engine::Log;

namespace {

// Indexed by the number of the AdsPage member, so both lists must keep the same order: npc_brn is
// 7 and finds the eighth entry. The lookup uses at(), which throws for a number outside the table.
constexpr std::array<std::string_view, 23> kPages = {
    "tip_box",       "great_wealth", "discount",       "rise_in_price",
    "beauty",        "relax",        "care",           "npc_brn",
    "npc_qnr",       "npc_mnhg",     "signin",         "advertising",
    "achievement",   "daily_task",   "scheduled_task", "price_difference",
    "hair_employee", "wish",         "perfume",        "formula",
    "egg",           "Hair",         "Hair2"};
constexpr std::array<std::string_view, 5> kStatus = {"show_button", "show_ad", "click_ad", "complete_ad",
                                                     "unloaded_ad"};

// Missing player state throws instead of counting as "adverts not removed", so no advert decision
// is made without it.
bool canRemoveAd() {
  if (!PlayerView::Instance) throw Engine::NullReferenceError("the bridge needs the player state");
  return PlayerView::Instance->IsCanRemoveAd();
}

// With no game manager the answer is false, and ShowRewardAd then pays at once without asking the
// host.
bool useSdk() { return GameManager::Instance && GameManager::Instance->IsUseSdk; }

}  // namespace

std::string_view adsPageName(AdsPage page) { return kPages.at(static_cast<size_t>(page)); }
std::string_view adsStatusName(AdsStatus status) { return kStatus.at(static_cast<size_t>(status)); }

VexoBridge::VexoBridge(Host& host, Engine::Preferences& prefs, KelmManager& analytics, const BridgeSettings& settings)
    : host_(host), prefs_(prefs), analytics_(analytics), settings_(settings) {}

VexoBridge::~VexoBridge() {
  // Normally done in onDestroy; a bridge that never woke still must not leave the host pointing at it.
  if (Instance == this) Instance = nullptr;
}

void VexoBridge::awake() {
  if (Instance && Instance != this) Log::error("a second VexoBridge was created");
  Instance = this;
  // This callback may run on any thread, so it only posts. The weak pointer is tested when the
  // posted work runs, because the bridge may be destroyed between the two moments and self would
  // then dangle.
  host_.setReceiver([world = &world(), alive = std::weak_ptr<int>(alive_), self = this](HostMessage message) {
    world->post([alive, self, message = std::move(message)] {
      if (alive.lock()) self->Receive(message);
    });
  });
}

void VexoBridge::onDestroy() {
  // Clearing the receiver first stops new messages from being posted; dropping alive_ then turns
  // those already waiting into no-ops.
  host_.setReceiver({});
  alive_.reset();
  if (Instance == this) Instance = nullptr;
}

template <class F>
auto VexoBridge::instanceCall(const char* method, F&& fn) -> decltype(fn()) {
  try {
    return fn();
  } catch (const std::exception& e) {
    Log::error("host call {} failed: {}", method, e.what());
    // Rethrown so that the caller stops too: after a failed showRewardAd, for example, the new
    // callback is not stored.
    throw;
  }
}

bool VexoBridge::IsRewardAdLoaded(const std::string& pageName) {
  return instanceCall("isRewardAdLoaded", [&] { return host_.isRewardAdLoaded(pageName); });
}

void VexoBridge::TryPlayRewardAd(AdsPage page, Complete complete, std::function<void()> start) {
  // A player whose adverts are removed goes on even when nothing is loaded, since ShowRewardAd
  // will pay without showing one. Otherwise the request ends here, with neither callback run and
  // the count unchanged.
  if (!IsRewardAdLoaded("") && !canRemoveAd()) {
    if (showToast)
      showToast("key_meiguanggao");
    else
      Log::info("no advert is ready");
    return;
  }
  // Set before the advert starts, because the show, click and complete messages carry only the
  // network and take their page from here.
  tempAdsPage_ = page;
  if (start) start();
  Log::info("ShowRewardAD");
  ++advertsStarted_;
  ShowRewardAd(std::move(complete), "");
}

void VexoBridge::ShowRewardAd(Complete complete, const std::string& pageName) {
  // This test comes before the one for removed adverts, so without the SDK the reward is paid and
  // replayMusic is not called.
  if (!useSdk()) {
    if (complete) complete("success");
    return;
  }
  if (canRemoveAd()) {
    if (complete) complete("success");
    if (replayMusic) replayMusic();
    return;
  }
  instanceCall("showRewardAd", [&] { return host_.showRewardAd(pageName); });
  // Stored only once the host call has returned, so a call that throws leaves the earlier handler
  // in place. The host's answer is posted to the world and so does not overtake this line.
  rewardAdHandler = std::move(complete);
}

void VexoBridge::EventShowAdsButton(AdsPage page) {
  const std::string name(adsPageName(page));
  analytics_.Event_video_ads(name, platformName, std::string(adsStatusName(AdsStatus::show_button)));
  if (!IsRewardAdLoaded(""))
    analytics_.Event_video_ads(name, platformName, std::string(adsStatusName(AdsStatus::unloaded_ad)));
}

void VexoBridge::QueryHistoryInApp() {
  instanceCall("QueryHistoryInApp", [&] { host_.queryHistoryInApp(); });
}

bool VexoBridge::IsEu() {
  return instanceCall("IsEu", [&] { return host_.isEu(); });
}

bool VexoBridge::CallOnDebug() {
  // If the host call throws, the lines below are skipped and the game manager keeps its previous
  // switch.
  bool on = instanceCall("requestConfig", [&] { return host_.requestConfig("Hi"); });
  if (GameManager::Instance) GameManager::Instance->IsDebug = on;
  Log::info("应用debug设置 {}", on ? "True" : "False");
  return on;
}

bool VexoBridge::CallOnUseSdk() {
  bool on = instanceCall("requestUseSdkConfig", [&] { return host_.requestUseSdkConfig("Hi"); });
  if (GameManager::Instance) GameManager::Instance->IsUseSdk = on;
  Log::info("应用UseSdk设置 {}", on ? "True" : "False");
  return on;
}

void VexoBridge::Comment() { host_.comment(); }

void VexoBridge::RestartApp() {
  instanceCall("RestartApp", [&] { host_.restartApp(); });
}

void VexoBridge::OnRewardGet(const std::string& text) {
  // Forget the callback before paying, so a payment that asks for the next advert is not forgotten in its place.
  Complete handler = std::move(rewardAdHandler);
  rewardAdHandler = nullptr;
  if (handler) handler(text);
}

void VexoBridge::OnAdsComplete(const std::string& network) {
  const std::string page(adsPageName(tempAdsPage_));
  analytics_.Event_video_ads(page, network, std::string(adsStatusName(AdsStatus::complete_ad)));
  analytics_.Event_UserAdd(UserAdd::total_complete_ad, 1);
  analytics_.Event_UserSet(UserSet::lase_complete_ad, std::string());
  // n is the count before this advert, so the tests below for 0, 2 and 6 match the first, third
  // and seventh completed advert. The new count is flushed before those events go out.
  int64_t n = prefs_.getInt(kAdCountKey, 0);
  prefs_.setInt(kAdCountKey, n + 1);
  prefs_.flush();
  if (n == 0) analytics_.OnEvent("", "", AdjustToken::ADJUST_1_REWARD_VIDEO_AD_CLICK_1);
  if (n == 2) analytics_.OnEvent("", "", AdjustToken::ADJUST_1_REWARD_VIDEO_AD_CLICK_3);
  if (n == 6) analytics_.OnEvent("", "", AdjustToken::ADJUST_1_REWARD_VIDEO_AD_CLICK_7);
}

void VexoBridge::OnPurchaseHistoryResponse(const std::string& json) {
  // The false argument turns parse exceptions off; bad text comes back as a discarded value and is
  // reported as a malformed message.
  nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) throw MalformedHostMessage("the history is not a JSON object");
  // With nobody listening, the rest is not examined, so a missing "skus" is then not reported.
  if (queryHistoryHandler.size() == 0) return;
  auto skus = doc.find("skus");
  if (skus == doc.end()) throw MalformedHostMessage("the history has no \"skus\"");
  if (!skus->is_string()) throw MalformedHostMessage("the history's \"skus\" is not a text");
  queryHistoryHandler.raise(skus->get<std::string>());
}

void VexoBridge::Receive(const HostMessage& message) {
  world().guarded(&object(), "host message", [&] {
    try {
      const std::string& m = message.method;
      const std::string& arg = message.argument;
      if (message.target == kGameManagerName && m == "OnDebug") {
        if (!GameManager::Instance) throw Engine::NullReferenceError("OnDebug: no game manager");
        try {
          GameManager::Instance->OnDebug(arg);
        } catch (const std::invalid_argument& e) {
          // Text that OnDebug cannot read becomes the type caught below, so it is logged and
          // dropped like any other unreadable message.
          throw MalformedHostMessage(e.what());
        }
        return;
      }
      if (message.target != kObjectName) throw MalformedHostMessage("no object \"" + message.target + "\" takes " + m);
      if (m == "OnRewardGet") {
        OnRewardGet(arg);
      } else if (m == "OnAdPlatformName") {
        // Kept for EventShowAdsButton, which reports before any advert has named its network.
        platformName = arg;
      } else if (m == "OnAdsShow") {
        analytics_.Event_video_ads(std::string(adsPageName(tempAdsPage_)), arg,
                                   std::string(adsStatusName(AdsStatus::show_ad)));
      } else if (m == "OnAdsClick") {
        analytics_.Event_video_ads(std::string(adsPageName(tempAdsPage_)), arg,
                                   std::string(adsStatusName(AdsStatus::click_ad)));
      } else if (m == "OnAdsComplete") {
        OnAdsComplete(arg);
      } else if (m == "PaySuccessCallBack" || m == "OnPurchaseSuccess") {
        if (!BillingManager::Instance) throw Engine::NullReferenceError(m + ": no billing manager");
        if (m == "PaySuccessCallBack")
          BillingManager::Instance->SuccessCallBack(arg);
        else
          BillingManager::Instance->OnPurchaseSuccess(arg);
      } else if (m == "OnPurchaseHistoryResponse") {
        OnPurchaseHistoryResponse(arg);
      } else if (m == "RewardAdLoaded" || m == "OnNetTime") {
        // Accepted; nothing to do.
      } else {
        throw MalformedHostMessage("unknown message");
      }
    } catch (const MalformedHostMessage& e) {
      // Only unreadable messages end here; other exceptions, such as a missing manager, go on to
      // the guarded call around this block.
      Log::warning("host message {}.{} dropped: {}", message.target, message.method, e.what());
    }
  });
}

}  // namespace Lumen
