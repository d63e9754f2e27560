// The staff list and the employee detail window from their layouts over the small game of the window tests, with
// stand-ins for the shop and the dialog.
#include "hud/windows/staff/staff_windows.hpp"

#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <string>

#include "../../window_game_fixture.hpp"
#include "hud/windows/staff/employee_info_panel.hpp"
#include "hud/windows/staff/employee_item.hpp"
#include "hud/windows/staff/employee_panel.hpp"
#include "hud/windows/staff/staff_rules.hpp"

namespace Lumen::Testing {

class StaffWindowsTest : public WindowGameTest {
 protected:
  void SetUp() override {
    writeSalon();
    WindowGameTest::SetUp();
    registerStaffWindowTypes(*ui.layouts);
    for (auto [key, text] : std::initializer_list<std::pair<const char*, const char*>>{
             {"key_cashier", "Penny"},
             {"key_skill", "Walks {0}% faster, hits {1}, every {2} s; works {3} s, rests {4} s"},
             {"key_hello", "Hi, boss!"},
             {"key_upgrade", "Upgrade"},
             {"key_unlock", "Unlock"},
             {"key_kjs", "Ready to hire!"},
             {"key_ksj", "Ready to level up!"},
             {"key_unlocktupfa2", "Open the back yard first"},
             {"key_guanggaochajia", "Top up "}})
      ui.texts.en[key] = text;
  }

  // Employees 100 (silver, needs building 800, three levels, each purchase locking the next for 60 minutes), 200
  // (gold), 700 (behind the treatment centre), 800 (the postman) and 900 (a price type nobody pays).
  void writeSalon() {
    std::string rows;
    int id = 1;
    auto row = [&](int group, int level, const char* cost, int minutes, int prestige, int unlock) {
      if (!rows.empty()) rows += ",";
      rows += "{\"ID\":" + std::to_string(id++) + ",\"Group\":" + std::to_string(group) +
              ",\"Level\":" + std::to_string(level) +
              ",\"Name\":\"key_cashier\",\"Icon\":\"Sprites\\\\Employee\\\\nobody\",\"UpdateCost\":\"" + cost +
              "\",\"UpdateTime\":" + std::to_string(minutes) + ",\"PrestigeAddition\":" + std::to_string(prestige) +
              ",\"SkillDesc\":\"key_skill\",\"SkillVal1\":" + std::to_string(level * 2.5) +
              ",\"SkillVal2\":3,\"SkillVal3\":0.25,\"WorkTime\":240,\"RestTime\":120,\"Dialog\":\"key_hello\","
              "\"DialogHead\":\"nobody\",\"Unlock\":" +
              std::to_string(unlock) + "}";
    };
    row(100, 0, "0,600", 60, 0, 800);
    row(100, 1, "0,2000", 60, 2, 800);
    row(100, 2, "0,3000", 60, 5, 800);
    row(200, 0, "1,100", 1, 0, 0);
    row(200, 1, "1,200", 1, 3, 0);
    row(700, 0, "0,10", 1, 0, 0);
    row(700, 1, "0,10", 1, 1, 0);
    row(800, 0, "0,10", 1, 0, 0);
    row(800, 1, "0,10", 1, 1, 0);
    row(900, 0, "5,10", 1, 0, 0);
    row(900, 1, "5,10", 1, 1, 0);
    tableRows["Employee"] = "[" + rows + "]";
    // The buildings and hairstyles the HUD's own buttons ask about, and the mail box the cashier waits for.
    std::string adorn = R"([{"ID":1,"Group":100,"Level":0},{"ID":2,"Group":100,"Level":1},
      {"ID":3,"Group":800,"Level":0,"Name":"key_mailbox"},{"ID":4,"Group":800,"Level":1,"Name":"key_mailbox"})";
    int adornId = 70;
    for (int group : {200, 300, 900, 700, 2000, 1200, 1300, 2200, 2300})
      adorn += ",{\"ID\":" + std::to_string(adornId++) + ",\"Group\":" + std::to_string(group) + ",\"Level\":0}";
    tableRows["Adorn"] = adorn + "]";
    tableRows["Hair"] = R"([{"ID":1,"Group":100,"Level":0,"UnlockCostType":-1,"Quality":1},
      {"ID":2,"Group":100,"Level":1,"UnlockCostType":-1,"Quality":1},
      {"ID":3,"Group":900,"Level":0,"Quality":1},{"ID":4,"Group":900,"Level":1,"Quality":1}])";
    tableRows["Package"] = R"([{"ID":0,"LimitTime":48}])";
    tableRows["Advertise"] = R"([{"ID":1,"Level":1,"ClickNum":5,"CdTime":60,"Number":3}])";
  }

  // The game as the main scene holds it, with the staff windows.
  void start() {
    startGame(false);
    addResources();
    addHud();
    for (const char* name : {"EmployeePanel", "EmployeeInfoPanel"}) addWindow(std::string("Prefabs/UI/Staff/") + name);
    for (const char* name : {"ShopPanel", "DialogPanel"}) addStandIn(name);
    panelObject->setAsLastSibling();
  }

  EmployeePanel& list() { return windows->GetWindow("EmployeePanel")->object().require<EmployeePanel>(); }
  EmployeeInfoPanel& info() { return windows->GetWindow("EmployeeInfoPanel")->object().require<EmployeeInfoPanel>(); }
  Engine::Object& item(int group) { return *list().object().findDeep("EmployeeItem" + std::to_string(group)); }
  EmployeeInfoPanel& openInfo(int group) {
    const Employee* row = data->GetEmployee(group, store->GetEmployeeLv(group));
    windows->ShowWindow("", "EmployeeInfoPanel", std::any(row));
    ui.run(0.6f);
    return info();
  }
  void setSilver(int64_t v) { store->AddPlayerSilver(v - store->GetPlayerSilver()); }
  void setGold(int64_t v) { store->AddPlayerGold(v - store->GetPlayerGold()); }
  void passMinutes(int m) { clock.set(clock.now() + std::chrono::minutes(m)); }
};

