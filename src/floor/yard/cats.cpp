/*
 * Puts a figure on the floor for each owned cat and keeps it busy through a chain of callbacks.
 * ReScheduleCat picks a stroll or a nap, and the end of either leads back to it, so no per-frame
 * update is needed. Spots are shared by the cats: one is claimed when a cat sets out for it and
 * freed when the nap ends or the cats are recalled or released. Callbacks hold handles to the
 * cats, since a figure may be destroyed while a walk or timer is pending.
 */
#include "floor/yard/cats.hpp"

#include <algorithm>

#include "core/tables/data_manager.hpp"
#include "core/utils/game_services.hpp"
#include "core/utils/tools.hpp"
#include "engine/anim/skeleton.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/text.hpp"
#include "floor/game_context.hpp"
#include "floor/walking/path_agent.hpp"
#include "floor/watch_area.hpp"
#include "floor/yard/yard_windows.hpp"
#include "state/bean_manager.hpp"
#include "tutorial/guide_manager.hpp"

namespace Lumen {

using namespace Engine;

CatsManager* CatsManager::CatsManagerInstance = nullptr;

// Id 0 gives 5 and id 3 gives 2 from the table; id 10 is past its end and gives 11.
int CatAnimNumber(int id) {
  if (id >= 0 && id < static_cast<int>(CatSpineCharacter::LevelIdx.size()))
    return CatSpineCharacter::LevelIdx[static_cast<size_t>(id)];
  return id + 1;
}

// ---- The figure.

void CatSpineCharacter::SetLevel(int id) {
  Level = id;
  idle = kIdle + std::to_string(CatAnimNumber(id));
  walk = kWalk + std::to_string(CatAnimNumber(id));
}

std::string CatSpineCharacter::SleepClip() const { return kSleep + std::to_string(CatAnimNumber(Level)); }

// Null when there is no avatar or it is another kind of figure; the callers then skip the
// animation and still move the cat.
CatSpineCharacter* Cat::body() const { return dynamic_cast<CatSpineCharacter*>(avatar.get()); }

void Cat::Init(int id) {
  Level = id;
  if (CatSpineCharacter* b = body()) {
    // SetLevel comes first because it builds the idle clip name played below. Cat 3 gets skin
    // "cat_2" and clip "daij2".
    b->SetLevel(id);
    b->skeleton().setSkin("cat_" + std::to_string(CatAnimNumber(id)));
    b->PlayLoopAnimIfNotPlaying(b->idle);
  }
}

void Cat::Sleep(Vec3 position) {
  CatSpineCharacter* b = body();
  if (b) b->skeleton().sortingOrder = 2;
  object().setPosition(position);
  // Automatic switching goes off before the sleep clip starts, so that the idle or walk clip does
  // not take its place; EndSleep turns it on again.
  if (b) b->autoSwitchIdleWalk = false;
  Stand();
  if (b) b->PlayLoopAnimIfNotPlaying(b->SleepClip());
}

// Also called on cats that were not asleep, since ReScheduleCat and RecallCats begin with it
// whatever the cat was doing.
void Cat::EndSleep() {
  CatSpineCharacter* b = body();
  if (b) {
    b->skeleton().sortingOrder = 1;
    b->autoSwitchIdleWalk = true;
  }
  CarryOn();
}

// ---- The manager.

void CatsManager::load(const Properties& p) {
  catTemplate = p.text("catTemplate", catTemplate);
  p.references("indoorSpots", [this](Object& o) { indoorSpots.emplace_back(&o); });
  p.references("fountainSpots", [this](Object& o) { fountainSpots.emplace_back(&o); });
  p.references("backyardSpots", [this](Object& o) { backyardSpots.emplace_back(&o); });
  p.references("wanderAreas", [this](Object& o) { wanderAreas.emplace_back(&o.require<WatchArea>()); });
  if (p.has("catNumText")) p.reference("catNumText", [this](Object& o) { catNumText = &o.require<Text>(); });
}

void CatsManager::start() {
  auto spots = [](const std::vector<Handle<Object>>& from) {
    std::vector<CatSpot> out;
    for (auto& o : from) out.push_back({o, {}});
    return out;
  };
  // The spot lists must be filled before InitCats, which places and schedules cats on them. They
  // must not be resized afterwards: pending nap callbacks keep pointers to their elements.
  indoorCatSpots = spots(indoorSpots);
  foutainCatSpots = spots(fountainSpots);
  backyardCatSpots = spots(backyardSpots);
  cats.clear();
  InitCats();
  CatsManagerInstance = this;
}

void CatsManager::onDestroy() {
  // A newer manager may have taken the static pointer already, and it must keep it.
  if (CatsManagerInstance == this) CatsManagerInstance = nullptr;
}

std::string CatsManager::CountText() const {
  const int total = static_cast<int>(DataManager::Require().GetAllCats().size());
  // Caps the owned count at the number of table rows: a count of 12 with 10 rows reads "10/10".
  const int owned = std::min(BeanManager::Require().GetCatNum(), total);
  return std::to_string(owned) + "/" + std::to_string(total);
}

void CatsManager::refreshCount() {
  if (Text* t = catNumText.get()) t->setText(CountText());
}

void CatsManager::InitCats() {
  refreshCount();
  BeanManager& bean = BeanManager::Require();
  for (const Cats& row : DataManager::Require().GetAllCats()) {
    if (!bean.GetCatsIsHave(row.ID)) continue;
    // Lets InitCats run again without doubling a cat already on the floor. Handles of destroyed
    // cats do not count as present.
    bool present = std::any_of(cats.begin(), cats.end(), [&](const Handle<Cat>& c) { return c && c->Level == row.ID; });
    if (present) continue;
    ReScheduleCat(CreateCat(row.ID));
  }
}

void CatsManager::UpdateCats(int id) {
  refreshCount();
  ReScheduleCat(CreateCat(id));
}

Cat& CatsManager::CreateCat(int id) {
  Object& o = world().system<Layouts>().instantiate(catTemplate, &object());
  auto* cat = o.get<Cat>();
  if (!cat) {
    // The new object is removed before throwing, so a bad template leaves no stray object on the
    // floor.
    o.destroy();
    throw NotFoundError("the cat template " + catTemplate + " has no Cat");
  }
  if (!indoorCatSpots.empty()) {
    auto& rng = world().system<GameServices>().random;
    auto& spot = indoorCatSpots[static_cast<size_t>(rng.range(0, static_cast<int64_t>(indoorCatSpots.size())))];
    if (Object* at = spot.transform.get()) o.setPosition(at->position());
  }
  cat->Init(id);
  cats.emplace_back(cat);
  return *cat;
}

float CatsManager::rest() {
  auto& rng = world().system<GameServices>().random;
  // A draw of 0.5 gives 5 + 0.5 * 15 = 12.5 seconds.
  return kRestMin + rng.unit() * (kRestMax - kRestMin);
}

Vec2 CatsManager::wanderPoint() {
  auto& rng = world().system<GameServices>().random;
  if (wanderAreas.empty()) throw NotFoundError(object().path() + " has no wander areas for the cats");
  WatchArea* area = wanderAreas[static_cast<size_t>(rng.range(0, static_cast<int64_t>(wanderAreas.size())))].get();
  // A list with no areas throws, but an area destroyed since loading yields the world origin.
  return area ? area->RandomPos(rng) : Vec2{};
}

void CatsManager::ReScheduleCat(Cat& cat) {
  cat.EndSleep();
  auto& rng = world().system<GameServices>().random;
  // Half the decisions are strolls. The other half look for a spot, and when none is free the cat
  // waits for a rest period and decides again.
  if (rng.unit() < 0.5f) {
    wander(cat);
    return;
  }
  if (CatSpot* spot = GetFreeSpot()) {
    sleepAt(cat, *spot);
    return;
  }
  Handle<Cat> self(&cat);
  // The cat's address in the name tells its timer apart from those of the other cats.
  invoke("rest " + std::to_string(reinterpret_cast<uintptr_t>(&cat)), rest(), [this, self] {
    if (Cat* c = self.get()) ReScheduleCat(*c);
  });
}

void CatsManager::wander(Cat& cat) {
  Handle<Cat> self(&cat);
  cat.SetDestination(wanderPoint(), [this, self] {
    Cat* c = self.get();
    if (!c) return;
    // The second leg draws its point on arrival at the first; a new decision follows when that leg
    // is done.
    c->SetDestination(wanderPoint(), [this, self] {
      if (Cat* again = self.get()) ReScheduleCat(*again);
    });
  });
}

void CatsManager::sleepAt(Cat& cat, CatSpot& spot) {
  // Claimed before the walk begins, so another cat cannot choose the same spot while this one is
  // on its way.
  spot.cat = &cat;
  Object* at = spot.transform.get();
  Vec3 p = at ? at->position() : cat.object().position();
  Handle<Cat> self(&cat);
  CatSpot* s = &spot;
  cat.SetDestination({p.x, p.y}, [this, self, s, p] {
    Cat* c = self.get();
    if (!c) return;
    c->Sleep(p);
    invoke("nap " + std::to_string(reinterpret_cast<uintptr_t>(c)), rest(), [this, self, s] {
      if (s->cat.get() != self.get()) return;  // recalled meanwhile: the spot is someone else's or empty
      s->cat = {};
      if (Cat* woken = self.get()) ReScheduleCat(*woken);
    });
  });
}

CatSpot* CatsManager::GetFreeSpot() {
  auto& rng = world().system<GameServices>().random;
  auto pick = [&](std::vector<CatSpot>& spots) -> CatSpot* {
    std::vector<CatSpot*> free;
    for (auto& s : spots)
      if (!s.IsUsed()) free.push_back(&s);
    if (free.empty()) return nullptr;
    return free[static_cast<size_t>(rng.range(0, static_cast<int64_t>(free.size())))];
  };
  // While the yard is closed only an indoor spot is returned. Once it is open a coin toss picks
  // which list is preferred, and the other serves when that one is full.
  CatSpot* a = pick(indoorCatSpots);
  CatSpot* b = pick(foutainCatSpots);
  if (!BeanManager::Require().GetUnlockTherapeuticCentre()) return a;
  if (rng.unit() < 0.5f) return a ? a : b;
  return b ? b : a;
}

void CatsManager::RecallCats() {
  // Emptying the spots also disarms pending naps: their timers find the spot no longer holds their
  // cat and return without scheduling it.
  for (auto* spots : {&indoorCatSpots, &foutainCatSpots})
    for (auto& s : *spots) s.cat = {};
  if (wanderAreas.empty() || !wanderAreas[0]) return;
  Vec2 centre = wanderAreas[0]->CenterPos();
  for (auto& c : cats) {
    if (!c) continue;
    Handle<Cat> self = c;
    c->EndSleep();
    // Cats are hidden on arrival, not destroyed, so ReleaseCats can bring the same figures back.
    c->SetDestination(centre, [self] {
      if (Cat* cat = self.get()) cat->object().setActive(false);
    });
  }
}

void CatsManager::ReleaseCats() {
  for (auto* spots : {&indoorCatSpots, &foutainCatSpots})
    for (auto& s : *spots) s.cat = {};
  for (auto& c : cats) {
    if (!c) continue;
    // Shown before scheduling, because the new decision may start a walk straight away.
    c->object().setActive(true);
    ReScheduleCat(*c);
  }
}

void CatsManager::onTapped() {
  GuideManager* guide = GuideManager::Instance;
  if (guide && (guide->RunGuide || guide->RunWeakGuide)) return;
  if (Tools::IsPointerOverUI(world())) return;
  if (GameContext::ctx && GameContext::ctx->barberRush.BarBerBeginB) return;
  OpenYardWindow("AwheelPanel", this);
}

}  // namespace Lumen
