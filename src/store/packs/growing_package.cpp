/*
 * Sells the growth fund and pays out its rows of silver and gems. A completed purchase reaches the
 * window through its PurchaseListener, sets the fund's bought flag and refreshes the window, which
 * makes every row work out its state again. A tap on a claimable row then marks it taken, credits
 * both currencies and saves. Window and rows share no state of their own: both read the bought and
 * taken flags from BeanManager, so a flag must be set before the refresh that is to show it.
 */
#include "store/packs/growing_package.hpp"

#include <fmt/format.h>

#include "bridge/kelm_manager.hpp"
#include "core/tables/data_manager.hpp"
#include "core/utils/utils.hpp"
#include "core/windows/ui_managers.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/pool/object_pool.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/text.hpp"
#include "hud/menu_panel.hpp"
#include "hud/window_parts/purchase_listener.hpp"
#include "state/bean_manager.hpp"
#include "store/packs/pack_texts.hpp"

namespace Lumen {

using namespace Engine;

namespace {

// Ignores an empty handle, and leaves an object already in the wanted state untouched so that a
// refresh does not switch it again.
void setShown(const Handle<Engine::Object>& o, bool on) {
  if (o && o->activeSelf() != on) o->setActive(on);
}

}  // namespace

// ------------------------------------------------------------------------------------------------------------- window

void GrowingPackagePanel::load(const Properties& p) {
  BasicWindow::load(p);
  ID = p.integer("package", 1);
  GrowingItemTmp = p.text("row", GrowingItemTmp);
  Gray = p.text("gray", Gray);
  Normal = p.text("normal", Normal);
  // Child lookups wait until the whole tree is built. The purchase is subscribed to here and not
  // in Init, so the grant does not depend on Init having run; InitPackage then simply finds no
  // rows to refresh.
  p.layouts().defer([this] {
    Engine::Object& w = object();
    Close = Handle<Button>(HideButton());
    BuyBtn = w.requireAt<Button>("Info/BuyBtn");
    BuyNum = w.requireAt<Text>("Info/BuyBtn/Price");
    CoinNum = w.requireAt<Text>("Info/Total/Silver/Num");
    GemsNum = w.requireAt<Text>("Info/Total/Gems/Num");
    Discount = w.requireAt<Text>("Info/Discount/Txt");
    ItemContent = Handle<Engine::Object>(&w.child("List/Viewport/Content"));
    Listener = w.requireAt<PurchaseListener>("Info/BuyBtn");
    SKU = Listener->SKU;
    Listener->Purchased.add([this] { Purchased(); }, this);
  });
}

// Must run once: it appends to GrowingItems and adds a click handler, so a second run would double
// both. OnSetData writes through the text handles that the row's load fills, so a spawned row
// needs its layout finished first.
void GrowingPackagePanel::Init() {
  BuyBtn->onClick.add([this] { OnBuy(); }, this);
  auto& pool = world().system<ObjectPool>();
  for (const GrowingPackage& row : DataManager::Require().GrowingPackages()) {
    Engine::Object& item = pool.spawn(GrowingItemTmp, ItemContent.get());
    auto& g = item.require<GrowingItem>();
    GrowingItems.push_back(Handle<GrowingItem>(&g));
    g.OnSetData(row.ID);
  }
}

void GrowingPackagePanel::InitPackage() {
  const DataManager& data = DataManager::Require();
  BeanManager& store = BeanManager::Require();
  CoinNum->setText(Utils::BigNumberToString(data.GetCoinNum(ID)));
  GemsNum->setText(Utils::BigNumberToString(data.GetGemsNum(ID)));
  BuyNum->setText(DollarText(data.GetSellingPrice(ID)));
  // With its percent sign, as on the newbie row: a bare "30 off" would read as money off.
  Discount->setText(FormatKey("key_discount", DiscountText(data.GetDiscount(ID), PlayerLanguage())));
  bool bought = store.GetPackageIsBuy(ID);
  BuyBtn->interactable = !bought;
  if (auto* image = BuyBtn->object().get<Image>()) image->setSprite(bought ? Gray : Normal);
  // Each row keeps the index it was given in Init, so passing it back redraws the same table row
  // with the current flags.
  for (auto& item : GrowingItems)
    if (item) item->OnSetData(item->Index);
}

void GrowingPackagePanel::OnBuy() { Listener->OnBuy(); }

void GrowingPackagePanel::Purchased() {
  // Only package 1 sets a flag, the same number the rows test through kFundPackage. No currency is
  // paid here; that is left to the claims.
  if (ID == 1) BeanManager::Require().SetPackageIsBuy(1, true);
  InitPackage();
}

// ---------------------------------------------------------------------------------------------------------------- row

// The fund's package row, whose purchase unlocks the claims.
constexpr int kFundPackage = 1;

void GrowingItem::load(const Properties& p) {
  p.layouts().defer([this] {
    Engine::Object& row = object();
    NeedPrestige = row.requireAt<Text>("Need/Num");
    RewardCoins = row.requireAt<Text>("Rewards/Silver/Num");
    RewardGems = row.requireAt<Text>("Rewards/Gems/Num");
    Lock = Handle<Engine::Object>(&row.child("Lock"));
    Finished = Handle<Engine::Object>(&row.child("Finished"));
    GetReward = Handle<Engine::Object>(&row.child("GetReward"));
    // The claim button is the claimable state itself: it is there only while the row can be claimed.
    GetRewardBtn = row.requireAt<Button>("GetReward");
  });
}

void GrowingItem::start() {
  // Bound here and not in OnSetData, which runs at every refresh and would add another handler
  // each time.
  GetRewardBtn->onClick.add([this] { OnGetReward(); }, this);
}

void GrowingItem::OnSetData(int index) {
  const DataManager& data = DataManager::Require();
  BeanManager& store = BeanManager::Require();
  Index = index;
  NeedPrestige->setText(fmt::format("{}", data.GetGrowingPackagePrestigeClaim(index)));
  auto [silver, gems] = data.GetGrowingPackageReward(index);
  RewardCoins->setText(Utils::BigNumberToString(silver));
  RewardGems->setText(Utils::BigNumberToString(gems));
  // Exactly one of the three objects ends up shown, since claimable requires not taken and Lock
  // covers what remains. For example, bought with the reward not taken and the step finished gives
  // taken false and claimable true, so GetReward alone shows; with the step unfinished, Lock alone
  // shows. Before the purchase every row is locked, whatever its other flags say.
  bool bought = store.GetPackageIsBuy(kFundPackage);
  bool taken = bought && store.GetGrowingPackageIsGetReward(index);
  bool claimable = bought && !taken && store.GetGrowingPackageIsFinish(index);
  setShown(Lock, !taken && !claimable);
  setShown(GetReward, claimable);
  setShown(Finished, taken);
}

void GrowingItem::OnGetReward() {
  const DataManager& data = DataManager::Require();
  BeanManager& store = BeanManager::Require();
  // A row pays once, and only once the fund is bought: a repeated tap or a stale button pays nothing.
  if (!store.GetPackageIsBuy(kFundPackage) || store.GetGrowingPackageIsGetReward(Index)) {
    OnSetData(Index);
    return;
  }
  auto [silver, gems] = data.GetGrowingPackageReward(Index);
  store.SetGrowingPackageIsFinish(Index, true);
  store.SetGrowingPackageIsGetReward(Index, true);
  store.AddPlayerSilver(silver);
  if (KelmManager::Instance) KelmManager::Instance->Event_bill_get("purchase", silver);
  store.AddPlayerGems(gems);
  if (KelmManager::Instance) KelmManager::Instance->Event_gem_get("purchase", gems);
  // The flags were only set in memory; this flush writes them together with the balances just paid.
  store.SaveGrowingPackageBean();
  // Each currency flies from its own icon, so the two rising labels stand apart.
  FlyReward(object().child("Rewards/Silver/Icon"), 0, silver);
  // The type argument must match the currency: 0 goes with silver above, 3 with gems here.
  FlyReward(object().child("Rewards/Gems/Icon"), 3, gems);
  OnSetData(Index);
  // Row indices are taken to start at 0, so a table of 10 rows looks up row 9.
  const int last = static_cast<int>(data.GrowingPackages().size()) - 1;
  const bool lastTaken = store.GetGrowingPackageIsGetReward(last);
  if (MenuPanel::Instance) setShown(MenuPanel::Instance->VipIcon, !lastTaken);
  if (lastTaken && UIManagers::Instance)
    if (Windows* fund = UIManagers::Instance->GetWindow("GrowingPackagePanel")) fund->HideWindow("GrowingPackagePanel");
}

}  // namespace Lumen
