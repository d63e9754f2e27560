// The bridge on the desktop host: rewarded adverts, purchases and their save, the purchase history, the host's
// messages (good and malformed), analytics payloads and the settings file.
#include <gtest/gtest.h>

#include <fstream>

#include "bridge/desktop_host.hpp"
#include "bridge_rig.hpp"
#include "engine/core/errors.hpp"

using namespace Lumen;
using namespace Lumen::Testing;

namespace {

// Tags the value with the type it holds, so that an integer 1, a double 1 and the text 1 cannot
// pass for one another in an expected line: 12 gives i:12, 7.5 gives d:7.5 and the text EUR gives
// s:EUR. The last line relies on text being the one kind left, since std::get throws
// std::bad_variant_access for another.
std::string shown(const HostValue& v) {
  if (auto* i = std::get_if<int32_t>(&v)) return "i:" + std::to_string(*i);
  if (auto* d = std::get_if<double>(&v)) return fmt::format("d:{}", *d);
  return "s:" + std::get<std::string>(v);
}

// The desktop host, with its analytics and advert calls written down instead of logged.
struct RecordingHost : DesktopHost {
  // Can only take an advert away: the answer is this flag and the base class's own answer
  // together.
  bool adReady = true;
  // When false, a request is still counted in advertsShown but does not reach the base class, so
  // no answer follows by itself and the test sends OnRewardGet in its place.
  bool answerAdverts = true;
  // Makes analytics throw before the line is built, so a failed call leaves no trace in calls.
  bool analyticsDown = false;
  int advertsShown = 0;
  std::vector<std::string> calls;

  bool isRewardAdLoaded(const std::string& page) override { return adReady && DesktopHost::isRewardAdLoaded(page); }
  int showRewardAd(const std::string& page) override {
    ++advertsShown;
    return answerAdverts ? DesktopHost::showRewardAd(page) : 0;
  }
  void analytics(const std::string& method, const std::vector<HostValue>& arguments) override {
    if (analyticsDown) throw HostError("analytics is down");
    std::string line = method + "(";
    // The separator goes before each argument but the first, which gives lines such as
    // Event_UserAdd(s:total_complete_ad, i:1). Tests compare these texts whole, so a change of
    // format here breaks their expected strings.
    for (size_t i = 0; i < arguments.size(); ++i) line += (i ? ", " : "") + shown(arguments[i]);
    calls.push_back(line + ")");
  }
  // Only the calls of one method, without the seven common values.
  std::vector<std::string> of(const std::string& method) const {
    // A call matches when it begins with the name and its opening bracket. The bracket matters:
    // without it, asking for Event_UserSet would also return Event_UserSetOnce and
    // Event_UserSetDate.
    std::vector<std::string> out;
    for (auto& c : calls)
      if (c.rfind(method + "(", 0) == 0) out.push_back(c);
    return out;
  }
};

// The order of the members matters. The rig is built on host and bridge refers into the rig, so
// each must come after what it uses; destruction runs the other way round. GoogleTest makes a new
// fixture for each test, so switches, counters and recorded calls do not carry over.
class BridgeTest : public ::testing::Test {
 protected:
  RecordingHost host;
  LogLines log;
  BridgeRig rig{host};
  VexoBridge& bridge = *rig.bridge;

