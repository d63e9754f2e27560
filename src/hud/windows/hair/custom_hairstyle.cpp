/*
 * Draws, shows and saves three hairstyles, and hands them to the catalogue panel and the barber
 * chairs as the reserved styles. Two repeating calls take turns: RefreshTimeFun() waits for the
 * next draw, and CustomHairBegin() counts a granted order down and then hands back to it.
 * HairGroup is the working copy of the three groups; the saved copy in BeanManager changes only on
 * a draw or a paid choice, which lets OnClose() discard an unfinished one. The mode and the slot
 * to fill next live in HairPanel. A draw needs the researched list that SetData() builds.
 */
#include "hud/windows/hair/custom_hairstyle.hpp"

#include <algorithm>
#include <chrono>
#include <string>

#include "core/tables/data_manager.hpp"
#include "core/utils/countdown.hpp"
#include "core/utils/game_services.hpp"
#include "core/utils/utils.hpp"
#include "core/widgets/multilingual.hpp"
#include "core/widgets/red_dot_node.hpp"
#include "core/widgets/tips.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/platform/random.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "floor/stations/haircut_server.hpp"
#include "hud/window_parts/advert_choice.hpp"
#include "hud/window_parts/shop_section.hpp"
#include "hud/windows/barber/barber_hair_item.hpp"
#include "hud/windows/hair/hair_common.hpp"
#include "hud/windows/hair/hair_item.hpp"
#include "hud/windows/hair/hair_panel.hpp"
#include "state/bean_manager.hpp"

