#include "hud/window_parts/window_parts.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "window_game_fixture.hpp"

namespace Lumen::Testing {

// The parts on a real screen with the player's state over a few tables, the advert bridge on a host that the test
// drives, the store purchase front and the analytics.
class WindowPartsTest : public WindowGameTest {
 protected:
  void SetUp() override {
    tableRows["Package"] =
        R"([{"ID":2,"Name":"key_a","GemsNum":300,"ADRollNum":0,"CatNum":1,"CoinNum":5000,"TimeSpeedNum":0,
             "LimitTime":0,"GemsPirce":0,"SellingPrice":3.99,"Discount":30},
            {"ID":4,"Name":"key_a","GemsNum":150,"ADRollNum":0,"CatNum":0,"CoinNum":0,"TimeSpeedNum":0,
             "LimitTime":0,"GemsPirce":0,"SellingPrice":0.99,"Discount":0}])";
    WindowGameTest::SetUp();
    startStore();
    startAnalytics();
    startBilling();
    startBridge().showToast = [this](const std::string& key) { toasts.push_back(key); };
    ui.texts.en["key_guanggaochajia"] = "Top up ";
    ui.frame();
  }

  Object& make(const std::string& prefab) {
    Object& o = ui.layouts->instantiate("Prefabs/UI/Parts/" + prefab, ui.canvas);
    made.push_back(&o);
    ui.frame();
    return o;
  }
  // The advert the host is showing ends, and its message is handled between two frames.
  void advertEnds() {
    host.finishAdvert();
    ui.frame();
  }

  std::vector<std::string> toasts;
};

TEST(CountdownFormat, WholeHoursNeverBelowZero) {
  struct Case {
    int64_t seconds;
    const char* text;
  } cases[] = {{0, "00:00:00"},
               {-5, "00:00:00"},
               {59, "00:00:59"},
               {3599, "00:59:59"},
               {30 * 3600, "30:00:00"},
               {24 * 3600 + 61, "24:01:01"},
               {100 * 3600 + 1, "100:00:01"}};
  for (const Case& c : cases) EXPECT_EQ(FormatCountdown(c.seconds), c.text) << c.seconds;

  LocalTime now = *LocalTime::make(2026, 3, 2, 9, 0, 0);
  EXPECT_EQ(SecondsLeft(now, now + std::chrono::hours(30)), 30 * 3600);
  // A part of a second still to go shows as a whole one; a moment past shows nothing left.
  EXPECT_EQ(SecondsLeft(now, now + std::chrono::milliseconds(200)), 1);
  EXPECT_EQ(SecondsLeft(now, now - std::chrono::hours(2)), 0);
  EXPECT_EQ(SecondsLeft(now, LocalTime{}), 0);
}

TEST_F(WindowPartsTest, ACountdownShowsTheWholeHoursAndStopsOnceAtZero) {
  Object& pill = make("Countdown");
  auto& cd = pill.child("Time").require<CountdownText>();
  Text& text = pill.child("Time").require<Text>();
  int finished = 0;
  cd.Finished.add([&] { ++finished; });
  EXPECT_THROW(cd.SetEnd(clock.now()), NullReferenceError);

  cd.Now = [this] { return clock.now(); };
  cd.SetEnd(clock.now() + std::chrono::hours(30));
  EXPECT_EQ(text.text(), "30:00:00");
  clock.advance(std::chrono::seconds(3 * 3600 + 61));
  ui.frame();
  EXPECT_EQ(text.text(), "26:58:59");
  clock.advance(std::chrono::hours(40));
  ui.frame();
  ui.frame();
  EXPECT_EQ(text.text(), "00:00:00");
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(cd.Running());

  // A span counts down on the world's unscaled time; a moment already past finishes at once.
  cd.format = "{0} left";
  cd.SetLeft(2);
  EXPECT_EQ(text.text(), "00:00:02 left");
  ui.run(2.1f);
  EXPECT_EQ(text.text(), "00:00:00 left");
  EXPECT_EQ(finished, 2);
  cd.SetEnd(clock.now() - std::chrono::hours(1));
  EXPECT_EQ(finished, 3);
}