  // Hands the message straight to Receive, so its effect can be checked on the next line without a
  // frame. Answers that the desktop host gives by itself, by contrast, need rig.frame() first.
  void message(const std::string& method, const std::string& argument) {
    bridge.Receive({VexoBridge::kObjectName, method, argument});
  }
  std::string token(AdjustToken t) const { return rig.settings.token(t); }
};

TEST_F(BridgeTest, DesktopHostAnswersTheSwitchesAndRegion) {
  // Both switches start at true, so finding them false afterwards proves that the two calls write
  // the host's answer into the game and do not merely return it.
  rig.game->IsUseSdk = rig.game->IsDebug = true;
  EXPECT_FALSE(bridge.CallOnUseSdk());
  EXPECT_FALSE(bridge.CallOnDebug());
  EXPECT_FALSE(rig.game->IsUseSdk);
  EXPECT_FALSE(rig.game->IsDebug);
  EXPECT_FALSE(bridge.IsEu());
  DesktopHost developer(true);
  EXPECT_TRUE(developer.requestConfig("Hi"));
  EXPECT_TRUE(log.any(log.infos, "应用UseSdk设置 False"));
}

// Every way an advert can be paid, with and without callbacks: the start runs first, the payment once.
TEST_F(BridgeTest, RewardedAdvertPathsPayOnceAndAllowAbsentCallbacks) {
  struct Case {
    const char* name;
    bool sdk, noAds, ready;
    int shownByHost, musicReplays;
  };
  // The first three values are the input, the last two the expected counts. With the SDK off the
  // host is not asked to show anything, though an advert is ready. With no-ads owned the payment
  // comes although none is ready, and the music replay is counted once. Only the third row goes
  // through the host.
  for (const Case& c : {Case{"sdk off", false, false, true, 0, 0}, Case{"no-ads owned", true, true, false, 0, 1},
                        Case{"host plays it", true, false, true, 1, 0}}) {
    SCOPED_TRACE(c.name);
    rig.game->IsUseSdk = c.sdk;
    rig.player.noAds = c.noAds;
    host.adReady = c.ready;
    // The rows share one fixture, and the request without callbacks at the end of a round can move
    // the counters again, so both are set back before each row.
    host.advertsShown = 0;
    rig.musicReplays = 0;
    // The callbacks hold this local by reference, so the answer must arrive within the same round;
    // the frame below sees to that.
    std::vector<std::string> seen;
    bridge.TryPlayRewardAd(
        AdsPage::wish, [&](const std::string& text) { seen.push_back("paid " + text); },
        [&] { seen.push_back("start"); });
    rig.frame();  // the host's answer, when it plays the advert itself
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], "start");
    EXPECT_EQ(seen[1], "paid success");
    EXPECT_EQ(bridge.tempAdsPage(), AdsPage::wish);
    EXPECT_EQ(host.advertsShown, c.shownByHost);
    EXPECT_EQ(rig.musicReplays, c.musicReplays);
    // The same path with no callbacks at all.
    bridge.TryPlayRewardAd(AdsPage::egg, nullptr, nullptr);
    // When the host plays the advert, the absent payment callback is met only here, as the answer
    // comes with the frame and not within the request.
    rig.frame();
  }
  EXPECT_TRUE(rig.toasts.empty());
  EXPECT_TRUE(log.errors.empty());
}

TEST_F(BridgeTest, NoAdvertReadyShowsOnlyTheToast) {
  bridge.TryPlayRewardAd(AdsPage::relax, nullptr, nullptr);  // remembered placement
  host.adReady = false;
  bool ran = false;
  // One flag serves both callbacks, so it stays false only if neither the start nor the payment
  // ran. The refused request must also leave the remembered placement alone, which is why relax
  // and not care is expected below.
  bridge.TryPlayRewardAd(
      AdsPage::care, [&](const std::string&) { ran = true; }, [&] { ran = true; });
  EXPECT_FALSE(ran);
  EXPECT_EQ(rig.toasts, std::vector<std::string>{"key_meiguanggao"});
  EXPECT_EQ(bridge.tempAdsPage(), AdsPage::relax);
  // With the no-ads purchase the missing advert does not matter.
  rig.player.noAds = true;
  // The start callback is absent here, so only the payment can set the flag, and it is read with
  // no frame in between: the payment has to happen inside the call.
  bridge.TryPlayRewardAd(
      AdsPage::care, [&](const std::string&) { ran = true; }, nullptr);
  EXPECT_TRUE(ran);
}

