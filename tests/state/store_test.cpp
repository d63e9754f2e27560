// The player-state store: the stored texts, loading with defaults and with damaged values, the day change, the
// wallet, levels with their announcements, and the achievements the wallet feeds.
#include <gtest/gtest.h>

#include <limits>

#include "core/tables/table_errors.hpp"
#include "engine/platform/language.hpp"
#include "state/store_codec.hpp"
#include "state_fixture.hpp"

namespace Lumen::Testing {
namespace {

constexpr const char* kZero = "01/01/0001 00:00:00";

TEST_F(StateTest, StoredFormsAreTheExactTexts) {
  BeanManager& s = start();
  s.AddPlayerGold(40);
  s.SetAdornLv(100, 1);
  s.SetTipBalance(-5);
  s.SetIsMute(true);
  s.SaveBean();

  const std::string z = kZero;
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"PlayerSilver", "200"},
      {"PlayerGold", "40"},
      {"PlayerLoginDay", "<int 1>"},
      {"PlayerLoginTime", "03/02/2026 09:00:00"},
      {"Language", "<int 10>"},
      {"Sound", "True"},
      {"CanRemoveAd", "False"},
      {"PlayerTotalAdNum", "0"},
      {"TipBalance", "-5"},
      {"Guide", "<int 0>"},
      {"Advertise", "<int 1>"},
      {"AdvertiseCdTime", z},
      {"Adorn",
       R"({"100":{"AdornGroup":100,"AdornLevel":1,"UsedCount":0,"ProductTime":")" + z +
           R"(","ParyAdCount":0,"ParyFreeCd":false,"ParyTime":")" + z +
           R"(","AdVidwCount":0,"FirstUse":false,"FirstAdShowCount":0},"200":{"AdornGroup":200,"AdornLevel":1,)"
           R"("UsedCount":0,"ProductTime":")" +
           z + R"(","ParyAdCount":0,"ParyFreeCd":false,"ParyTime":")" + z +
           R"(","AdVidwCount":0,"FirstUse":false,"FirstAdShowCount":0},"2500":{"AdornGroup":2500,"AdornLevel":1,)"
           R"("UsedCount":0,"ProductTime":")" +
           z + R"(","ParyAdCount":0,"ParyFreeCd":false,"ParyTime":")" + z +
           R"(","AdVidwCount":0,"FirstUse":false,"FirstAdShowCount":0}})"},
      {"Hair", R"({"100":{"HairGroup":100,"HairLevel":1},"200":{"HairGroup":200,"HairLevel":1},)"
               R"("300":{"HairGroup":300,"HairLevel":0}})"},
      {"Employee", R"({"1000":{"EmployeeGroup":1000,"ShowADLock":true,"EmployeeLevel":0,"CDTime":")" + z +
                       R"(","workState":0,"dueTime":")" + z +
                       R"("},"1100":{"EmployeeGroup":1100,"ShowADLock":false,)"
                       R"("EmployeeLevel":0,"CDTime":")" +
                       z + R"(","workState":0,"dueTime":")" + z + R"("}})"},
      {"Customer", R"({"300":{"Group":300,"attended":false,"Unlocked":true,"GetedReward":false,"GUIDEFirst":true},)"
                   R"("400":{"Group":400,"attended":false,"Unlocked":false,"GetedReward":false,"GUIDEFirst":true},)"
                   R"("500":{"Group":500,"attended":false,"Unlocked":false,"GetedReward":false,"GUIDEFirst":true}})"},
      {"Bag", R"([{"ItemGroup":1,"ItemLv":1,"Number":0,"MaxNum":9999,"ProducingArea":1},)"
              R"({"ItemGroup":1005,"ItemLv":-1,"Number":0,"MaxNum":9999,"ProducingArea":1}])"},
      {"ADLevel", R"({"1":{"Level":1,"Group":1,"ClickNum":0,"TimeShow":")" + z + R"(","AdvertisingShow":false}})"},
      {"AppointmentTask", R"({"300":[{"Group":300,"ID":1,"TaskGeted":false,"AwardShow":false,"BeginTime":")" + z +
                              R"("},{"Group":300,"ID":2,"TaskGeted":false,"AwardShow":false,"BeginTime":")" + z +
                              R"("}]})"},
      {"Letter", R"({"1":{"id":1,"getted":false,"getteMiJi":false},"2":{"id":2,"getted":false,"getteMiJi":false}})"},
      {"Spices", R"({"3":{"id":3,"num":0,"getted":false,"spicesShootOwe":false},)"
                 R"("7":{"id":7,"num":0,"getted":false,"spicesShootOwe":false}})"},
      {"NewYearAdorn", R"({"1":{"Group":1,"Unlocked":false,"Selected":false,"UnlockTime":"03/02/2026 09:01:00"}})"},
      {"NoAdsPackage", R"({"ID":0,"LimitTime":")" + z + R"("})"},
      {"EggBroken", R"({"PlayCount":5,"CDTime":")" + z + R"("})"},
      {"Whell", R"({"FreeTime":")" + z + R"(","CatCount":0,"TimeSpeedCount":0})"},
      {"ShopPackage", "[]"},
      {"CatsBean", "[]"},
      {"PostManPocket", "empty"},
      {"MailManADNum", "<int 1>"},
      {"ProductADNum", "<int 5>"},
      {"SachetTime", z},
      {"DailyTaskTime", "03/02/2026 09:00:00"},
  };
  for (const auto& [key, text] : expected) EXPECT_EQ(stored(key), text) << key;
  // Written only by its own setters.
  EXPECT_FALSE(prefs->has("CustomHairBean"));
}