TEST_F(WindowPartsTest, TheTicketButtonShowsExactlyWhenTheAdvertButtonDoes) {
  Object& offer = make("AdvertChoice");
  auto& choice = offer.require<AdvertChoice>();
  for (bool on : {false, true, false, true}) {
    choice.Show(on);
    EXPECT_EQ(shown(offer, "AdViewBtn"), on);
    EXPECT_EQ(shown(offer, "jumpAd"), on);
    EXPECT_EQ(choice.Shown(), on);
  }
  // Hidden, neither button does anything.
  std::vector<AdvertOutcome> got;
  choice.Granted.add([&](AdvertOutcome o) { got.push_back(o); });
  store->AddPlayerAdRoll(3);
  choice.Show(false);
  choice.OnTicket();
  choice.OnAdvert();
  EXPECT_TRUE(got.empty());
  EXPECT_EQ(store->GetPlayerAdRoll(), 3);
  EXPECT_EQ(host.adverts, 0);
}

TEST_F(WindowPartsTest, AnAdvertGrantsOnceWhenItEndsAndNotAfterTheChoiceIsGone) {
  Object& offer = make("AdvertChoice");
  auto& choice = offer.require<AdvertChoice>();
  choice.page = AdsPage::formula;
  std::vector<AdvertOutcome> got;
  choice.Granted.add([&](AdvertOutcome o) { got.push_back(o); });
  choice.Show(true);
  ui.tap(offer.child("AdViewBtn"));
  ui.frame();
  EXPECT_EQ(host.adverts, 1);
  EXPECT_TRUE(got.empty());  // nothing before the advert has run
  advertEnds();
  advertEnds();  // a repeated report pays nothing more
  EXPECT_EQ(got, std::vector<AdvertOutcome>{AdvertOutcome::Advert});

  // No advert ready: a toast, no grant.
  host.loaded = false;
  choice.OnAdvert();
  advertEnds();
  EXPECT_EQ(toasts, std::vector<std::string>{"key_meiguanggao"});
  EXPECT_EQ(got.size(), 1u);

  // The window went away while the advert ran.
  host.loaded = true;
  choice.OnAdvert();
  offer.destroy();
  made.clear();
  ui.frame();
  advertEnds();
  EXPECT_EQ(got.size(), 1u);
}

TEST_F(WindowPartsTest, ATicketIsSpentOrTheShopOpensOrTheNoAdsPackPaysForIt) {
  Object& offer = make("AdvertChoice");
  auto& choice = offer.require<AdvertChoice>();
  choice.ticketPlace = "price_difference";
  std::vector<AdvertOutcome> got;
  choice.Granted.add([&](AdvertOutcome o) { got.push_back(o); });
  choice.Show(true);

  // No ticket: the shop opens on its ticket section (here there is no shop window, which names itself), nothing
  // is spent or granted.
  try {
    choice.OnTicket();
    ADD_FAILURE() << "the shop was not asked for";
  } catch (const NotFoundError& e) {
    EXPECT_NE(std::string(e.what()).find("ShopPanel"), std::string::npos) << e.what();
  }
  EXPECT_TRUE(got.empty());
  EXPECT_EQ(host.count("Event_ticket_use"), 0);

  store->AddPlayerAdRoll(2);
  ui.frame();
  ui.tap(offer.child("jumpAd"));
  ui.frame();
  EXPECT_EQ(store->GetPlayerAdRoll(), 1);
  EXPECT_EQ(got, std::vector<AdvertOutcome>{AdvertOutcome::Ticket});
  EXPECT_EQ(host.count("Event_ticket_use"), 1);
  EXPECT_EQ(host.count(" price_difference 1"), 1);

  // With the adverts removed the ticket button pays at once and spends nothing, even with no ticket left.
  store->AddPlayerAdRoll(-1);
  store->SetPackageIsBuy(0, true);
  choice.OnTicket();
  EXPECT_EQ(store->GetPlayerAdRoll(), 0);
  EXPECT_EQ(got.back(), AdvertOutcome::NoAds);
  EXPECT_EQ(host.count("Event_ticket_use"), 1);
  choice.reportWithoutTicket = true;
  choice.OnTicket();
  EXPECT_EQ(host.count("Event_ticket_use"), 2);
}