TEST_F(BridgeTest, OnlyTheLatestAdvertRequestIsPaid) {
  rig.game->IsUseSdk = true;
  // Keeps the host silent, so both requests are still unanswered when the messages below arrive.
  host.answerAdverts = false;
  std::vector<int> paid;
  bridge.TryPlayRewardAd(
      AdsPage::beauty, [&](const std::string&) { paid.push_back(1); }, nullptr);
  bridge.TryPlayRewardAd(
      AdsPage::beauty, [&](const std::string&) { paid.push_back(2); }, nullptr);
  // The second request has taken the place of the first, so this answer pays 2. Were requests
  // queued instead, the next answer would pay 1 as well and the list would hold two entries.
  message("OnRewardGet", "whatever");
  message("OnRewardGet", "again");  // nothing waits any more
  EXPECT_EQ(paid, std::vector<int>{2});
}

TEST_F(BridgeTest, AdvertAnalyticsNameThePlacementAndCountCompletions) {
  message("OnAdsShow", "net");  // before any request: the first placement
  message("OnAdPlatformName", "net");
  bridge.EventShowAdsButton(AdsPage::npc_qnr);
  // From here the button is reported with no advert ready, which must produce the unloaded_ad
  // event checked at the end of the list.
  host.adReady = false;
  bridge.EventShowAdsButton(AdsPage::npc_qnr);
  auto ads = host.of("Event_video_ads");
  ASSERT_EQ(ads.size(), 4u);
  EXPECT_NE(ads[0].find("s:tip_box, s:net, s:show_ad"), std::string::npos) << ads[0];
  EXPECT_NE(ads[1].find("s:npc_qnr, s:net, s:show_button"), std::string::npos);
  EXPECT_NE(ads[3].find("s:npc_qnr, s:net, s:unloaded_ad"), std::string::npos);

  // The first, third and seventh completion of the install are attributed; each count is on disk at once.
  std::vector<std::string> expected;
  // After round n the stored count is n + 1, so the rounds cover counts 1 to 8. The exact list
  // below then shows that 2, 4, 5, 6 and 8 add no attribution event, and that the three that do
  // come in order.
  for (int n = 0; n < 8; ++n) {
    message("OnAdsComplete", "net");
    EXPECT_EQ(rig.prefs->getInt(VexoBridge::kAdCountKey), n + 1);
    // No write may still be waiting after the message; the stored count alone would not show
    // whether it had been flushed.
    EXPECT_EQ(rig.prefs->pendingCount(), 0u);
  }
  EXPECT_EQ(
      host.of("OnEvent"),
      (std::vector<std::string>{"OnEvent(s:, s:, s:" + token(AdjustToken::ADJUST_1_REWARD_VIDEO_AD_CLICK_1) + ")",
                                "OnEvent(s:, s:, s:" + token(AdjustToken::ADJUST_1_REWARD_VIDEO_AD_CLICK_3) + ")",
                                "OnEvent(s:, s:, s:" + token(AdjustToken::ADJUST_1_REWARD_VIDEO_AD_CLICK_7) + ")"}));
  EXPECT_EQ(host.of("Event_UserAdd").front(), "Event_UserAdd(s:total_complete_ad, i:1)");
  EXPECT_EQ(host.of("Event_UserSetDate").front(), "Event_UserSetDate(s:lase_complete_ad)");
}

// With the SDK off a purchase goes through at once; what it granted is saved before OnPay returns, even when a
// listener fails, and the first one of the install is attributed once.
TEST_F(BridgeTest, PurchaseWithSdkOffIsGrantedSavedAndCountedOnce) {
  // Shared by the player and the listener below, so that one list shows their order: the grant has
  // to come before the save, or the save would miss what was bought.
  std::vector<std::string> journal;
  rig.player.journal = &journal;
  const std::string sku = "vt_tovr120584002.150gems.099";
  rig.billing->PaySuccessCallBack.add([&](const std::string& s) { journal.push_back("grant " + s); });
  rig.billing->OnPay(sku);
  EXPECT_EQ(journal, (std::vector<std::string>{"grant " + sku, "save"}));
  EXPECT_EQ(rig.prefs->getInt(BillingManager::kFirstPayKey), 1);
  EXPECT_EQ(rig.prefs->pendingCount(), 0u);

  // Added next to the first listener and removed by its returned id before the third purchase. Its
  // exception must leave OnPay, yet saves still rises from 1 to 2, so the save has to run on the
  // failing path too.
  int failing = rig.billing->PaySuccessCallBack.add([](const std::string&) { throw std::runtime_error("full bag"); });
  EXPECT_THROW(rig.billing->OnPay(sku), std::runtime_error);
  EXPECT_EQ(rig.player.saves, 2);
  rig.billing->PaySuccessCallBack.remove(failing);
  rig.billing->OnPay(sku);
  // Three purchases were made, one of them with a failing listener, and the list still holds a
  // single attribution event.
  EXPECT_EQ(host.of("OnEvent"),
            std::vector<std::string>{"OnEvent(s:, s:, s:" + token(AdjustToken::ADJUST_1_ALL_PACK_FIRST_PAY) + ")"});
}

