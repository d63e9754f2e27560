/*
 * Runs the spice garden: seedlings are placed into slots, planted together, grown against the
 * clock and harvested. The store owns the garden's state (Idle, Growing, Ripe) and the slots
 * mirror it, except while Idle, when they hold spices already taken from stock but not yet
 * planted. Those must go back to stock whenever the slots are rebuilt, the window hides or the
 * game quits. Most changes end in UpdateItemSlot, which rebuilds the slots from the store, and
 * RefreshSpicesItem, which then sets the buttons, masks and seedling list to match.
 */
#include "hud/windows/spices/spice_garden_panel.hpp"

#include <fmt/format.h>

#include "bridge/kelm_manager.hpp"
#include "core/res/res.hpp"
#include "core/tables/data_manager.hpp"
#include "core/utils/utils.hpp"
#include "core/widgets/button_scale.hpp"
#include "core/widgets/language_texts.hpp"
#include "core/widgets/multilingual.hpp"
#include "core/windows/ui_managers.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/text.hpp"
#include "floor/backyard/capsule_finish.hpp"
#include "hud/window_parts/countdown_text.hpp"
#include "state/bean_manager.hpp"
#include "tutorial/guide_manager.hpp"

namespace Lumen {

using namespace Engine;

namespace {

// 80 of 255 on each colour channel, which darkens the picture of a seedling not owned and leaves
// it opaque.
const Color kLockedTint{0.3137255f, 0.3137255f, 0.3137255f, 1};

const Sprite* spiceSprite(int id) {
  return Res::Instance ? Res::Instance->GetSpriteByIdx(id, Res::RESTYPE::Spices) : nullptr;
}

void show(const Handle<Engine::Object>& o, bool on) {
  if (o) o->setActive(on);
}
// For a component the whole object is switched, not just the component; an unset handle is
// skipped, so callers need no check of their own.
template <class T>
void show(const Handle<T>& c, bool on) {
  if (c) c->object().setActive(on);
}

}  // namespace

// ---------------------------------------------------------------- a seedling

void SpicesGardenBagItem::load(const Properties& p) {
  sprUnlock = p.text("sprUnlock", sprUnlock);
  sprLock = p.text("sprLock", sprLock);
}

// Init calls this once for each tile it makes. The row is kept by address, so it must outlive the
// tile.
void SpicesGardenBagItem::SetData(const Spices& row, XiangliaoyuanPanel& panel) {
  Engine::Object& o = object();
  currentSpicesData = &row;
  panel_ = Handle<XiangliaoyuanPanel>(&panel);
  icon = o.requireAt<Image>("Icon");
  iBack = Handle<Image>(&o.require<Image>());
  spicesName = o.requireAt<Multilingual>("Name");
  selected = Handle<Engine::Object>(&o.child("Selected"));
  confirm = Handle<ButtonScale>(&o.require<ButtonScale>());
  confirm->onClick.add([this] { OnClick(); }, this);
  icon->setSprite(spiceSprite(row.ID));
  spicesName->SetKey(row.SpicesShoot);
  RefreshUI();
}

// Gives -1 until SetData has run.
int SpicesGardenBagItem::GetItemId() const { return currentSpicesData ? currentSpicesData->ID : -1; }

bool SpicesGardenBagItem::Owned() const {
  return currentSpicesData && BeanManager::Require().GetSpicesBean(currentSpicesData->ID).spicesShootOwe;
}

void SpicesGardenBagItem::RefreshUI() {
  const bool owned = Owned();
  if (iBack) iBack->setSprite(owned ? sprUnlock : sprLock);
  if (icon) icon->color = owned ? Color{1, 1, 1, 1} : kLockedTint;
  if (confirm) confirm->interactable = owned;
}

// Marks the seedling as selected while a slot holds it. Rows are compared by address, so the slots
// have to point at the table's own rows and not at copies.
void SpicesGardenBagItem::RefreshState() {
  RefreshUI();
  bool held = false;
  if (panel_)
    for (const CompoundContext& c : panel_->compoundContexts)
      if (!c.empty && c.spices == currentSpicesData) held = true;
  show(selected, held);
}

void SpicesGardenBagItem::OnClick() {
  if (!panel_ || !currentSpicesData || !Owned()) return;
  // The garden's state and a free slot are checked before the stock is touched, so a click that
  // cannot place anything costs no spice.
  if (BeanManager::Require().GetSpiceGardenState() != SpiceGarden::Idle) return;
  CompoundContext* slot = panel_->FreeSlot();
  if (!slot) return;
  BeanManager& store = BeanManager::Require();
  // Placing takes one spice out of stock at once. It comes back through a click on the slot or
  // through returnPlaced, unless it is planted first.
  if (store.GetSpicesNum(currentSpicesData->ID) < 1 || !store.SubOneSpices(currentSpicesData->ID)) return;
  panel_->Place(*slot, *currentSpicesData);
  GuideManager* guide = GuideManager::Instance;
  if (guide && guide->RunWeakGuide && panel_->btPeiyu) {
    guide->ShowDialog(panel_->btPeiyu->object().get<Image>(), "", 2, 0, 0, 0, nullptr);
    panel_->plantHinted = true;
  }
  panel_->RefreshSpicesItem();
}

// ---------------------------------------------------------------- the window

int XiangliaoyuanPanel::GetLv() const { return BeanManager::Require().GetAdornLv(SpiceGarden::kGroup); }

int XiangliaoyuanPanel::OpenSlots() const { return SpiceGarden::OpenSlots(GetLv()); }

// Finds the widgets, wires the buttons and builds the seedling list. The slots are filled last,
// because UpdateItemSlot uses the slot buttons and the info text found here.
void XiangliaoyuanPanel::Init() {
  Engine::Object& root = object();
  for (size_t i = 0; i < compoundContexts.size(); ++i) {
    const std::string base = "PostManBagBg/ItemSlots/ItemSlot_" + std::to_string(i + 1);
    slotButtons[i] = root.requireAt<Button>(base);
    slotButtons[i]->onClick.add([this, i] { OnClick(static_cast<int>(i)); }, this);
  }
  tLv = root.requireAt<Text>("PostManBagBg/Lv");
  tInfo = root.requireAt<Multilingual>("PostManBagBg/Info");
  iProgree = root.requireAt<Image>("PostManBagBg/Progress/Fill");
  tTimer = root.requireAt<Text>("PostManBagBg/Progress/Time");
  btPeiyu = root.requireAt<Button>("PostManBagBg/Plant");
  btPeiyuGray = Handle<Engine::Object>(&root.child("PostManBagBg/Plant/Gray"));
  btShouhuo = root.requireAt<Button>("PostManBagBg/Harvest");
  btConfirm = root.requireAt<Button>("PostManBagBg/SpeedUp");
  tCellNum = root.requireAt<Text>("PostManBagBg/SpeedUp/Cost/Num");
  btPeiyu->onClick.add([this] { OnPlantClick(); }, this);
  btShouhuo->onClick.add([this] { GetRewarde(); }, this);
  btConfirm->onClick.add([this] { OnSpeedUpClick(); }, this);
  root.requireAt<Button>("ToCompound")->onClick.add([this] { ClickJinglian(); }, this);

  Engine::Object& content = root.child("Seedlings/Viewport/Content");
  auto& layouts = world().system<Layouts>();
  for (const Spices& row : DataManager::Require().GetAllSpices()) {
    // Rows of other types get no seedling tile.
    if (row.SpicesType != 1) continue;
    Engine::Object& made = layouts.instantiate("Prefabs/UI/Spices/SeedlingItem", &content);
    made.setName("Seedling" + std::to_string(row.ID));
    made.setLocalScale(1.f);
    auto& item = made.require<SpicesGardenBagItem>();
    item.SetData(row, *this);
    bagItems.emplace_back(&item);
  }
  UpdateItemSlot();
}

// Draws a slot with a spice, or empty for null. It reads `locked`, so that must be set before the
// call, and it leaves `empty` to the caller.
void XiangliaoyuanPanel::showSlot(size_t i, const Spices* row) {
  CompoundContext& c = compoundContexts[i];
  c.spices = row;
  show(c.plus, !row && !c.locked);
  show(c.spicesIcon, row != nullptr);
  if (row && c.spicesIcon) c.spicesIcon->setSprite(spiceSprite(row->ID));
}

// The slot is found by its address, so it must be an element of compoundContexts; a copy would
// match nothing and draw nothing.
void XiangliaoyuanPanel::Place(CompoundContext& slot, const Spices& row) {
  slot.empty = false;
  for (size_t i = 0; i < compoundContexts.size(); ++i)
    if (&compoundContexts[i] == &slot) showSlot(i, &row);
}

// Slots fill from the first one on; null means that each open slot is taken.
CompoundContext* XiangliaoyuanPanel::FreeSlot() {
  for (CompoundContext& c : compoundContexts)
    if (c.empty && !c.locked) return &c;
  return nullptr;
}

// Puts placed but unplanted spices back in stock. Outside Idle the slots show what is already
// planted, and giving that back would create spices from nothing.
void XiangliaoyuanPanel::returnPlaced() {
  BeanManager* store = BeanManager::Instance;
  if (!store || store->GetSpiceGardenState() != SpiceGarden::Idle) return;
  for (CompoundContext& c : compoundContexts) {
    if (!c.empty && c.spices) store->AddOneSpices(c.spices->ID);
    // Clearing the slot makes a second call harmless: it finds nothing left to return.
    c.empty = true;
    c.spices = nullptr;
  }
}

void XiangliaoyuanPanel::UpdateItemSlot() {
  // This has to come first, because the loop below overwrites the slots and with them the record
  // of what was taken from stock.
  returnPlaced();
  BeanManager& store = BeanManager::Require();
  const SpicesRewardes rewards = store.GetSpicesRewardes();
  const int state = store.GetSpiceGardenState();
  const int open = OpenSlots();
  Engine::Object& root = object();
  for (size_t i = 0; i < compoundContexts.size(); ++i) {
    const std::string base = "PostManBagBg/ItemSlots/ItemSlot_" + std::to_string(i + 1);
    CompoundContext c;
    c.spicesIcon = root.requireAt<Image>(base + "/ItemIcon");
    c.plus = root.requireAt<Image>(base + "/plus");
    c.lockIcon = root.requireAt<Image>(base + "/lock");
    c.mask = Handle<Engine::Object>(&root.child(base + "/iMask"));
    c.tNum = root.requireAt<Text>(base + "/tNum");
    // With two slots open, indices 0 and 1 are usable and those from 2 on are locked.
    c.locked = static_cast<int>(i) >= open;
    const Spices* planted = nullptr;
    // A growing or ripe garden shows what was planted; an idle one starts with empty slots.
    if (state != SpiceGarden::Idle && i < rewards.size() && rewards[i]) {
      planted = &DataManager::Require().GetSpices(rewards[i]->SpiceId);
      c.empty = false;
      c.tNum->setText("x" + std::to_string(rewards[i]->RewardNum));
    }
    compoundContexts[i] = c;
    show(c.lockIcon, c.locked);
    showSlot(i, planted);
    slotButtons[i]->interactable = !c.locked;
  }
  tInfo->SetKey(SpiceGarden::InfoKey(GetLv()));
}

void XiangliaoyuanPanel::UpdateUI() {
  BeanManager& store = BeanManager::Require();
  // A garden that finished while the window was closed is ripened first, so that the slots and
  // buttons below are drawn from the new state.
  store.RipenSpiceGarden();
  tLv->setText("Lv." + std::to_string(GetLv()));
  UpdateItemSlot();
  const int state = store.GetSpiceGardenState();
  if (state == SpiceGarden::Growing)
    RefreshProgress();
  else
    iProgree->fillAmount = state == SpiceGarden::Ripe ? 1.f : 0.f;
  RefreshSpicesItem();
}

void XiangliaoyuanPanel::WindowShowed() {
  GuideManager* guide = GuideManager::Instance;
  if (!guide || !guide->RunWeakGuide) return;
  // The window lives as long as the scene and the guide, so the hints' actions may call back into it.
  guide->ShowDialog(nullptr, "key_guid_304", 2, 0, 1, 0, [this] {
    if (GuideManager* g = GuideManager::Instance)
      g->ShowDialog(nullptr, "key_guid_305", 2, 0, 1, 0, [this] {
        if (GuideManager* h = GuideManager::Instance)
          h->ShowDialog(nullptr, "key_guid_306", 2, 0, 1, 0, [this] { pointAtSeedling(); });
      });
  });
}

// Picks the first owned seedling in the table's order: bagItems is never reordered, as
// RefreshSpicesItem moves just the objects on screen. With none owned the dialog is closed, so the
// hints do not hang.
void XiangliaoyuanPanel::pointAtSeedling() {
  GuideManager* g = GuideManager::Instance;
  if (!g) return;
  for (auto& item : bagItems)
    if (item && item->Owned()) {
      g->ShowDialog(item->icon.get(), "", 1, 0, 0, 0, nullptr);
      return;
    }
  g->HideDialog();
}

// Rebuilding the slots also returns unplanted spices, so closing the window loses none and it
// opens again with empty slots.
void XiangliaoyuanPanel::WindowHided() { UpdateItemSlot(); }

// Quitting needs the stock put right but no redraw.
void XiangliaoyuanPanel::onQuit() { returnPlaced(); }

void XiangliaoyuanPanel::update() {
  if (!IsShow()) return;
  // Counts real time and refreshes about once a second. The overshoot is dropped, which does no
  // harm because the time left is worked out from the clock and not from these ticks.
  tick_ += world().time().realDelta;
  if (tick_ < 1.f) return;
  tick_ = 0;
  BeanManager& store = BeanManager::Require();
  if (store.GetSpiceGardenState() == SpiceGarden::Growing) RefreshProgress();
}

void XiangliaoyuanPanel::RefreshProgress() {
  BeanManager& store = BeanManager::Require();
  if (store.GetSpiceGardenState() != SpiceGarden::Growing) return;
  const LocalTime now = store.Now();
  const LocalTime end = store.GetSpiceGardenGrowthTime();
  // The end has been reached while the window is open: the store is ripened first, then the slots
  // pick up the yields and the buttons change to harvesting.
  if (end <= now) {
    tTimer->setText(FormatCountdown(0));
    iProgree->fillAmount = 1;
    store.RipenSpiceGarden();
    UpdateItemSlot();
    RefreshSpicesItem();
    return;
  }
  const double total = store.GetSpiceGrowthNeedSecond();
  const double left = std::chrono::duration<double>(end - now).count();
  // The bar shows the share of time gone: with 600 seconds in total and 150 left it stands at
  // 0.75. A total of zero counts as finished, which avoids the division.
  iProgree->fillAmount = total > 0 ? static_cast<float>(std::clamp((total - left) / total, 0.0, 1.0)) : 1.f;
  tTimer->setText(FormatCountdown(SecondsLeft(now, end)));
  subtCellNum = Utils::NeedTimeSpeed(std::chrono::duration<double>(left));
  tCellNum->setText(std::to_string(subtCellNum));
}

void XiangliaoyuanPanel::RefreshSpicesItem() {
  const int state = BeanManager::Require().GetSpiceGardenState();
  // Owned seedlings first, each group in the table's order.
  int order = 0;
  // Two passes share one running index: if only the second of three seedlings is owned, the order
  // becomes second, first, third.
  for (bool owned : {true, false})
    for (auto& item : bagItems)
      if (item && item->Owned() == owned) item->object().setSiblingIndex(order++);
  for (auto& item : bagItems)
    if (item) item->RefreshState();
  show(btPeiyu, state == SpiceGarden::Idle);
  show(btShouhuo, state == SpiceGarden::Ripe);
  show(btConfirm, state == SpiceGarden::Growing);
  show(tTimer, state != SpiceGarden::Idle);
  // The bar means nothing before a planting: it shows while growing and once ripe.
  if (iProgree && iProgree->object().parent()) iProgree->object().parent()->setActive(state != SpiceGarden::Idle);
  const int open = OpenSlots();
  // Only open slots count, so a low garden level can plant with its locked slots empty.
  bool full = true;
  for (size_t i = 0; i < compoundContexts.size(); ++i) {
    const CompoundContext& c = compoundContexts[i];
    const bool isOpen = static_cast<int>(i) < open;
    show(c.mask, isOpen && state == SpiceGarden::Growing);
    show(c.tNum, isOpen && state == SpiceGarden::Ripe && c.spices);
    if (isOpen && c.empty) full = false;
  }
  if (state == SpiceGarden::Ripe) {
    tTimer->setText(FormatCountdown(0));
    iProgree->fillAmount = 1;
  }
  // Planting needs each open slot filled; until then the grey cover shows and the button does not
  // react.
  if (state == SpiceGarden::Idle) {
    show(btPeiyuGray, !full);
    btPeiyu->interactable = full;
    tTimer->setText("");
  }
}

// Takes a placed spice out of its slot and puts it back in stock, which is possible only before
// planting.
void XiangliaoyuanPanel::OnClick(int idx) {
  BeanManager& store = BeanManager::Require();
  if (store.GetSpiceGardenState() != SpiceGarden::Idle) return;
  CompoundContext& c = compoundContexts[static_cast<size_t>(idx)];
  if (c.locked || !c.spices) return;
  if (!c.empty) store.AddOneSpices(c.spices->ID);
  c.empty = true;
  showSlot(static_cast<size_t>(idx), nullptr);
  RefreshSpicesItem();
}

void XiangliaoyuanPanel::OnPlantClick() {
  BeanManager& store = BeanManager::Require();
  if (store.GetSpiceGardenState() != SpiceGarden::Idle) return;
  std::vector<const Spices*> planted;
  // A single empty open slot stops the planting before anything has changed.
  for (int i = 0; i < OpenSlots(); ++i) {
    const CompoundContext& c = compoundContexts[static_cast<size_t>(i)];
    if (c.empty || !c.spices) return;
    planted.push_back(c.spices);
  }
  GuideManager* guide = GuideManager::Instance;
  // The tap on the highlighted button has closed its hint already; the weak hint still goes on to the last words.
  const bool hinted = plantHinted || (guide && guide->RunWeakGuide);
  // The flag is set when a seedling click points at the plant button, and it is used up here so
  // that a later planting does not bring the hint back.
  plantHinted = false;
  if (guide && hinted)
    world().post([] {
      if (GuideManager* g = GuideManager::Instance)
        g->ShowDialog(nullptr, "key_guid_307", 2, 0, 1, 0, [] {
          if (GuideManager::Instance) GuideManager::Instance->HideDialog();
        });
    });
  // The spices are planted now: the slots no longer hold anything to give back.
  store.PlantSpiceGarden(planted);
  // UpdateUI passes through returnPlaced, which gives spices back while the garden is Idle, so the
  // planting must have reached the store before this call.
  UpdateUI();
}

void XiangliaoyuanPanel::OnSpeedUpClick() {
  BeanManager& store = BeanManager::Require();
  if (store.GetSpiceGardenState() != SpiceGarden::Growing) return;
  const LocalTime now = store.Now();
  const LocalTime end = store.GetSpiceGardenGrowthTime();
  // Finished meanwhile: nothing to pay for.
  if (end <= now) {
    UpdateUI();
    return;
  }
  CapsuleFinish offer;
  // The price is worked out again from the time left now, since the one on the button may be up to
  // about a second old.
  offer.needed = Utils::NeedTimeSpeed(std::chrono::duration<double>(end - now));
  offer.take = TakeCapsules;
  // The count is captured by value, so the callback does not depend on `offer` still existing. It
  // moves the end of growth to the present and leaves the ripening to RefreshProgress.
  offer.finish = [n = offer.needed] {
    BeanManager& s = BeanManager::Require();
    if (KelmManager::Instance) KelmManager::Instance->Event_capsule_use("cultivate", n);
    s.SetSpiceGardenGrowthTime(s.Now());
  };
  // With the end moved to now, this call takes the finished branch and turns the garden ripe at
  // once.
  if (FinishWithCapsules(offer)) RefreshProgress();
}

void XiangliaoyuanPanel::ClickJinglian() {
  if (!UIManagers) return;
  Windows* shown = UIManagers->GetShowedWindow();
  UIManagers->ShowWindow(shown ? shown->object().name() : "", "CompoundPanel", {});
}

// Sends `count` copies of the slot's picture to the matching seedling. This is only for show: the
// harvest is already in the store, and without a matching seedling nothing flies.
void XiangliaoyuanPanel::flyHome(size_t slot, int spiceId, int count) {
  const CompoundContext& c = compoundContexts[slot];
  if (!c.spicesIcon) return;
  Engine::Object* target = nullptr;
  for (auto& item : bagItems)
    if (item && item->GetItemId() == spiceId) target = item->icon ? &item->icon->object() : &item->object();
  if (!target) return;
  auto& layouts = world().system<Layouts>();
  const Vec3 from = c.spicesIcon->object().position();
  const Vec3 to = target->position();
  for (int k = 0; k < count; ++k) {
    Engine::Object& copy = layouts.instantiate("Prefabs/UI/Signin/ItemImage", &object());
    copy.setLocalScale(1.f);
    copy.setPosition(from);
    copy.require<Image>().setSprite(c.spicesIcon->sprite());
    Handle<Engine::Object> held(&copy);
    // Copies leave 0.1 seconds apart and fly for 0.3, so three of them start at 0, 0.1 and 0.2 and
    // the last lands after 0.5. The handle covers a copy destroyed before it arrives.
    world().system<Tweens>().move(copy, to, 0.3f).delay(0.1f * static_cast<float>(k)).onComplete([held] {
      if (held) held->destroy();
    });
  }
}

// The harvest comes first and an empty result ends the call. The flights start before UpdateUI
// because they use the slots' pictures, which the rebuild clears.
void XiangliaoyuanPanel::GetRewarde() {
  BeanManager& store = BeanManager::Require();
  const SpicesRewardes paid = store.HarvestSpiceGarden();
  if (paid.empty()) return;
  for (size_t i = 0; i < paid.size() && i < compoundContexts.size(); ++i)
    if (paid[i]) flyHome(i, paid[i]->SpiceId, paid[i]->RewardNum);
  // The slots still hold the harvested spices. Unless they are marked empty, returnPlaced would
  // find the garden Idle during UpdateUI and add each one to the stock again.
  for (CompoundContext& c : compoundContexts) c.empty = true;
  UpdateUI();
}

}  // namespace Lumen
