#pragma once
// The rows of the game's 30 configuration tables. Each table is the JSON file Datas/<Class>.json, an array of
// objects whose keys are the field names below, spelled exactly as here (including the odd ones: CHname, Dailog1,
// SkillTpye, GemsPirce, AuctiontPer). Every field is declared once, in its class's field list; the table reader
// walks the same list, so a field and its key cannot drift apart. Rows are read-only after loading.
//
// Field types: Int (32-bit), Long (64-bit), Float, Double, Text. A field missing from a row keeps 0 or the empty
// text. Texts shown to the player are localisation keys of the Language table; -1 (or "-1") means none, and
// composite texts hold decimal integers joined by commas.
#include <cstdint>
#include <string>

namespace Lumen::Tables {
using Int = std::int32_t;
using Long = std::int64_t;
using Float = float;
using Double = double;
using Text = std::string;
}  // namespace Lumen::Tables

#define LUMEN_ROW_MEMBER(type, name) ::Lumen::Tables::type name{};
#define LUMEN_ROW(Class)                          \
  struct Class {                                  \
    static constexpr const char* kTable = #Class; \
    LUMEN_ROW_FIELDS_##Class(LUMEN_ROW_MEMBER)    \
  };

// clang-format off
// Buildings, one row per level of a group; the row of level L holds what reaching L + 1 takes.
#define LUMEN_ROW_FIELDS_Adorn(F)                                                                                   \
  F(Int, ID) F(Int, Group) F(Int, Level) F(Text, CHName) F(Text, Name) F(Text, Description)                         \
  F(Long, NormalUnlockCost) F(Int, UnlockCost) F(Int, PrestigeClaim) F(Int, HairClaim) F(Int, LetterClaim)          \
  F(Int, PrestigeAddition) F(Int, PrestigeAllVal) F(Int, SpeedAddition) F(Int, SpeedAdditionAllVal)                 \
  F(Int, TipAddition) F(Int, TipAdditionAllVal) F(Int, TipMax) F(Int, TipMaxAllVal) F(Int, OtherCost)               \
  F(Int, OtherCostAllVal) F(Long, Output) F(Long, OutputAllVal) F(Int, PrayADNum) F(Int, PrayNum)                   \
  F(Int, PrayAllNum) F(Int, GetItemNum) F(Int, GetItemAllNum) F(Int, UseCount) F(Int, UseAllCount) F(Int, MakeTime) \
  F(Int, MakeCost) F(Int, ItemGroup) F(Int, ComingTime) F(Int, CustomerNum) F(Int, MiniGameMax) F(Int, AuctiontPer) \
  F(Text, Icon) F(Text, ShopType) F(Int, Type)

// Hairstyles, one row per level of a group.
#define LUMEN_ROW_FIELDS_Hair(F)                                                                                   \
  F(Int, ID) F(Int, Group) F(Int, Level) F(Text, CHName) F(Text, Name) F(Text, Description) F(Int, UseTime)        \
  F(Int, PrestigeClaim) F(Int, LetterClaim) F(Int, ItemClaim) F(Text, AdornClaim) F(Int, Story) F(Int, OtherClaim) \
  F(Int, UnlockCost) F(Int, UnlockCostType) F(Long, Output) F(Int, OutputType) F(Int, Quality) F(Text, Test)

// Customer kinds and special visitors.
#define LUMEN_ROW_FIELDS_Customer(F)                                                                              \
  F(Int, ID) F(Int, Group) F(Text, CHName) F(Text, Name) F(Text, Description) F(Text, Icon) F(Text, MasterUnlock) \
  F(Int, UnlockPrestige) F(Text, UnlockAdorn) F(Int, UnlockLetter) F(Int, UnlockHair) F(Int, UnlockAdvertise)     \
  F(Text, HairChose) F(Text, SkillDesc) F(Int, SkillTpye) F(Text, SkillVal) F(Int, Story) F(Int, reward)          \
  F(Int, type) F(Text, AppointmentTask)

// Employees, one row per level of a group.
#define LUMEN_ROW_FIELDS_Employee(F)                                                                            \
  F(Int, ID) F(Int, Group) F(Text, CHName) F(Text, Name) F(Text, Description) F(Int, Level) F(Text, Icon)       \
  F(Text, UpdateCost) F(Int, UpdateTime) F(Int, PrestigeAddition) F(Text, SkillDesc) F(Float, SkillVal1)        \
  F(Float, SkillVal2) F(Float, SkillVal3) F(Int, WorkTime) F(Int, RestTime) F(Text, Dialog) F(Text, DialogHead) \
  F(Int, Unlock)