TEST_F(BridgeTest, FailingAnalyticsIsLoggedAndThePaymentGoesOn) {
  // The call that fails is the attribution of the first purchase. Its loss must not stop the grant
  // or the save, and the first-pay flag reads 1 all the same, although the event was not recorded.
  host.analyticsDown = true;
  bool granted = false;
  rig.billing->PaySuccessCallBack.add([&](const std::string&) { granted = true; });
  rig.billing->OnPay("vt_tovr120584002.vip.999");
  EXPECT_TRUE(granted);
  EXPECT_EQ(rig.prefs->getInt(BillingManager::kFirstPayKey), 1);
  EXPECT_EQ(rig.player.saves, 1);
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_TRUE(log.any(log.errors, "analytics OnEvent failed: analytics is down"));
  log.errors.clear();
}

TEST_F(BridgeTest, PurchaseWithSdkOnWaitsForTheHost) {
  rig.game->IsUseSdk = true;
  std::vector<std::string> granted;
  rig.billing->PaySuccessCallBack.add([&](const std::string& s) { granted.push_back(s); });
  rig.billing->OnPay("vt_tovr120584002.noadspack.1599");
  EXPECT_TRUE(granted.empty());  // the desktop host answers between frames
  rig.frame();
  EXPECT_EQ(granted, std::vector<std::string>{"vt_tovr120584002.noadspack.1599"});
  EXPECT_TRUE(log.any(log.infos, "OnPay: vt_tovr120584002.noadspack.1599"));
}

TEST_F(BridgeTest, HistoryReachesTheHandlerBetweenFrames) {
  // The frame after this call uses up any answer to it, so the single entry expected later can
  // only come from the second query.
  bridge.QueryHistoryInApp();  // no handler: nothing happens
  rig.frame();
  std::vector<std::string> got;
  bridge.queryHistoryHandler.add([&](const std::string& skus) { got.push_back(skus); });
  bridge.QueryHistoryInApp();
  EXPECT_TRUE(got.empty());
  rig.frame();
  EXPECT_EQ(got, std::vector<std::string>{""});
  // The skus text is passed on as it stands, brackets included, and the additional field is
  // ignored without a warning.
  message("OnPurchaseHistoryResponse", R"({"skus":"[vt_tovr120584002.vip.999]","other":"x"})");
  EXPECT_EQ(got.back(), "[vt_tovr120584002.vip.999]");
  EXPECT_TRUE(log.warnings.empty());
}

