#pragma once
// The player's progress item by item: one record per building, hairstyle, employee, customer kind, billboard, task,
// appointment, letter, perfume, spice and bag item, plus the single records of the wallet, the promotion, the wheel,
// the egg game, the custom hairstyles and the no-ads offer. The store owns them and hands out live references; who
// changes a field calls the store's saver for that key. Each JSON record lists its members once, in stored order,
// in `Fields()`; the few setters that announce a change do so after storing, so a listener reading back sees it.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/clock.hpp"
#include "state/fields.hpp"
#include "state/saved_map.hpp"

namespace Lumen {

using Engine::LocalTime;
struct Product;

// Buildings (key "Adorn").
class AdornBean {
 public:
  class Adorn {
   public:
    int AdornGroup = 0;
    int UsedCount = 0;
    LocalTime ProductTime;
    int ParyAdCount = 0;
    bool ParyFreeCd = false;
    LocalTime ParyTime;
    int64_t AdVidwCount = 0;
    bool FirstUse = false;
    int FirstAdShowCount = 0;

    int AdornLevel() const { return AdornLevel_; }
    // Stores, then announces "group,level" under Adorn.
    void SetAdornLevel(int lv);

    static constexpr auto Fields() {
      return std::tuple{
          field("AdornGroup", &Adorn::AdornGroup),   field("AdornLevel", &Adorn::AdornLevel_, &Adorn::announceLevel),
          field("UsedCount", &Adorn::UsedCount),     field("ProductTime", &Adorn::ProductTime),
          field("ParyAdCount", &Adorn::ParyAdCount), field("ParyFreeCd", &Adorn::ParyFreeCd),
          field("ParyTime", &Adorn::ParyTime),       field("AdVidwCount", &Adorn::AdVidwCount),
          field("FirstUse", &Adorn::FirstUse),       field("FirstAdShowCount", &Adorn::FirstAdShowCount)};
    }

   private:
    void announceLevel() const;
    int AdornLevel_ = 0;
  };

  AdornBean(int group, int lv);
  Adorn AdornEntity;
};

// Hairstyles (key "Hair").
class HairBean {
 public:
  class Hair {
   public:
    int HairGroup = 0;
    int HairLevel() const { return HairLevel_; }
    // Stores, then announces "group,level" under Hair.
    void SetHairLevel(int lv);

    static constexpr auto Fields() {
      return std::tuple{field("HairGroup", &Hair::HairGroup),
                        field("HairLevel", &Hair::HairLevel_, &Hair::announceLevel)};
    }

   private:
    void announceLevel() const;
    int HairLevel_ = 0;
  };

  HairBean(int group, int lv);
  Hair HairEntity;
};

// Employees (key "Employee").
class EmployeeBean {
 public:
  class Employee {
   public:
    int EmployeeGroup = 0;
    LocalTime CDTime;
    int workState = 0;  // 1 working, 0 resting
    LocalTime dueTime;

    bool ShowADLock() const { return ShowADLock_; }
    // Stores, then announces "group,True" or "group,False" under EmployeeADLock.
    void SetShowADLock(bool on);
    int EmployeeLevel() const { return EmployeeLevel_; }
    // Stores, then announces "group,level" under Employee.
    void SetEmployeeLevel(int lv);

    static constexpr auto Fields() {
      return std::tuple{field("EmployeeGroup", &Employee::EmployeeGroup),
                        field("ShowADLock", &Employee::ShowADLock_, &Employee::announceLock),
                        field("EmployeeLevel", &Employee::EmployeeLevel_, &Employee::announceLevel),
                        field("CDTime", &Employee::CDTime),
                        field("workState", &Employee::workState),
                        field("dueTime", &Employee::dueTime)};
    }

   private:
    void announceLock() const;
    void announceLevel() const;
    bool ShowADLock_ = false;
    int EmployeeLevel_ = 0;
  };

  EmployeeBean(int group, int lv, bool showADLock);
  Employee EmployeeEntity;
};

// Customer kinds (key "Customer").
struct CustomerBean {
  int Group = 0;
  bool attended = false;
  bool Unlocked = false;
  bool GetedReward = false;
  bool GUIDEFirst = false;

  static constexpr auto Fields() {
    return std::tuple{field("Group", &CustomerBean::Group), field("attended", &CustomerBean::attended),
                      field("Unlocked", &CustomerBean::Unlocked), field("GetedReward", &CustomerBean::GetedReward),
                      field("GUIDEFirst", &CustomerBean::GUIDEFirst)};
  }
};

// The wallet and the login record; each member has its own key. The five balance setters announce the new balance
// under their own key; the login members only store.
class Currency {
 public:
  int64_t PlayerGold() const { return gold_; }
  int64_t PlayerPrestige() const { return prestige_; }
  int64_t PlayerSilver() const { return silver_; }
  int64_t PlayerGems() const { return gems_; }
  int64_t PlayerAdRoll() const { return adRoll_; }
  void SetPlayerGold(int64_t v);
  void SetPlayerPrestige(int64_t v);
  void SetPlayerSilver(int64_t v);
  void SetPlayerGems(int64_t v);
  void SetPlayerAdRoll(int64_t v);

