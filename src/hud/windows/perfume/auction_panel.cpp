/*
 * Fills two tab lists from the stock and turns a picked row into an auction. awake() binds the
 * child objects and hooks the sheet into UIManagers; ShowAuctionBagPanel() resets the tabs, slides
 * the sheet up and prepares StartAuction. Switching a tab on rebuilds its list, and a row's
 * confirm callback draws the prices and passes them to GetAllAuctionPrice(), which starts the
 * auction and closes the sheet.
 */
#include "hud/windows/perfume/auction_panel.hpp"

#include <string>

#include "core/tables/data_manager.hpp"
#include "core/widgets/multilingual.hpp"
#include "core/windows/ui_managers.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"
#include "floor/facilities/auction.hpp"
#include "hud/windows/bag/bag_windows.hpp"
#include "hud/windows/perfume/pictures.hpp"
#include "state/bean_manager.hpp"

namespace Lumen {

using namespace Engine;

namespace {

void clear(Object& content) {
  // Walks a copy of the child list, so that destroying a child cannot disturb the iteration.
  for (Object* child : std::vector<Object*>(content.children())) child->destroy();
}

}  // namespace

void AuctionPanel::load(const Properties& p) {
  UnSelect = p.color("UnSelect", UnSelect);
  Select = p.color("Select", Select);
  // Optional: without this reference ShowAuctionBagPanel() falls back to AuctionManager::Instance.
  if (p.has("auctionManager"))
    p.reference("auctionManager", [this](Object& o) { auctionManager = &o.require<AuctionManager>(); });
}

void AuctionPanel::awake() {
  Object& root = object();
  perfumeContext = Handle<Object>(&root.child("MiniBigBg/Perfume/Viewport/Content"));
  spicesContext = Handle<Object>(&root.child("MiniBigBg/Spices/Viewport/Content"));
  bagEmptyTxt = Handle<Object>(&root.child("MiniBigBg/NoItem"));
  perfumeContextGo = Handle<Object>(&root.child("MiniBigBg/Perfume"));
  spicesContextGo = Handle<Object>(&root.child("MiniBigBg/Spices"));
  togglePerfume = root.requireAt<Toggle>("ToggleGroup/Perfume");
  toggleSpices = root.requireAt<Toggle>("ToggleGroup/Spices");
  togglePerfumeLabel = root.requireAt<Text>("ToggleGroup/Perfume/Label");
  toggleSpicesLabel = root.requireAt<Text>("ToggleGroup/Spices/Label");
  close = root.requireAt<Button>("btn");
  bagEmptyTxt->require<Multilingual>().SetKey(kEmptyKey);
  close->onClick.add([this] { OnCloseClick(); }, this);
  togglePerfume->onValueChanged.add([this](bool on) { ToggleValueChange(0, on); }, this);
  toggleSpices->onValueChanged.add([this](bool on) { ToggleValueChange(1, on); }, this);
  // The hook captures `this`, so onDestroy() has to clear it before the panel goes away.
  if (UIManagers::Instance) UIManagers::Instance->AuctionBagSheet = [this] { ShowAuctionBagPanel(); };
}

void AuctionPanel::onDestroy() {
  if (UIManagers::Instance) UIManagers::Instance->AuctionBagSheet = nullptr;
}

float AuctionPanel::height() const { return RectTransform::of(object()).sizeDelta.y; }

// Parks the sheet one full height below its open position, y = 0; OnCloseClick() slides it back to
// the same place.
void AuctionPanel::start() { RectTransform::of(object()).anchoredPosition.y = -height(); }

void AuctionPanel::slide(float y, bool up) {
  auto& tweens = world().system<Tweens>();
  // Ends a slide in progress, so two tweens never pull at the same y. The new one starts from the
  // current height, which lets a half-open sheet turn round smoothly.
  tweens.kill(object());
  RectTransform* rect = &RectTransform::of(object());
  Handle<AuctionPanel> self(this);
  tweens
      .to(
          object(), [rect] { return rect->anchoredPosition.y; }, [rect](float v) { rect->anchoredPosition.y = v; }, y,
          kSlideSeconds)
      .onComplete([self, up] {
        // Set on completion only, so a show request that arrives during the slide down still finds
        // true and is ignored.
        if (self) self->showingSelf = up;
      });
}

void AuctionPanel::ShowAuctionBagPanel() {
  if (showingSelf) return;
  togglePerfume->setIsOn(true, false);
  // Called directly so that the stock list is rebuilt on each opening, even if the perfume toggle
  // was already on.
  ToggleValueChange(0, true);
  toggleSpices->setIsOn(false, false);
  ToggleValueChange(1, false);
  object().setAsLastSibling();
  slide(0, true);
  AuctionManager* show = auctionManager ? auctionManager.get() : AuctionManager::Instance;
  Handle<AuctionManager> h(show);
  // Holds the manager by handle: if there is none, or it has gone by the time a row is picked, the
  // call does nothing.
  StartAuction = [h](const Sprite* sprite, int maxPrice, std::vector<int> prices) {
    if (h) h->StartAuction(sprite, maxPrice, std::move(prices));
  };
}

void AuctionPanel::OnCloseClick() { slide(-height(), false); }

void AuctionPanel::ToggleValueChange(int v, bool on) {
  Object& view = v == 0 ? *perfumeContextGo : *spicesContextGo;
  Text& label = v == 0 ? *togglePerfumeLabel : *toggleSpicesLabel;
  view.setActive(on);
  label.color = on ? Select : UnSelect;
  // Only the tab being switched on refreshes. The "no item" text is shared by both tabs, so a
  // refresh for the hidden one would overwrite its state.
  if (!on) return;
  if (v == 0)
    RefreshPerfume();
  else
    RefreshSpices();
}

void AuctionPanel::RefreshPerfume() {
  clear(*perfumeContext);
  auto& layouts = world().system<Layouts>();
  Handle<AuctionPanel> self(this);
  int rows = 0;
  for (auto& [key, bean] : BeanManager::Require().GetAllPerfumeBean()) {
    // Beans with nothing in stock stay in the table but get no row and do not count towards
    // `rows`, so a table of zeros still shows the empty text.
    if (bean.num <= 0) continue;
    Object& made = layouts.instantiate(PerfumeBagItem::kPrefab, perfumeContext.get());
    made.setLocalScale(1.f);
    made.setLocalPosition(Vec3{0, 0, 0});
    made.setName("Perfume" + key);
    PerfumeBagItem& row = made.require<PerfumeBagItem>();
    row.SetData(bean);
    row.perfumeConfirm = [self](const Perfume& perfume) {
      if (!self) return;
      // The second argument tells the kinds apart: 0 here for a perfume, 1 in RefreshSpices() for
      // a spice.
      auto [prices, highest] = DataManager::Require().GetRandomPrice(perfume.ID, 0);
      self->GetAllAuctionPrice(PerfumePicture(perfume.ID), prices, highest);
    };
    ++rows;
  }
  bagEmptyTxt->setActive(rows == 0);
}

void AuctionPanel::RefreshSpices() {
  clear(*spicesContext);
  auto& layouts = world().system<Layouts>();
  Handle<AuctionPanel> self(this);
  int rows = 0;
  for (auto& [key, bean] : BeanManager::Require().GetAllSpicesBean()) {
    if (bean.num <= 0) continue;
    Object& made = layouts.instantiate(SpicesBagItem::kPrefab, spicesContext.get());
    made.setLocalScale(1.f);
    made.setLocalPosition(Vec3{0, 0, 0});
    made.setName("Spices" + key);
    SpicesBagItem& row = made.require<SpicesBagItem>();
    row.SetData(bean);
    // The same flow as in RefreshPerfume(), with the spice picture and kind 1.
    row.spicesConfirm = [self](const Spices& spice) {
      if (!self) return;
      auto [prices, highest] = DataManager::Require().GetRandomPrice(spice.ID, 1);
      self->GetAllAuctionPrice(SpicePicture(spice.ID), prices, highest);
    };
    ++rows;
  }
  bagEmptyTxt->setActive(rows == 0);
}

void AuctionPanel::GetAllAuctionPrice(const Sprite* sp, const std::vector<int>& prices, int maxPrice) {
  std::string bids;
  for (int p : prices) bids += std::to_string(p) + ", ";
  // Prices 120 and 95 with a maximum of 120 are logged as " 120 : (2) 120, 95, ".
  Log::info(" {} : ({}) {}", maxPrice, prices.size(), bids);
  // StartAuction is empty until the sheet has been shown once. The sheet closes whether or not an
  // auction started.
  if (StartAuction) StartAuction(sp, maxPrice, prices);
  OnCloseClick();
}

}  // namespace Lumen
