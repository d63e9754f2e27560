#include "hud/windows/spices/spices_shop_panel.hpp"

#include <cmath>

#include "bridge/kelm_manager.hpp"
#include "core/res/res.hpp"
#include "core/tables/data_manager.hpp"
#include "core/utils/collection_extensions.hpp"
#include "core/utils/utils.hpp"
#include "core/widgets/button_scale.hpp"
#include "core/widgets/language_texts.hpp"
#include "core/widgets/multilingual.hpp"
#include "core/widgets/tips.hpp"
#include "core/windows/ui_managers.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/render/world_pass.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "floor/pickups/ui_placement.hpp"
#include "hud/menu_panel.hpp"
#include "hud/window_parts/countdown_text.hpp"
#include "hud/window_parts/shop_section.hpp"
#include "state/bean_manager.hpp"

namespace Lumen {

using namespace Engine;

namespace {

constexpr int kTimeCapsule = 1005;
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
  if (!store.AddPlayerCurrency(row.CostType, -row.Cost)) {
    Tips::ShowTips("key_notenoughgold");
    return;
  }
  reportSpend(row.CostType, row.Cost);
  store.SetBuySpices(idx);
  store.AddOneSpices(row.ID);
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
  const int n = Utils::NeedTimeSpeed(std::chrono::duration<double>(store.GetSpicesShopResetTime() - store.Now()));
  if (store.GetBagBeanNum(kTimeCapsule, -1) < n || !store.AddBagBeanNum(kTimeCapsule, -1, -n, 1)) {
    if (UIManagers) UIManagers->ShowWindow("", "ShopPanel", std::any(ShopItemEnum::TimeSpeed));
    return;
  }
  if (KelmManager::Instance) KelmManager::Instance->Event_capsule_use("perfumer", n);
  RefreshADComplete();
}

void SpicesShopPanel::WindowHided() {
  flyBought();
  spiceses.clear();
}

void SpicesShopPanel::flyBought() {
  if (spiceses.empty()) return;
  MenuPanel* hud = MenuPanel::Instance;
  Engine::Object* quarter = world().find("v3_infrastructure");
  Engine::Object* vendor = quarter ? quarter->findDeep("SpiceVendor") : nullptr;
  if (!hud || !hud->Left || !vendor || !world().findSystem<WorldPass>()) return;
  Engine::Object& left = hud->Left->object();
  Engine::Object* bag = left.find("SubLeftMenu/BigIcon");
  if (!bag) bag = left.findDeep("BigIcon");
  if (!bag) return;
  // The icons fly over the HUD itself: the left column lays out its own children.
  Engine::Object& layer = hud->object();
  auto* leftRect = layer.get<RectTransform>();
  auto* bagRect = bag->get<RectTransform>();
  if (!leftRect || !bagRect) return;
  const Vec3 at = vendor->position();
  const Vec2 start = leftRect->screenToLocal(world().system<WorldPass>().view().toScreen({at.x, at.y + 1.6f}));
  const Rect r = bagRect->screenRect();
  const Vec2 end = leftRect->screenToLocal({r.x + r.w / 2, r.y + r.h / 2});
  auto& layouts = world().system<Layouts>();
  Random& rng = SharedRandom();
  for (const Spices* row : spiceses) {
    Engine::Object& icon = layouts.instantiate("Prefabs/UI/Signin/ItemImage", &layer);
    icon.setLocalScale(1.f);
    PlaceUi(icon, start);
    if (Res::Instance) icon.require<Image>().setSprite(Res::Instance->GetSpriteByIdx(row->ID, Res::RESTYPE::Spices));
    // Two hops to a point near the vendor (jump height 60, 0.7 s), then on into the bag button (0.3 s).
    const float a = rng.unit() * 6.2831853f, d = std::sqrt(rng.unit()) * 90.f;
    const Vec2 hop = start + Vec2{std::cos(a) * d, std::sin(a) * d};
    Handle<Engine::Object> held(&icon);
    // The tween is bound to the icon and ends with it, so its setter may hold the icon itself.
    Engine::Object* flying = &icon;
    auto jumpAt = [flying, start, hop](float t) {
      const float lift = 60.f * std::abs(std::sin(t * 2 * 3.14159265f));
      PlaceUi(*flying, start + (hop - start) * t + Vec2{0, lift});
    };
    world()
        .system<Tweens>()
        .to(
            icon, [] { return 0.f; }, jumpAt, 1.f, 0.7f)
        .onComplete([held, hop, end] {
          if (!held) return;
          PlaceUi(*held, hop);
          held->world().system<Tweens>().localMove(*held, {end.x, end.y, 0}, 0.3f).onComplete([held] {
            if (held) held->destroy();
          });
        });
  }
}

}  // namespace Lumen