  int PlayerLoginDay = 0;
  LocalTime PlayerLoginTime;
  bool PlayerNewDay = false;  // not stored

 private:
  int64_t gold_ = 0, prestige_ = 0, silver_ = 0, gems_ = 0, adRoll_ = 0;
};

// The promotion (keys "Advertise" and "AdvertiseCdTime").
class AdvertiseBean {
 public:
  int AdvertiseLv() const { return lv_; }
  // Stores, then announces the level under Advertise.
  void SetAdvertiseLv(int lv);
  LocalTime CDTime;

 private:
  int lv_ = 0;
};

// Billboards (key "ADLevel").
struct AdvertisingBean {
  int Level = 0;
  int Group = 0;
  int ClickNum = 0;
  LocalTime TimeShow;
  bool AdvertisingShow = false;

  static constexpr auto Fields() {
    return std::tuple{field("Level", &AdvertisingBean::Level), field("Group", &AdvertisingBean::Group),
                      field("ClickNum", &AdvertisingBean::ClickNum), field("TimeShow", &AdvertisingBean::TimeShow),
                      field("AdvertisingShow", &AdvertisingBean::AdvertisingShow)};
  }
};

// Daily tasks (key "DailyTask").
struct DailyTaskBean {
  int ID = 0;
  int CurrentValue = 0;
  bool Geted = false;
  bool Finished = false;
  int TaskType = 0;

  static constexpr auto Fields() {
    return std::tuple{field("ID", &DailyTaskBean::ID), field("CurrentValue", &DailyTaskBean::CurrentValue),
                      field("Geted", &DailyTaskBean::Geted), field("Finished", &DailyTaskBean::Finished),
                      field("TaskType", &DailyTaskBean::TaskType)};
  }
};

// Main tasks (key "MainTask"); `Finised` is the stored spelling.
struct MainTaskBean {
  int ID = 0;
  bool Finised = false;
  bool GetReward = false;
  int ProgressVal = 0;

  static constexpr auto Fields() {
    return std::tuple{field("ID", &MainTaskBean::ID), field("Finised", &MainTaskBean::Finised),
                      field("GetReward", &MainTaskBean::GetReward), field("ProgressVal", &MainTaskBean::ProgressVal)};
  }
};

// Appointments (key "AppointmentTask").
struct AppointmentTaskBean {
  int Group = 0;
  int ID = 0;
  bool TaskGeted = false;
  bool AwardShow = false;
  LocalTime BeginTime;

  static constexpr auto Fields() {
    return std::tuple{field("Group", &AppointmentTaskBean::Group), field("ID", &AppointmentTaskBean::ID),
                      field("TaskGeted", &AppointmentTaskBean::TaskGeted),
                      field("AwardShow", &AppointmentTaskBean::AwardShow),
                      field("BeginTime", &AppointmentTaskBean::BeginTime)};
  }
};

// The bag (key "Bag"); an item is its group and level (the time capsule is 1005, -1).
struct BagBean {
  int ItemGroup = 0;
  int ItemLv = 0;
  int Number = 0;
  int MaxNum = 0;
  int ProducingArea = 0;

  static constexpr auto Fields() {
    return std::tuple{field("ItemGroup", &BagBean::ItemGroup), field("ItemLv", &BagBean::ItemLv),
                      field("Number", &BagBean::Number), field("MaxNum", &BagBean::MaxNum),
                      field("ProducingArea", &BagBean::ProducingArea)};
  }
};

// A product placed on the display shelf (key "ProductBean"); it keeps its own copy of the configuration row.
struct ProductBean {
  int posIdx = 0;
  int usedNum = 0;
  std::shared_ptr<const Product> product;
};

// Letters (key "Letter").
struct LetterBean {
  int id = 0;
  bool getted = false;
  bool getteMiJi = false;

  static constexpr auto Fields() {
    return std::tuple{field("id", &LetterBean::id), field("getted", &LetterBean::getted),
                      field("getteMiJi", &LetterBean::getteMiJi)};
  }
};

// Seasonal decorations (key "NewYearAdorn").
struct NewYearAdornBean {
  int Group = 0;
  bool Unlocked = false;
  bool Selected = false;
  LocalTime UnlockTime;

  static constexpr auto Fields() {
    return std::tuple{field("Group", &NewYearAdornBean::Group), field("Unlocked", &NewYearAdornBean::Unlocked),
                      field("Selected", &NewYearAdornBean::Selected),
                      field("UnlockTime", &NewYearAdornBean::UnlockTime)};
  }
};

// Perfumes (key "Perfume").
struct PerfumeBean {
  int id = 0;
  int num = 0;
  bool getted = false;

  static constexpr auto Fields() {
    return std::tuple{field("id", &PerfumeBean::id), field("num", &PerfumeBean::num),
                      field("getted", &PerfumeBean::getted)};
  }
};

// Spices (key "Spices").
struct SpicesBean {
  int id = 0;
  int num = 0;
  bool getted = false;
  bool spicesShootOwe = false;

