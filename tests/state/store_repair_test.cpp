// Saved maps and lists that read in part: one damaged record, or a record of an id the tables do not have, costs
// only itself; the text is kept aside whole and the player is told.
#include "state_fixture.hpp"

namespace Lumen::Testing {
namespace {

bool told(const BeanManager& s, const std::string& key) {
  const auto& keys = s.UnreadableKeys();
  return std::count(keys.begin(), keys.end(), key) == 1;
}

TEST_F(StateTest, OneDamagedRecordCostsOnlyItself) {
  const std::map<std::string, std::string> damaged = {
      {"Adorn", R"({"100":{"AdornGroup":100,"AdornLevel":2},"200":{"AdornGroup":200,"AdornLevel":"x"}})"},
      {"Bag", R"([{"ItemGroup":1005,"ItemLv":-1,"Number":3,"MaxNum":9999,"ProducingArea":1},)"
              R"({"ItemGroup":1,"ItemLv":1,"Number":"many"}])"},
      // Two records of three read: no sign of a grown task table, so the player stays on his task.
      {"MainTask", R"({"0":{"ID":0,"Finised":true,"GetReward":true},"1":{"ID":1,"Finised":"yes!"},)"
                   R"("2":{"ID":2,"ProgressVal":4}})"},
      {"AchieveBeanList", R"({"100":{"value":150,"taskProgress":1,"Geted":false},"200":{"value":[]}})"},
  };
  for (const auto& [key, text] : damaged) prefs->setText(key, text);
  prefs->setInt("CurrentMainTask", 2);

  BeanManager& s = start();
  EXPECT_EQ(s.GetAdornLv(100), 2);
  EXPECT_EQ(s.GetAdornLv(200), 1);  // seeded afresh
  EXPECT_EQ(s.GetBagBeanNum(1005, -1), 3);
  EXPECT_EQ(s.GetBagBeanNum(1, 1), 0);
  EXPECT_EQ(s.GetCurrentMainTask(), 2);
  EXPECT_TRUE(s.GetMainTaskGetReward(0));
  EXPECT_FALSE(s.GetMainTaskFinish(1));
  ASSERT_NE(s.GetMainTaskBean(2), nullptr);
  EXPECT_EQ(s.GetMainTaskBean(2)->ProgressVal, 4);
  EXPECT_EQ(achieve->AchieveBeanList.find("100")->value, 150);
  for (const auto& [key, text] : damaged) {
    EXPECT_TRUE(told(s, key)) << key;
    EXPECT_EQ(stored(key + BeanBaseManager::kUnreadableSuffix), text) << key;
  }

  BeanManager& again = restartAt(at(2026, 3, 2, 10, 0, 0));
  EXPECT_TRUE(again.UnreadableKeys().empty());
  EXPECT_EQ(again.GetAdornLv(100), 2);
  EXPECT_EQ(again.GetBagBeanNum(1005, -1), 3);
  EXPECT_EQ(again.GetMainTaskBean(2)->ProgressVal, 4);
  EXPECT_EQ(achieve->AchieveBeanList.find("100")->value, 150);
}

TEST_F(StateTest, RecordsTheGameNeverWritesAreDroppedOrSetBackAndTold) {
  const std::map<std::string, std::string> strangers = {
      {"DailyTask", R"({"77":{"ID":77,"CurrentValue":0,"Geted":false,"Finished":false,"TaskType":5}})"},
      {"MainTask", R"({"0":{"ID":0},"1":{"ID":55},"2":{"ID":2},"9":{"ID":9,"Finised":true}})"},
      {"Letter", R"({"1":{"id":1},"9":{"id":9,"getted":true},"2":{"id":2}})"},
      {"Perfume", R"({"1":{"id":1,"num":2},"66":{"id":66,"num":2}})"},
      {"Hair", R"({"100":{"HairGroup":100,"HairLevel":1},"999":{"HairGroup":999,"HairLevel":3}})"},
      {"AppointmentTask", R"({"300":[{"Group":300,"ID":1,"TaskGeted":true},{"Group":300,"ID":8,"TaskGeted":true}],)"
                          R"("700":[{"Group":700,"ID":2}]})"},
      // Stocks below nothing.
      {"Bag", R"([{"ItemGroup":1,"ItemLv":1,"Number":-4,"MaxNum":-1,"ProducingArea":1}])"},
      {"Spices", R"({"3":{"id":3,"num":-4},"7":{"id":7,"num":2}})"},
  };
  for (const auto& [key, text] : strangers) prefs->setText(key, text);
  prefs->setText("DailyTaskTime", "03/02/2026 09:00:00");
  prefs->setText("PlayerPrestige", "50");

  BeanManager& s = start();
  for (const auto& [key, text] : strangers) {
    EXPECT_TRUE(told(s, key)) << key;
    EXPECT_EQ(stored(key + BeanBaseManager::kUnreadableSuffix), text) << key;
  }
  // The day's set is drawn again from the table, and a coin feeds it.
  EXPECT_FALSE(s.GetToadyDailyTaskBeans().contains("77"));
  EXPECT_TRUE(s.AddPlayerSilver(10));
  // A record answers for the task its place names.
  s.AddMainTaskProgress(1, 6);
  EXPECT_EQ(s.GetMainTaskBean(1)->ProgressVal, 1);
  EXPECT_EQ(s.GetMainTaskBean(9), nullptr);
  EXPECT_TRUE(s.GetHadLetterID().empty());
  for (int n = 0; n < 20; ++n) EXPECT_NO_THROW(s.RandomLetter("empty"));
  EXPECT_EQ(s.GetPerfumeBean(1).num, 2);
  EXPECT_FALSE(s.GetAllPerfumeBean().contains("66"));
  EXPECT_EQ(s.GetHairLv(999), -1);
  EXPECT_EQ(s.GetHairLv(100), 1);
  EXPECT_EQ(s.GetBagBeanNum(1, 1), 0);
  EXPECT_TRUE(s.AddBagBeanNum(1, 1, 2, 1));
  EXPECT_EQ(s.GetBagBeanNum(1, 1), 2);
  EXPECT_EQ(s.GetRunningAppointmentTaskBeans().size(), 1u);
  EXPECT_EQ(s.GetRunningAppointmentTaskBeans().front()->ID, 1);
  EXPECT_FALSE(s.appointmentTaskBeans.contains("700"));
  EXPECT_EQ(s.GetSpicesNum(3), 0);
  EXPECT_EQ(s.GetSpicesNum(7), 2);
  // The next start finds nothing to drop and keeps every record as it is.
  BeanManager& again = restartAt(at(2026, 3, 2, 10, 0, 0));
  EXPECT_TRUE(again.UnreadableKeys().empty());
  ASSERT_EQ(again.GetRunningAppointmentTaskBeans().size(), 1u);
  EXPECT_EQ(again.appointmentTaskBeans.find("300")->size(), 2u);
  EXPECT_EQ(again.GetPerfumeBean(1).num, 2);
}

}  // namespace
}  // namespace Lumen::Testing
