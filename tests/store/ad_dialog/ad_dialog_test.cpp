/*
 * Checks what each offer in the advert dialog grants and what it costs, using the dialog built
 * from its layout over the fixture's store. A test opens the window with a letter or an employee
 * row as context, then presses buttons by emitting their click events. Outcomes are read back from
 * the store, the recorded departures and the reports that reached the host. An advert pays out
 * only after host.finishAdvert() and a further frame, so a test can look at, or change, the state
 * in between.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "../packs/packs_fixture.hpp"
#include "bridge/vexo_bridge.hpp"
#include "core/widgets/multilingual.hpp"
#include "floor/floor_links.hpp"
#include "store/ad_dialog/ad_dialog_panel.hpp"

namespace Lumen::Testing {

using namespace Engine;

namespace {

// The advert dialog over the packs' world, with the advert bridge and a postman that notes each departure.
class AdDialogTest : public PacksTest {
 protected:
  void SetUp() override {
    PacksTest::SetUp();
    // The postman's row besides the fixture's employees.
    std::ofstream(root / "assets" / "Datas" / "Employee.json")
        << R"([{"ID":1,"Group":1000,"Level":0},{"ID":2,"Group":1000,"Level":1},{"ID":3,"Group":1100,"Level":0},
               {"ID":4,"Group":800,"Level":0}])";
    reopenStore();
    startBridge().showToast = [](const std::string&) {};
    // The pocket is copied at the moment of departure, so later changes to it cannot alter what
    // was recorded. The hook has to be set before a test opens a letter.
    PostmanLink::TuiXiaoYuanStart = [this] { departures.push_back(store->GetPostManPocket()); };
    auto doc = LayoutDocument::parse(
        "<Layout><Object name=\"Holder\"><Object template=\"Prefabs/UI/AdDialog/ADDialogPanel\"/></Object></Layout>",
        "ad.xml");
    Object* holder = ui.layouts->build(*doc, ui.canvas).front();
    made.push_back(holder);
    ui.frame();
    dialog = &holder->child(0).require<ADDialogPanel>();
    dialog->OnStart(ui.shield);
    ui.frame();
    // Three hours is 10800 seconds: one cut of 7200 still leaves the return ahead of this moment,
    // while two cuts, 14400, put it an hour behind. The test for the return expects both cuts in
    // full.
    store->SetPostManWorkTime(clock.now() + std::chrono::hours(3));
  }
  void TearDown() override {
    // The hook is static and captures this fixture, so it is emptied before the fixture goes away;
    // otherwise a later call would reach a destroyed object.
    PostmanLink::TuiXiaoYuanStart = {};
    PacksTest::TearDown();
  }
  void open(std::any context) {
    ui.manager.ShowWindow("", "ADDialogPanel", std::move(context));
    ui.run(0.5f);
  }
  void tap(const char* path) {
    dialog->object().child(path).require<Button>().onClick.emit(dialog->object());
    ui.run(0.5f);
  }
  void closeWithItsButton() {
    dialog->HideButton()->onClick.emit(dialog->object());
    ui.run(0.5f);
  }

  ADDialogPanel* dialog = nullptr;
  // One entry per departure, holding the pocket's text; an empty entry means he left with nothing,
  // which differs from no entry at all.
  std::vector<std::string> departures;
};

}  // namespace

TEST_F(AdDialogTest, ALetterOfferClosedSendsThePostmanOutEmptyTakenWithATicketWithItsProducts) {
  const Letter& letter = data->GetLetter(2);
  store->AddPlayerAdRoll(2);
  open(&letter);
  EXPECT_EQ(dialog->Message->Key(), "key_buquancailiao");
  closeWithItsButton();
  EXPECT_EQ(departures, (std::vector<std::string>{""}));

  departures.clear();
  const int before = store->GetMailManADNum();
  open(&letter);
  tap("jumpAd");
  // Exactly one entry: the closing that follows a taken offer must not count as a decline and add
  // an empty departure.
  EXPECT_EQ(departures, (std::vector<std::string>{"1,2,3"}));
  EXPECT_EQ(store->GetPostManPocket(), "1,2,3");  // the dialog's closing empties nothing
  EXPECT_EQ(store->GetPlayerAdRoll(), 1);
  EXPECT_EQ(store->GetMailManADNum(), before - 1);
  EXPECT_EQ(host.with("formula").size(), 1u);
}

TEST_F(AdDialogTest, WithTheNoAdsPurchaseTheTicketGrantsAtOnceSpendsNoneAndStillReports) {
  // No ticket is added here, so the lock can only be lifted through the purchase.
  store->SetEmployeeADLock(1000, true);
  store->SetPackageIsBuy(0, true);
  open(data->GetEmployee(1000, 0));
  EXPECT_EQ(dialog->Message->Key(), "key_unlockfanfan");
  tap("jumpAd");
  EXPECT_FALSE(store->GetEmployeeADLock(1000));
  EXPECT_EQ(store->GetPlayerAdRoll(), 0);
  EXPECT_EQ(host.with("hair_employee").size(), 1u);
  EXPECT_FALSE(dialog->IsShow());
}

TEST_F(AdDialogTest, ThePostmansReturnMovesTwoHoursEarlierByTicketOrAdvert) {
  store->AddPlayerAdRoll(1);
  const LocalTime due = store->GetPostManWorkTime();
  const int allowance = store->GetMailManBackADNum();
  open(data->GetEmployee(800, 0));
  EXPECT_EQ(dialog->Message->Key(), "key_guanggaotuixiaojiasu");
  tap("jumpAd");
  EXPECT_EQ(store->GetPostManWorkTime(), due - std::chrono::seconds(7200));
  EXPECT_EQ(store->GetMailManBackADNum(), allowance - 1);
  EXPECT_EQ(store->GetPlayerAdRoll(), 0);
  // The advert button plays the employee placement for it and grants on completion.
  open(data->GetEmployee(800, 0));
  tap("Confirm");
  // Pressing the button only starts the advert; the time still carries just the ticket's cut.
  EXPECT_EQ(store->GetPostManWorkTime(), due - std::chrono::seconds(7200));
  host.finishAdvert();
  ui.frame();
  EXPECT_EQ(store->GetPostManWorkTime(), due - std::chrono::seconds(14400));
}

TEST_F(AdDialogTest, AnAdvertGrantsForTheOfferItWasStartedWithEvenAfterTheDialogReopened) {
  store->SetEmployeeADLock(1000, true);
  const LocalTime due = store->GetPostManWorkTime();
  open(data->GetEmployee(1000, 0));
  tap("Confirm");
  // Swaps the dialog's offer while the first advert is still playing. A grant that read the
  // current offer would leave 1000 locked and move the postman's return by 7200 seconds.
  open(data->GetEmployee(800, 0));
  host.finishAdvert();
  ui.frame();
  EXPECT_FALSE(store->GetEmployeeADLock(1000));
  EXPECT_EQ(store->GetPostManWorkTime(), due);
}

TEST_F(AdDialogTest, AnotherEmployeeOffersNothingAndItsTicketSpendsNothing) {
  store->AddPlayerAdRoll(1);
  open(data->GetEmployee(1100, 0));
  tap("jumpAd");
  EXPECT_EQ(store->GetPlayerAdRoll(), 1);
  EXPECT_FALSE(dialog->IsShow());
}

TEST_F(AdDialogTest, ALetterTicketBoughtInTheShopStillSendsTheRecipeAndTakesWhatTheBagHolds) {
  addStandIn("ShopPanel");
  const Letter& letter = data->GetLetter(2);
  store->AddBagBeanNum(1, 1, 2, 0);
  open(&letter);
  // No ticket: the shop opens over the dialog, and that is no decline.
  tap("jumpAd");
  EXPECT_TRUE(ui.manager.GetWindow("ShopPanel")->IsShow());
  EXPECT_TRUE(departures.empty());
  store->AddPlayerAdRoll(1);
  ui.manager.GetWindow("ShopPanel")->HideWindow("ShopPanel");
  ui.run(0.5f);
  // Fatal on failure, since the next press only makes sense if the dialog outlived the shop.
  ASSERT_TRUE(dialog->IsShow());
  tap("jumpAd");
  EXPECT_EQ(departures, (std::vector<std::string>{"1,2,3"}));
  // The pockets gave their goods back at the confirm: the one the bag holds travels now.
  EXPECT_EQ(store->GetBagBeanNum(1, 1), 1);
}

}  // namespace Lumen::Testing
