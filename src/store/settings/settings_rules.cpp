/*
 * Holds the fixed tables behind the settings window and the one rule that changes state, the
 * restore. RestorePurchases goes through RestorableProducts, grants what the host's history names
 * and the store has not recorded, and saves once at the end. The language tables are plain
 * lookups: LanguageOfLabel turns each name in LanguageChoices into the code that gets stored.
 */
#include "store/settings/settings_rules.hpp"

#include "core/tables/data_manager.hpp"
#include "state/bean_manager.hpp"

namespace Lumen {

namespace {

// These are `Package` row numbers, not positions in the list below, which runs 2, 0, 1.
constexpr int kSpecialPack = 2, kNoAdsPack = 0, kGrowthFund = 1;
constexpr int kSpecialPackCat = 9;

}  // namespace

const std::vector<WillQuery>& RestorableProducts() {
  static const std::vector<WillQuery> list = {
      {PurchaserType::Persistent, "Special Pack", kSpecialPack, "vt_tovr120584002.specialpack.399"},
      {PurchaserType::Persistent, "No Ads Pack", kNoAdsPack, "vt_tovr120584002.noadspack.1599"},
      {PurchaserType::Persistent, "VIP Growth Pack", kGrowthFund, "vt_tovr120584002.vip.999"},
  };
  return list;
}

RestoreOutcome RestorePurchases(BeanManager& store, const DataManager& data, const std::string& history) {
  RestoreOutcome out;
  for (const WillQuery& q : RestorableProducts()) {
    // The history is searched as plain text, so no identifier may be contained in another. If it
    // names the special and no-ads packs and the special one is already bought, only row 0 is
    // granted: its gems, noAds = true and "No Ads Pack" in `granted`.
    if (history.find(q.SKU) == std::string::npos || store.GetPackageIsBuy(q.Index)) continue;
    if (q.Index == kSpecialPack) {
      store.AddPlayerGems(data.GetGemsNum(q.Index));
      store.AddPlayerSilver(data.GetCoinNum(q.Index));
      store.SetCatsIsHave(kSpecialPackCat, true);
    } else if (q.Index == kNoAdsPack) {
      store.AddPlayerGems(data.GetGemsNum(q.Index));
      out.noAds = true;
    }
    // Recorded for the growth fund too, which gets nothing else here. This record is what makes
    // the next restore skip the product.
    store.SetPackageIsBuy(q.Index, true);
    out.granted.push_back(q.ProductCategory);
  }
  store.SetIsRestoreBuy(true);
  store.SaveBean();
  return out;
}

const std::vector<std::string>& LanguageChoices() {
  static const std::vector<std::string> names = {"English",          "中文",    "繁體中文",
                                                 "Bahasa Indonesia", "ภาษาไทย", "Tiếng Việt"};
  return names;
}

// The whole text must match, case included: "中文" and "ChineseSimplified" both give 40, while
// "english" gives none. A name added to LanguageChoices needs an entry here, or picking it yields
// no code.
std::optional<int> LanguageOfLabel(std::string_view label) {
  struct Name {
    std::string_view text;
    int code;
  };
  static constexpr Name names[] = {
      {"English", LanguageCode::English},
      {"英文", LanguageCode::English},
      {"中文", LanguageCode::ChineseSimplified},
      {"ChineseSimplified", LanguageCode::ChineseSimplified},
      {"繁體中文", LanguageCode::ChineseTraditional},
      {"繁体中文", LanguageCode::ChineseTraditional},
      {"ChineseTraditional", LanguageCode::ChineseTraditional},
      {"Bahasa Indonesia", LanguageCode::Indonesian},
      {"ภาษาไทย", LanguageCode::Thai},
      {"Tiếng Việt", LanguageCode::Vietnamese},
  };
  for (const Name& n : names)
    if (n.text == label) return n.code;
  return std::nullopt;
}

const std::vector<LanguageButton>& DirectLanguageButtons() {
  static const std::vector<LanguageButton> buttons = {
      {"Image/Button", LanguageCode::English},
      {"Image/Button (1)", LanguageCode::ChineseSimplified},
      {"Image/Button (2)", LanguageCode::ChineseTraditional},
      {"Image/Button (3)", LanguageCode::French},
      {"Image/Button (4)", LanguageCode::German},
      {"Image/Button (5)", LanguageCode::Spanish},
      {"Image/Button (6)", LanguageCode::Turkish},
      {"Image/Button (7)", LanguageCode::Russian},
  };
  return buttons;
}

}  // namespace Lumen