// The promotion advert, one row per level.
#define LUMEN_ROW_FIELDS_Advertise(F)                                                                       \
  F(Int, ID) F(Text, CHName) F(Text, Name) F(Text, Describe) F(Int, Level) F(Int, ClickNum) F(Int, CdTime)  \
  F(Int, Number) F(Text, NpcRange) F(Text, NPC) F(Int, PrestigeClaim) F(Int, HairClaim) F(Int, LetterClaim)

// Advert buffs, one row per level of a group.
#define LUMEN_ROW_FIELDS_Advertising(F)                                                                            \
  F(Int, ID) F(Int, Group) F(Text, CHName) F(Text, Name) F(Int, Level) F(Text, Description1) F(Text, Description2) \
  F(Text, Description3) F(Text, Percent) F(Text, Rate) F(Int, WorkTime) F(Int, AddTime) F(Int, LvUpdate)           \
  F(Text, Image) F(Text, Background)

// Achievement tiers, grouped.
#define LUMEN_ROW_FIELDS_Achieve(F)                                                                    \
  F(Int, ID) F(Int, Group) F(Text, CHDescription) F(Text, Description) F(Int, Task) F(Int, OtherGroup) \
  F(Int, TaskType) F(Int, Reward) F(Int, RewardType)

#define LUMEN_ROW_FIELDS_DailyTasks(F)                                                                 \
  F(Int, ID) F(Text, CHDescription) F(Text, Description) F(Int, Npc) F(Int, Target) F(Int, TargetType) \
  F(Int, Reward) F(Int, RewardType) F(Int, DayofNum)

#define LUMEN_ROW_FIELDS_MainTask(F)                                                             \
  F(Int, ID) F(Text, CHName) F(Text, Name) F(Text, Description) F(Text, Tag) F(Text, Finished)   \
  F(Text, FinishedType) F(Int, Reward) F(Int, RewardType) F(Int, PatchV) F(Int, MaxPatchVersion)

// Appointment tasks, grouped by the customer group that books them.
#define LUMEN_ROW_FIELDS_AppointmentTask(F)                                                                       \
  F(Int, ID) F(Text, CHname) F(Text, Name) F(Int, Group) F(Text, TaskName) F(Int, TimeHour) F(Int, AwardPrestige) \
  F(Int, AwardCurrency) F(Int, CurrencyType) F(Int, NeedPrestige) F(Int, Odd) F(Text, InfoBegin) F(Text, InfoGet) \
  F(Text, InfoFinish)

#define LUMEN_ROW_FIELDS_UnlockFunc(F)                                                               \
  F(Int, ID) F(Int, UnlockCost) F(Int, UnlockCostType) F(Text, UnlockClaim) F(Text, UnlockClaimType) \
  F(Text, Description)

// Seasonal decorations; only the first row of a group counts.
#define LUMEN_ROW_FIELDS_Decorations(F)                                                                   \
  F(Int, ID) F(Int, Group) F(Text, Name) F(Int, GroupType) F(Text, Description) F(Int, GetCondition)      \
  F(Int, UnlockCondition) F(Int, UnlockTime) F(Int, Classify) F(Int, Cost) F(Int, CostType) F(Text, Icon)

#define LUMEN_ROW_FIELDS_Signin(F)                                                                               \
  F(Int, ID) F(Int, Date) F(Int, CurrencyAward) F(Int, CurrencyType) F(Text, ItemAward) F(Int, DecorationsAward)

// Store packs.
#define LUMEN_ROW_FIELDS_Package(F)                                                                              \
  F(Int, ID) F(Text, Name) F(Int, GemsNum) F(Int, ADRollNum) F(Int, CatNum) F(Int, CoinNum) F(Int, TimeSpeedNum) \
  F(Int, LimitTime) F(Int, GemsPirce) F(Double, SellingPrice) F(Int, Discount)

// Steps of the growth fund; Reward is "silver,gems".
#define LUMEN_ROW_FIELDS_GrowingPackage(F)                                           \
  F(Int, ID) F(Text, Name) F(Int, PrestigeClaim) F(Text, RewardType) F(Text, Reward)

// Products by level, special items (groups 1001-1999, level -1) and wishing-pool prizes (groups from 2000).
#define LUMEN_ROW_FIELDS_Product(F)                                                                     \
  F(Int, ID) F(Int, Group) F(Text, CHName) F(Text, Name) F(Int, Level) F(Text, Info) F(Text, GetMethod) \
  F(Int, UseNum) F(Int, MakePrestige) F(Int, PrestigeOdd) F(Int, MinusTime) F(Int, MakeCurrency)        \
  F(Int, CurrencyType) F(Float, PrayOdd) F(Text, Icon)

#define LUMEN_ROW_FIELDS_Perfume(F)                                                                                 \
  F(Int, ID) F(Text, CHName) F(Text, Name) F(Text, Description) F(Int, PriceMin) F(Int, PriceMax) F(Text, SpicesID) \
  F(Int, Quality)

