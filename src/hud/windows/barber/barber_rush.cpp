/*
 * Runs the timed barber rush: researched hairstyles slide past on an endless ribbon, and a pressed
 * slot yields a copy that follows the pointer until it touches a waiting customer's bubble.
 * UpdateUI resets the takings, fills the ribbon and starts the clock, while WindowShowed raises
 * the running flag that dragging needs. TimeCD ends play through ShowResult, then GetReward pays
 * and closes. The takings and the running flag live in GameContext; the drag state lives in the
 * panel, where the copy reads it through Instance and clears it when it goes.
 */
#include "hud/windows/barber/barber_rush.hpp"

#include <algorithm>
#include <chrono>
#include <limits>

#include "core/scenes/canvas_m.hpp"
#include "core/tables/data_manager.hpp"
#include "core/tables/rows.hpp"
#include "core/utils/countdown.hpp"
#include "core/utils/game_services.hpp"
#include "core/utils/utils.hpp"
#include "core/windows/ui_managers.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/collider.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "floor/camera/zoom_in_zoom_out.hpp"
#include "floor/floor_links.hpp"
#include "floor/game_context.hpp"
#include "floor/guests/tourist.hpp"
#include "floor/stations/haircut_bubble.hpp"
#include "floor/stations/haircut_server.hpp"
#include "hud/menu_icon.hpp"
#include "hud/window_parts/advert_choice.hpp"
#include "hud/windows/barber/barber_hair_item.hpp"
#include "hud/windows/barber/barber_offer.hpp"
#include "state/bean_manager.hpp"

