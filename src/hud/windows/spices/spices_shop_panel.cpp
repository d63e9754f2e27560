/*
 * Sells spices from a timed offer and lets the player pay time capsules to have the offer drawn
 * again early. The store holds the offer, its sold marks and the reset time, and the window
 * rebuilds its slots from that state, so a slot can be destroyed and made anew without losing a
 * purchase. A purchase runs from the slot's tap through the charge to the sold mark and the stock,
 * then leaves its row in the panel's list for the flight shown on closing. The timed restock and
 * the paid one both reset the store first and then call UpdateUI.
 */
#include "hud/windows/spices/spices_shop_panel.hpp"

#include "bridge/kelm_manager.hpp"
#include "core/res/res.hpp"
#include "core/tables/data_manager.hpp"
#include "core/utils/utils.hpp"
#include "core/widgets/button_scale.hpp"
#include "core/widgets/language_texts.hpp"
#include "core/widgets/multilingual.hpp"
#include "core/widgets/tips.hpp"
#include "core/windows/ui_managers.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "floor/backyard/capsule_finish.hpp"
#include "hud/window_parts/bag_flight.hpp"
#include "hud/window_parts/countdown_text.hpp"
#include "hud/window_parts/shop_section.hpp"
#include "state/bean_manager.hpp"

