/*
 * Connects one store product to the code that grants it. OnBuy only starts the payment; the result
 * comes back through the billing manager's success channel, where OnPurchased filters by product,
 * raises Purchased and reports the sale last. Listen is reached from both load and awake, so a
 * billing manager missing at load can still be picked up later.
 */
#include "hud/window_parts/purchase_listener.hpp"

#include "bridge/billing_manager.hpp"
#include "bridge/kelm_manager.hpp"
#include "core/game_manager.hpp"
#include "core/tables/data_manager.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "state/bean_manager.hpp"

namespace Lumen {

using namespace Engine;

void PurchaseListener::load(const Properties& p) {
  SKU = p.text("sku");
  package = p.integer("package", -1);
  typeCode = p.text("typeCode", "2");
  once = p.flag("once");
  if (SKU.empty()) p.fail("a purchase listener needs its sku");
  // The package defaults to -1, which cannot serve as the key of the bought record, so a once-only
  // pack without a row is refused at load.
  if (once && package < 0) p.fail("a pack sold once needs its package row");
  // The layout is built with the scene, inactive; listening here covers the time before the first showing.
  Listen();
}

void PurchaseListener::Listen() {
  // A second subscription would run the grant twice for one payment.
  if (subscription_) return;
  BillingManager* billing = BillingManager::Instance;
  if (!billing) return;
  subscription_ = billing->PaySuccessCallBack.add([this](const std::string& sku) { OnPurchased(sku); }, this);
}

void PurchaseListener::OnBuy() {
  BillingManager* billing = BillingManager::Instance;
  if (!billing) throw NullReferenceError("BillingManager is NUll");
  billing->OnPay(SKU);
}

void PurchaseListener::OnPurchased(const std::string& sku) {
  // The channel carries the purchases of other products too, so each listener picks out its own.
  if (sku.empty() || sku != SKU) return;
  if (once) {
    BeanManager* store = BeanManager::Instance;
    // Throwing here comes before the grant: a once-only pack is not handed out when its purchase
    // cannot be recorded.
    if (!store) throw NullReferenceError("BeanManager is NUll");
    if (store->GetPackageIsBuy(package)) return;
    store->SetPackageIsBuy(package, true);
  }
  Purchased.raise();
  // The grant stands and the other buyers still hear the purchase when the report fails (a package row missing).
  world().guarded(&object(), "purchase analytics", [this] { Report(); });
}

void PurchaseListener::Report() {
  KelmManager* k = KelmManager::Instance;
  if (!k) return;
  // Without the tables or a package row the sale is still reported and counted, with a revenue of
  // 0.
  double dollars = DataManager::Instance && package >= 0 ? DataManager::Instance->GetSellingPrice(package) : 0.0;
  int32_t prestige = 0;
  if (BeanManager::Instance) {
    int64_t p = BeanManager::Instance->GetPlayerPrestige();
    // The report takes 32 bits, so a larger prestige is capped instead of wrapping: 3000000000 is
    // sent as 2147483647.
    prestige = p > INT32_MAX ? INT32_MAX : static_cast<int32_t>(p);
  }
  bool debug = GameManager::Instance && GameManager::Instance->IsDebug;
  k->Event_UserSetOnce(UserSetOnce::first_purchase_date, std::string());
  k->Event_UserSetOnce(UserSetOnce::first_purchase_dollar, dollars);
  k->Event_UserSetOnce(UserSetOnce::first_purchase_id, SKU);
  k->Event_UserSetOnce(UserSetOnce::first_purchase_type, debug ? std::string("0") : typeCode);
  k->Event_UserSetOnce(UserSetOnce::first_purchase_prestige, prestige);
  k->Event_UserAdd(UserAdd::total_iap_revenue, dollars);
  k->Event_UserAdd(UserAdd::total_purcharse_count, int32_t{1});
  k->Event_UserSet(UserSet::last_purchase_date, std::string());
  k->Event_UserSet(UserSet::last_purchase_prestige, prestige);
}

}  // namespace Lumen