TEST(PurchaseMessage, ReadsSixFieldsWithPointOrCommaPrices) {
  struct Good {
    const char* text;
    int state;
    const char* sku;
    double price;
    const char* currency;
    int type;
  };
  // The last of the two kinds of separator is the decimal one: 1.234,50 and 1,234.50 both read as
  // 1234.5, and a lone comma as in 8,49 gives 8.49. State 9 and type -1 are accepted, so neither
  // is held to a range, and the fifth field may be empty.
  for (const Good& g : {
           Good{"0|vt_tovr120584002.150gems.099|0.99|USD|GPA.1|0", 0, "vt_tovr120584002.150gems.099", 0.99, "USD", 0},
           Good{"2|vt_tovr120584002.vip.999|8,49|EUR|x|1", 2, "vt_tovr120584002.vip.999", 8.49, "EUR", 1},
           Good{"1|p|1.234,50|EUR||3", 1, "p", 1234.5, "EUR", 3},
           Good{"0|p|1,234.50|USD|o|0", 0, "p", 1234.5, "USD", 0},
           Good{"9|p|120|JPY|o|-1", 9, "p", 120, "JPY", -1},
       }) {
    SCOPED_TRACE(g.text);
    PurchaseMessage m = PurchaseMessage::parse(g.text);
    EXPECT_EQ(m.state, g.state);
    EXPECT_EQ(m.sku, g.sku);
    EXPECT_DOUBLE_EQ(m.price, g.price);
    EXPECT_EQ(m.currency, g.currency);
    EXPECT_EQ(m.type, g.type);
  }
  // In order: no fields, five fields, seven fields, a state that is no number, a price in words,
  // an empty price, an empty type, an empty sku, a negative price and one with an exponent. Each
  // must be refused whole and not filled in with a default.
  for (const char* bad : {"", "0|p|0.99|USD|o", "0|p|0.99|USD|o|0|extra", "zero|p|0.99|USD|o|0", "0|p|cheap|USD|o|0",
                          "0|p||USD|o|0", "0|p|0.99|USD|o|", "0||0.99|USD|o|0", "0|p|-1|USD|o|0", "0|p|1e3|USD|o|0"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(PurchaseMessage::parse(bad), MalformedHostMessage);
  }
  EXPECT_EQ(purchaseStateName(2), "quit");
  // A state without a name is written as its number, which matters because the parser lets such
  // states through.
  EXPECT_EQ(purchaseStateName(7), "7");
}

TEST_F(BridgeTest, PurchaseReportGoesToAnalyticsAndMalformedMessagesAreDropped) {
  rig.player.prestige = 12;
  // The reported price and the sku's own price differ on purpose: 7,5 arrives as d:7.5 next to the
  // currency, while d:9.99 is not in the message and comes from the sku. State 2 appears as quit,
  // and prestige 12 as 00012.
  message("OnPurchaseSuccess", "2|vt_tovr120584002.vip.999|7,5|EUR|ord|1");
  ASSERT_EQ(host.of("Event_purchase").size(), 1u);
  EXPECT_EQ(host.of("Event_purchase")[0],
            "Event_purchase(s:00012, i:200, i:0, i:0, i:0, i:0, i:0, s:vt_tovr120584002.vip.999, s:quit, d:7.5, "
            "s:EUR, s:ord, d:9.99, i:1)");
  bridge.queryHistoryHandler.add([](const std::string&) { ADD_FAILURE() << "no history was readable"; });
  for (auto [method, argument] :
       std::vector<std::pair<std::string, std::string>>{{"OnPurchaseSuccess", "0|vt_tovr120584002.vip.999|0.99|USD"},
                                                        {"OnPurchaseSuccess", "0|vt_unknown.pack.1|0.99|USD|o|0"},
                                                        {"OnPurchaseHistoryResponse", "not json"},
                                                        {"OnPurchaseHistoryResponse", R"({"other":"x"})"},
                                                        {"OnPurchaseHistoryResponse", R"({"skus":5})"},
                                                        {"NoSuchMessage", ""}}) {
    SCOPED_TRACE(method + " " + argument);
    // Compared before and after, so each message must give exactly one warning: a silent drop
    // fails as much as a double report.
    size_t before = log.warnings.size();
    message(method, argument);
    EXPECT_EQ(log.warnings.size(), before + 1);
  }
  // OnRewardGet is a method the bridge knows, so only the unknown target can cause this drop. It
  // brings the six warnings of the loop to seven.
  bridge.Receive({"Nobody", "OnRewardGet", ""});
  EXPECT_EQ(host.of("Event_purchase").size(), 1u);
  EXPECT_EQ(log.warnings.size(), 7u);
  EXPECT_TRUE(log.errors.empty());
  // These two messages are known, so they must add no warning; the count stays at seven.
  message("RewardAdLoaded", "x");
  message("OnNetTime", "x");
  EXPECT_EQ(log.warnings.size(), 7u);
}

TEST_F(BridgeTest, HostSwitchesDeveloperModeOnTheGameManager) {
  bridge.Receive({VexoBridge::kGameManagerName, "OnDebug", "true"});
  EXPECT_TRUE(rig.game->IsDebug);
  // The case of the word does not matter, but yes is neither true nor false: it leaves the switch
  // as it was and gives the one warning.
  bridge.Receive({VexoBridge::kGameManagerName, "OnDebug", "FALSE"});
  EXPECT_FALSE(rig.game->IsDebug);
  bridge.Receive({VexoBridge::kGameManagerName, "OnDebug", "yes"});
  EXPECT_FALSE(rig.game->IsDebug);
  EXPECT_EQ(log.warnings.size(), 1u);
  EXPECT_TRUE(log.errors.empty());
}

// The seven player values lead every event: prestige padded to five digits, balances cut to their low 32 bits.
TEST_F(BridgeTest, EventsCarryTheSevenPlayerValues) {
  rig.player.prestige = 35;
  // One more than 32 bits can hold, plus 5, so the low half is 5. The 2^31 below sets just the top
  // bit of that half and so reads as -2147483648, while -3 fits and stays -3.
  rig.player.silver = (int64_t{1} << 32) + 5;
  rig.player.gold = 7;
  rig.player.gems = -3;
  rig.player.adRoll = (int64_t{1} << 31);
  rig.player.capsules = 4;
  rig.game->IsDebug = true;
  rig.analytics->Event_bill_get("tip_box", 12);
  // Padding only lengthens: 35 became 00035, but these seven digits must come through uncut. The
  // debug switch is turned off as well, which moves the seventh value from 1 to 0.
  rig.player.prestige = 1234567;
  rig.game->IsDebug = false;
  rig.analytics->Event_ticket_use("singin", 1);
  rig.analytics->Event_starup();
  EXPECT_EQ(host.calls, (std::vector<std::string>{
                            "Event_bill_get(s:00035, i:5, i:7, i:-3, i:-2147483648, i:4, i:1, s:tip_box, i:12)",
                            "Event_ticket_use(s:1234567, i:5, i:7, i:-3, i:-2147483648, i:4, i:0, s:singin, i:1)",
                            "Event_starup(s:1234567, i:5, i:7, i:-3, i:-2147483648, i:4, i:0)"}));
}

TEST_F(BridgeTest, UserPropertiesTakeTheirKindFromTheMember) {
  // A date member is sent by name alone through the date call, so the value given here must not
  // appear.
  rig.analytics->Event_UserSet(UserSet::last_purchase_date, std::string("ignored"));
  rig.analytics->Event_UserSet(UserSet::last_bill, low32((int64_t{1} << 32) + 9));
  rig.analytics->Event_UserSet(UserSet::last_version, std::string("1.0"));
  // A number outside the enumeration sends nothing. With the two like it below, the twelve calls
  // leave nine lines.
  rig.analytics->Event_UserSet(static_cast<UserSet>(12), 1);
  rig.analytics->Event_UserAdd(UserAdd::total_iap_revenue, 0.99);
  rig.analytics->Event_UserAdd(UserAdd::total_complete_ad, 1);
  rig.analytics->Event_UserAdd(static_cast<UserAdd>(11), 1);
  rig.analytics->Event_UserSetOnce(UserSetOnce::first_purchase_date, 0);
  rig.analytics->Event_UserSetOnce(UserSetOnce::first_purchase_dollar, 4.99);
  rig.analytics->Event_UserSetOnce(UserSetOnce::first_purchase_type, std::string("2"));
  rig.analytics->Event_UserSetOnce(UserSetOnce::is_debug, 0);
  rig.analytics->Event_UserSetOnce(static_cast<UserSetOnce>(8), 0);
  EXPECT_EQ(host.calls, (std::vector<std::string>{
                            "Event_UserSetDate(s:last_purchase_date)", "Event_UserSet(s:last_bill, i:9)",
                            "Event_UserSet(s:last_version, s:1.0)", "Event_UserAdd(s:total_iap_revenue, d:0.99)",
                            "Event_UserAdd(s:total_complete_ad, i:1)", "Event_UserSetOnceDate(s:first_purchase_date)",
                            "Event_UserSetOnce(s:first_purchase_dollar, d:4.99)",
                            "Event_UserSetOnce(s:first_purchase_type, s:2)", "Event_UserSetOnce(s:is_debug, i:0)"}));
}

TEST(DesktopHost, LogsAnalyticsButNeverTheAttributionToken) {
  LogLines log;
  DesktopHost host;
  host.analytics("Event_login", {std::string("00000"), 1, 0.5, std::string("loading_start")});
  // The token is the third argument of this one method. The line above shows that texts of other
  // methods are logged in full, so leaving it out has to depend on the method.
  host.analytics("OnEvent", {std::string(""), std::string(""), std::string("tok3n9")});
  EXPECT_TRUE(log.any(log.infos, R"(analytics Event_login("00000", 1, 0.5, "loading_start"))"));
  EXPECT_FALSE(log.any(log.infos, "tok3n9"));
}

TEST(BridgeSettings, ShippedFileHoldsEveryTokenAndBadFilesAreNamed) {
  BridgeSettings s = shippedSettings();
  EXPECT_FALSE(s.privacyUrl.empty());
  EXPECT_FALSE(s.termsUrl.empty());
  for (int i = 0; i < kAdjustTokenCount; ++i) EXPECT_EQ(s.tokens[static_cast<size_t>(i)].size(), 6u);
  EXPECT_EQ(adjustTokenName(AdjustToken::ADJUST_2_ACHIEVEMENT_VIDEO_AD_CLICK), "ADJUST_2_ACHIEVEMENT_VIDEO_AD_CLICK");

  // A writable array, because mkdtemp puts the directory's final name over the X characters in
  // place.
  char name[] = "/tmp/lumen-settings-XXXXXX";
  std::filesystem::path dir = mkdtemp(name);
  std::ifstream in(std::filesystem::path(LUMEN_SOURCE_DIR) / "assets" / "settings.json");
  // Stream buffer iterators keep white space, so the copy matches the file. The additional
  // brackets stop the compiler from reading this line as a function declaration.
  const std::string good((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Damages a new copy each time, so faults do not add up. If the text to replace is not there,
  // find gives npos and replace throws std::out_of_range, so the test fails instead of loading an
  // undamaged file.
  auto with = [&](const std::string& from, const std::string& to) {
    std::string text = good;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  const std::string firstToken = s.token(AdjustToken::ADJUST_1_ALL_PACK_FIRST_PAY);
  for (auto [text, cause] : std::vector<std::pair<std::string, std::string>>{
           {"{ not json", "not JSON"},
           {with("\"" + firstToken + "\"", "\"TOOLONG1\""), "ADJUST_1_ALL_PACK_FIRST_PAY"},
           {with("\"termsOfServiceUrl\"", "\"terms\""), "termsOfServiceUrl"},
           {with("\"ADJUST_2_ORDER_VIDEO_AD_IMP\"", "\"ADJUST_2_ORDER_VIDEO_IMP\""), "ADJUST_2_ORDER_VIDEO_AD_IMP"}}) {
    // The unnamed stream closes at the end of this statement, so the text is on disk before load
    // opens the file.
    std::ofstream(dir / "settings.json") << text;
    try {
      BridgeSettings::load(dir / "settings.json");
      ADD_FAILURE() << "read without complaint: " << cause;
    } catch (const Engine::FileFormatError& e) {
      EXPECT_NE(std::string(e.what()).find(cause), std::string::npos) << e.what();
    }
  }
  EXPECT_THROW(BridgeSettings::load(dir / "missing.json"), Engine::NotFoundError);
  std::filesystem::remove_all(dir);
}

}  // namespace