// What a list item shows of a price, and how far a lock has come.
TEST(StaffRules, ItemPriceAndLockFill) {
  struct Case {
    EmployeePrice price;
    int64_t balance;
    bool lock;
    bool cost, ready;
  } cases[] = {
      {{0, 600}, 601, false, true, true},   // more than the price: ready
      {{1, 100}, 100, false, true, false},  // exactly the price is not "more"
      {{0, 600}, 5000, true, false, true},  // a running lock hides the price
      {{0, 0}, 10, false, false, true},     // nothing to pay shows no price
      {{5, 10}, 999, false, false, false},  // a type nobody pays shows nothing
  };
  for (const Case& c : cases) {
    ItemPriceView v = ItemPriceOf(c.price, c.balance, c.lock);
    EXPECT_EQ(v.cost, c.cost) << c.price.type << " " << c.price.amount << " " << c.balance;
    EXPECT_EQ(v.ready, c.ready) << c.price.type << " " << c.price.amount << " " << c.balance;
  }
  EXPECT_FLOAT_EQ(LockFill(45 * 60, 60), 0.25f);
  EXPECT_FLOAT_EQ(LockFill(90 * 60, 60), 0.f);
  EXPECT_FLOAT_EQ(LockFill(10, 0), 1.f);
  EXPECT_FALSE(NeedsTreatmentCentre(600));
  EXPECT_TRUE(NeedsTreatmentCentre(700));
  EXPECT_FALSE(NeedsTreatmentCentre(1000));
}

