/*
 * Fills the starter pack's row and grants what it sells. The buy button hands over to the
 * PurchaseListener, whose Purchased signal leads back to the row's own Purchased, where gems,
 * silver and the cat are given and the row hides. The same row class serves the shop and the
 * pack's window; only the window links itself to its row, so that the row can close it.
 */
#include "store/packs/newbie_pack.hpp"

#include <fmt/format.h>

#include "bridge/kelm_manager.hpp"
#include "core/tables/data_manager.hpp"
#include "core/utils/utils.hpp"
#include "core/widgets/multilingual.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "hud/window_parts/purchase_listener.hpp"
#include "state/bean_manager.hpp"
#include "store/packs/pack_texts.hpp"

namespace Lumen {

using namespace Engine;

namespace {

// The cat the starter pack brings.
constexpr int kNewbieCat = 9;

}  // namespace

void NewBiePackageItem::load(const Properties& p) {
  ID = p.integer("package", 2);
  // The children and the buy button's listener exist once the whole tree is built.
  p.layouts().defer([this] {
    Object& row = object();
    BuyBtn = row.requireAt<Button>("BuyBtn");
    BuyNum = row.requireAt<Text>("BuyBtn/Price");
    NewBieItem1Txt = row.requireAt<Text>("Items/Silver/Num");
    NewBieItem2Txt = row.requireAt<Text>("Items/Cat/Num");
    NewBieItem3Txt = row.requireAt<Text>("Items/Gems/Num");
    NewBieODiscount = row.requireAt<Text>("Discount/Txt");
    listener_ = row.requireAt<PurchaseListener>("BuyBtn");
    SKU = listener_->SKU;
    listener_->Purchased.add([this] { Purchased(); }, this);
  });
}

void NewBiePackageItem::start() {
  BuyBtn->onClick.add([this] { OnBuy(); }, this);
}

void NewBiePackageItem::UpdateUI() {
  const DataManager* data = DataManager::Instance;
  // The row can be enabled before the deferred step of load has filled its handles. They are all
  // set in that one step, so testing BuyNum covers the other texts, and a later enabling fills
  // them.
  if (!data || !BuyNum) return;
  NewBieItem1Txt->setText("x " + Utils::BigNumberToString(data->GetCoinNum(ID)));
  NewBieItem2Txt->setText(fmt::format("x {}", data->GetCatNum(ID)));
  NewBieItem3Txt->setText(fmt::format("x {}", data->GetGemsNum(ID)));
  BuyNum->setText(DollarText(data->GetSellingPrice(ID)));
  NewBieODiscount->setText(FormatKey("key_discount", DiscountText(data->GetDiscount(ID), PlayerLanguage())));
}

void NewBiePackageItem::OnBuy() {
  if (!listener_) throw NullReferenceError(object().path() + " has no purchase listener");
  listener_->OnBuy();
}

void NewBiePackageItem::Purchased() {
  BeanManager* store = BeanManager::Instance;
  const DataManager* data = DataManager::Instance;
  // Both managers are checked before anything is credited, so a failure here leaves no
  // half-granted pack.
  if (!store || !data) throw NullReferenceError("BeanManager is NUll");
  int gems = data->GetGemsNum(ID), silver = data->GetCoinNum(ID);
  store->AddPlayerGems(gems);
  if (KelmManager::Instance) KelmManager::Instance->Event_gem_get("purchase", gems);
  store->AddPlayerSilver(silver);
  if (KelmManager::Instance) KelmManager::Instance->Event_bill_get("purchase", silver);
  store->SetCatsIsHave(kNewbieCat, true);
  if (ID == 2) store->SetPackageIsBuy(2, true);
  // The bought flag is set and the row hidden before Bought is raised, so a listener that
  // refreshes on it already sees the pack as sold.
  object().setActive(false);
  Bought.raise();
  // Empty for the shop's row. Close also checks that the window is showing, so a purchase that
  // completes while it is hidden is harmless.
  if (newbiePackPanel) newbiePackPanel->Close();
}

Button* NewbiePackPanel::HideButton() {
  Engine::Object* button = object().find("NewbiePackage/Close");
  return button ? button->get<Button>() : nullptr;
}

void NewbiePackPanel::load(const Properties& p) {
  // The frame is "NewbiePackage" here, not the usual "Bg"; its title is set once the whole tree is there.
  std::string key = p.text("title", "key_pack_newbie");
  p.layouts().defer([this, key] { object().child("NewbiePackage/TitleBG/Title").require<Multilingual>().SetKey(key); });
  p.reference("row", [this](Engine::Object& row) {
    Item = Handle<NewBiePackageItem>(&row.require<NewBiePackageItem>());
    // Without this link back, a purchase would hide the row but leave its window open.
    Item->newbiePackPanel = Handle<NewbiePackPanel>(this);
  });
}

}  // namespace Lumen