TEST(PriceDifferenceRule, OfferedForASmallShortfallWhileOffersAreLeftToday) {
  struct Case {
    int64_t price, balance;
    int used;
    bool offered;
    int64_t shortfall;
  } cases[] = {
      {1000, 900, 0, true, 100},     {1000, 1000, 0, false, 0},      {1000, 1500, 0, false, 0},
      {20000, 5000, 0, true, 15000}, {20001, 5000, 0, false, 15001}, {1000, 900, 14, true, 100},
      {1000, 900, 15, false, 100},   {1000, -50, 0, true, 1000},     {INT64_MAX, 0, 0, false, INT64_MAX},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.price << " " << c.balance << " " << c.used);
    EXPECT_EQ(OffersPriceDifference(c.price, c.balance, c.used), c.offered);
    EXPECT_EQ(Shortfall(c.price, c.balance), c.shortfall);
  }
}

TEST_F(WindowPartsTest, ThePriceDifferencePaysOnlyWhatIsStillMissingWhenTheAdvertEnds) {
  Object& offer = make("PriceDifference");
  auto& pd = offer.require<PriceDifferenceOffer>();
  EXPECT_FALSE(pd.Shown());
  EXPECT_FALSE(shown(offer, "Chajia"));
  int64_t silver = store->GetPlayerSilver();
  int bought = 0;
  int64_t silverAtBuy = 0;
  pd.Buy = [&] {
    ++bought;
    silverAtBuy = store->GetPlayerSilver();
  };

  // Struct of the three ways it ends: the balance stays, grows meanwhile, or reaches the price meanwhile.
  struct Case {
    int64_t earnedMeanwhile;
    int64_t topUp;
  } cases[] = {{0, 300}, {120, 180}, {300, 0}, {900, 0}};
  int used = store->GetAdUsedCount();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.earnedMeanwhile);
    int64_t price = store->GetPlayerSilver() + 300;
    pd.Test(price, OfferCurrency::Silver);
    ui.frame();
    ASSERT_TRUE(pd.Shown());
    EXPECT_TRUE(shown(offer, "jumpAd"));
    EXPECT_TRUE(shown(offer, "Chajia"));
    EXPECT_EQ(offer.child("Chajia/Num").require<Text>().text(), "300");
    EXPECT_EQ(offer.child("AdViewBtn/MultilingualTxt").require<Text>().text(), fmt::format("Top up ({}/15)", used));
    ui.tap(offer.child("AdViewBtn"));
    ui.frame();
    store->AddPlayerSilver(c.earnedMeanwhile);
    pd.Test(price, OfferCurrency::Silver);  // the window refills on the balance's change while the advert runs
    int64_t before = store->GetPlayerSilver();
    advertEnds();
    EXPECT_EQ(store->GetPlayerSilver() - before, c.topUp);
    EXPECT_EQ(silverAtBuy, before + c.topUp);
    EXPECT_EQ(store->GetAdUsedCount(), ++used);
    silver = store->GetPlayerSilver();
  }
  EXPECT_EQ(bought, 4);
  EXPECT_EQ(host.count(settings.token(AdjustToken::ADJUST_2_DIFFERENCE_VIDEO_AD_CLICK)), 4);

  // Gold through a ticket; no offer for a balance that covers the price or once today's offers are used.
  store->AddPlayerAdRoll(1);
  int64_t gold = store->GetPlayerGold();
  pd.Test(gold + 40, OfferCurrency::Gold);
  ui.frame();
  ASSERT_TRUE(pd.Shown());
  ui.tap(offer.child("jumpAd"));
  ui.frame();
  EXPECT_EQ(store->GetPlayerGold(), gold + 40);
  EXPECT_EQ(store->GetPlayerSilver(), silver);
  EXPECT_EQ(bought, 5);
  pd.Test(gold, OfferCurrency::Gold);
  EXPECT_FALSE(pd.Shown());
  EXPECT_FALSE(shown(offer, "Chajia"));
  while (store->GetAdUsedCount() < kPriceDifferencesADay) store->AddAdusedCount();
  pd.Test(store->GetPlayerSilver() + 10, OfferCurrency::Silver);
  EXPECT_FALSE(pd.Shown());
}