#define LUMEN_ROW_FIELDS_Spices(F)                                                                                  \
  F(Int, ID) F(Text, CHName) F(Text, Name) F(Text, Description) F(Text, SpicesShoot) F(Int, Level) F(Int, PriceMin) \
  F(Int, PriceMax) F(Int, CurrencyType) F(Long, Cost) F(Int, CostType) F(Float, Odd) F(Int, SpicesType)

#define LUMEN_ROW_FIELDS_Sachet(F)                                                                                  \
  F(Int, ID) F(Int, Level) F(Long, TotalSilver) F(Int, NumSilver) F(Int, TotalGold) F(Int, NumGold)                 \
  F(Int, EmptyItem) F(Int, NumSpicesMin) F(Int, NumSpicesMax) F(Int, TotalItem) F(Long, CostSilver) F(Int, OpenNum) \
  F(Int, ViewAd)

#define LUMEN_ROW_FIELDS_Garden(F)                                                  \
  F(Int, ID) F(Int, Level) F(Int, RandomNum1) F(Int, RandomNum2) F(Int, RandomNum3)

// Letters and secret recipe books.
#define LUMEN_ROW_FIELDS_Letter(F)                                                                             \
  F(Int, ID) F(Text, CHName) F(Text, Name) F(Int, Type) F(Int, AwardCurrency) F(Int, CurrencyType)             \
  F(Int, AwardPrestige) F(Text, ProductClaim1) F(Text, ProductClaim2) F(Int, Odd1) F(Int, Odd2) F(Int, ViewAd) \
  F(Int, GoldUnlock) F(Int, GemUnlock) F(Text, Description)

// Egg-game levels; each reward is "type,value".
#define LUMEN_ROW_FIELDS_EggBroken(F)                                                                          \
  F(Int, ID) F(Int, Level) F(Int, HasBoom) F(Text, RewardA) F(Text, RewardB) F(Text, RewardC) F(Text, RewardD)

#define LUMEN_ROW_FIELDS_Cats(F)                       \
  F(Int, ID) F(Text, Name) F(Text, Food) F(Text, Info)

#define LUMEN_ROW_FIELDS_Help(F)                                                                       \
  F(Int, ID) F(Text, CHName) F(Text, Name) F(Text, Icon) F(Text, Description_1) F(Text, Description_2) \
  F(Text, Description_3) F(Text, Description_4)

// One localisation key with its text in each of the twelve languages.
#define LUMEN_ROW_FIELDS_Language(F)                                                                     \
  F(Int, ID) F(Text, Key) F(Text, ChineseSimplified) F(Text, English) F(Text, ChineseTraditional)        \
  F(Text, Indonesian) F(Text, Thai) F(Text, Vietnamese) F(Text, French) F(Text, German) F(Text, Spanish) \
  F(Text, Turkish) F(Text, Portuguese) F(Text, Russian)

// A sound name and the index of its clip.
#define LUMEN_ROW_FIELDS_Sound(F)                     \
  F(Int, ID) F(Text, Key) F(Text, Path) F(Text, Info)

#define LUMEN_ROW_FIELDS_Resource(F)    \
  F(Int, ID) F(Text, Key) F(Text, Path)

// Three scrolling comments under a unique Odds key.
#define LUMEN_ROW_FIELDS_BulletBubble(F)                                                             \
  F(Int, ID) F(Int, Odds) F(Int, TargetGroup) F(Text, Description) F(Text, Dailog1) F(Text, Dailog2) \
  F(Text, Dailog3)

#define LUMEN_ROW_FIELDS_NPCBubble(F)                                       \
  F(Int, ID) F(Int, Group) F(Text, Dialog) F(Int, Odds) F(Int, Probability)

#define LUMEN_ROW_FIELDS_EmployeeBubble(F)                                                 \
  F(Int, ID) F(Int, Group) F(Text, Dialog) F(Int, Odds) F(Int, Probability) F(Int, CDTime)

// All 30 row classes, in the order the tables load.
#define LUMEN_ALL_ROWS(R)                                                                                         \
  R(Language) R(Sound) R(Resource) R(Adorn) R(Hair) R(Customer) R(Employee) R(Advertise) R(Achieve) R(DailyTasks) \
  R(MainTask) R(BulletBubble) R(NPCBubble) R(EmployeeBubble) R(Advertising) R(AppointmentTask) R(Product)         \
  R(UnlockFunc) R(Letter) R(Perfume) R(Spices) R(Sachet) R(Signin) R(Decorations) R(Help) R(Package)              \
  R(GrowingPackage) R(Cats) R(Garden) R(EggBroken)

// clang-format on

namespace Lumen {
LUMEN_ALL_ROWS(LUMEN_ROW)
}  // namespace Lumen