TEST_F(StateTest, SavedRecordsReadBackAsTheyWereWritten) {
  BeanManager& s = start();
  s.SetAdornLv(100, 2);
  s.SetAdornProductTime(100, at(2026, 3, 2, 10, 30, 0));
  s.AddBagBeanNum(1005, -1, 3, 4);
  s.SetCustomHairBean({300, 200});
  s.SetCatsIsHave(2, true);
  s.AddProductToPlatform(1, data->GetAllProducts().front());
  s.SaveBean();
  std::map<std::string, std::string> before;
  for (const char* key : {"Adorn", "Bag", "CustomHairBean", "CatsBean", "ProductBean", "Employee", "MainTask"})
    before[key] = stored(key);

  BeanManager& again = restartAt(at(2026, 3, 2, 11, 0, 0));
  EXPECT_EQ(again.GetAdornLv(100), 2);
  EXPECT_EQ(again.GetAdornProductTime(100), at(2026, 3, 2, 10, 30, 0));
  EXPECT_EQ(again.GetBagBeanNum(1005, -1), 3);
  EXPECT_EQ(again.GetCustomHairBean(), (std::vector<int>{300, 200}));
  ASSERT_EQ(again.productBeans.size(), 1u);
  EXPECT_EQ(again.productBeans[0].product->Name, "key_gel");
  EXPECT_FLOAT_EQ(again.productBeans[0].product->PrayOdd, 0.1f);
  // The placed row is kept whole, its single float with its own digits.
  EXPECT_NE(stored("ProductBean").find(R"("posIdx":1,"usedNum":0,"product":{"ID":1,"Group":1,)"), std::string::npos);
  EXPECT_NE(stored("ProductBean").find(R"("PrayOdd":0.1,)"), std::string::npos);
  for (const auto& [key, text] : before) EXPECT_EQ(stored(key), text) << key;
}

TEST_F(StateTest, FirstAndSecondStartOnTheSameDay) {
  BeanManager& s = start();
  EXPECT_EQ(s.GetPlayerSilver(), 200);
  EXPECT_EQ(s.GetPlayerLoginDays(), 1);
  EXPECT_TRUE(s.GetplayerNewDay());
  EXPECT_EQ(s.GetHairLv(100), 1);  // the starter hairstyle, whatever its row says
  EXPECT_TRUE(s.GetCustomerUnlock(300));
  EXPECT_FALSE(s.GetCustomerUnlock(400));
  EXPECT_EQ(s.GetAdornLv(200), 1);  // free from the start
  EXPECT_EQ(s.GetAdornLv(100), 0);
  // Five drawn tasks and the table's last one.
  EXPECT_EQ(s.dailyTaskBeans.size(), 6u);
  EXPECT_TRUE(s.dailyTaskBeans.contains("99"));
  EXPECT_FALSE(s.dailyTaskBeans.contains("6"));
  EXPECT_EQ(s.GetMailManADNum(), 1);
  EXPECT_EQ(s.GetProductADNum(), 5);
  EXPECT_TRUE(s.GetFirstLogin());
  EXPECT_EQ(prefs->pendingCount(), 0u);  // the full save at the end of the load flushed

  s.SetNoAdsPackageLimitTime(24);
  s.SetMailManADNum(0);
  BeanManager& again = restartAt(at(2026, 3, 2, 18, 0, 0));
  EXPECT_FALSE(again.GetplayerNewDay());
  EXPECT_EQ(again.bagBeans.size(), 2u);
  EXPECT_EQ(again.GetMailManADNum(), 0);
  EXPECT_TRUE(again.GetNoAdsPackageLimitTime().isZero());  // the offer lasts one run
}

