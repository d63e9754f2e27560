/*
 * Sets a bubble over a customer and turns a tap, a dropped hairstyle or a short timer into one
 * confirm(), which runs the start action given to Init and then gives the bubble back.
 * HaircutServer is told of each ordinary bubble in Init and again when it goes, so its record
 * lists just those still waiting. Init also leads the tutorial from step 4 to 6, and the
 * confirming tap moves it to 7. The progress bar is separate: it fills by elapsed time and puts
 * itself away when full.
 */
#include "floor/stations/haircut_bubble.hpp"

#include <algorithm>

#include "bridge/kelm_manager.hpp"
#include "core/game_manager.hpp"
#include "core/notify.hpp"
#include "core/windows/ui_managers.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/graphic.hpp"
#include "floor/game_context.hpp"
#include "floor/guests/tourist.hpp"
#include "floor/pickups/ui_placement.hpp"
#include "floor/stations/haircut_server.hpp"
#include "tutorial/guide_manager.hpp"
#include "tutorial/guide_panel.hpp"

namespace Lumen {

using namespace Engine;

namespace {
GuideManager* guide() { return GuideManager::Instance; }
bool guideAt(int step) {
  GuideManager* g = guide();
  return g && g->RunGuide && g->GuideStep() == step;
}
// Moves the tutorial on and reports the step reached.
void stepTo(GuideManager& g, int step) {
  g.GuideStep(step);
  if (KelmManager* kelm = KelmManager::Instance) kelm->Event_guidance_click(step);
}
bool rushRuns() {
  GameContext* ctx = GameContext::ctx;
  return ctx && ctx->barberRush.BarBerBeginB;
}
}  // namespace

void ChoosehairBubble::load(const Properties& p) {
  p.reference("hairstyle", [this](Object& o) { hairstyle = &o.require<Image>(); });
  p.reference("plugIcon", [this](Object& o) { plugIcon = &o.require<Image>(); });
  bubbleOffset = p.vec2("bubbleOffset", bubbleOffset);
}

void ChoosehairBubble::Init(Tourist& t, const std::string& sprite, std::function<void()> startWork) {
  StartWorkAction = std::move(startWork);
  followTourist = &t;
  object().setLocalScale(1.f);
  // A rush bubble stops here: it is not recorded with the station and gets neither the order check
  // nor an auto-confirm, but waits for OnBegin.
  if (t.BarBerBegin) {
    if (hairstyle) hairstyle->object().setActive(false);
    if (plugIcon) plugIcon->object().setActive(true);
    follow();
    t.Bubble = this;
    return;
  }
  isConfirmed = false;
  GameContext* ctx = GameContext::ctx;
  if (ctx && ctx->sceneUIPanel && object().parent() != ctx->sceneUIPanel.get())
    object().setParent(ctx->sceneUIPanel.get());
  if (plugIcon) plugIcon->object().setActive(false);
  if (Image* icon = hairstyle.get()) {
    // A hairstyle without its icon shows the empty bubble, not a blank square.
    icon->object().setActive(!sprite.empty());
    if (!sprite.empty()) {
      icon->setSprite(sprite);
      icon->setNativeSize();
    }
  }
  follow();
  t.Bubble = this;
  HaircutServer* station = HaircutServer::Instance;
  if (station && station->AutoConfirms()) StartAutoConfirm();
  if (station) station->RecordBubble(*this);
  if (guideAt(4)) {
    // The windows the player opened while the first guest walked in go: the tutorial is about to point at this
    // bubble, which a window in front would take the tap of.
    if (UIManagers* windows = UIManagers::Instance) windows->HideEveryWindow();
    // The bubble may go while these messages are open, so the nested callbacks hold a handle. Step
    // 6 is reached even then, just with nothing to point at.
    Handle<ChoosehairBubble> self(this);
    guide()->DoGuide(nullptr, "key_guid_4", 2, 1, 0, [self] {
      GuideManager* g = guide();
      if (!g) return;
      stepTo(*g, 5);
      g->DoGuide(nullptr, "key_guid_5", 2, 1, 0, [self] {
        GuideManager* g2 = guide();
        if (!g2) return;
        stepTo(*g2, 6);
        ChoosehairBubble* b = self.get();
        g2->DoGuide(b ? b->hairstyle.get() : nullptr, "key_guid_6", 2, 3, 1, nullptr);
      });
    });
  }
  // Catches a custom order that begins after the bubble appeared, and tries again when a
  // confirmation was refused. Without the isRunning test each check would restart the half-second
  // wait.
  invokeRepeating("orderCheck", kOrderCheckPeriod, kOrderCheckPeriod, [this] {
    HaircutServer* s = HaircutServer::Instance;
    if (!isRunning(AutoConfirm) && s && s->IsReserveHair) StartAutoConfirm();
  });
}

void ChoosehairBubble::follow() {
  if (Tourist* t = followTourist.get()) {
    Vec3 p = t->object().position();
    PlaceUiAt(object(), {p.x + bubbleOffset.x, p.y + bubbleOffset.y, object().position().z});
  }
}

void ChoosehairBubble::update() {
  follow();
  GuideManager* g = guide();
  if (g && (g->RunGuide || g->RunWeakGuide))
    if (HaircutServer* s = HaircutServer::Instance) s->HideFingerTips();
}

void ChoosehairBubble::StartAutoConfirm() {
  // A second call drops the wait already running, so one confirmation at most is pending.
  if (AutoConfirm) stopRoutine(AutoConfirm);
  AutoConfirm = startRoutine(autoConfirm());
}

Routine ChoosehairBubble::autoConfirm() {
  co_await Seconds{kAutoConfirmDelay};
  // Cleared before the click, because the click can end in Release, which would otherwise stop the
  // very routine it is called from.
  AutoConfirm = {};
  world().guarded(&object(), "auto confirm", [this] { OnPointerClick(); });
}

void ChoosehairBubble::OnPointerClick() {
  // A refused tap leaves isConfirmed false, so a later one still counts. During the tutorial that
  // means taps before step 6 do nothing.
  if (rushRuns() || isConfirmed) return;
  GuideManager* g = guide();
  if (g && g->RunGuide && g->GuideStep() < 6) return;
  isConfirmed = true;
  confirm();
}

void ChoosehairBubble::OnBegin(const Hair& hair) {
  // The customer is given the row's address, so the row has to outlive his use of it.
  if (Tourist* t = followTourist.get()) t->HairData = &hair;
  confirm();
}

void ChoosehairBubble::confirm() {
  // Read before the start action and the notification run, so nothing they do to the tutorial
  // changes the answer.
  bool tutorialTap = guideAt(6);
  // Runs from a copy, since Release empties the member and may be reached while the action is
  // still running.
  if (auto start = StartWorkAction) world().guarded(&object(), "start work", start);
  if (GameManager::Instance) {
    NotifyBody body("CutHair", this);
    GameManager::Instance->OnNotify(Notify::CutHair, &body);
  }
  if (tutorialTap) {
    GuideManager* g = guide();
    stepTo(*g, 7);
    if (GuidePanel* panel = g->GuidePanel.get())
      if (GuideMask* mask = panel->markPanel.get()) mask->target.reset();
    g->StopGuide();
  }
  Release();
}

void ChoosehairBubble::Release() {
  if (HaircutServer* s = HaircutServer::Instance) s->ForgetBubble(*this);
  // His Bubble is cleared only while it names this one; a newer bubble of his stays.
  if (Tourist* t = followTourist.get(); t && t->Bubble == this) t->Bubble.reset();
  followTourist.reset();
  StartWorkAction = nullptr;
  cancelInvoke();
  if (AutoConfirm) stopRoutine(AutoConfirm);
  AutoConfirm = {};
  // A bubble that did not come from the pool cannot go back to it and is destroyed instead.
  ObjectPool& pool = world().system<ObjectPool>();
  if (pool.isSpawned(object()))
    pool.despawn(object());
  else
    object().destroy();
}

void ChoosehairBubble::onDespawn() {
  // Covers a despawn that did not come through Release. After Release this second call finds no
  // entry and changes nothing.
  if (HaircutServer* s = HaircutServer::Instance) s->ForgetBubble(*this);
}

void ChoosehairBubble::onDestroy() {
  if (HaircutServer* s = HaircutServer::Instance) s->ForgetBubble(*this);
}

// ---- The progress bar.

void HaircutProgressbar::load(const Properties& p) {
  p.reference("fill", [this](Object& o) { fill = &o.require<Image>(); });
  offset = p.vec2("offset", offset);
}

void HaircutProgressbar::Init(Object& follow, float d) {
  followTran = &follow;
  duration = d;
  // A bar from the pool still has the time of its last run, so it starts again from zero.
  elapsed_ = 0;
  running_ = true;
  if (Image* f = fill.get()) f->fillAmount = 0;
  place();
}

void HaircutProgressbar::place() {
  if (Object* t = followTran.get()) {
    Vec3 p = t->position();
    PlaceUiAt(object(), {p.x + offset.x, p.y + offset.y, object().position().z});
  }
}

void HaircutProgressbar::update() {
  if (!running_) return;
  elapsed_ += world().time().delta;
  place();
  // The last frame usually overshoots, so the fill is held at 1: with 15 s, 3 s gives 0.2 and
  // 15.02 s gives 1. A duration of zero counts as full on the first update. If the customer is
  // gone the bar stays where it was but still runs out.
  float progress = std::min(1.f, Progress());
  if (Image* f = fill.get()) f->fillAmount = progress;
  if (progress < 1) return;
  running_ = false;
  ObjectPool& pool = world().system<ObjectPool>();
  if (pool.isSpawned(object()))
    pool.despawn(object());
  else
    object().destroy();
}

}  // namespace Lumen
