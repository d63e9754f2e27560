// The saved-record reader on damaged records: the stored JSON of every kind of record, damaged many thousand times,
// either reads or fails with a StoredFormError; and the whole store, started over a save with one damaged record,
// starts, sets that record aside when it cannot read it, and logs no error.
#include <gtest/gtest.h>

#include <functional>

#include "../fuzz_mutator.hpp"
#include "engine/core/log.hpp"
#include "state_fixture.hpp"

using namespace Lumen;
using namespace Lumen::Testing;

namespace {

template <class T>
std::function<void(const std::string&)> reader() {
  return [](const std::string& text) {
    T out;
    StoredForm::read(text, out);
  };
}

// Each stored record key and the reader of its form.
const std::map<std::string, std::function<void(const std::string&)>>& readers() {
  static const std::map<std::string, std::function<void(const std::string&)>> all = {
      {"Adorn", reader<AdornMap>()},
      {"Hair", reader<HairMap>()},
      {"Employee", reader<EmployeeMap>()},
      {"Customer", reader<CustomerMap>()},
      {"ADLevel", reader<AdvertisingMap>()},
      {"DailyTask", reader<DailyTaskMap>()},
      {"MainTask", reader<MainTaskMap>()},
      {"AppointmentTask", reader<AppointmentMap>()},
      {"Letter", reader<LetterMap>()},
      {"NewYearAdorn", reader<NewYearAdornMap>()},
      {"Perfume", reader<PerfumeMap>()},
      {"Spices", reader<SpicesMap>()},
      {"AchieveBeanList", reader<AchieveMap>()},
      {"Bag", reader<BagList>()},
      {"ProductBean", reader<ProductList>()},
      {"SpicesShop", reader<SpicesShopList>()},
      {"ShopPackage", reader<ShopPackageList>()},
      {"GrowingPackage", reader<GrowingPackageList>()},
      {"CatsBean", reader<CatsList>()},
      {"NoAdsPackage", reader<NoAdsPackageBean>()},
      {"Whell", reader<WhellBean>()},
      {"EggBroken", reader<EggBrokenBean>()},
      {"CustomHairBean", reader<CustomHairBean>()},
  };
  return all;
}

class SavedRecordFuzz : public StateTest {
 protected:
  // A store with some of everything, saved: the stored texts of its records.
  std::map<std::string, std::string> records() {
    BeanManager& s = start();
    s.SetAdornLv(100, 2);
    s.SetAdornProductTime(100, at(2026, 3, 2, 10, 30, 0));
    s.SetHairLv(300, 1);
    s.SetEmployeeLv(1100, 1);
    s.AddBagBeanNum(1005, -1, 3, 4);
    s.AddBagBeanNumByProduct(1, 1, 2);
    s.SetCustomHairBean({300, 200});
    s.SetCatsIsHave(2, true);
    s.AddProductToPlatform(1, data->GetAllProducts().front());
    s.AddSpicesNum(3, 4);
    s.AddPerfumeNum(1, 2);
    s.SetHadLetter(2);
    s.SaveBean();
    achieve->Save();
    std::map<std::string, std::string> out;
    for (const auto& [key, read] : readers()) {
      std::string text = prefs->getText(key, "");
      if (text.empty()) text = "{}";
      EXPECT_NO_THROW(read(text)) << key << ": " << text;
      out[key] = text;
    }
    return out;
  }
};

}  // namespace

TEST_F(SavedRecordFuzz, DamagedRecordsReadOrSayWhy) {
  const auto samples = records();
  std::vector<std::string> keys, pool;
  for (const auto& [key, text] : samples) {
    keys.push_back(key);
    pool.push_back(text);
  }
  const uint64_t seed = fuzzSeed();
  const int rounds = fuzzRounds(20000);
  Mutator m(seed);
  int refused = 0;
  for (int round = 0; round < rounds; ++round) {
    const std::string& key = keys[m.pick(keys.size())];
    const std::string text = m.mutate(samples.at(key), pool);
    try {
      readers().at(key)(text);
    } catch (const StoredFormError&) {
      ++refused;
    } catch (const std::exception& e) {
      FAIL() << "seed " << seed << " round " << round << ", " << key << ": " << e.what() << "\n" << text;
    }
  }
  EXPECT_GT(refused, rounds / 4);
}

TEST_F(SavedRecordFuzz, AStoreOverADamagedRecordStartsAndSetsItAside) {
  const auto samples = records();
  std::vector<std::string> keys, pool;
  for (const auto& [key, text] : samples) {
    // The no-ads record is never read: every load starts it afresh.
    if (key == "NoAdsPackage") continue;
    keys.push_back(key);
    pool.push_back(text);
  }
  std::vector<std::string> errors;
  const int sink = Engine::Log::addSink([&](Engine::LogLevel level, const std::string& line) {
    if (level == Engine::LogLevel::Error) errors.push_back(line);
  });
  const uint64_t seed = fuzzSeed();
  const int rounds = fuzzRounds(20000) / 20;
  Mutator m(seed + 1);
  for (int round = 0; round < rounds; ++round) {
    const std::string& key = keys[m.pick(keys.size())];
    const std::string text = m.mutate(samples.at(key), pool);
    for (const auto& [k, good] : samples) prefs->setText(k, good);
    prefs->setText(key, text);
    prefs->remove(key + BeanBaseManager::kUnreadableSuffix);
    // An empty text reads as absent.
    bool readable = true;
    try {
      if (!text.empty()) readers().at(key)(text);
    } catch (const StoredFormError&) {
      readable = false;
    }
    try {
      BeanManager& s = start();
      const auto& aside = s.UnreadableKeys();
      const bool setAside = std::find(aside.begin(), aside.end(), key) != aside.end();
      // What the reader refuses is set aside whole; what it reads may still be refused by the store's own checks.
      if (!readable) {
        EXPECT_TRUE(setAside) << key << ": " << text;
      }
      if (setAside) {
        EXPECT_EQ(prefs->getText(key + BeanBaseManager::kUnreadableSuffix), text);
      }
      EXPECT_GE(s.GetPlayerSilver(), 0);
    } catch (const std::exception& e) {
      ADD_FAILURE() << "seed " << seed << " round " << round << ", " << key << ": " << e.what() << "\n" << text;
    }
    if (!errors.empty()) {
      ADD_FAILURE() << "seed " << seed << " round " << round << ", " << key << ": " << errors.front() << "\n" << text;
      errors.clear();
    }
    if (HasFailure()) break;
  }
  Engine::Log::removeSink(sink);
}