TEST_F(StateTest, AFirstStartSpeaksTheSystemsLanguageAndLaterStartsKeepTheChosenOne) {
  const std::pair<const char*, int> codes[] = {{"de", 15},      {"ru", 30}, {"th", 36}, {"zh-Hans", 40},
                                               {"zh-Hant", 41}, {"id", 20}, {"en", 10}, {"ja", 10}};
  for (const auto& [code, value] : codes) EXPECT_EQ(LanguageValueOfCode(code), value) << code;
  systemLanguage = LanguageValueOfCode(Engine::systemLanguage(
      [](const char* name) -> const char* { return std::string_view(name) == "LANG" ? "zh_TW.UTF-8" : nullptr; }));
  EXPECT_EQ(start().Language(), 41);
  store->SetLanguage(15);  // as the settings choose it
  store->SaveSystemCfg();
  systemLanguage = 30;
  EXPECT_EQ(restartAt(at(2026, 3, 2, 18, 0, 0)).Language(), 15);
}

TEST_F(StateTest, ValuesThatDoNotParseAreSetAsideAndTheRestLoads) {
  prefs->setText("PlayerSilver", "12x");
  prefs->setText("PlayerGold", "40");
  prefs->setText("Guide", "step nine");
  prefs->setText("Adorn", R"({"100":{"AdornGroup":100,"AdornLevel":)");
  prefs->setText("Hair", R"({"100":{"HairGroup":100,"HairLevel":1},"300":{"HairGroup":300,"HairLevel":2}})");
  prefs->setText("Sound", "true");
  prefs->setText("AdvertiseCdTime", "soon");
  prefs->setText("SachetTime", "13/45/2026 99:00:00");

  BeanManager& s = start();
  EXPECT_EQ(s.GetPlayerSilver(), 200);
  EXPECT_EQ(s.GetPlayerGold(), 40);
  // A step that cannot be read is a finished tutorial, never a reason to wipe the save.
  EXPECT_EQ(s.GuideStep, BeanBaseManager::kFinishedGuideStep);
  EXPECT_EQ(s.GetAdornLv(200), 1);  // seeded afresh
  EXPECT_EQ(s.GetHairLv(300), 2);
  EXPECT_TRUE(s.IsMute());
  EXPECT_TRUE(s.GetAdvertiseCDTime().isZero());
  EXPECT_EQ(stored("AdvertiseCdTime"), kZero);

  EXPECT_EQ(stored("PlayerSilver.unreadable"), "12x");
  EXPECT_EQ(stored("Guide.unreadable"), "step nine");
  EXPECT_EQ(stored("Adorn.unreadable"), R"({"100":{"AdornGroup":100,"AdornLevel":)");
  EXPECT_EQ(s.UnreadableKeys(),
            (std::vector<std::string>{"PlayerSilver", "Guide", "Adorn", "AdvertiseCdTime", "SachetTime"}));
  // The defaults took their places, so the next start reads cleanly.
  BeanManager& again = restartAt(at(2026, 3, 2, 10, 0, 0));
  EXPECT_TRUE(again.UnreadableKeys().empty());
  EXPECT_EQ(again.GuideStep, BeanBaseManager::kFinishedGuideStep);
}