// The list holds every employee, counts the hired ones, locks the cashier behind her building and refuses the
// treatment-centre employee and the one behind an advert; missing portraits leave the wells empty without an error.
TEST_F(StaffWindowsTest, TheListShowsLocksPricesAndTheHiredCount) {
  start();
  setSilver(600);
  windows->ShowWindow("", "EmployeePanel", {});
  ui.run(0.6f);
  EXPECT_EQ(list().EmployeeItems.size(), 5u);
  Engine::Object& cashier = item(100);
  EXPECT_TRUE(shown(cashier, "Lock"));
  EXPECT_EQ(text(cashier, "Level/LevelTxt"), "LV0");
  EXPECT_EQ(text(cashier, "Name"), "Penny");
  EXPECT_EQ(text(list().object(), "Hired/UnlockNumber"), "0/5");
  EXPECT_FALSE(shown(cashier, "Icon"));
  // Locked behind the mail box: no detail window.
  cashier.require<EmployeeItem>().OnTap();
  EXPECT_FALSE(isShown("EmployeeInfoPanel"));

  item(700).require<EmployeeItem>().OnTap();
  ui.run(0.6f);
  EXPECT_TRUE(isShown("DialogPanel"));
  EXPECT_FALSE(isShown("EmployeeInfoPanel"));
  windows->GetWindow("DialogPanel")->HideWindow("DialogPanel");
  ui.run(0.6f);

  store->SetAdornLv(800, 1);
  store->SetEmployeeLv(200, 1);
  store->SetEmployeeState(200, 1);
  ui.run(1.2f);  // the items refresh once a second
  EXPECT_FALSE(shown(cashier, "Lock"));
  EXPECT_TRUE(shown(cashier, "Costcost"));
  EXPECT_EQ(text(cashier, "Costcost/Cost/MultilingualTxt"), "600");
  // 600 silver for a 600 price: the button works, but the item's "ready" wants more.
  EXPECT_FALSE(shown(cashier, "Unlock"));
  EXPECT_EQ(text(list().object(), "Hired/UnlockNumber"), "1/5");
  EXPECT_TRUE(shown(item(200), "Work"));

  // Locked behind an advert: the advert dialog is asked for, and while this salon has none nothing opens.
  store->SetEmployeeADLock(900, true);
  ui.frame();
  EXPECT_TRUE(shown(item(900), "Lock"));
  item(900).require<EmployeeItem>().OnTap();
  ui.run(0.6f);
  EXPECT_FALSE(isShown("EmployeeInfoPanel"));
}

// Hiring by the button charges the price, grants the prestige of the level, starts the lock of the hired level,
// closes every window and greets with the employee's dialog; the postman is hired without one.
TEST_F(StaffWindowsTest, HiringChargesStartsTheLockAndGreets) {
  start();
  store->SetAdornLv(800, 1);
  setSilver(700);
  windows->ShowWindow("", "EmployeePanel", {});
  ui.run(0.6f);
  ui.tap(item(100));
  ui.run(0.8f);
  ASSERT_TRUE(isShown("EmployeeInfoPanel"));
  EmployeeInfoPanel& w = info();
  Engine::Object& o = w.object();
  EXPECT_EQ(text(o, "Image/Button/MultilingualTxtFull"), "Unlock");
  EXPECT_FALSE(shown(o, "Image/ProgressBg"));
  EXPECT_EQ(text(o, "Image/Information/Next/Info/Skill"),
            "Walks 2.5% faster, hits 3, every 0.25 s; works 240 s, rests 120 s");
  const int64_t prestige = store->GetPlayerPrestige();
  ui.tap(o.child("Image/Button/Enable"));
  ui.run(0.8f);
  EXPECT_EQ(store->GetEmployeeLv(100), 1);
  EXPECT_EQ(store->GetPlayerSilver(), 100);
  EXPECT_EQ(store->GetPlayerPrestige(), prestige + 2);
  EXPECT_EQ(store->GetEmployeeUnlockCD(100), clock.now() + std::chrono::minutes(60));
  EXPECT_TRUE(host.sent("Event_unlock_up", "employee 100 unlock 1"));
  EXPECT_TRUE(host.sent("Event_bill_use", "employee 600"));
  EXPECT_FALSE(isShown("EmployeeInfoPanel"));
  EXPECT_FALSE(isShown("EmployeePanel"));
  EXPECT_TRUE(shown("Dialog"));
  EXPECT_EQ(panel().dialogTxt->Key(), "key_hello");
  tapDialog();
  EXPECT_FALSE(shown("Dialog"));

  openInfo(800).OnClickUnLock();
  ui.run(0.6f);
  EXPECT_EQ(store->GetEmployeeLv(800), 1);
  EXPECT_FALSE(shown("Dialog"));
  // A price nobody pays has no button.
  Engine::Object& other = openInfo(900).object();
  EXPECT_FALSE(shown(other, "Image/Button/Enable"));
  EXPECT_FALSE(shown(other, "Image/Button/Disable"));
}