namespace Lumen {

using namespace Engine;

namespace {

// Values of a row's CostType. reportSpend also takes 0, reported as bills, and sends nothing for
// other values.
constexpr int kGoldType = 1;
constexpr int kGemsType = 3;

// The analytics of a price paid at the cart, by its currency.
void reportSpend(int costType, int64_t cost) {
  KelmManager* k = KelmManager::Instance;
  if (!k) return;
  const auto n = static_cast<int32_t>(cost);
  if (costType == kGemsType)
    k->Event_gem_use("perfumer", n);
  else if (costType == kGoldType)
    k->Event_coin_use("perfumer", n);
  else if (costType == 0)
    k->Event_bill_use("perfumer", n);
}

}  // namespace

// ---------------------------------------------------------------- one slot

void SpicesShopItem::SetData(const SpicesShopBean& bean, SpicesShopPanel& panel) {
  Engine::Object& o = object();
  panel_ = Handle<SpicesShopPanel>(&panel);
  idx = bean.idx;
  // Keeps the address of the table's row, not a copy. The panel's list of purchases holds the same
  // address after this slot is destroyed, so the row must stay in place until the window closes.
  currentSpicesData = &DataManager::Require().GetSpices(bean.id);
  icon = o.requireAt<Image>("Icon");
  shopItemName = o.requireAt<Multilingual>("Name");
  shopItemCost = o.requireAt<Text>("Number/Value");
  shopItemCostIcon = o.requireAt<Image>("Number/Icon");
  selledGo = Handle<Engine::Object>(&o.child("NoItem"));
  confirm = Handle<ButtonScale>(&o.require<ButtonScale>());
  confirm->onClick.add([this] { OnConfirm(); }, this);
  if (Res::Instance) icon->setSprite(Res::Instance->GetSpriteByIdx(currentSpicesData->ID, Res::RESTYPE::Spices));
  shopItemName->SetKey(currentSpicesData->Name);
  shopItemCost->setText(std::to_string(currentSpicesData->Cost));
  shopItemCostIcon->setSprite(currentSpicesData->CostType == kGoldType ? "ui/icon_gold" : "ui/icon_gems");
  showSold(bean.buyed);
}

void SpicesShopItem::showSold(bool sold) {
  if (selledGo) selledGo->setActive(sold);
  if (confirm) confirm->interactable = !sold;
}

void SpicesShopItem::OnConfirm() {
  if (!currentSpicesData) return;
  BeanManager& store = BeanManager::Require();
  for (const SpicesShopBean& b : store.GetSpicesShopList())
    if (b.idx == idx && b.buyed) return;  // a second tap on a slot already sold
  const Spices& row = *currentSpicesData;
  // The charge comes before the other changes: on false the slot stays for sale, with nothing
  // reported or added to stock. A cost of 50 is passed as -50.
  if (!store.AddPlayerCurrency(row.CostType, -row.Cost)) {
    Tips::ShowTips("key_notenoughgold");
    return;
  }
  reportSpend(row.CostType, row.Cost);
  store.SetBuySpices(idx);
  store.AddOneSpices(row.ID);
  // The row is kept on the panel, not the slot, so a restock that replaces the slots doesn't drop
  // the pictures still to fly.
  if (panel_) panel_->spiceses.push_back(&row);
  showSold(true);
}

// ---------------------------------------------------------------- the window

void SpicesShopPanel::Init() {
  Engine::Object& root = object();
  spicesShopContent = Handle<Engine::Object>(&root.child("SpicesShopContent"));
  refreshTime = root.requireAt<Text>("Time");
  refreshBtn = root.requireAt<Button>("Refresh");
  TimeSpeedNumber = root.requireAt<Text>("Refresh/Cost/Num");
  refreshBtn->onClick.add([this] { OnRefresh(); }, this);
}

// The capsule price depends on the time left, so it is rewritten along with the countdown. The
// result compares the two times directly; an end equal to now already counts as due.
bool SpicesShopPanel::drawCountdown() {
  BeanManager& store = BeanManager::Require();
  const LocalTime now = store.Now();
  const LocalTime end = store.GetSpicesShopResetTime();
  const int64_t left = SecondsLeft(now, end);
  refreshTime->setText(Localise("key_spicesshoprefresh") + FormatCountdown(left));
  TimeSpeedNumber->setText(std::to_string(Utils::NeedTimeSpeed(std::chrono::duration<double>(end - now))));
  return end > now;
}

void SpicesShopPanel::UpdateUI() {
  BeanManager& store = BeanManager::Require();
  if (!drawCountdown()) {
    store.ReSetSpicesShop();
    // The first call wrote the expired countdown, so the texts are drawn again from the new reset
    // time.
    drawCountdown();
  }
  Engine::Object& content = *spicesShopContent;
  for (Engine::Object* child : content.children()) child->destroy();
  auto& layouts = world().system<Layouts>();
  for (const SpicesShopBean& bean : store.GetSpicesShopList()) {
    Engine::Object& made = layouts.instantiate("Prefabs/UI/Spices/SpicesShopItem", &content);
    made.setName("SpicesShopItem" + std::to_string(bean.idx));
    made.setLocalScale(1.f);
    made.require<SpicesShopItem>().SetData(bean, *this);
  }
}

void SpicesShopPanel::update() {
  if (!IsShow() || !refreshTime) return;
  // Gathers real time and redraws after at least one second; the time left comes from the store's
  // clock, so a late tick doesn't make the countdown drift.
  delay_ += world().time().realDelta;
  if (delay_ < 1.f) return;
  delay_ = 0;
  if (!drawCountdown()) {
    BeanManager::Require().ReSetSpicesShop();
    UpdateUI();
  }
}

void SpicesShopPanel::RefreshADComplete() {
  BeanManager::Require().ReSetSpicesShop();
  UpdateUI();
}

void SpicesShopPanel::OnRefresh() {
  BeanManager& store = BeanManager::Require();
  // Worked out again at the tap, because the number on the button can be up to about a second old.
  const int n = Utils::NeedTimeSpeed(std::chrono::duration<double>(store.GetSpicesShopResetTime() - store.Now()));
  if (!TakeCapsules(n)) {
    if (UIManagers) UIManagers->ShowWindow("", "ShopPanel", std::any(ShopItemEnum::TimeSpeed));
    return;
  }
  if (KelmManager::Instance) KelmManager::Instance->Event_capsule_use("perfumer", n);
  RefreshADComplete();
}

void SpicesShopPanel::WindowHided() {
  // The flight reads the list, so it must run before the clear; clearing keeps the next closing
  // from showing these spices again.
  flyBought();
  spiceses.clear();
}

void SpicesShopPanel::flyBought() {
  // The purchases are already in stock, so leaving early here, or when the vendor isn't found,
  // costs the player nothing but the animation.
  if (spiceses.empty() || !Res::Instance) return;
  Engine::Object* quarter = world().find("v3_infrastructure");
  Engine::Object* vendor = quarter ? quarter->findDeep("SpiceVendor") : nullptr;
  if (!vendor) return;
  std::vector<const Sprite*> pictures;
  for (const Spices* row : spiceses) pictures.push_back(Res::Instance->GetSpriteByIdx(row->ID, Res::RESTYPE::Spices));
  // From over the vendor's head.
  FlyToBag(vendor->position() + Vec3{0, 1.6f, 0}, pictures);
}

}  // namespace Lumen