// Values that read but that the game never writes: a level or group beyond the tables, a negative balance, an empty
// tutorial step.
TEST_F(StateTest, RecordsTheTablesDoNotHaveAreSetBackAndTold) {
  const std::string adorn = R"({"100":{"AdornGroup":100,"AdornLevel":99},"200":{"AdornGroup":200,"AdornLevel":1}})";
  prefs->setText("Adorn", adorn);
  prefs->setText("Employee", R"({"1000":{"EmployeeGroup":1000,"EmployeeLevel":1},)"
                             R"("1100":{"EmployeeGroup":1100,"EmployeeLevel":-3}})");
  prefs->setText("Customer", R"({"300":{"Group":-1,"attended":true,"Unlocked":true}})");
  prefs->setText("ADLevel", R"({"1":{"Level":2147483647,"Group":1,"ClickNum":4}})");
  prefs->setText("Guide", "");
  prefs->setText("PlayerGold", "40");
  prefs->setText("PlayerGems", "-5");

  BeanManager& s = start();
  EXPECT_EQ(s.GetAdornLv(100), 2);  // the table's top level
  EXPECT_EQ(s.GetAdornLv(200), 1);  // the other records as they were
  EXPECT_EQ(s.GetEmployeeLv(1000), 1);
  EXPECT_EQ(s.GetEmployeeLv(1100), 0);
  ASSERT_TRUE(s.Customers.find("300"));
  EXPECT_EQ(s.Customers.find("300")->Group, 300);
  EXPECT_TRUE(s.Customers.find("300")->attended);
  ASSERT_TRUE(s.AdvertisingBeans.find("1"));
  EXPECT_EQ(s.AdvertisingBeans.find("1")->Level, 2);
  EXPECT_EQ(s.AdvertisingBeans.find("1")->ClickNum, 4);
  // An empty tutorial step would restart the tutorial, which wipes the save.
  EXPECT_EQ(s.GuideStep, BeanBaseManager::kFinishedGuideStep);
  EXPECT_EQ(s.GetPlayerGold(), 40);
  EXPECT_EQ(s.GetPlayerGems(), 0);
  EXPECT_EQ(s.UnreadableKeys(),
            (std::vector<std::string>{"PlayerGems", "Guide", "Adorn", "Employee", "Customer", "ADLevel"}));
  EXPECT_EQ(stored("Adorn.unreadable"), adorn);
  BeanManager& again = restartAt(at(2026, 3, 2, 10, 0, 0));
  EXPECT_TRUE(again.UnreadableKeys().empty());
  EXPECT_EQ(again.GetAdornLv(100), 2);
}

TEST_F(StateTest, DayChange) {
  clock.set(at(2026, 3, 2, 23, 59, 0));
  BeanManager& s = start();
  const Engine::LocalTime drawn = s.DailyTaskTime;
  s.SetMailManADNum(0);
  s.AddAdusedCount();
  s.SetSigninDay(1, true);

  // Two minutes later, but a new calendar day: the allowances come back, the daily set stays.
  BeanManager& next = restartAt(at(2026, 3, 3, 0, 1, 0));
  EXPECT_TRUE(next.GetplayerNewDay());
  EXPECT_EQ(next.GetPlayerLoginDays(), 2);
  EXPECT_EQ(next.GetMailManADNum(), 1);
  EXPECT_EQ(next.GetAdUsedCount(), 0);
  EXPECT_FALSE(next.GetSigninToday());
  EXPECT_EQ(next.GetSigninDay(), 1);
  EXPECT_EQ(next.DailyTaskTime, drawn);

  // The set is drawn again once 24 hours have passed; a clock set back changes nothing.
  EXPECT_EQ(restartAt(at(2026, 3, 3, 23, 58, 0)).DailyTaskTime, drawn);
  EXPECT_EQ(restartAt(at(2026, 3, 3, 23, 59, 0)).DailyTaskTime, at(2026, 3, 3, 23, 59, 0));
  BeanManager& back = restartAt(at(2026, 3, 1, 12, 0, 0));
  EXPECT_FALSE(back.GetplayerNewDay());
  EXPECT_EQ(back.GetPlayerLoginDays(), 2);
  EXPECT_EQ(back.DailyTaskTime, at(2026, 3, 3, 23, 59, 0));

  // A gap of three calendar days counts three.
  EXPECT_EQ(restartAt(at(2026, 3, 6, 8, 0, 0)).GetPlayerLoginDays(), 5);
}

