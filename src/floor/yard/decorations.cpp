/*
 * Runs the floor's ornaments, each component on its own. Decorations follow the saved selection,
 * read in full at start and then change by change through GameManager. The firework, the clowns
 * and the receptionist chain their steps through animation callbacks and timers, while the
 * ornament and the firework's hint label are moved in update. A missing object or skeleton
 * generally skips its step rather than failing.
 */
#include "floor/yard/decorations.hpp"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "core/game_manager.hpp"
#include "core/sound/sound_manager.hpp"
#include "core/utils/game_services.hpp"
#include "core/utils/tools.hpp"
#include "engine/anim/animation_state.hpp"
#include "engine/anim/skeleton.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "floor/camera/zoom_in_zoom_out.hpp"
#include "floor/game_context.hpp"
#include "floor/stations/haircut_server.hpp"
#include "floor/walking/abstract_character.hpp"
#include "floor/walking/spine_character.hpp"
#include "state/bean_manager.hpp"

namespace Lumen {

using namespace Engine;

namespace {
void sound(const char* key) {
  if (SoundManager::Instance) SoundManager::Instance->PlaySound(key, false);
}
}  // namespace

// ---- Seasonal decorations.

void Decorator::load(const Properties& p) { groupId = p.integer("groupId", groupId); }

void DecorationManager::start() {
  decorations.clear();
  std::vector<Decorator*> found;
  object().getAllInChildren<Decorator>(found, true);
  for (Decorator* d : found) decorations.emplace_back(d);
  Init();
  if (GameManager::Instance)
    GameManager::Instance->DataModifyHandle.add(
        [this](Bean key, const std::string& value) {
          if (key == Bean::NewYearAdorn) OnDataModify(value);
        },
        this);
}

void DecorationManager::Init() {
  BeanManager& bean = BeanManager::Require();
  for (auto& d : decorations)
    if (d) d->object().setActive(bean.GetNewYearAdornSelected(d->groupId));
}

void DecorationManager::OnDataModify(const std::string& value) {
  // "101,False" hides group 101, while "112,True" goes to the stylist. Text without a comma is
  // ignored, and anything but the exact word "True" after it means not selected.
  auto comma = value.find(',');
  if (comma == std::string::npos) return;
  int id = std::atoi(value.substr(0, comma).c_str());
  bool selected = value.substr(comma + 1) == "True";
  if (IsBarber(id))
    SetbarberAvatar(id, selected);
  else
    SetEnable(id, selected);
}

void DecorationManager::SetEnable(int id, bool active) {
  for (auto& d : decorations)
    if (d && d->groupId == id) {
      d->object().setActive(active);
      // Stops at the first live decorator of the group, whereas Init sets all of them, so a group
      // id should belong to one decorator.
      return;
    }
}

void DecorationManager::SetbarberAvatar(int id, bool active) {
  GameContext* ctx = GameContext::ctx;
  auto* barber = ctx ? dynamic_cast<HaircutServer*>(ctx->barberServer.get()) : nullptr;
  if (!barber) {
    Log::warning("no barber station to change the stylist look {}", id);
    return;
  }
  // Group ids 112 to 117 become look numbers 0 to 5.
  barber->ChangeBaberAvater(id - kFirstLook, active);
}

// ---- The firework.

void FireworksController::load(const Properties& p) {
  if (p.has("bg")) p.reference("bg", [this](Object& o) { bg = &o; });
  if (p.has("tips")) p.reference("tips", [this](Object& o) { tips = &o; });
  if (p.has("firework")) p.reference("firework", [this](Object& o) { firework = &o.require<Skeleton>(); });
  Vec2 off = p.vec2("tipsOffset", {tipsOffset.x, tipsOffset.y});
  tipsOffset = {off.x, off.y, 0};
}

void FireworksController::start() {
  if (!firework) firework = object().getInChildren<Skeleton>(true);
  HideFirework();
  if (Object* t = tips.get()) t->setActive(false);
  startRoutine(hintLoop());
}

// The first wait is inside the loop, so it is added to every pause: hints are due at 60 seconds,
// then at 60 + 5 + 300 + 60 = 425. A hint due while the firework burns is skipped until the next
// round.
Routine FireworksController::hintLoop() {
  for (;;) {
    co_await Seconds{kHintFirst};
    if (Object* t = tips.get(); t && !firing_) t->setActive(true);
    co_await Seconds{kHintShown};
    if (Object* t = tips.get()) t->setActive(false);
    co_await Seconds{kHintPause};
  }
}

void FireworksController::update() {
  Object* t = tips.get();
  Skeleton* f = firework.get();
  if (!t) return;
  // The hint follows the firework's skeleton, or this object when there is none, and keeps its own
  // depth.
  Vec3 at = f ? f->object().position() : object().position();
  t->setPosition({at.x + tipsOffset.x, at.y + tipsOffset.y, t->position().z});
}

void FireworksController::HideFirework() {
  if (Object* b = bg.get()) b->setActive(false);
  if (Skeleton* f = firework.get()) f->object().setActive(false);
  firing_ = false;
}

void FireworksController::Fire() {
  // Set for the whole animation, which keeps further taps and the hint out until HideFirework
  // clears it.
  firing_ = true;
  if (Object* b = bg.get()) b->setActive(true);
  if (Object* t = tips.get()) t->setActive(false);
  Skeleton* f = firework.get();
  sound("Yanhua");
  if (!f) {
    // Without a skeleton no completion will come to clear the flag, so it is cleared here and
    // later taps still work.
    firing_ = false;
    return;
  }
  f->object().setActive(true);
  // The completion may arrive after this component is destroyed; the handle is tested before
  // `this` is touched.
  Handle<Component> self(this);
  f->play("fangyanhua", false, 0).onComplete = [this, self](TrackEntry&) {
    if (self) HideFirework();
  };
}

void FireworksController::onTapped() {
  if (Tools::IsPointerOverUI(world()) || ZoomInZoomOut::IsCameraMoved() || firing_) return;
  Fire();
  Log::info("firework");
}

// ---- The promotion clowns.

XuanchuanQiQiuRen* XuanchuanQiQiuRen::Instance = nullptr;

void XuanchuanQiQiuRen::load(const Properties& p) {
  p.references("qiQiuRen", [this](Object& o) { qiQiuRen.emplace_back(&o.require<Skeleton>()); });
}

void XuanchuanQiQiuRen::awake() { Instance = this; }

void XuanchuanQiQiuRen::onDestroy() {
  if (Instance == this) Instance = nullptr;
}

void XuanchuanQiQiuRen::start() { Hide(); }

void XuanchuanQiQiuRen::Show(float duration) {
  // Drops the timers of an earlier Show, whose finish or hide would otherwise cut the new run
  // short.
  cancelInvoke();
  for (auto& c : qiQiuRen) {
    if (!c) continue;
    sound("Clown");
    c->object().setActive(true);
    c->play("chuaxian", false, 0);
    // Queued behind the entrance clip on the same track, then looped until Finish replaces it.
    c->state().addAnimation(0, "xuanchuan", true);
  }
  invoke("finish", duration, [this] { Finish(); });
}

void XuanchuanQiQiuRen::Finish() {
  for (auto& c : qiQiuRen)
    if (c) c->play("xiaoshi", false, 0);
  // Leaves half a second for the leaving clip before the clowns are hidden: Show(15) hides them at
  // about 15.5 seconds.
  invoke("hide", 0.5f, [this] { Hide(); });
}

void XuanchuanQiQiuRen::Hide() {
  for (auto& c : qiQiuRen)
    if (c) c->object().setActive(false);
}

// ---- The receptionist.

void CharacterQiantai::load(const Properties& p) {
  p.references("WayPoints", [this](Object& o) { WayPoints.emplace_back(&o); });
}

void CharacterQiantai::start() {
  if (!character) character = object().get<AbstractCharacter>();
  Wander();
}

void CharacterQiantai::Wander() {
  AbstractCharacter* c = character.get();
  if (!c || WayPoints.empty()) return;
  // The index is public and may be out of range; it then restarts at the first point. If the
  // chosen point no longer exists, the method returns without a timer and the stroll ends.
  if (currentWayPoint < 0 || currentWayPoint >= static_cast<int>(WayPoints.size())) currentWayPoint = 0;
  Object* to = WayPoints[static_cast<size_t>(currentWayPoint)].get();
  if (!to) return;
  Vec3 p = to->position();
  c->SetDestination({p.x, p.y}, [this] { arrived(); });
}

void CharacterQiantai::arrived() {
  // Wraps round: with three points, 2 is followed by 0. The list cannot be empty here, since
  // Wander found a point in it before setting out.
  currentWayPoint = (currentWayPoint + 1) % static_cast<int>(WayPoints.size());
  auto& rng = world().system<GameServices>().random;
  AbstractCharacter* c = character.get();
  SpineCharacter* body = c ? c->avatar.get() : nullptr;
  if (rng.range(0, 9) <= 4 && body) {
    // Held off while the clip plays so that idle or walk does not replace it, and restored on
    // completion if the figure still exists.
    body->autoSwitchIdleWalk = false;
    Handle<SpineCharacter> b(body);
    body->skeleton().play(kLipstick, false, 0).onComplete = [b](TrackEntry&) {
      if (b) b->autoSwitchIdleWalk = true;
    };
  }
  // The pause runs from 8 to 14 seconds; a draw of 0.5 gives 11.
  invoke("wander", 8 + rng.unit() * 6, [this] { Wander(); });
}

// ---- The spinning ornament.

void CubeRun::load(const Properties& p) {
  if (p.has("Point")) p.reference("Point", [this](Object& o) { Point = &o; });
  if (p.has("Point2")) p.reference("Point2", [this](Object& o) { Point2 = &o; });
}

void CubeRun::update() {
  Vec3 centre = object().position();
  auto orbit = [&](Object* o, glm::vec3 axis) {
    if (!o) return;
    // One degree per update, not per second, so the speed follows the frame rate. The offset from
    // the centre is turned, which keeps the point's distance.
    glm::mat4 turn = glm::rotate(glm::mat4(1), glm::radians(1.f), glm::normalize(axis));
    glm::vec3 off = o->position() - centre;
    glm::vec3 to = glm::vec3(turn * glm::vec4(off, 0));
    o->setPosition(centre + to);
  };
  orbit(Point.get(), {1, 1, 0});
  orbit(Point2.get(), {1, -1, 0});
  // A turn about the upright axis, drawn flat as the face narrowing and widening.
  spin_ = std::fmod(spin_ + 1.f, 360.f);
  float s = std::cos(glm::radians(spin_));
  Vec3 k = object().localScale();
  // Keeps the width from shrinking to nothing edge-on: at 85 degrees the cosine is about 0.087 and
  // 0.15 is used, at 95 degrees -0.15. The sign is kept, so the ornament is mirrored for half of
  // the turn.
  object().setLocalScale({std::abs(s) < 0.15f ? (s < 0 ? -0.15f : 0.15f) : s, k.y, k.z});
}

}  // namespace Lumen