// A running lock shows its countdown and the capsule finish and makes no offer though the silver is just short; the
// finish takes the capsules its time needs, and with too few it opens the shop instead.
TEST_F(StaffWindowsTest, TheLockCountsDownAndCapsulesFinishIt) {
  start();
  store->SetAdornLv(800, 1);
  store->SetEmployeeLv(100, 1);
  store->SetEmployeeUnlockCD(100, clock.now() + std::chrono::minutes(45));
  setSilver(1990);
  Engine::Object& o = openInfo(100).object();
  EXPECT_TRUE(shown(o, "Image/ViewAD"));
  EXPECT_TRUE(shown(o, "Image/Button/Disable"));
  EXPECT_FALSE(shown(o, "Image/Button/Enable"));
  EXPECT_FALSE(shown(o, "Image/Offer"));
  EXPECT_EQ(text(o, "Image/ProgressBg/ProgressTxt"), "00:45:00");
  EXPECT_EQ(text(o, "Image/ViewAD/Num"), "3");
  EXPECT_FLOAT_EQ(info().Progress->fillAmount, 0.25f);

  ui.tap(o.child("Image/ViewAD"));
  ui.run(0.6f);
  EXPECT_TRUE(isShown("ShopPanel"));
  EXPECT_GT(store->GetEmployeeUnlockCD(100), clock.now());
  windows->GetWindow("ShopPanel")->HideWindow("ShopPanel");
  ui.run(0.6f);

  store->AddBagBeanNumByProduct(kTimeCapsuleItem, -1, 4);
  Engine::Object& again = openInfo(100).object();
  ui.tap(again.child("Image/ViewAD"));
  ui.frame();
  EXPECT_EQ(store->GetBagBeanNum(kTimeCapsuleItem, -1), 1);
  EXPECT_EQ(store->GetEmployeeUnlockCD(100), LocalTime());
  EXPECT_FALSE(shown(again, "Image/ViewAD"));
  EXPECT_FALSE(shown(again, "Image/ProgressBg"));
  // The silver is short by 10 and no lock runs now: the offer is made.
  EXPECT_TRUE(shown(again, "Image/Offer"));
  EXPECT_EQ(text(again, "Image/Offer/Chajia/Num"), "10");
}

// A lock that runs out while the window is open ends by itself and takes no capsule.
TEST_F(StaffWindowsTest, ALockEndsByItselfWhileTheWindowIsOpen) {
  start();
  store->SetAdornLv(800, 1);
  store->SetEmployeeLv(100, 1);
  store->SetEmployeeUnlockCD(100, clock.now() + std::chrono::minutes(2));
  store->AddBagBeanNumByProduct(kTimeCapsuleItem, -1, 5);
  setSilver(5000);
  Engine::Object& o = openInfo(100).object();
  ASSERT_TRUE(shown(o, "Image/ViewAD"));
  passMinutes(3);
  ui.run(1.5f);
  EXPECT_FALSE(shown(o, "Image/ViewAD"));
  EXPECT_FALSE(shown(o, "Image/ProgressBg"));
  EXPECT_TRUE(shown(o, "Image/Button/Enable"));
  EXPECT_EQ(store->GetBagBeanNum(kTimeCapsuleItem, -1), 5);
  EXPECT_EQ(store->GetEmployeeUnlockCD(100), LocalTime());
}

// The gold offer pays only what is still missing when the advert ends: gold earned meanwhile is not paid twice.
// The upgrade then takes the whole price and counts one offer of the day.
TEST_F(StaffWindowsTest, TheOfferTopsUpOnlyWhatIsStillMissing) {
  start();
  setGold(100);
  Engine::Object& full = openInfo(200).object();
  EXPECT_TRUE(shown(full, "Image/Button/Enable"));
  EXPECT_FALSE(shown(full, "Image/Offer"));
  windows->GetWindow("EmployeeInfoPanel")->HideWindow("EmployeeInfoPanel");
  ui.run(0.6f);

  setGold(90);
  Engine::Object& o = openInfo(200).object();
  ASSERT_TRUE(shown(o, "Image/Offer/AdViewBtn"));
  EXPECT_EQ(text(o, "Image/Offer/Chajia/Num"), "10");
  ui.tap(o.child("Image/Offer/AdViewBtn"));
  ui.frame();
  setGold(96);  // earned while the advert plays
  host.finishAdvert();
  ui.frame();
  EXPECT_EQ(store->GetEmployeeLv(200), 1);
  EXPECT_EQ(store->GetPlayerGold(), 0);
  EXPECT_EQ(store->GetAdUsedCount(), 1);
  EXPECT_TRUE(host.sent("Event_unlock_up", "employee 200 unlock 1"));
}

}  // namespace Lumen::Testing