namespace Lumen {

using namespace Engine;
using namespace HairWindows;

namespace {

constexpr const char* kRedraw = "RefreshTimeFun";
constexpr const char* kOrderClock = "CustomHairBegin";

Ticks minutes(int m) { return std::chrono::duration_cast<Ticks>(std::chrono::minutes(m)); }

std::string countdown(const char* key, LocalTime now, LocalTime end) {
  return Utils::FillPlaceholders(Localise(key), {FormatCountdown(SecondsLeft(now, end))});
}

}  // namespace

// Takes the weights off the roll in turn until nothing is left: a roll of 55 becomes 35 after the
// first weight of 20, then -5 after the 40, which gives rarity 2. The return after the loop gives
// the top rarity to a roll above the sum of the weights.
int CustomHairstyle::RarityOf(int roll) {
  for (size_t i = 0; i < kRarityWeights.size(); ++i) {
    roll -= kRarityWeights[i];
    if (roll <= 0) return static_cast<int>(i) + 1;
  }
  return static_cast<int>(kRarityWeights.size());
}

// The picks are independent, so one style can fill several slots, and a single researched style
// fills all three.
std::vector<int> CustomHairstyle::Draw(const std::vector<const Hair*>& researched, Random& random) {
  std::vector<int> groups;
  if (researched.empty()) return groups;
  int rarities[kSlots];
  for (int& rarity : rarities) rarity = RarityOf(static_cast<int>(random.range(0, 100)));
  for (int rarity : rarities) {
    std::vector<const Hair*> candidates;
    for (const Hair* row : researched)
      if (row->Quality == rarity) candidates.push_back(row);
    // With no style of the drawn rarity the whole list stands in, which also keeps pick() from
    // getting an empty one.
    if (candidates.empty()) candidates = researched;
    groups.push_back(random.pick(candidates)->Group);
  }
  return groups;
}

void CustomHairstyle::load(const Properties& p) {
  NeedGems = p.integer("needGems", NeedGems);
  CustomHairTime = p.integer("orderMinutes", CustomHairTime);
  CDCustomHairTime = p.integer("redrawMinutes", CDCustomHairTime);
}

// SetData(), SetState() and start() each call this first, so the handles are bound whichever of
// them runs earliest; bound_ turns the repeats into no-ops.
void CustomHairstyle::awake() {
  if (bound_) return;
  Object& o = object();
  auto at = [&o](const char* path) { return Handle<Object>(&o.child(path)); };
  CustomHairTitleGo = at("CustomHairTitle");
  ChangeTitleGo = at("ChangeTitle");
  InfoGo = at("Info");
  if (Object* about = o.parent() ? o.parent()->find("HairAboutPanel") : nullptr) AboutGo = Handle<Object>(about);
  RefreshTimeTxt = o.requireAt<Multilingual>("RefreshTime");
  GemsNum = o.requireAt<Multilingual>("SaveBtn/Price/MultilingualTxt");
  TimeNum = o.requireAt<Multilingual>("Info/TimeNum");
  Close = o.requireAt<Button>("Close");
  SaveBtn = o.requireAt<Button>("SaveBtn");
  ReviseBtn = o.requireAt<Button>("ReviseBtn");
  AboutBtn = o.requireAt<Button>("AboutBtn");
  Order = o.requireAt<AdvertChoice>("Order");
  ConfirmBtn = o.requireAt<Button>("Order/ConfirmBtn");
  JumpAd = o.requireAt<Button>("Order/JumpAd");
  for (int i = 0; i < kSlots; ++i) {
    std::string slot = "Slots/HairStyle" + std::to_string(i + 1);
    HairStyle[i] = o.requireAt<Button>(slot);
    HairItems[i] = o.requireAt<BarBerHairItem>(slot + "/BarBerHairItem");
  }
  bound_ = true;
}

void CustomHairstyle::start() {
  awake();
  Close->onClick.add([this] { OnClose(); }, this);
  SaveBtn->onClick.add([this] { OnSave(); }, this);
  ReviseBtn->onClick.add([this] { OnRevise(); }, this);
  AboutBtn->onClick.add([this] { OnAboutBtn(); }, this);
  Order->Granted.add([this](AdvertOutcome) { AdCompleteHandler(); }, this);
  for (int i = 0; i < kSlots; ++i) HairStyle[i]->onClick.add([this, i] { OnHairStyle(i); }, this);
  object().child("SaveBtn/Label").require<Multilingual>().SetKey("key_custom_order_save");
  object().child("SaveBtn/Price").require<ImageText>().SetInfo(std::to_string(NeedGems), CurrencySprite("Gems"), false);
  TimeNum->SetKey(Utils::FillPlaceholders(Localise("key_tyxs"), {std::to_string(CustomHairTime)}));
  // The saved deadline must be in RefreshTime before the clock starts, because the tick compares
  // it with the present time.
  OnRefreshTime();
  invokeRepeating(kRedraw, 0, 1, [this] { RefreshTimeFun(); });
}

HairPanel& CustomHairstyle::catalogue() const {
  for (Object* o = object().parent(); o; o = o->parent())
    if (HairPanel* panel = o->get<HairPanel>()) return *panel;
  throw NotFoundError(object().path() + " is not inside the hairstyle catalogue");
}

LocalTime CustomHairstyle::now() const { return BeanManager::Require().Now(); }

void CustomHairstyle::SetData() {
  awake();
  UnLockHairList.clear();
  BeanManager& store = BeanManager::Require();
  for (const auto& entry : DataManager::Require().GetAllHairs()) {
    if (entry.value.empty()) continue;
    int group = entry.value.front().Group;
    // The list owns nothing: it points at the table's rows, so it must be refilled if those are
    // ever replaced.
    if (store.GetHairLv(group) > 0) UnLockHairList.push_back(&SavedRow(group));
  }
  // A choice by hand left open (for the gem shop) is still open when the catalogue shows again.
  SetState(catalogue().IsChangeHair ? 1 : 0);
}

void CustomHairstyle::SetState(int state) {
  awake();
  bool manual = state == 1;
  CustomHairTitleGo->setActive(!manual);
  ChangeTitleGo->setActive(manual);
  InfoGo->setActive(!manual);
  RefreshTimeTxt->object().setActive(!manual);
  Close->object().setActive(manual);
  SaveBtn->object().setActive(manual);
  ReviseBtn->object().setActive(!manual);
  Order->Show(!manual);
  for (auto& slot : HairStyle) slot->interactable = manual;
}

// The deadline is a saved point in time, so time spent away counts: one saved for 12:00 and found
// at 12:40 causes a single draw, and with 15 minutes between draws the next falls at 12:55. A
// choice by hand (manual flag 1) is kept however old the deadline is.
void CustomHairstyle::OnRefreshTime() {
  BeanManager& store = BeanManager::Require();
  RefreshTime = store.GetCustomHairRefreshTimeBean();
  if (RefreshTime <= now() && store.GetCustomHairManualChange() != 1) {
    RefreshTime = now() + minutes(CDCustomHairTime);
    store.SetCustomHairRefreshTimeBean(RefreshTime);
    RandomHairGroup();
    return;
  }
  HairGroup = store.GetCustomHairBean();
  // The save may hold fewer than three groups, such as the empty list of a salon with nothing
  // researched, while the slots index HairGroup directly.
  HairGroup.resize(kSlots, 0);
  for (int i = 0; i < kSlots; ++i) ShowSlot(i);
  PublishReserve();
}

// Runs each second, but leaves the styles and the text as they are while the player is choosing or
// a paid choice waits for its order.
void CustomHairstyle::RefreshTimeFun() {
  HairPanel& panel = catalogue();
  if (panel.IsChangeHair || BeanManager::Require().GetCustomHairManualChange() == 1) return;
  if (RefreshTime <= now()) {
    RefreshTime = now() + minutes(CDCustomHairTime);
    BeanManager::Require().SetCustomHairRefreshTimeBean(RefreshTime);
    RefreshTimeTxt->SetKey(countdown("key_sxsj", now(), RefreshTime));
    RandomHairGroup();
  } else {
    RefreshTimeTxt->SetKey(countdown("key_sxsj", now(), RefreshTime));
  }
}

// The researched list is built here only when empty; otherwise the draw uses the one from the last
// SetData(). The result is saved before it is padded with zeros.
void CustomHairstyle::RandomHairGroup() {
  if (UnLockHairList.empty()) SetData();
  HairGroup = Draw(UnLockHairList, world().system<GameServices>().random);
  BeanManager::Require().SetCustomHairBean(HairGroup);
  HairGroup.resize(kSlots, 0);
  for (int i = 0; i < kSlots; ++i) ShowSlot(i);
  PublishReserve();
}

void CustomHairstyle::ShowSlot(int slot) {
  int group = HairGroup[static_cast<size_t>(slot)];
  BarBerHairItem& item = *HairItems[static_cast<size_t>(slot)];
  const std::vector<Hair>* rows = group > 0 ? DataManager::Require().GetHairs(group) : nullptr;
  if (!rows || rows->empty()) {
    // A saved group the tables no longer hold shows as an empty slot.
    if (group > 0) Log::warning("the custom order's hairstyle {} is not in Hair.json", group);
    item.object().setActive(false);
    return;
  }
  item.SetData(SavedRow(group));
  item.object().setActive(true);
}

void CustomHairstyle::PublishReserve() {
  HairPanel& panel = catalogue();
  panel.ReserveHairs.clear();
  BeanManager& store = BeanManager::Require();
  // At the level of the row the tables hold for the saved level, so that the chairs always find the row.
  for (int group : HairGroup)
    if (group > 0 && store.GetHairLv(group) > 0 && DataManager::Require().GetHairs(group))
      panel.ReserveHairs.emplace_back(group, SavedRow(group).Level);
  PublishOrder();
}

void CustomHairstyle::PublishOrder() {
  HairPanel& panel = catalogue();
  if (HaircutServer* barber = HaircutServer::Instance) {
    barber->IsReserveHair = panel.IsReserveHair;
    barber->ReserveHairs = panel.ReserveHairs;
  }
}

// A grant at 12:00 with a 3-minute order sets the end to 12:03. The manual flag is cleared so that
// timed draws can resume after the order. Both clocks are cancelled: the redraw must not replace
// the styles during the order, and a second grant restarts the countdown instead of adding
// another.
void CustomHairstyle::AdCompleteHandler() {
  HairPanel& panel = catalogue();
  panel.IsReserveHair = true;
  CustomHairBeginTime = now() + minutes(CustomHairTime);
  BeanManager::Require().SetCustomHairManualChange(0);
  cancelInvoke(kRedraw);
  cancelInvoke(kOrderClock);
  PublishOrder();
  invokeRepeating(kOrderClock, 0, 1, [this] { CustomHairBegin(); });
}

void CustomHairstyle::CustomHairBegin() {
  if (CustomHairBeginTime <= now()) {
    cancelInvoke(kOrderClock);
    // Cleared before the draw, whose publishing passes this flag on to the chairs.
    catalogue().IsReserveHair = false;
    RandomHairGroup();
    // The old deadline may have passed during the order; without a new one the restarted clock
    // would draw again at once.
    RefreshTime = now() + minutes(15);
    BeanManager::Require().SetCustomHairRefreshTimeBean(RefreshTime);
    invokeRepeating(kRedraw, 0, 1, [this] { RefreshTimeFun(); });
    return;
  }
  RefreshTimeTxt->SetKey(countdown("key_leavetime", now(), CustomHairBeginTime));
}

HairItem* CustomHairstyle::RowOf(int group) const {
  for (auto& row : catalogue().HairItems)
    if (row && row->CurrHair && row->CurrHair->Group == group) return row.get();
  return nullptr;
}

// Only the working copy is emptied; the saved groups and the chairs' list are left as they are.
// The red dots are scaled to nothing rather than deactivated, which leaves their active flag alone
// until OnClose() scales them back.
void CustomHairstyle::OnRevise() {
  HairPanel& panel = catalogue();
  panel.IsChangeHair = true;
  std::fill(HairGroup.begin(), HairGroup.end(), 0);
  for (auto& item : HairItems) item->object().setActive(false);
  panel.IndexItem = -1;
  for (auto& row : panel.HairItems)
    if (row && row->redDotNode) row->redDotNode->object().setLocalScale(0.f);
  SetState(1);
}

void CustomHairstyle::OnHairStyle(int slot) {
  int& group = HairGroup[static_cast<size_t>(slot)];
  if (group <= 0) return;
  // group is a reference into HairGroup, so the row has to be found before the slot is zeroed.
  if (HairItem* row = RowOf(group)) row->Mark->setActive(false);
  group = 0;
  HairItems[static_cast<size_t>(slot)]->object().setActive(false);
  catalogue().IndexItem = slot;
}

void CustomHairstyle::OnPick(HairItem& item) {
  if (!item.CurrHair) return;
  int group = item.CurrHair->Group;
  if (BeanManager::Require().GetHairLv(group) <= 0) {
    Tips::ShowTips(Localise("key_fxwjs"));
    return;
  }
  for (int i = 0; i < kSlots; ++i)
    if (HairGroup[static_cast<size_t>(i)] == group) return OnHairStyle(i);
  HairPanel& panel = catalogue();
  // The slot emptied last is filled first, otherwise the first empty one from the left. With
  // groups {301, 0, 0} and IndexItem at -1 the tap fills slot 1, and the row shows the number 2.
  int slot = panel.IndexItem;
  if (slot < 0) {
    auto empty = std::find(HairGroup.begin(), HairGroup.end(), 0);
    // All three are chosen and none was emptied: the tap has nowhere to go.
    if (empty == HairGroup.end()) return;
    slot = static_cast<int>(empty - HairGroup.begin());
  }
  panel.IndexItem = -1;
  HairGroup[static_cast<size_t>(slot)] = group;
  ShowSlot(slot);
  item.Mark->setActive(true);
  item.Number->setText(std::to_string(slot + 1));
}

// Ends the choice for both cancelling and saving: reloading the saved groups drops unsaved picks,
// while OnSave() has stored its own beforehand.
void CustomHairstyle::OnClose() {
  HairPanel& panel = catalogue();
  panel.IsChangeHair = false;
  HairGroup = BeanManager::Require().GetCustomHairBean();
  HairGroup.resize(kSlots, 0);
  for (int i = 0; i < kSlots; ++i) {
    ShowSlot(i);
    if (HairItems[i]->Mark) HairItems[i]->Mark->setActive(false);
  }
  for (auto& row : panel.HairItems) {
    if (!row) continue;
    if (row->redDotNode) row->redDotNode->object().setLocalScale(1.f);
    row->Mark->setActive(false);
  }
  SetState(0);
}

// Gems are checked first, so a short purse opens the shop even with a slot still empty, and the
// choice stays open meanwhile. An incomplete choice is neither charged nor saved.
void CustomHairstyle::OnSave() {
  BeanManager& store = BeanManager::Require();
  if (store.GetPlayerGems() < NeedGems) {
    OpenShopOn(ShopItemEnum::Gems);
    return;
  }
  if (std::find(HairGroup.begin(), HairGroup.end(), 0) != HairGroup.end()) return;
  store.SetCustomHairManualChange(1);
  store.AddPlayerGems(-NeedGems);
  store.SetCustomHairBean(HairGroup);
  PublishReserve();
  OnClose();
}

void CustomHairstyle::OnAboutBtn() {
  if (AboutGo) AboutGo->setActive(true);
}

}  // namespace Lumen