TEST_F(StateTest, SachetPlaysComeBackOnlyForTimeThatPassed) {
  struct Case {
    int used;
    int minutesFromNow;  // of the recovery time
    int usedAfter;
    bool refreshKept;
  };
  const Case cases[] = {
      {3, -12, 1, true},   // two plays back
      {3, -16, 0, true},   // exactly all three
      {2, -30, 0, false},  // more than were used: cleared
      {3, 30, 3, true},    // still ahead: nothing back
      {0, 0, 0, true},
  };
  const Engine::LocalTime now = clock.now();
  for (const Case& c : cases) {
    const Engine::LocalTime refresh = now + std::chrono::minutes(c.minutesFromNow);
    prefs->setInt("SachetNumber", c.used);
    prefs->setText("SachetTime", refresh.text());
    BeanManager& s = restartAt(now);
    EXPECT_EQ(s.timesNum, c.usedAfter) << c.used << " used, " << c.minutesFromNow << " min";
    EXPECT_EQ(s.refreshTime, c.refreshKept ? refresh : Engine::LocalTime{}) << c.minutesFromNow;
  }
}

TEST_F(StateTest, MainTasksMigratePastAFinishedTask) {
  BeanManager& s = start();
  for (int i = 0; i < 3; ++i) {
    s.SetMainTaskGetReward(i, true);
    s.SetMainTaskFinish(i, true);
  }
  s.SetCurrentMainTask(3);
  stop();

  auto tables = fixtureTables();
  tables["MainTask"] =
      R"([{"ID":0,"Finished":"100,1","FinishedType":"1","PatchV":1,"MaxPatchVersion":2},
          {"ID":1,"Finished":"3","FinishedType":"6","PatchV":1},{"ID":2,"Finished":"5","FinishedType":"6","PatchV":1},
          {"ID":3,"Finished":"9","FinishedType":"3","PatchV":2},{"ID":4,"Finished":"200,1","FinishedType":"2","PatchV":2}])";
  writeTables(tables);
  data.reset();
  BeanManager& after = start();
  EXPECT_EQ(after.CurrentTask, 3);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(after.GetMainTaskFinish(i) && after.GetMainTaskGetReward(i)) << i;
  // The task he moves on to is new to him.
  EXPECT_FALSE(after.GetMainTaskFinish(3));
  EXPECT_FALSE(after.GetMainTaskGetReward(3));
  EXPECT_EQ(after.mainTaskBeans.size(), 5u);
}

TEST_F(StateTest, CurrenciesGainSpendAndSaturate) {
  BeanManager& s = start();
  events.clear();
  EXPECT_TRUE(s.AddPlayerSilver(50));
  EXPECT_EQ(events, (std::vector<std::string>{"PlayerSilver 250"}));
  EXPECT_EQ(stored("PlayerSilver"), "250");
  EXPECT_EQ(achieve->AchieveBeanList.find("100")->value, 50);

  events.clear();
  EXPECT_FALSE(s.AddPlayerSilver(-251));
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(stored("PlayerSilver"), "250");
  EXPECT_TRUE(s.AddPlayerSilver(-250));
  EXPECT_EQ(s.GetPlayerSilver(), 0);
  EXPECT_FALSE(s.AddPlayerSilver(std::numeric_limits<int64_t>::min()));
  EXPECT_FALSE(s.AddPlayerCurrency(7, 10));

  // Compared exactly, where single floats would see the two as equal.
  ASSERT_TRUE(s.AddPlayerGems(16777217));
  EXPECT_FALSE(s.AddPlayerGems(-16777218));
  EXPECT_TRUE(s.AddPlayerGems(-16777217));
  EXPECT_EQ(s.GetPlayerGems(), 0);

  // Balances and counters stop at their largest value; the analytics get the low 32 bits.
  analytics.calls.clear();
  ASSERT_TRUE(s.AddPlayerGold((int64_t{1} << 32) + 7));
  EXPECT_TRUE(s.AddPlayerGold(std::numeric_limits<int64_t>::max()));
  EXPECT_EQ(s.GetPlayerGold(), std::numeric_limits<int64_t>::max());
  EXPECT_EQ(analytics.calls[1], "add total_get_coin 7");
  ASSERT_TRUE(s.AddPlayerSilver(int64_t{1} << 32));
  ASSERT_TRUE(s.AddPlayerSilver(int64_t{1} << 32));
  EXPECT_EQ(achieve->AchieveBeanList.find("100")->value, std::numeric_limits<int>::max());

  // The first gold spend is reported once and flushed at once.
  analytics.calls.clear();
  ASSERT_TRUE(s.AddPlayerGold(-1));
  ASSERT_TRUE(s.AddPlayerGold(-1));
  EXPECT_EQ(std::count(analytics.calls.begin(), analytics.calls.end(), "event ADJUST_1_COIN_USE_ACT"), 1);
  EXPECT_EQ(prefs->getInt("coinuseact"), 1);

  // Prestige thresholds: only the highest reached row is looked at.
  analytics.calls.clear();
  ASSERT_TRUE(s.AddPlayerPrestige(1050));
  EXPECT_EQ(std::count(analytics.calls.begin(), analytics.calls.end(), "event ADJUST_1_1000_PRESTIGE_ACT"), 1);
  EXPECT_EQ(std::count(analytics.calls.begin(), analytics.calls.end(), "event ADJUST_1_100_PRESTIGE_ACT"), 0);
}

