/*
 * Shows the spice garden and the vendor from the state held in BeanManager and turns taps into
 * windows. The garden keeps just the last shown level, stage and ripeness, to avoid needless
 * redrawing; its Timer, run at start, once a second and after a capsule finish, reads level, state
 * and end time anew. UpdateUI handles what depends on the level, while Timer handles bubbles,
 * crops and countdown. The vendor compares the clock with the shop's reset time on every update.
 */
#include "floor/yard/spice_garden_object.hpp"

#include <cmath>

#include "bridge/kelm_manager.hpp"
#include "core/game_manager.hpp"
#include "core/notify.hpp"
#include "core/res/res.hpp"
#include "core/utils/countdown.hpp"
#include "core/utils/utils.hpp"
#include "core/widgets/language_texts.hpp"
#include "core/windows/dialogs.hpp"
#include "core/windows/ui_managers.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/text.hpp"
#include "floor/backyard/capsule_finish.hpp"
#include "floor/staff/postman_countdown.hpp"
#include "floor/visuals/building_tap.hpp"
#include "state/bean_manager.hpp"
#include "tutorial/guide_manager.hpp"

namespace Lumen {

using namespace Engine;

namespace {

// Accepts an empty handle and skips objects already in the wanted state, so callers can repeat it
// on each tick.
void show(const Handle<Engine::Object>& o, bool on) {
  if (o && o->activeSelf() != on) o->setActive(on);
}

// Gives the name that ShowWindow and the capsule offer receive as the calling window; it is empty
// when no window is up.
std::string shownWindow() {
  UIManagers* ui = UIManagers::Instance;
  Windows* w = ui ? ui->GetShowedWindow() : nullptr;
  return w ? w->object().name() : std::string();
}

}  // namespace

// ---------------------------------------------------------------- the garden

void XiangliaoyuanComponent::load(const Properties& p) {
  p.reference("art", [this](Engine::Object& o) { art = &o; });
  // The counter is shared with the callback, so it lives as long as the callback does. Beds fill
  // the array in the order they are listed, and those beyond the third are ignored.
  auto next = std::make_shared<size_t>(0);
  p.references("growings", [this, next](Engine::Object& o) {
    if (*next < growings.size()) growings[(*next)++] = &o;
  });
  p.reference("countDown", [this](Engine::Object& o) { countDown = &o; });
  p.reference("shengchanbubble", [this](Engine::Object& o) { shengchanbubble = &o; });
  p.reference("shouhuobubble", [this](Engine::Object& o) { shouhuobubble = &o; });
  groundSprite = p.text("groundSprite", groundSprite);
  stageSprite = p.text("stageSprite", stageSprite);
}

int XiangliaoyuanComponent::GetLv() const {
  return BeanManager::Instance ? BeanManager::Instance->GetAdornLv(SpiceGarden::kGroup) : 0;
}

void XiangliaoyuanComponent::start() {
  if (art) {
    land1 = art->find("land1");
    land2 = art->find("land2");
  }
  if (countDown) {
    show(countDown, false);
    if (auto* label = countDown->get<postmanCountdown>()) {
      // The click handler holds a handle instead of `this`, so a click after the garden is gone
      // does nothing.
      Handle<XiangliaoyuanComponent> self(this);
      label->followTran = Handle<Engine::Object>(&object());
      label->clickHandler = [self] {
        if (self) self->SpeedUp();
      };
    }
  }
  // The tutorial flies a copy of this picture to the bag: it shows the first spice.
  if (Engine::Object* icon = object().find("spicesIcon"))
    if (auto* r = icon->get<SpriteRenderer>(); r && Res::Instance)
      r->setSprite(Res::Instance->GetSpriteByIdx(0, Res::RESTYPE::Spices));
  // Both run here so that the garden shows its true state at once instead of after the first full
  // second.
  UpdateUI();
  Timer();
}

// The part of a second beyond the tick is dropped. The countdown does not drift from this, because
// Timer works it out from the clock and the end time rather than by counting ticks.
void XiangliaoyuanComponent::update() {
  tick_ += world().time().delta;
  if (tick_ < 1.f) return;
  tick_ = 0;
  Timer();
}

void XiangliaoyuanComponent::UpdateUI() {
  const int level = GetLv();
  shownLevel_ = level;
  // At level 0 the collider is off, so the garden takes no taps, and the rest of the drawing is
  // left untouched.
  if (auto* c = object().get<Collider>()) c->setEnabled(level > 0);
  if (level == 0) return;
  auto& sprites = world().system<SpriteLibrary>();
  if (art)
    if (auto* r = art->get<SpriteRenderer>()) {
      r->setEnabled(true);
      r->setSprite(&sprites.get(SpriteKey{groundSprite, level, {}}));
    }
  const int open = SpiceGarden::OpenSlots(level);
  // The first land piece belongs to exactly one open bed and the second to exactly two; with three
  // open, neither shows. With two open, beds 0 and 1 are visible and bed 2 is hidden.
  show(land1, open == 1);
  show(land2, open == 2);
  for (size_t i = 0; i < growings.size(); ++i) show(growings[i], static_cast<int>(i) < open);
  // The value -2 is neither a stage nor the -1 for no crops, so the next setCrops call draws
  // again, including on beds that have just opened.
  shownStage_ = -2;
}

// Stages count from 0 but the drawings from 1, so stage 0 takes "_1". A negative stage leaves the
// sprite null, which switches the crop renderers off.
void XiangliaoyuanComponent::setCrops(int stage) {
  if (stage == shownStage_) return;
  shownStage_ = stage;
  const Sprite* sprite = nullptr;
  if (stage >= 0)
    sprite = &world().system<SpriteLibrary>().get(SpriteKey{stageSprite + "_" + std::to_string(stage + 1)});
  for (auto& plot : growings) {
    if (!plot) continue;
    Engine::Object* crop = plot->find("Crop");
    auto* r = crop ? crop->get<SpriteRenderer>() : nullptr;
    if (!r) continue;
    r->setSprite(sprite);
    r->setEnabled(sprite != nullptr);
  }
}

void XiangliaoyuanComponent::setCountdown(const std::string& text) {
  if (!countDown) return;
  show(countDown, true);
  if (auto* label = countDown->get<postmanCountdown>(); label && label->timeText) label->timeText->setText(text);
  // An open dialog shows the same time as the label, provided it was opened for this garden:
  // SpeedUp puts this object's name into its offer, and that name is compared here.
  Dialog3Panel* dialog = Dialog3Panel::Instance;
  if (dialog && dialog->AdornName == object().name() && dialog->time) dialog->time->setText(text);
}

void XiangliaoyuanComponent::Timer() {
  BeanManager* store = BeanManager::Instance;
  if (!store) return;
  const int level = GetLv();
  // The level is compared on each tick, so an upgrade made elsewhere appears within about a second
  // without anyone calling UpdateUI.
  if (level != shownLevel_) UpdateUI();
  // Has to come before the state is read; otherwise a garden whose time is up would be shown as
  // growing until the next tick.
  store->RipenSpiceGarden();
  const int state = store->GetSpiceGardenState();
  if (state == SpiceGarden::Idle) {
    show(shengchanbubble, level > 0);
    show(shouhuobubble, false);
    show(countDown, false);
    setCrops(-1);
    isRipe_ = false;
    return;
  }
  show(shengchanbubble, false);
  if (state == SpiceGarden::Growing) {
    show(shouhuobubble, false);
    const LocalTime now = store->Now(), end = store->GetSpiceGardenGrowthTime();
    const double total = store->GetSpiceGrowthNeedSecond();
    const double left = std::chrono::duration<double>(end - now).count();
    setCountdown(FormatCountdown(SecondsLeft(now, end)));
    // StageAt takes the elapsed time, not the remaining time: with 600 seconds in total and 150
    // left it receives 450.
    setCrops(SpiceGarden::StageAt(total - left, total));
    isRipe_ = false;
    return;
  }
  show(countDown, false);
  show(shouhuobubble, true);
  // Reached on every tick while ripe; the flag limits the drawing of the last stage to the first
  // one, and both other states clear it.
  if (!isRipe_) {
    setCrops(SpiceGarden::kStages - 1);
    isRipe_ = true;
  }
}

void XiangliaoyuanComponent::SpeedUp() {
  BeanManager& store = BeanManager::Require();
  if (store.GetSpiceGardenState() != SpiceGarden::Growing) return;
  UIManagers* ui = UIManagers::Instance;
  if (!ui) return;
  const LocalTime now = store.Now(), end = store.GetSpiceGardenGrowthTime();
  // Past its end time the garden is due to ripen anyway, so no capsules are offered for it.
  if (end <= now) return;
  CapsuleFinish offer;
  offer.needed = Utils::NeedTimeSpeed(std::chrono::duration<double>(end - now));
  offer.timeText = FormatCountdown(SecondsLeft(now, end));
  offer.adornName = object().name();
  offer.calling = shownWindow();
  // Finished while the dialog was up: nothing is taken, nothing changes.
  offer.running = [] {
    BeanManager& s = BeanManager::Require();
    return s.GetSpiceGardenState() == SpiceGarden::Growing && s.Now() < s.GetSpiceGardenGrowthTime();
  };
  offer.take = TakeCapsules;
  Handle<XiangliaoyuanComponent> self(this);
  // Runs after the dialog, when this object may be gone. The store is therefore fetched again and
  // the garden is reached through a handle: the end time moves to now in either case, and Timer
  // refreshes the display only if the garden still exists. `n` keeps the number quoted in the
  // offer.
  offer.finish = [self, n = offer.needed] {
    BeanManager& s = BeanManager::Require();
    if (KelmManager::Instance) KelmManager::Instance->Event_capsule_use("cultivate", n);
    Log::info("香料培育消耗时间胶囊");
    s.SetSpiceGardenGrowthTime(s.Now());
    if (self) self->Timer();
  };
  OfferCapsuleFinish(std::move(offer));
}

void XiangliaoyuanComponent::onTapped() {
  if (BuildingTap::Ignored(world())) return;
  BeanManager* store = BeanManager::Instance;
  if (!store || !store->GetUnlockPerfumeResearchCentre() || GetLv() == 0) return;
  // A hint on the production bubble ends with this tap, not when the bubble hides later over the window's own
  // hints; the weak hint itself goes on in the window.
  GuideManager* guide = GuideManager::Instance;
  // Read before the notification and put back after it, so the notification cannot end the weak
  // hint. The flag is set only if it was already set, so a tap does not start a hint.
  const bool weak = guide && guide->RunWeakGuide;
  if (shengchanbubble && GameManager::Instance) {
    NotifyBody body("xiangliaoyuan", static_cast<Engine::Object*>(shengchanbubble.get()));
    GameManager::Instance->OnNotify(Notify::HintSubjectDone, &body);
  }
  if (weak && guide) guide->RunWeakGuide = true;
  if (UIManagers* ui = UIManagers::Instance) ui->ShowWindow(shownWindow(), "XiangliaoyuanPanel", {});
}

// ---------------------------------------------------------------- the vendor

void XiangliaoXiaofanComponent::load(const Properties& p) {
  p.reference("bangAnim", [this](Engine::Object& o) { bangAnim = &o; });
}

void XiangliaoXiaofanComponent::start() {
  // The resting place is stored once, so the bobbing is added to a fixed point and does not pile
  // up from frame to frame.
  if (bangAnim) callRest_ = bangAnim->localPosition();
}

void XiangliaoXiaofanComponent::update() {
  BeanManager* store = BeanManager::Instance;
  if (!store) return;
  const bool calling = store->Now() >= store->GetSpicesShopResetTime();
  show(bangAnim, calling);
  // The call bobs over her head while it shows.
  if (calling && bangAnim) {
    const float t = static_cast<float>(world().time().time);
    // The absolute value keeps the movement above the resting place, between 0 and 0.12 units,
    // with one bounce about every 1.05 seconds (pi / 3).
    bangAnim->setLocalPosition(callRest_ + Vec3{0, 0.12f * std::abs(std::sin(t * 3.f)), 0});
  }
}

// Unlike the garden, the vendor checks neither a level nor an unlock before opening her window.
void XiangliaoXiaofanComponent::onTapped() {
  if (BuildingTap::Ignored(world())) return;
  if (UIManagers* ui = UIManagers::Instance) ui->ShowWindow(shownWindow(), "SpicesShopPanel", {});
}

}  // namespace Lumen
