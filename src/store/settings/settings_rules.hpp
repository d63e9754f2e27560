#pragma once
// What the settings decide without a screen: the store products a restore looks for and what each one grants, the
// languages the chooser offers and the code each of their names stands for.
//
//   RestoreOutcome r = RestorePurchases(BeanManager::Require(), DataManager::Require(), skusFromTheHost);
//   if (r.noAds) hideTheNoAdsButton();
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bridge/billing_manager.hpp"

namespace Lumen {

class BeanManager;
class DataManager;

namespace LanguageCode {
inline constexpr int English = 10, French = 14, German = 15, Indonesian = 20, Russian = 30, Spanish = 34, Thai = 36,
                     Turkish = 37, Vietnamese = 39, ChineseSimplified = 40, ChineseTraditional = 41;
}

// One restorable product: its `Package` row and its store identifier.
struct WillQuery {
  Lumen::PurchaserType PurchaserType = PurchaserType::Persistent;
  std::string ProductCategory;
  int Index = 0;
  std::string SKU;
};

// The special pack, the no-ads pack and the growth fund, in the order a restore grants them.
const std::vector<WillQuery>& RestorableProducts();

struct RestoreOutcome {
  std::vector<std::string> granted;  // the categories granted now
  bool noAds = false;                // the no-ads pack was granted now
};

// Grants each product whose identifier occurs in `history` and that is not recorded as bought yet, then marks the
// purchases as restored (whatever matched) and saves everything. A second restore grants nothing more.
RestoreOutcome RestorePurchases(BeanManager& store, const DataManager& data, const std::string& history);

// The names the settings' language list offers, each in its own language, in order.
const std::vector<std::string>& LanguageChoices();
// The language code a name of the list stands for (also the English and older names the list once held); another
// text is none.
std::optional<int> LanguageOfLabel(std::string_view label);

// The direct chooser's buttons: the child path and the code it switches to.
struct LanguageButton {
  const char* path;
  int code;
};
const std::vector<LanguageButton>& DirectLanguageButtons();

}  // namespace Lumen