// Gold and gems report alike: the balance, what came and went, and the first spend once with its marker flushed.
TEST_F(StateTest, PaidBalancesReportGainsSpendsAndTheFirstSpendOnce) {
  struct Case {
    bool (BeanBaseManager::*add)(int64_t);
    std::string last, gained, spent, marker, event;
  };
  const Case cases[] = {
      {&BeanBaseManager::AddPlayerGold, "last_coin", "total_get_coin", "total_use_coin", "coinuseact",
       "ADJUST_1_COIN_USE_ACT"},
      {&BeanBaseManager::AddPlayerGems, "last_gem", "total_get_gem", "total_use_gem", "gemuseact",
       "ADJUST_1_GEM_USE_ACT"},
  };
  BeanManager& s = start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.last);
    analytics.calls.clear();
    ASSERT_TRUE((s.*c.add)(50));
    EXPECT_EQ(analytics.calls, (std::vector<std::string>{"set " + c.last + " 50", "add " + c.gained + " 50"}));
    analytics.calls.clear();
    ASSERT_TRUE((s.*c.add)(-1));
    ASSERT_TRUE((s.*c.add)(-2));
    EXPECT_FALSE((s.*c.add)(-48));
    EXPECT_EQ(analytics.calls,
              (std::vector<std::string>{"set " + c.last + " 49", "add " + c.spent + " 1", "event " + c.event,
                                        "set " + c.last + " 47", "add " + c.spent + " 2"}));
    EXPECT_EQ(prefs->getInt(c.marker), 1);
  }
}

TEST_F(StateTest, DailyProgressWaitsForPrestigeAndCountsPastTheTarget) {
  BeanManager& s = start();
  ASSERT_TRUE(s.dailyTaskBeans.contains("1"));
  s.AddPlayerPrestige(34);
  s.AddPlayerSilver(100);
  EXPECT_EQ(s.GetDailyTaskFinishValue("1"), 0);
  s.AddPlayerPrestige(1);
  s.AddPlayerSilver(2);
  s.AddPlayerSilver(5);
  EXPECT_EQ(s.GetDailyTaskFinishValue("1"), 7);
  EXPECT_TRUE(s.GetDailyTaskFinish("1"));
  EXPECT_EQ(std::count(analytics.calls.begin(), analytics.calls.end(), "task daily_task 1"), 1);
  // A task for one customer kind counts only that kind.
  s.AddDailyTaskFinishValue(7, 1, 200);
  s.AddDailyTaskFinishValue(7, 1, 300);
  EXPECT_EQ(s.GetDailyTaskFinishValue("2"), 1);
  EXPECT_THROW(s.GetDailyTaskFinish("42"), NotFoundKeyException);
}