  static constexpr auto Fields() {
    return std::tuple{field("id", &SpicesBean::id), field("num", &SpicesBean::num),
                      field("getted", &SpicesBean::getted), field("spicesShootOwe", &SpicesBean::spicesShootOwe)};
  }
};

// The spice shop's offer (key "SpicesShop").
struct SpicesShopBean {
  int idx = 0;
  int id = 0;
  int num = 0;
  bool buyed = false;

  static constexpr auto Fields() {
    return std::tuple{field("idx", &SpicesShopBean::idx), field("id", &SpicesShopBean::id),
                      field("num", &SpicesShopBean::num), field("buyed", &SpicesShopBean::buyed)};
  }
};

// Shop packages bought (key "ShopPackage").
struct ShopPackageBean {
  int ID = 0;
  bool IsBuy = false;

  static constexpr auto Fields() {
    return std::tuple{field("ID", &ShopPackageBean::ID), field("IsBuy", &ShopPackageBean::IsBuy)};
  }
};

// Growth-fund steps (key "GrowingPackage").
struct GrowingPackageBean {
  int ID = 0;
  bool IsFinish = false;
  bool IsGetReward = false;

  static constexpr auto Fields() {
    return std::tuple{field("ID", &GrowingPackageBean::ID), field("IsFinish", &GrowingPackageBean::IsFinish),
                      field("IsGetReward", &GrowingPackageBean::IsGetReward)};
  }
};

// The timed no-ads offer (key "NoAdsPackage").
struct NoAdsPackageBean {
  int ID = 0;
  LocalTime LimitTime;

  static constexpr auto Fields() {
    return std::tuple{field("ID", &NoAdsPackageBean::ID), field("LimitTime", &NoAdsPackageBean::LimitTime)};
  }
};

// Cats (key "CatsBean").
struct CatsBean {
  int ID = 0;
  bool IsHave = false;

  static constexpr auto Fields() { return std::tuple{field("ID", &CatsBean::ID), field("IsHave", &CatsBean::IsHave)}; }
};

// The lucky wheel (key "Whell").
struct WhellBean {
  LocalTime FreeTime;
  int CatCount = 0;
  int TimeSpeedCount = 0;

  static constexpr auto Fields() {
    return std::tuple{field("FreeTime", &WhellBean::FreeTime), field("CatCount", &WhellBean::CatCount),
                      field("TimeSpeedCount", &WhellBean::TimeSpeedCount)};
  }
};

// The egg game (key "EggBroken").
struct EggBrokenBean {
  int PlayCount = 5;
  LocalTime CDTime;

  static constexpr auto Fields() {
    return std::tuple{field("PlayCount", &EggBrokenBean::PlayCount), field("CDTime", &EggBrokenBean::CDTime)};
  }
};

// The custom hairstyle order (key "CustomHairBean").
struct CustomHairBean {
  int ManualChange = 0;
  std::vector<int> CustomHairGroup;
  LocalTime RefreshTime;

  static constexpr auto Fields() {
    return std::tuple{field("ManualChange", &CustomHairBean::ManualChange),
                      field("CustomHairGroup", &CustomHairBean::CustomHairGroup),
                      field("RefreshTime", &CustomHairBean::RefreshTime)};
  }
};

// One achievement group's saved progress (under "AchieveBeanList").
struct AchieveBean {
  int value = 0;
  int taskProgress = 0;
  bool Geted = false;

  static constexpr auto Fields() {
    return std::tuple{field("value", &AchieveBean::value), field("taskProgress", &AchieveBean::taskProgress),
                      field("Geted", &AchieveBean::Geted)};
  }
};

// The wishing pool's quota handed to its window; not stored. Type 0 free uses, 1 advert uses.
struct ParyContext {
  int Type = 0;
  int Count = 0;
  int MaxCount = 0;
};

using AdornMap = SavedMap<AdornBean::Adorn>;
using HairMap = SavedMap<HairBean::Hair>;
using EmployeeMap = SavedMap<EmployeeBean::Employee>;
using CustomerMap = SavedMap<CustomerBean>;
using AdvertisingMap = SavedMap<AdvertisingBean>;
using DailyTaskMap = SavedMap<DailyTaskBean>;
using MainTaskMap = SavedMap<MainTaskBean>;
using AppointmentMap = SavedMap<std::vector<AppointmentTaskBean>>;
using LetterMap = SavedMap<LetterBean>;
using NewYearAdornMap = SavedMap<NewYearAdornBean>;
using PerfumeMap = SavedMap<PerfumeBean>;
using SpicesMap = SavedMap<SpicesBean>;
using AchieveMap = SavedMap<AchieveBean>;
// Lists keep their records in place as items are appended, so references handed out stay good.
using BagList = std::deque<BagBean>;
using ProductList = std::deque<ProductBean>;
using SpicesShopList = std::deque<SpicesShopBean>;
using ShopPackageList = std::deque<ShopPackageBean>;
using GrowingPackageList = std::deque<GrowingPackageBean>;
using CatsList = std::deque<CatsBean>;

}  // namespace Lumen
