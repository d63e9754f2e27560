/*
 * Spawns litter on the floor, lets it drive queuing customers away and removes it again on a tap
 * or on a call through the staff's view. The manager's routine waits and then runs SpawnPass,
 * which creates pieces and enters them in `garbages`; nearest-piece searches and removal both work
 * from that list, so a piece outside it can be neither found nor recycled. Each piece runs a scare
 * routine of its own and passes a tap back to the manager that initialised it. The time of the
 * last spawn is kept in the preferences and decides whether a pass adds one piece or fills up.
 */
#include "floor/yard/garbage.hpp"

#include <algorithm>
#include <glm/geometric.hpp>

#include "core/game_manager.hpp"
#include "core/notify.hpp"
#include "core/utils/game_services.hpp"
#include "core/utils/tools.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tweens.hpp"
#include "floor/guests/guest_queue.hpp"
#include "floor/guests/tourist.hpp"
#include "floor/guests/tourists_manager.hpp"
#include "floor/speech/dialog_manager.hpp"
#include "floor/walking/spine_effect.hpp"
#include "floor/watch_area.hpp"
#include "state/bean_manager.hpp"
#include "tutorial/guide_manager.hpp"

namespace Lumen {

using namespace Engine;

GarbageManager* GarbageManager::Instance = nullptr;

namespace {

// Runs of spaces give no empty words: "a  b" yields two. The clear() after the move is needed
// because a moved-from string has unspecified content.
std::vector<std::string> words(const std::string& s) {
  std::vector<std::string> out;
  std::string w;
  for (char c : s) {
    if (c == ' ') {
      if (!w.empty()) out.push_back(std::move(w));
      w.clear();
    } else {
      w += c;
    }
  }
  if (!w.empty()) out.push_back(std::move(w));
  return out;
}

void hideHint() {
  if (GuideManager::Instance) GuideManager::Instance->HideDialog();
}

}  // namespace

// ---- A piece.

void Garbage::load(const Properties& p) {
  if (p.has("sprites")) sprites = words(p.text("sprites"));
}

// CreateGarbage calls this once the piece has its position and its place in the list. Without
// `sprites` the piece keeps the drawing of its template, and `currentSprite` stays as it was.
void Garbage::InitGrabage(GarbageManager& mgr) {
  garbageMgr = &mgr;
  object().setParent(&mgr.object(), true);
  if (sprites.empty()) return;
  auto& rng = world().system<GameServices>().random;
  currentSprite = sprites[static_cast<size_t>(rng.range(0, static_cast<int>(sprites.size())))];
  if (auto* render = object().getInChildren<SpriteRenderer>(true)) render->setSprite(currentSprite);
}

void Garbage::start() { startRoutine(scare()); }

// The wait comes first, so a new piece leaves customers alone for its first two seconds. The catch
// sits inside the loop because an exception leaving the coroutine would end the scaring for good.
Routine Garbage::scare() {
  for (;;) {
    co_await Seconds{kScareEvery};
    try {
      scareOnce();
    } catch (const std::exception&) {
      // A customer who went away in the middle of the pass: the next pass looks again.
    }
  }
}

// At most one customer leaves per pass: the loop returns after the first one found in a queue.
// Those without a queue are skipped, so a pass may find customers nearby and still do nothing.
void Garbage::scareOnce() {
  TouristsManager* guests = TouristsManager::Instance;
  if (!guests || isCollected) return;
  for (Tourist* t : guests->FindVicinalTourist(&object(), kScareReach, kScareLook)) {
    GuestQueue* q = t ? t->currentQueue.get() : nullptr;
    if (!q) continue;
    // The customer's place in the queue is given up before the hurried exit starts; `q` was read
    // beforehand, so the removal does not depend on what the exit does to `currentQueue`.
    q->RemoveItem(*t);
    guests->GuestAccelerateLeave(*t);
    if (DialogManager* d = DialogManager::Instance) d->Create(t->object(), d->GetGuestDialog(-1, 7), kBubbleSeconds);
    return;
  }
}

// A tap that lands on the interface above the piece does not count. A piece without a manager
// ignores taps, since the list that RecycleGarbage needs belongs to the manager.
void Garbage::onTapped() {
  if (isCollected || Tools::IsPointerOverUI(world())) return;
  GarbageManager* mgr = garbageMgr.get();
  if (!mgr) return;
  NotifyBody body("Grabage", this);
  mgr->RecycleGarbage(*this);
  if (GameManager::Instance) GameManager::Instance->OnNotify(Notify::Junk, &body);
  hideHint();
}

// ---- The manager.

void GarbageManager::load(const Properties& p) {
  garbageTemplate = p.text("garbageTemplate", garbageTemplate);
  garbageEffect = p.text("garbageEffect", garbageEffect);
  spawnGrabageInterval = p.number("spawnGrabageInterval", spawnGrabageInterval);
  maxGarbageAmount = p.integer("maxGarbageAmount", maxGarbageAmount);
  p.references("garbageAreas", [this](Object& o) { garbageAreas.emplace_back(&o.require<WatchArea>()); });
}

// The last manager to awake takes over both static pointers, the one for the game and the one for
// the staff.
void GarbageManager::awake() {
  if (Instance && Instance != this) Log::warning("More than one GarbageManager; the newest answers");
  Instance = this;
  GarbageFloor::Instance = &staffView_;
}

// Each pointer is cleared only while it still points here, so an older manager that goes away does
// not unhook a newer one.
void GarbageManager::onDestroy() {
  if (Instance == this) Instance = nullptr;
  if (GarbageFloor::Instance == &staffView_) GarbageFloor::Instance = nullptr;
}

Object* GarbageManager::StaffView::FindNearbyGarbage(const Object& origin) {
  Garbage* g = manager_.FindNearbyGarbage(origin);
  return g ? &g->object() : nullptr;
}

// An object without a Garbage component counts as collected, which tells the caller there is
// nothing left to sweep.
bool GarbageManager::StaffView::IsCollected(const Object& piece) const {
  const Garbage* g = piece.get<Garbage>();
  return !g || g->isCollected;
}

void GarbageManager::StaffView::RecycleGarbage(Object& piece) {
  if (Garbage* g = piece.get<Garbage>()) manager_.RecycleGarbage(*g);
}

void GarbageManager::start() { startRoutine(spawnRoutine()); }

// Calls add up: with an interval of 5, one call on top of start() gives two passes in every five
// seconds.
void GarbageManager::StartSpawnGarbage() { startRoutine(spawnRoutine()); }

// The interval is read anew on each round, so a changed value applies from the next wait on.
Routine GarbageManager::spawnRoutine() {
  for (;;) {
    co_await Seconds{spawnGrabageInterval};
    world().guarded(&object(), "garbage spawn", [this] { SpawnPass(); });
  }
}

// Drops the handles of pieces that are gone before counting; without this, pieces destroyed by
// other means than RecycleGarbage would go on taking up places under the maximum.
int GarbageManager::Count() {
  std::erase_if(garbages, [](const Handle<Garbage>& g) { return !g; });
  return static_cast<int>(garbages.size());
}

void GarbageManager::SpawnPass() {
  BeanManager& bean = BeanManager::Require();
  if (bean.GetPlayerPrestige() < kPrestigeNeeded) return;
  int count = Count();
  if (count >= maxGarbageAmount) return;
  LocalTime now = bean.Now();
  // With no stamp the gap is zero, so the first pass ever drops a single piece instead of filling
  // the floor.
  LocalTime last = lastGarbageTime().value_or(now);
  double hours = std::chrono::duration<double>(now - last).count() / 3600.0;
  // With 3 of 10 pieces present, a gap of two hours creates 7 and a gap of ten minutes creates 1.
  // A full floor returns earlier without a new stamp, so the gap keeps growing during play too. A
  // clock set back gives a negative gap and one piece.
  if (hours > 1.0)
    CreateGarbages(maxGarbageAmount - count);
  else
    CreateGarbage();
}

std::optional<LocalTime> GarbageManager::lastGarbageTime() const {
  std::string text = world().system<GameServices>().prefs.getText(kSpawnTimeKey);
  if (text.empty()) return std::nullopt;
  return LocalTime::parse(text);
}

void GarbageManager::setLastGarbageTime(LocalTime t) {
  world().system<GameServices>().prefs.setText(kSpawnTimeKey, t.text());
}

// The check for areas precedes the instantiation, so that failure leaves no object behind; a
// template without the component is destroyed before the throw for the same reason.
Garbage& GarbageManager::CreateGarbage() {
  if (garbageAreas.empty()) throw NotFoundError(object().path() + " has no garbage areas");
  auto& rng = world().system<GameServices>().random;
  Object& o = world().system<Layouts>().instantiate(garbageTemplate, nullptr);
  auto* piece = o.get<Garbage>();
  if (!piece) {
    o.destroy();
    throw NotFoundError("the garbage template " + garbageTemplate + " has no Garbage");
  }
  WatchArea* area = garbageAreas[static_cast<size_t>(rng.range(0, static_cast<int>(garbageAreas.size())))].get();
  // An area that has since gone leaves an empty handle, and the piece then lands at the origin.
  Vec2 at = area ? area->RandomPos(rng) : Vec2{};
  o.setPosition({at.x, at.y, -5});
  garbages.emplace_back(piece);
  piece->InitGrabage(*this);
  // Read after InitGrabage has changed the parent, so the hop starts from where the piece really
  // is; it ends 0.3 further left at the same height.
  Vec3 p = o.position();
  world().system<Tweens>().jump(o, {p.x - 0.3f, p.y, p.z}, 0.5f, 2, 0.7f);
  setLastGarbageTime(BeanManager::Require().Now());
  NotifyBody body("Grabage", piece);
  if (GameManager::Instance) GameManager::Instance->OnNotify(Notify::MuchJunk, &body);
  return *piece;
}

// Stamps the time once more at the end, so even an amount of zero renews it.
void GarbageManager::CreateGarbages(int amount) {
  for (int i = 0; i < amount; ++i) CreateGarbage();
  setLastGarbageTime(BeanManager::Require().Now());
}

// The list makes this safe to repeat: a second call for the same piece finds no entry and returns,
// so there is no second effect.
void GarbageManager::RecycleGarbage(Garbage& garb) {
  auto it = std::find_if(garbages.begin(), garbages.end(), [&](const Handle<Garbage>& g) { return g.get() == &garb; });
  if (it == garbages.end()) return;
  // Set before the destruction, so that a scare pass, a tap or the staff's query reaching the
  // piece afterwards sees it as done.
  garb.isCollected = true;
  garbages.erase(it);
  if (!garbageEffect.empty()) {
    // The effect hangs on the manager's object, not on the piece, which is destroyed a few lines
    // below. Its position has to be copied before that.
    Object& fx = world().system<Layouts>().instantiate(garbageEffect, &object());
    fx.setPosition(garb.object().position());
    if (auto* effect = fx.get<SpineEffect>())
      effect->PlayOnceThenDelete();
    else
      fx.destroy();
  }
  garb.object().destroy();
  hideHint();
}

// Depth is left out because pieces lie at z -5, which would distort the distance to someone at
// another depth. The starting value is also a limit: a piece 9999 units away or further is not
// returned.
Garbage* GarbageManager::FindNearbyGarbage(const Object& origin) const {
  Vec3 o = origin.position();
  Garbage* best = nullptr;
  float bestDistance = 9999;
  for (auto& g : garbages) {
    if (!g) continue;
    Vec3 p = g->object().position();
    float d = glm::length(Vec2{p.x - o.x, p.y - o.y});
    if (d < bestDistance) {
      bestDistance = d;
      best = g.get();
    }
  }
  return best;
}

}  // namespace Lumen