TEST_F(StateTest, LevelsAnnounceThenNotifyThenSave) {
  BeanManager& s = start();
  std::string adornAtNotify;
  gameManager->NotifyHandle.add([&](Notify, const NotifyBody*) { adornAtNotify = stored("Adorn"); });
  const std::string before = stored("Adorn");
  events.clear();
  s.SetAdornLv(100, 1);
  EXPECT_EQ(events, (std::vector<std::string>{"Adorn 100,1", "notify 18 adorn"}));
  EXPECT_EQ(adornAtNotify, before);  // listeners run before the save
  EXPECT_NE(stored("Adorn"), before);

  events.clear();
  s.SetAdornLv(100, 0);
  s.SetHairLv(300, 1);
  s.SetHairLv(999, 1);
  s.SetEmployeeLv(1000, 2);
  s.SetEmployeeADLock(1000, false);
  EXPECT_EQ(events, (std::vector<std::string>{"Adorn 100,0", "notify 19 adorn", "Hair 300,1", "notify 22 Hair",
                                              "Employee 1000,2", "notify 21 employee", "EmployeeADLock 1000,False"}));

  EXPECT_EQ(s.GetHairLv(999), -1);
  EXPECT_EQ(s.GetAdornLv(999), 0);
  EXPECT_THROW(s.GetEmployeeLv(999), NotFoundKeyException);
  EXPECT_FALSE(s.GetEmployeeADLock(999));
  EXPECT_THROW(s.GetAdornBean(999), NotFoundKeyException);

  // A production run and its end are stored together.
  s.SetAdornProductTime(100, at(2026, 3, 2, 9, 30, 0));
  EXPECT_NE(stored("Adorn").find("\"ProductTime\":\"03/02/2026 09:30:00\""), std::string::npos);

  // Loading announces every level and lock in the order the text holds them.
  events.clear();
  restartAt(at(2026, 3, 2, 10, 0, 0));
  auto first = std::find(events.begin(), events.end(), "EmployeeADLock 1000,False");
  ASSERT_NE(first, events.end());
  EXPECT_EQ(*(first + 1), "Employee 1000,2");
}

TEST_F(StateTest, MissingPerfumesAndSpicesAreNamedErrors) {
  BeanManager& s = start();
  EXPECT_THROW(s.GetPerfumeBean(5), Engine::NullReferenceError);
  try {
    s.AddSpicesNum(5, 1);
    FAIL();
  } catch (const Engine::NullReferenceError& e) {
    EXPECT_STREQ(e.what(), "perfume bean not find by id: 5");
  }
  // Spices 3 and 7 make perfume 1 known, and a refused take-away changes nothing.
  s.AddOneSpices(3);
  EXPECT_FALSE(s.GetPerfumeGetted(1));
  s.AddOneSpices(7);
  EXPECT_TRUE(s.GetPerfumeGetted(1));
  EXPECT_TRUE(s.SubOneSpices(7));
  EXPECT_FALSE(s.SubOneSpices(7));
}

TEST_F(StateTest, BagShelfPoolBillboardsAndPackages) {
  BeanManager& s = start();
  // The bag stops at its cap and refuses to go below nothing.
  ASSERT_TRUE(s.AddBagBeanNum(1, 1, 9989, 2));
  EXPECT_TRUE(s.AddBagBeanNumByProduct(1, 1, 20));
  EXPECT_EQ(s.GetBagBeanNum(1, 1), 9999);
  events.clear();
  EXPECT_FALSE(s.AddBagBeanNum(1005, -1, -1, 1));
  EXPECT_TRUE(events.empty());
  EXPECT_THROW(s.GetBagBean(77, 1), NotFoundKeyException);
  EXPECT_EQ(s.GetBagBeans().size(), 1u);

  // Three shelf places, one product each; a product used up leaves the shelf.
  const Product& gel = data->GetAllProducts().front();
  EXPECT_TRUE(s.AddProductToPlatform(0, gel));
  EXPECT_FALSE(s.AddProductToPlatform(0, gel));
  EXPECT_TRUE(s.AddProductToPlatform(1, gel));
  EXPECT_TRUE(s.AddProductToPlatform(2, gel));
  EXPECT_FALSE(s.AddProductToPlatform(3, gel));
  EXPECT_TRUE(s.AddProductUsedNum(2, 2, 3));
  EXPECT_FALSE(s.AddProductUsedNum(2, 1, 3));
  EXPECT_EQ(s.productBeans.size(), 2u);

  // The wishing pool spends its free uses first, then its advert uses.
  AdornBean::Adorn& pool = s.GetAdornBean(BeanManager::PARYGROUP);
  pool.UsedCount = 3;
  auto context = s.GetPrayContext();
  ASSERT_TRUE(context.has_value());
  EXPECT_EQ(context->Type, 1);
  EXPECT_EQ(context->Count, 2);
  context->Count = 1;
  s.SetParyContext(*context);
  EXPECT_EQ(pool.ParyAdCount, 1);
  s.SetAdornLv(BeanManager::PARYGROUP, 0);
  EXPECT_FALSE(s.GetPrayContext().has_value());

  // A billboard levels up at its click count and drops the excess.
  s.AddAdvertisingClick(1, 2);
  s.AddAdvertisingClick(1, 5);
  EXPECT_EQ(s.GetAdvertisingLV(1), 2);
  EXPECT_EQ(s.GetAdvertisingClick(1), 0);
  s.AddAdvertisingClick(1, 5);  // the top level counts nothing
  EXPECT_EQ(s.GetAdvertisingClick(1), 0);
  EXPECT_THROW(s.SetShowTime(9, {}), NotFoundKeyException);

  // Buying a no-ads package owns the no-ads purchase at once.
  s.SetPackageIsBuy(3, true);
  EXPECT_FALSE(s.IsCanRemoveAd());
  s.SetPackageIsBuy(11, true);
  EXPECT_TRUE(s.IsCanRemoveAd());
  EXPECT_EQ(stored("CanRemoveAd"), "True");

  // Letters: with every letter received there is nothing to draw.
  EXPECT_EQ(s.RandomLetter("1,2,3"), &data->GetLetter(2));
  s.SetHadLetter(1);
  s.SetHadLetter(2);
  EXPECT_EQ(s.GetHadLetterID(), (std::vector<int>{1, 2}));
  EXPECT_EQ(s.RandomLetter("empty"), nullptr);
}