namespace Lumen {

using namespace Engine;

// ---------------------------------------------------------------- the ribbon's places

namespace BarberRibbon {

// Places are slot centres measured from the ribbon's middle. With w 1080 and s 200, slots 0, 1 and
// 2 stand at -452, -256 and -56.
float SlotX(int index, float s, float w) {
  return (index == 0 ? 8.f : 4.f) + s * static_cast<float>(index) + 0.4f * s - w / 2;
}

// True once the slot's right edge is past the ribbon's left edge: for w 1080 and s 200, when x is
// below -640.
bool HasLeft(float x, float s, float w) { return x < -(w / 2 + s / 2); }

float ReEntryX(float rightmostX, float s, float w) {
  // Just beyond the right edge, unless the slots still reach past it: then behind the last one, a slot apart, so
  // that slots never come to lie over each other.
  return std::max(w / 2 + 0.4f * s + 4, rightmostX + s);
}

void Advance(std::vector<float>& xs, float distance, float s, float w) {
  for (float& x : xs) x -= distance;
  // The leftmost goes first, so that two leaving in one step come back in their order.
  for (;;) {
    auto left = std::min_element(xs.begin(), xs.end());
    if (left == xs.end() || !HasLeft(*left, s, w)) return;
    // The distance gone past the edge is carried over, so the spacing does not depend on frame
    // length. With w 1080, s 200 and slots at -645 and 300, the overshoot is 5 and the first
    // returns at 624 - 5 = 619. After a very long step a slot may still be out on the left, and
    // the loop takes it again.
    float overshoot = -(w / 2 + s / 2) - *left;
    float rightmost = *std::max_element(xs.begin(), xs.end());
    *left = ReEntryX(rightmost, s, w) - overshoot;
  }
}

}  // namespace BarberRibbon

// ---------------------------------------------------------------- the moving background

void ScrollX::load(const Properties& p) {
  SpeedX = p.number("speedX", SpeedX);
  period = p.number("period", period);
}

// Progress runs from 0 to 1 and shifts the first child left by that share of `period`: at 0.5 with
// a period of 300 it stands at -150. The jump back to 0 goes unseen only if the picture repeats
// every `period` units.
void ScrollX::update() {
  if (object().childCount() > 0) {
    RectTransform& strip = RectTransform::of(object().child(0));
    strip.anchoredPosition.x = -Progress * period;
  }
  Progress += SpeedX * world().time().delta;
  if (Progress >= 1) Progress = 0;
}

// ---------------------------------------------------------------- the rush window

BarBerPanel* BarBerPanel::Instance = nullptr;

namespace {
Input* input(World& world) { return world.findSystem<Input>(); }

int64_t saturatingMul(int64_t a, int64_t b) {
  int64_t out = 0;
  // The builtin reports overflow instead of wrapping; the result then sticks at the limit that has
  // the product's sign.
  if (__builtin_mul_overflow(a, b, &out))
    return (a < 0) != (b < 0) ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
  return out;
}

void setText(const Handle<Text>& t, const std::string& s) {
  if (t) t->setText(s);
}
}  // namespace

BarberRush& BarBerPanel::Rush() const { return GameContext::Require().barberRush; }

// Can be asked without a game context, unlike Rush, which requires one; the closing paths
// therefore test `ctx` before they call Rush.
bool BarBerPanel::Running() const { return GameContext::ctx && GameContext::ctx->barberRush.BarBerBeginB; }

void BarBerPanel::load(const Properties& p) {
  BasicWindow::load(p);
  TmpItem = p.text("slotTemplate", TmpItem);
  Instance = this;
}

void BarBerPanel::Init() {
  // The chairs stay in plain view: nothing dims the floor, and pop-ups wait until the rush is over.
  RunWithoutShield = true;
  HoldsPopups = true;
  Engine::Object& o = object();
  TimeNum = o.requireAt<Text>("Panel/Time/Num");
  SilverNum = o.requireAt<Text>("Panel/Silver/Num");
  GoldNum = o.requireAt<Text>("Panel/Gold/Num");
  scrollX = o.requireAt<ScrollX>("Ribbon/Belt");
  // Replaces the layout's speed. The slots use this value as well, in update, so a change here
  // moves both belt and ribbon.
  scrollX->SpeedX = 1;
  HairCountext = o.requireAt<RectTransform>("Ribbon/Slots");
  Result = &o.child("Result");
  ResultSilverNum = o.requireAt<Text>("Result/Silver/Num");
  ResultGoldNum = o.requireAt<Text>("Result/Gold/Num");
  Reward = o.requireAt<Button>("Result/Reward");
  Reward->onClick.add([this] { GetReward(1); }, this);
  // "Result/DoubleReward" is the advert and "Result/jumpAd" its ticket.
  AdvertChoice& c = Result->require<AdvertChoice>();
  c.page = AdsPage::Hair2;
  DoubleReward = &c;
  c.Granted.add([this](AdvertOutcome) { OnADComplete(""); }, this);
}

void BarBerPanel::WindowsDestroy() {
  // Clears the pointer only if it is still this panel's, so that destroying an old panel does not
  // unhook a newer one.
  if (Instance == this) Instance = nullptr;
}

void BarBerPanel::UpdateUI() {
  BarberRush& rush = Rush();
  // The sums outlive the window, and GetReward leaves the paid amounts in them; without the reset
  // they would be added to the next rush.
  rush.Silver = 0;
  rush.Gold = 0;
  clearSlots();
  BeanManager& store = BeanManager::Require();
  setText(SilverNum, Utils::BigNumberToString(store.GetPlayerSilver()));
  setText(GoldNum, std::to_string(store.GetPlayerGold()));
  setText(TimeNum, FormatCountdown(0));
  fillSlots();
  CalculateLayoutHorizontal();
  // The clock works from a fixed end time, not by counting ticks, so a late tick does not lengthen
  // the rush. The direct TimeCD call shows the full time at once, as the repeated one first fires
  // a second later.
  CDTime = store.Now() + std::chrono::seconds(kRushSeconds);
  TimeCD();
  invokeRepeating("TimeCD", 1, 1, [this] { TimeCD(); });
  Result->setActive(false);
  DoubleReward->Show(true);
  showPlay(true);
}

void BarBerPanel::showPlay(bool shown) {
  for (const char* part : {"Panel", "Ribbon", "Close"}) object().child(part).setActive(shown);
}

void BarBerPanel::WindowShowed() {
  focusChairs();
  // One finger drags one hairstyle; a second one would pinch the view.
  if (Input* in = input(world())) in->multiTouch = false;
  // From here on BeginDrag accepts a press; before this, Running is false and it refuses.
  Rush().BarBerBeginB = true;
  // The rush brings a promotion's crowd, as if its advert had been watched.
  if (MenuIcon* promotion = MenuIcon::Find("Advertise")) promotion->OnAdvertiseADClick("");
}

void BarBerPanel::focusChairs() {
  CanvasM* canvas = CanvasM::Instance;
  ZoomInZoomOut* camera = ZoomInZoomOut::Instance;
  if (!camera || !canvas || !canvas->BarBerCamera) return;
  Engine::Object& view = *canvas->BarBerCamera;
  // The view centres on the chairs built so far and widens until it shows all of them with their stylists and
  // bubbles; its height stays the scene's.
  HaircutServer* barber = HaircutServer::Instance;
  auto span = barber ? barber->BuiltChairsSpan() : std::nullopt;
  // Chairs from 200 to 800 put the view at x 500 and ask for a half width of 300 plus the margin.
  // With no span the camera still goes to the view, at its present place and without widening.
  if (span) {
    Vec3 at = view.position();
    view.setPosition(Vec3{(span->first + span->second) / 2, at.y, at.z});
  }
  camera->FocuseTransform(view, nullptr);
  if (span) camera->ShowWidth((span->second - span->first) / 2 + kChairMargin);
}

void BarBerPanel::TimeCD() {
  int64_t left = SecondsLeft(BeanManager::Require().Now(), CDTime);
  setText(TimeNum, FormatCountdown(left));
  if (left > 0) return;
  // Stopped before the result is shown, so the repeating call cannot open the result a second
  // time.
  stopClock();
  setText(TimeNum, FormatCountdown(0));
  ShowResult();
}

void BarBerPanel::ShowResult() {
  BarberRush& rush = Rush();
  rush.BarBerBeginB = false;
  // Ends a drag in progress: with this off, onTriggerEnter no longer lets the copy give its style
  // to a bubble.
  IsDown = false;
  sendWaitingAway();
  setText(ResultSilverNum, Utils::BigNumberToString(rush.Silver));
  setText(ResultGoldNum, Utils::BigNumberToString(rush.Gold));
  // The result stands alone: the clock, the ribbon and the close button, which would forfeit it, go.
  showPlay(false);
  Result->setActive(true);
}

void BarBerPanel::OnADComplete(const std::string&) { GetReward(2); }

// `odd` is the multiplier: 1 from the plain button, 2 after the advert or ticket, so 300 silver
// pays 300 or 600.
void BarBerPanel::GetReward(int odd) {
  BarberRush& rush = Rush();
  rush.Silver = saturatingMul(rush.Silver, odd);
  rush.Gold = saturatingMul(rush.Gold, odd);
  BeanManager& store = BeanManager::Require();
  store.AddPlayerCurrency(0, rush.Silver);
  store.AddPlayerCurrency(1, rush.Gold);
  if (CanvasM* canvas = CanvasM::Instance) {
    Vec3 from = object().position();
    // For show only, since the store was credited above; a zero amount or an absent counter simply
    // sends no icons.
    auto fly = [&](IconFlyControl::ResType kind, int64_t amount) {
      Engine::Object* counter = canvas->Currency[static_cast<size_t>(kind)].get();
      if (counter && amount > 0) canvas->FlyIcon(kind, from, counter->position(), std::to_string(amount), 10);
    };
    fly(IconFlyControl::ResType::Silver, rush.Silver);
    fly(IconFlyControl::ResType::Gold, rush.Gold);
  }
  // Closing goes through HideClick, so a paid rush starts the cool-down just as one closed early
  // does.
  HideClick();
}

void BarBerPanel::HideClick() {
  if (GameContext::ctx) Rush().BarBerBeginB = false;
  if (auto* services = world().findSystem<GameServices>()) {
    // The cool-down counts from the moment of closing, not from the start of the rush. It is kept
    // as tick text and flushed at once, so that it survives the game being shut right after.
    LocalTime end = BeanManager::Require().Now() + std::chrono::seconds(kCoolDownSeconds);
    services->prefs.setText(kCoolDownKey, end.ticksText());
    services->prefs.flush();
  }
  sendWaitingAway();
  stopClock();
  BasicWindow::HideClick();
}

// Gives back the multi-touch that WindowShowed took away. The flag and the clock are reset here as
// well as in HideClick, so hiding the window by another path also ends the rush, though without
// writing a cool-down.
void BarBerPanel::WindowHiding() {
  if (Input* in = input(world())) in->multiTouch = true;
  if (GameContext::ctx) Rush().BarBerBeginB = false;
  IsDown = false;
  stopClock();
  clearSlots();
}

void BarBerPanel::sendWaitingAway() {
  if (HaircutServer* barber = HaircutServer::Instance) barber->BeginTouristLeave();
}

void BarBerPanel::stopClock() { cancelInvoke("TimeCD"); }

// ---------------------------------------------------------------- the ribbon

float BarBerPanel::ribbonWidth() const {
  // Before the first layout the width can be 0, and 1080 stands in; update lays the slots out anew
  // when the real width differs.
  float w = HairCountext ? HairCountext->size().x : 0;
  return w > 0 ? w : 1080;
}

// All slots come from one template, so the first live one gives the size for all. It is the size
// before kSlotScale is applied, and 0 when there are no slots.
float BarBerPanel::slotWidth() const {
  for (const auto& s : slots_)
    if (s) return RectTransform::of(*s).sizeDelta.x;
  return 0;
}

void BarBerPanel::CalculateLayoutHorizontal() {
  const float w = ribbonWidth();
  const float s = slotWidth();
  laidOutWidth_ = w;
  AllWidth = 0;
  int i = 0;
  for (const auto& slot : slots_) {
    if (!slot) continue;
    // The index grows only for live slots, so a lost one leaves no gap.
    float x = BarberRibbon::SlotX(i++, s, w);
    RectTransform::of(*slot).anchoredPosition = {x, 0};
    // Ends as the centre of the last slot, not as the full width of the row.
    AllWidth = x;
  }
}

void BarBerPanel::clearSlots() {
  for (auto& s : slots_)
    if (s) s->destroy();
  slots_.clear();
  HairItems.clear();
  // The dragged copy is a child of the ribbon but not in `slots_`, so it has to be destroyed on
  // its own.
  if (ThisGo) ThisGo->destroy();
  ThisGo.reset();
  TmpHairItem.reset();
}

void BarBerPanel::update() {
  if (!IsShow() || slots_.empty()) return;
  const float w = ribbonWidth();
  // The first layout of the window gives the ribbon its real width.
  if (w != laidOutWidth_) CalculateLayoutHorizontal();
  const float s = slotWidth();
  std::vector<float> xs;
  xs.reserve(slots_.size());
  // A slot being dragged is inactive but still listed, so it keeps travelling and reappears where
  // the ribbon has carried it. A lost slot is given 0 to keep the indices of `xs` and `slots_`
  // matched.
  for (const auto& slot : slots_) xs.push_back(slot ? RectTransform::of(*slot).anchoredPosition.x : 0);
  BarberRibbon::Advance(xs, scrollX->SpeedX * kRibbonUnitsPerSecond * world().time().delta, s, w);
  for (size_t i = 0; i < slots_.size(); ++i)
    if (slots_[i]) RectTransform::of(*slots_[i]).anchoredPosition.x = xs[i];
}

// ---------------------------------------------------------------- dragging

bool BarBerPanel::DragPointerAt(Vec2& screen) const {
  Input* in = input(const_cast<World&>(world()));
  if (!in) return false;
  // The pointer that pressed the slot leads: the mouse until its button is let go, a finger while it touches.
  if (DragPointer == kMousePointer) {
    if (!in->mouseButton(0)) return false;
    screen = in->mousePosition();
    return true;
  }
  for (const Touch& t : in->touches())
    if (t.id == DragPointer) {
      if (t.phase == PointerPhase::Ended || t.phase == PointerPhase::Canceled) return false;
      screen = t.position;
      return true;
    }
  // A finger no longer listed counts as lifted, which ends the drag.
  return false;
}

void BarBerPanel::fillSlots() {
  DataManager& data = DataManager::Require();
  BeanManager& store = BeanManager::Require();
  Layouts& layouts = world().system<Layouts>();
  for (const auto& entry : data.GetAllHairs()) {
    if (entry.value.empty()) continue;
    const int group = entry.value.front().Group;
    // One slot per hairstyle group, at the level the player has reached; level 0 means not
    // researched and gets none. A saved level without a table row is an error in the data and
    // throws.
    const int level = store.GetHairLv(group);
    if (level <= 0) continue;
    const Hair* row = data.GetHair(group, level);
    if (!row) throw NotFoundError("no hairstyle row " + std::to_string(group) + " level " + std::to_string(level));
    Engine::Object& o = layouts.instantiate(TmpItem, &HairCountext->object());
    RectTransform& r = RectTransform::of(o);
    // Anchoring at the middle makes anchoredPosition the centre-based x that SlotX and HasLeft
    // work with.
    r.anchorMin = r.anchorMax = r.pivot = {0.5f, 0.5f};
    r.anchoredPosition = {0, 0};
    o.setLocalScale(kSlotScale);
    auto& item = o.require<BarBerHairItem>();
    item.SetData(*row);
    // Added here and not by the template's own class, so slots shown in other windows do not start
    // a drag.
    o.add<BarBerSlotPress>();
    HairItems.emplace_back(&item);
    slots_.emplace_back(&o);
    Log::info("{} ----- {}", group, level);
  }
}

void BarBerPanel::BeginDrag(BarBerHairItem& slot, int pointer) {
  // Only a slot of this ribbon, while the rush runs, and one at a time.
  if (!IsShow() || !Running() || IsDown || !HairCountext) return;
  if (slot.object().parent() != &HairCountext->object()) return;
  Engine::Object& copy = world().system<Layouts>().instantiate(slot.HairIconGo, &HairCountext->object());
  RectTransform& r = RectTransform::of(copy);
  r.anchorMin = r.anchorMax = r.pivot = {0.5f, 0.5f};
  // Starts exactly over the slot, with the same anchors, parent and scale, so the style seems to
  // lift off the ribbon.
  r.anchoredPosition = RectTransform::of(slot.object()).anchoredPosition;
  copy.setLocalScale(kSlotScale);
  if (Engine::Object* picture = copy.find("HairIcon"); picture && slot.HairIcon)
    picture->require<Image>().setSprite(slot.HairIcon->sprite());
  // Its outline on the screen meets the bubbles over the floor.
  auto& outline = copy.add<BoxCollider>();
  outline.screenSpace = true;
  outline.isTrigger = true;
  outline.size = r.sizeDelta;
  auto& moving = copy.add<BarBerMoveHairItem>();
  moving.HairBean = &BeanManager::Require().GetUnlockedHair(slot.HairGroup);
  // These four go together and must be set before the copy's first update: a copy that is not the
  // panel's ThisGo, or that finds IsDown off, destroys itself.
  IsDown = true;
  DragPointer = pointer;
  ThisGo = &copy;
  TmpHairItem = &slot;
  // Only hidden, not removed; the copy's update shows it again when the drag ends.
  slot.object().setActive(false);
  Log::info("BarBerHairItem - OnPointerDown");
}

// ---------------------------------------------------------------- the dragged copy

void BarBerSlotPress::onPointerDown(PointerData& data) {
  BarBerPanel* rush = BarBerPanel::Instance;
  if (auto* slot = object().get<BarBerHairItem>(); slot && rush && rush->IsShow()) rush->BeginDrag(*slot, data.pointer);
}

void BarBerMoveHairItem::update() {
  BarBerPanel* panel = BarBerPanel::Instance;
  // A copy the panel no longer points to touches none of the panel's state and just destroys
  // itself below.
  const bool mine = panel && panel->ThisGo.get() == &object();
  if (mine && panel->IsDown) {
    Vec2 screen;
    if (panel->DragPointerAt(screen) && panel->HairCountext) {
      // The pointer is converted into the ribbon's own space because the copy is the ribbon's
      // child.
      RectTransform::of(object()).anchoredPosition = panel->HairCountext->screenToLocal(screen);
      return;
    }
    panel->IsDown = false;
  }
  // Let go, dropped or the rush over: the slot comes back and the copy goes.
  if (mine) {
    if (BarBerHairItem* slot = panel->TmpHairItem.get()) slot->object().setActive(true);
    panel->TmpHairItem.reset();
    panel->ThisGo.reset();
  }
  object().destroy();
}

void BarBerMoveHairItem::onTriggerEnter(Collider& other) {
  BarBerPanel* panel = BarBerPanel::Instance;
  if (!panel || !panel->IsDown || panel->ThisGo.get() != &object() || !panel->Running()) return;
  // Only a waiting customer's bubble takes the hairstyle: the chairs, figures and fittings the copy passes over on
  // its way there do not end the drag.
  auto* bubble = other.object().get<ChoosehairBubble>();
  Tourist* guest = bubble ? bubble->followTourist.get() : nullptr;
  if (!guest || !guest->BarBerBegin) return;
  // Cleared before the style is handed over, so a second bubble touched by the same copy gets
  // nothing. The copy itself goes in its next update, which also brings the slot back.
  panel->IsDown = false;
  if (!HairBean) return;
  // The row is looked up at the drop by the bean's current level; if the table has none, the drag
  // ends without a haircut.
  if (const Hair* row = DataManager::Require().GetHair(HairBean->HairGroup, HairBean->HairLevel()))
    bubble->OnBegin(*row);
}

// BarBerSlotPress gets no layout name, as fillSlots adds it in code.
void registerBarberRushTypes(Layouts& layouts) {
  layouts.registerType<BarBerMoveHairItem>("BarBerMoveHairItem");
  layouts.registerType<ADBarberPanel>("ADBarberPanel");
  layouts.registerType<BarberAboutPanel>("BarberAboutPanel");
  layouts.registerType<BarBerPanel>("BarBerPanel");
  layouts.registerType<ScrollX>("ScrollX");
}

}  // namespace Lumen