TEST_F(WindowPartsTest, AListenerHearsAPurchaseFromTheSceneSetUpAndAOncePackGrantsOnce) {
  // A shop row inside a window that was built with the scene and never shown.
  Object& window = ui.world().create("ShopWindow", ui.canvas);
  made.push_back(&window);
  window.setActive(false);
  auto listen = [&](const char* sku, int package, bool once) -> PurchaseListener& {
    Object& row = ui.world().create(sku, &window);
    auto& l = row.add<PurchaseListener>();
    l.SKU = sku;
    l.package = package;
    l.once = once;
    l.typeCode = once ? "1" : "2";
    l.Listen();
    return l;
  };
  int gems = 0, newbie = 0;
  listen("gems.099", 4, false).Purchased.add([&] { ++gems; });
  // Two rows sell the newbie pack: the shop's and the pack window's.
  listen("specialpack.399", 2, true).Purchased.add([&] { ++newbie; });
  listen("specialpack.399", 2, true).Purchased.add([&] { ++newbie; });
  ui.frame();

  billing->SuccessCallBack("gems.099");
  billing->SuccessCallBack("other.sku");
  billing->SuccessCallBack("");
  EXPECT_EQ(gems, 1);
  EXPECT_EQ(host.count("total_iap_revenue 0.99"), 1);
  EXPECT_EQ(host.count("first_purchase_id gems.099"), 1);
  EXPECT_EQ(host.count("first_purchase_type 2"), 1);

  billing->SuccessCallBack("specialpack.399");
  billing->SuccessCallBack("specialpack.399");
  EXPECT_EQ(newbie, 1);
  EXPECT_TRUE(store->GetPackageIsBuy(2));
  EXPECT_EQ(host.count("total_iap_revenue 3.99"), 1);

  // A row in a layout listens as soon as the layout is built, though its window is hidden and never woke.
  auto doc = LayoutDocument::parse(R"(<Layout><Object name="NoAds" active="false"><Object name="Row">
      <PurchaseListener sku="noadspack.1599" package="4"/></Object></Object></Layout>)",
                                   "parts.xml");
  Object* hidden = ui.layouts->build(*doc, ui.canvas).front();
  int noAds = 0;
  hidden->child("Row").require<PurchaseListener>().Purchased.add([&] { ++noAds; });
  billing->SuccessCallBack("noadspack.1599");
  EXPECT_EQ(noAds, 1);
  auto bad = LayoutDocument::parse(R"(<Layout><Object name="X"><PurchaseListener/></Object></Layout>)", "bad.xml");
  EXPECT_THROW(ui.layouts->build(*bad, ui.canvas), std::exception);

  // A row that is gone hears nothing.
  window.destroy();
  made = {hidden};
  ui.frame();
  billing->SuccessCallBack("gems.099");
  EXPECT_EQ(gems, 1);
}

// The three parts as a window shows them; with LUMEN_PARTS_SHOT set the picture is written there for a look.
TEST_F(WindowPartsTest, ThePartsLoadFromTheirPrefabsAndDrawInTheTheme) {
  Object& offer = make("PriceDifference");
  Object& choice = make("AdvertChoice");
  Object& pill = make("Countdown");
  RectTransform::of(offer).anchoredPosition = {0, 200};
  RectTransform::of(choice).anchoredPosition = {0, -80};
  RectTransform::of(pill).anchoredPosition = {0, -260};
  store->AddAdusedCount();
  offer.require<PriceDifferenceOffer>().Test(store->GetPlayerSilver() + 1250, OfferCurrency::Silver);
  choice.require<AdvertChoice>().Show(true);
  auto& cd = pill.child("Time").require<CountdownText>();
  cd.Now = [this] { return clock.now(); };
  cd.SetEnd(clock.now() + std::chrono::hours(30) + std::chrono::seconds(5));
  ui.run(0.5f);
  EXPECT_EQ(pill.child("Time").require<Text>().text(), "30:00:05");
  EXPECT_EQ(offer.child("Chajia/Num").require<Text>().text(), "1250");
  for (const char* path : {"Chajia", "AdViewBtn", "jumpAd"}) {
    Rect r = RectTransform::of(offer.child(path)).screenRect();
    EXPECT_GT(r.w, 0) << path;
    EXPECT_GE(r.x, 0) << path;
    EXPECT_LE(r.x + r.w, ui.ui->screenSize().x) << path;
  }
  if (const char* out = getenv("LUMEN_PARTS_SHOT")) ui.screen.shot(out);
}

}  // namespace Lumen::Testing