TEST_F(StateTest, AchievementsProgressAndClaim) {
  BeanManager& s = start();
  EXPECT_EQ(stored("AchieveBeanList"),
            R"({"100":{"value":0,"taskProgress":0,"Geted":false},"200":{"value":0,"taskProgress":0,"Geted":false},)"
            R"("1300":{"value":0,"taskProgress":0,"Geted":false}})");
  int progress = 0;
  achieve->UpdateAchieveProgress = [&] { ++progress; };
  s.AddPlayerSilver(99);
  EXPECT_FALSE(achieve->CanGetReward(100));
  s.AddPlayerSilver(1000);
  EXPECT_EQ(progress, 2);
  EXPECT_TRUE(achieve->CanGetReward(100));
  EXPECT_EQ(achieve->GetAchieveFinishNum(), 1);
  EXPECT_EQ(achieve->GetAchieveProgressTxt("100"), "1099/100");
  // Several tiers ahead: one tier a claim.
  EXPECT_EQ(achieve->GetRewarde("100"), (std::pair<int, int>{1, 5}));
  EXPECT_EQ(achieve->GetRewarde("100"), (std::pair<int, int>{1, 10}));
  EXPECT_TRUE(achieve->GetAchieveDone("100"));
  EXPECT_FALSE(achieve->CanGetReward(100));
  EXPECT_EQ(achieve->GetAchieveTask("100"), 1000);
  EXPECT_FLOAT_EQ(achieve->GetAchieveFillAmount("100"), 1.0f);

  // A mirrored group follows the building's level and ignores counts.
  AchieveManager::UpdateAchieve("1300", 5);
  EXPECT_EQ(achieve->AchieveBeanList.find("1300")->value, 0);
  s.SetAdornLv(100, 2);
  AchieveManager::UpdateAchieveAdornEx("100", 0);
  EXPECT_EQ(achieve->AchieveBeanList.find("1300")->value, 2);
  EXPECT_EQ(achieve->GetAchieveGroupFinishNum("1300"), 2);

  // Progress survives a restart, and a group the tables no longer have is kept.
  prefs->setText("AchieveBeanList",
                 stored("AchieveBeanList").insert(1, R"("9900":{"value":3,"taskProgress":0,"Geted":false},)"));
  restartAt(at(2026, 3, 2, 10, 0, 0));
  EXPECT_EQ(achieve->GetTaskProgress("100"), 2);
  EXPECT_EQ(achieve->AchieveBeanList.find("9900")->value, 3);
  EXPECT_FALSE(achieve->CanGetReward(9900));  // nothing to claim, and no failure for the badges that ask
  EXPECT_NE(stored("AchieveBeanList").find("\"9900\""), std::string::npos);
}

TEST_F(StateTest, UnreadableAchievementsAreSetAside) {
  prefs->setText("AchieveBeanList", "{\"100\":{\"value\":\"lots\"}}");
  start();
  EXPECT_EQ(stored("AchieveBeanList.unreadable"), "{\"100\":{\"value\":\"lots\"}}");
  EXPECT_EQ(achieve->AchieveBeanList.find("100")->value, 0);
}

}  // namespace
}  // namespace Lumen::Testing
