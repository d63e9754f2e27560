/*
 * Turns a building's table rows and the player's holdings into what the building windows show and
 * decide. AdornIcon picks the drawing, AdornAttributeLines and AdornAdditionLines write the texts,
 * and CheckAdorn compares a row's claims and prices with an AdornWallet. The AdornNeeds it returns
 * then feeds AdornOffersTopUp and AdornRequirementLine, so both judge the same moment.
 * ChargeAdornLevel is the one function here that changes the store, and it reads the balances
 * afresh instead of relying on an earlier check.
 */
#include "hud/windows/adorn/adorn_rules.hpp"

#include <algorithm>

#include "bridge/kelm_manager.hpp"
#include "core/tables/data_manager.hpp"
#include "core/tables/table_errors.hpp"
#include "core/utils/utils.hpp"
#include "core/widgets/language_texts.hpp"
#include "state/bean_manager.hpp"

namespace Lumen {

// The bands of the train station end at levels 5, 9, 14 and 19, so level 9 still shows stage 2 and
// level 10 shows stage 3. In other groups the level is the stage, with 0 raised to 1.
int AdornIconStage(int group, int level) {
  if (group == AdornGroups::TrainStation) {
    if (level <= 5) return 1;
    if (level <= 9) return 2;
    if (level <= 14) return 3;
    if (level <= 19) return 4;
    return 5;
  }
  return level < 1 ? 1 : level;
}

// The suffix goes on after the slashes are turned and does not depend on the level; the stage
// travels separately in the key. An Icon of "a\b" for the billboard becomes "a/b_en" when
// `englishBoard` is set.
AdornIconKey AdornIcon(const Adorn& row, int level, bool englishBoard) {
  AdornIconKey key;
  key.name = row.Icon;
  std::replace(key.name.begin(), key.name.end(), '\\', '/');
  if (englishBoard && row.Group == AdornGroups::Billboard) key.name += "_en";
  key.stage = AdornIconStage(row.Group, level);
  return key;
}

namespace {

std::string line(const LanguageTexts& texts, const char* key, const std::string& value) {
  return Utils::FillPlaceholders(texts.GetLanguageTxt(key), {value});
}

// The product line of a building that makes goods; empty when it names no product that exists.
std::string productLine(const LanguageTexts& texts, const DataManager& data, int group, int level) {
  // A group of 0 or less means that the row names no product, so the table is not asked at all.
  if (group <= 0) return {};
  // The lookup reports a missing product by throwing. Catching it here turns a gap in the table
  // into an empty line, which the callers leave out, instead of breaking off the whole text.
  try {
    const Product& p = data.GetProduct(group, level);
    return Utils::FillPlaceholders(texts.GetLanguageTxt("key_adornInfo_9"),
                                   {std::to_string(p.Level), texts.GetLanguageTxt(p.Name), std::to_string(p.UseNum)});
  } catch (const NotFoundKeyException&) {
    return {};
  }
}

// Splits the comma list into numbers, keeping their order and any duplicates: "1,3,8" gives 1, 3,
// 8, and "2,,x,5" gives 2, 5.
std::vector<int> codes(const std::string& shopType) {
  std::vector<int> out;
  size_t start = 0;
  // The bound includes the size itself, because after a trailing comma `start` equals the size;
  // substr allows that and returns an empty part, which is skipped.
  while (start <= shopType.size()) {
    size_t comma = shopType.find(',', start);
    std::string part = shopType.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    try {
      if (!part.empty()) out.push_back(std::stoi(part));
    } catch (const std::exception&) {
      // A code that is no number shows nothing, like an unknown code.
    }
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return out;
}

}  // namespace

// Every line ends with a line break, the last one too. A code listed in ShopType shows its total
// even when that is 0, unlike AdornAdditionLines, which drops zeros. A code listed twice gives its
// line twice.
std::string AdornAttributeLines(const Adorn& row, const std::vector<Adorn>& group, const DataManager& data,
                                const LanguageTexts& texts) {
  std::string out;
  for (int code : codes(row.ShopType)) {
    switch (code) {
      case 1:
        // The percent sign is added here, outside the translated text; AdornAdditionLines does the
        // same through its `tail`.
        out += line(texts, "key_adornInfo_2", std::to_string(row.SpeedAdditionAllVal)) + "%\n";
        break;
      case 2:
        out += line(texts, "key_adornInfo_3", std::to_string(row.TipAdditionAllVal)) + "\n";
        break;
      case 3:
        out += line(texts, "key_adornInfo_4", std::to_string(row.TipMaxAllVal)) + "\n";
        break;
      case 4:
        out += line(texts, "key_adornInfo_5", std::to_string(row.OtherCostAllVal)) + "\n";
        break;
      case 5:
        out += line(texts, "key_adornInfo_6", std::to_string(row.OutputAllVal)) + "\n";
        break;
      case 6:
        out += line(texts, "key_adornInfo_7", std::to_string(row.PrayAllNum)) + "\n";
        break;
      case 7:
        out += line(texts, "key_adornInfo_8", std::to_string(row.UseAllCount)) + "\n";
        break;
      case 8: {
        // Before the first purchase the item tells what the first level will make.
        int productGroup = row.ItemGroup, productLevel = row.Level;
        // `group` must be ordered by level starting at 0, because index 1 is read as the row of
        // level 1. The size test keeps a group with a single row from being read past its end.
        if (row.Level == 0 && productGroup <= 0 && group.size() > 1) {
          productGroup = group[1].ItemGroup;
          productLevel = 1;
        }
        std::string product = productLine(texts, data, productGroup, productLevel);
        // Without this test a missing product would leave a blank line in the list item.
        if (!product.empty()) out += product + "\n";
        break;
      }
      case 9:
        out += line(texts, "key_adornInfo_10", std::to_string(row.ComingTime)) + "\n";
        break;
      case 10:
        out += line(texts, "key_adornInfo_11", std::to_string(row.CustomerNum)) + "\n";
        break;
      case 11:
        out += line(texts, "key_adornInfo_12", std::to_string(row.MiniGameMax)) + "\n";
        break;
      case 12:
        out += line(texts, "key_adornInfo_13", std::to_string(row.AuctiontPer)) + "\n";
        break;
      default:
        break;
    }
  }
  return out;
}

// The position in the array is fixed: slot i uses the text key numbered i + 1, so slot 3 is always
// "key_adornInfo_4". Nothing is moved up to fill a gap, which lets a caller tie each slot to one
// row of its window. The values are the gains of this single level, not the running totals.
std::array<std::string, 13> AdornAdditionLines(const Adorn& next, const DataManager& data, const LanguageTexts& texts) {
  std::array<std::string, 13> out;
  // A value of 0 or less leaves the slot as the empty string it was created with.
  auto put = [&](int i, const char* key, int64_t value, const char* tail = "") {
    if (value > 0) out[i] = line(texts, key, std::to_string(value)) + tail;
  };
  put(0, "key_adornInfo_1", next.PrestigeAddition);
  put(1, "key_adornInfo_2", next.SpeedAddition, "%");
  put(2, "key_adornInfo_3", next.TipAddition);
  put(3, "key_adornInfo_4", next.TipMax);
  put(4, "key_adornInfo_5", next.OtherCost);
  put(5, "key_adornInfo_6", next.Output);
  put(6, "key_adornInfo_7", next.PrayNum);
  put(7, "key_adornInfo_8", next.UseCount);
  // This slot goes around `put` because its line is built from three product values, and it can
  // stay empty even with a group set when the product is not in the table.
  if (next.ItemGroup > 0) out[8] = productLine(texts, data, next.ItemGroup, next.Level);
  put(9, "key_adornInfo_10", next.ComingTime);
  put(10, "key_adornInfo_11", next.CustomerNum);
  put(11, "key_adornInfo_12", next.MiniGameMax);
  put(12, "key_adornInfo_13", next.AuctiontPer);
  return out;
}

AdornWallet AdornWallet::Of(const BeanManager& store) {
  return {store.GetPlayerSilver(), store.GetPlayerGold(), store.GetPlayerPrestige()};
}

// Claims and prices treat "not set" in opposite ways: a claim below 1 counts as met, a price below
// 1 counts as not met. A row with neither price is therefore never Buyable. Levels count from 0,
// so with 26 rows level 25 is the top (25 + 1 >= 26) and level 24 is not.
AdornNeeds CheckAdorn(const Adorn& current, int groupRows, const AdornWallet& wallet, int hairLevel, bool hadLetter) {
  AdornNeeds n;
  n.hairMet = current.HairClaim < 1 || hairLevel > 0;
  n.letterMet = current.LetterClaim < 1 || hadLetter;
  n.prestigeMet = current.PrestigeClaim < 1 || wallet.prestige >= current.PrestigeClaim;
  n.silverMet = current.NormalUnlockCost >= 1 && wallet.silver >= current.NormalUnlockCost;
  n.goldMet = current.UnlockCost >= 1 && wallet.gold >= current.UnlockCost;
  n.top = current.Level + 1 >= groupRows;
  return n;
}

// An unmet silver flag alone is not enough, since CheckAdorn also leaves it false for a row
// without a silver price; hence the test of the price itself. With a silver price of 500, no gold
// price, 300 silver held and all claims met, the offer is made.
bool AdornOffersTopUp(const Adorn& current, const AdornNeeds& needs) {
  return !needs.top && needs.RequirementsMet() && current.NormalUnlockCost > 0 && current.UnlockCost <= 0 &&
         !needs.silverMet;
}

// Later assignments overwrite earlier ones, so the order of the blocks is the priority. While
// everything is met, a letter claim wins over a hairstyle claim, and that over prestige.
AdornRequirement AdornRequirementLine(const Adorn& current, const AdornNeeds& needs, const std::string& hairName,
                                      const std::string& letterName, const LanguageTexts& texts) {
  AdornRequirement r;
  r.text = texts.GetLanguageTxt("key_xuyaoshengwuang") + std::to_string(current.PrestigeClaim);
  r.prestigeIcon = true;
  if (current.HairClaim >= 1) {
    r.text = texts.GetLanguageTxt("key_xyjsfx") + hairName;
    r.prestigeIcon = false;
  }
  if (current.LetterClaim >= 1) {
    r.text = texts.GetLanguageTxt("key_xuyaoxinjian") + letterName;
    r.prestigeIcon = false;
  }
  // From here on only unmet needs choose the text, and the hairstyle now comes last and wins. With
  // prestige and hairstyle both unmet, the line names the hairstyle and drops the prestige icon.
  if (needs.RequirementsMet()) return r;
  r.red = true;
  if (!needs.prestigeMet) {
    r.text = line(texts, "key_xyshengw", std::to_string(current.PrestigeClaim));
    r.prestigeIcon = true;
  }
  if (!needs.letterMet) {
    r.text = texts.GetLanguageTxt("key_xuyaoxinjian") + letterName;
    r.prestigeIcon = false;
  }
  if (!needs.hairMet) {
    r.text = texts.GetLanguageTxt("key_xyjsfx") + hairName;
    r.prestigeIcon = false;
  }
  return r;
}

// Both ranges include their ends. LotionWorks (2700) waits for the therapeutic centre,
// TrainStation (3500) and SpiceGarden (3600) for the perfume centre; a group between them, such as
// 3450, is never refused.
std::optional<std::string> AdornTapRefusal(int group, bool therapeuticCentre, bool perfumeCentre) {
  if (group >= 2500 && group <= 3400 && !therapeuticCentre) return std::string("key_unlocktupfa2");
  if (group >= 3500 && group <= 4000 && !perfumeCentre) return std::string("key_unlockxiangshui");
  return std::nullopt;
}

std::string AdornBuildArea(int type) {
  switch (type) {
    case 0:
      return "hairdressing";
    case 1:
      return "beauty";
    case 2:
      return "anti_hair_loss";
    case 3:
      return "perfume";
    default:
      return {};
  }
}

bool ChargeAdornLevel(BeanManager& store, const Adorn& current) {
  // Both prices are checked before either is taken, so a refused purchase costs nothing.
  if (current.UnlockCost > 0 && store.GetPlayerGold() < current.UnlockCost) return false;
  if (current.NormalUnlockCost > 0 && store.GetPlayerSilver() < current.NormalUnlockCost) return false;
  if (current.UnlockCost > 0) {
    // The price is widened to 64 bits before it is negated.
    store.AddPlayerGold(-static_cast<int64_t>(current.UnlockCost));
    if (KelmManager::Instance) KelmManager::Instance->Event_coin_use("train_station", current.UnlockCost);
  }
  if (current.NormalUnlockCost > 0) {
    store.AddPlayerSilver(-current.NormalUnlockCost);
    if (KelmManager::Instance)
      KelmManager::Instance->Event_bill_use("decorate", static_cast<int32_t>(current.NormalUnlockCost));
  }
  return true;
}

}  // namespace Lumen
