#pragma once
// The rules behind the building list and the building detail window, kept apart from the widgets so that they can
// be checked on their own: which picture a building shows at a level, which lines its list item and its detail
// window show, what its next level needs and whether it can be bought now, who may open it, and what a purchase
// charges.
//
//   AdornNeeds needs = CheckAdorn(row, rows->size(), AdornWallet::Of(*BeanManager::Instance), hairLevel, hadLetter);
//   if (needs.Buyable()) ...
#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace Lumen {

struct Adorn;
class BeanManager;
class DataManager;
class LanguageTexts;

namespace AdornGroups {
inline constexpr int TrainStation = 3500;
inline constexpr int SpiceGarden = 3600;
inline constexpr int LotionWorks = 2700;
inline constexpr int Billboard = 1000;
inline constexpr int Postman = 800;  // the employee who fetches letters
}  // namespace AdornGroups

// The stage of a building's drawing at a level: the level itself, 1 before the first purchase; the train station
// grows through five stages over its twenty-five levels.
int AdornIconStage(int group, int level);
// The drawing of a building: its Icon path with slashes, and the level group to show (the stage).
struct AdornIconKey {
  std::string name;
  int stage = 1;
};
// `englishBoard`: the list item's billboard has its own drawing while the game speaks English.
AdornIconKey AdornIcon(const Adorn& row, int level, bool englishBoard = false);

// The running totals the list item shows, one line each, from the codes of the row's ShopType in their order.
std::string AdornAttributeLines(const Adorn& row, const std::vector<Adorn>& group, const DataManager& data,
                                const LanguageTexts& texts);
// The thirteen lines of what the next level brings; an empty line is a row the window hides.
std::array<std::string, 13> AdornAdditionLines(const Adorn& next, const DataManager& data, const LanguageTexts& texts);

// What the player holds that a purchase is measured against.
struct AdornWallet {
  int64_t silver = 0, gold = 0, prestige = 0;
  static AdornWallet Of(const BeanManager& store);
};

// The needs of buying the level after `current`.
struct AdornNeeds {
  bool hairMet = false, letterMet = false, prestigeMet = false;
  bool silverMet = false, goldMet = false;
  bool top = false;  // the last level: nothing more to buy
  bool RequirementsMet() const { return hairMet && letterMet && prestigeMet; }
  bool Buyable() const { return !top && RequirementsMet() && (silverMet || goldMet); }
};
// `hairLevel`: the saved level of the hairstyle the row claims (ignored without a claim); `hadLetter` likewise.
AdornNeeds CheckAdorn(const Adorn& current, int groupRows, const AdornWallet& wallet, int hairLevel, bool hadLetter);

// The price-difference offer is tested for a level whose only price is silver, when nothing but the silver is short.
bool AdornOffersTopUp(const Adorn& current, const AdornNeeds& needs);

// The requirement line of the detail window: its text, whether the prestige icon goes with it, and whether it is red
// (something is still unmet: the last unmet need of prestige, letter, hairstyle is named).
struct AdornRequirement {
  std::string text;
  bool prestigeIcon = false;
  bool red = false;
};
AdornRequirement AdornRequirementLine(const Adorn& current, const AdornNeeds& needs, const std::string& hairName,
                                      const std::string& letterName, const LanguageTexts& texts);

// The centre a building waits for: the message key of the refusal, or nothing when it may open now.
std::optional<std::string> AdornTapRefusal(int group, bool therapeuticCentre, bool perfumeCentre);

// The area the build-up analytics names for a building type; empty for a type without one.
std::string AdornBuildArea(int type);

// Charges the next level of `current`: gold, then silver, each only when set. Nothing is charged, and false is
// returned, when either price is short.
bool ChargeAdornLevel(BeanManager& store, const Adorn& current);

}  // namespace Lumen
