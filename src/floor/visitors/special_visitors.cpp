/*
 * Decides when each visitor kind comes, builds it at the entrance and walks it out again. A check
 * every kCheckPeriod seconds starts each kind's chain once; from then on ScheduleVisit sets a
 * timer, the timer calls Create, and the departure calls ScheduleNext. The thief and the gangster
 * share one chain, which chooses between them anew for each visit. One handle per kind records who
 * is on the floor: spawn fills it and CharacterLeave empties it. The guard reaches the bad guys
 * through guardView_, which awake publishes in BadGuys::Instance.
 */
#include "floor/visitors/special_visitors.hpp"

#include <fmt/format.h>

#include <stdexcept>

#include "core/tables/data_manager.hpp"
#include "core/utils/game_services.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "floor/game_context.hpp"
#include "floor/visitors/character_gangster.hpp"
#include "floor/visitors/character_thief.hpp"
#include "floor/visitors/hp_bar.hpp"
#include "floor/visitors/special_visitor.hpp"
#include "floor/walking/abstract_character.hpp"
#include "floor/watch_area.hpp"
#include "floor/whole_number.hpp"
#include "state/bean_manager.hpp"

namespace Lumen {

using namespace Engine;

SpecialVisitors* SpecialVisitors::Instance = nullptr;

namespace {

DataManager& tables() {
  if (!DataManager::Instance) throw NullReferenceError("the visitors' schedule needs the tables, and none are loaded");
  return *DataManager::Instance;
}

BeanManager& store() {
  if (!BeanManager::Instance)
    throw NullReferenceError("the visitors' schedule needs the player state, and none is loaded");
  return *BeanManager::Instance;
}

int64_t prestige() { return store().GetPlayerPrestige(); }
int threshold(int kind) { return tables().GetSpecialUnlockPrestige(kind); }

}  // namespace

void SpecialVisitors::load(const Properties& p) {
  p.reference("spawnArea", [this](Object& o) { spawnArea = &o.require<WatchArea>(); });
  p.reference("sceneUI", [this](Object& o) { sceneUI = &o; });
  hpBarPrefab = p.text("hpBarPrefab", hpBarPrefab);
  p.references("billionaireWayPoints", [this](Object& o) { billionaireWayPoints.emplace_back(&o); });
  p.references("gangsterWayPoints", [this](Object& o) { gangsterWayPoints.emplace_back(&o); });
  p.reference("borrinPositionTran", [this](Object& o) { borrinPositionTran = &o; });
  p.reference("hairMasterPositionTran", [this](Object& o) { hairMasterPositionTran = &o; });
  p.reference("quintorPositionTran", [this](Object& o) { quintorPositionTran = &o; });
  p.reference("miniGameGirlPositiontran", [this](Object& o) { miniGameGirlPositiontran = &o; });
  // The current value is passed as the default, so a layout that leaves the attribute out keeps
  // what the field held.
  for (int kind : kKinds) {
    std::string& t = prefabOf(kind);
    t = p.text(kPrefabAttribute(kind), t);
  }
}

void SpecialVisitors::awake() {
  Instance = this;
  BadGuys::Instance = &guardView_;
}

void SpecialVisitors::onDestroy() {
  // Only the holder clears the pointer: if another schedule has taken over in its awake, this
  // one's end must not unset it.
  if (Instance == this) Instance = nullptr;
  // guardView_ is a member and dies with this component, so a pointer left in BadGuys would
  // dangle.
  if (BadGuys::Instance == &guardView_) BadGuys::Instance = nullptr;
}

void SpecialVisitors::start() { startRoutine(scheduleSpecialGuestRoutine()); }

Routine SpecialVisitors::scheduleSpecialGuestRoutine() {
  co_await Seconds{kCheckPeriod};
  for (;;) {
    bool more = true;
    try {
      more = CheckSchedules();
    } catch (const std::exception& e) {
      // A missing customer row ends the checks, as a broken table cannot mend itself during the scene.
      Log::error("the special visitors' schedule stops: {}", e.what());
      co_return;
    }
    if (!more) co_return;
    co_await Seconds{kCheckPeriod};
  }
}

// Each flag is tested first and stays set, so a chain starts once even if prestige falls and rises
// again. For example, with prestige 120, a thief threshold of 100 and an investor threshold of
// 150, this pass starts the bad guys but not the investor, and returns true so that the checks go
// on.
bool SpecialVisitors::CheckSchedules() {
  if (!isBorrinScheduled && prestige() >= threshold(Investor)) {
    isBorrinScheduled = true;
    Schedule_Borrin(true);
  }
  // The thief's threshold opens the chain for both bad guys; the gangster's own is looked at in
  // Schedule_BadGuy for each visit.
  if (!isBadGuyScheduled && prestige() >= threshold(Thief)) {
    isBadGuyScheduled = true;
    Schedule_BadGuy();
  }
  if (!isVantrelScheduled && prestige() >= threshold(HairMaster)) {
    isVantrelScheduled = true;
    Schedule_Vantrel();
  }
  if (!isDorvikScheduled && prestige() >= threshold(Billionaire)) {
    isDorvikScheduled = true;
    Schedule_Dorvik();
  }
  if (!isQuintorScheduled && prestige() >= threshold(FilmCharacter)) {
    isQuintorScheduled = true;
    Schedule_Quintor();
  }
  if (!isSerelleScheduled && store().GetUnlockTherapeuticCentre()) {
    isSerelleScheduled = true;
    Schedule_Serelle();
  }
  // The film character counts too: a threshold reached late must still start its visits.
  return !(isBorrinScheduled && isDorvikScheduled && isVantrelScheduled && isBadGuyScheduled && isSerelleScheduled &&
           isQuintorScheduled);
}

void SpecialVisitors::Schedule_Borrin(bool isFirstShow) {
  if (isFirstShow)
    ScheduleVisit(Investor, 0);
  else
    ScheduleVisit(Investor);
}

void SpecialVisitors::Schedule_BadGuy() {
  if (prestige() < threshold(Gangster)) {
    ScheduleVisit(Thief);
    return;
  }
  // The draw is cut to a whole number before the test: 7 leaves a remainder of 1 and brings the
  // gangster, 4 leaves 0 and brings the thief.
  int draw = static_cast<int>(world().system<GameServices>().random.range(0, 10));
  ScheduleVisit(draw % 2 == 1 ? Gangster : Thief);
}

void SpecialVisitors::ScheduleNext(int kind) {
  switch (kind) {
    case Billionaire:
      Schedule_Dorvik();
      break;
    // Either departure goes through the shared choice, so a thief may be followed by a gangster.
    case Gangster:
    case Thief:
      Schedule_BadGuy();
      break;
    case HairMaster:
      Schedule_Vantrel();
      break;
    case Investor:
      Schedule_Borrin(false);
      break;
    case FilmCharacter:
      Schedule_Quintor();
      break;
    case Celebrity:
      Schedule_Serelle();
      break;
    default:
      Log::warning("no schedule for visitor kind {}", kind);
  }
}

void SpecialVisitors::ScheduleVisit(int kind) {
  // The table's time is in minutes and the timer's in seconds: 3 becomes 180.
  ScheduleVisit(kind, static_cast<float>(tables().SpecialCustomerShowTime(kind)) * 60.f);
}

void SpecialVisitors::ScheduleVisit(int kind, float seconds) {
  ++pending_[kind];
  // One timer per pending call, so two pending creations of a kind both fire.
  invoke(fmt::format("Create{}", kind), seconds, [this, kind] {
    // Counted down before Create, because Create may schedule the kind again and a throw in it
    // must not leave the count too high.
    --pending_[kind];
    Create(kind);
  });
}

bool SpecialVisitors::IsScheduled(int kind) const {
  auto it = pending_.find(kind);
  // The entry stays in the map at 0 after its timers have fired, so finding it is not enough.
  return it != pending_.end() && it->second > 0;
}

SpecialVisitor* SpecialVisitors::Current(int kind) const {
  // The cast only lets this const method use currentOf's switch; the handle is read, not changed.
  // An unknown kind makes currentOf throw.
  SpecialVisitor* v = const_cast<SpecialVisitors*>(this)->currentOf(kind).get();
  return v && !v->object().destroyed() ? v : nullptr;
}

// Returns a reference because load writes the template name through it. A new kind needs a case
// here, in currentOf and in ScheduleNext, and a place in kKinds.
std::string& SpecialVisitors::prefabOf(int kind) {
  switch (kind) {
    case Billionaire:
      return billionairePrefab;
    case Gangster:
      return gangsterPrefab;
    case Thief:
      return thiefPrefab;
    case HairMaster:
      return hairMasterPrefab;
    case Investor:
      return entrepreneurPrefab;
    case FilmCharacter:
      return QuintorPrefab;
    case Celebrity:
      return serellePrefab;
  }
  throw std::invalid_argument(fmt::format("no visitor kind {}", kind));
}

Handle<SpecialVisitor>& SpecialVisitors::currentOf(int kind) {
  switch (kind) {
    case Billionaire:
      return dorvik;
    case Gangster:
      return gangster;
    case Thief:
      return thief;
    case HairMaster:
      return vantrel;
    case Investor:
      return borrin;
    case FilmCharacter:
      return Quintor;
    case Celebrity:
      return serelle;
  }
  throw std::invalid_argument(fmt::format("no visitor kind {}", kind));
}

// The template name and the area are tested before anything is made, so a failure there leaves no
// copy behind.
SpecialVisitor& SpecialVisitors::spawn(int kind) {
  const std::string& prefab = prefabOf(kind);
  if (prefab.empty())
    throw NotFoundError(fmt::format("{} names no template for visitor kind {}", object().path(), kind));
  WatchArea* area = spawnArea.get();
  if (!area) throw NullReferenceError(object().path() + " has no area for visitors to come in by");
  Object& o = world().system<Layouts>().instantiate(prefab, &object());
  SpecialVisitor* v = o.get<SpecialVisitor>();
  if (!v) {
    o.destroy();
    throw NotFoundError(fmt::format("the template {} of visitor kind {} has no visitor on it", prefab, kind));
  }
  Vec2 at = area->RandomPos();
  o.setPosition({at.x, at.y, kSpawnZ});
  // This replaces whoever held the place: an older visitor still on the floor is no longer found
  // through Current.
  currentOf(kind) = v;
  return *v;
}

SpecialVisitor* SpecialVisitors::Create(int kind) {
  // A kind whose figure this scene does not carry yet stays away; its schedule is not lost by that.
  if (prefabOf(kind).empty()) {
    Log::warning("{}: no template for visitor kind {}, none comes", object().path(), kind);
    return nullptr;
  }
  if (kind == Thief) return CreatThief();
  if (kind == Gangster) return CreateGangster();
  // A visitor marked leaving does not block a new one. Leave() sets that mark 1 s before
  // CharacterLeave frees the place, so the handle can still hold him here.
  if (SpecialVisitor* here = Current(kind); here && !here->IsLeaving()) {
    ScheduleNext(kind);
    return nullptr;
  }
  SpecialVisitor& v = spawn(kind);
  v.Init(*this);
  return &v;
}

HpBar& SpecialVisitors::CreateHpBar(SpecialVisitor& follow) {
  Object* parent = sceneUI.get();
  if (!parent)
    if (GameContext* ctx = GameContext::ctx) parent = ctx->sceneUIPanel.get();
  Object& o = world().system<Layouts>().instantiate(hpBarPrefab, parent);
  HpBar& bar = o.require<HpBar>();
  bar.InitHpBar(follow.object());
  return bar;
}

CharacterThief* SpecialVisitors::CreatThief() {
  SpecialVisitor& v = spawn(Thief);
  auto* thief = dynamic_cast<CharacterThief*>(&v);
  if (!thief) throw NotFoundError("the thief's template holds another visitor");
  thief->Init(CharacterThief::kDuration, &CreateHpBar(v), borrinPositionTran.get());
  return thief;
}

CharacterGangster* SpecialVisitors::CreateGangster() {
  SpecialVisitor& v = spawn(Gangster);
  auto* gangster = dynamic_cast<CharacterGangster*>(&v);
  if (!gangster) throw NotFoundError("the gangster's template holds another visitor");
  HpBar& bar = CreateHpBar(v);
  // CreateHpBar has already tied the bar to the visitor, so the changed offset is followed by
  // Place().
  bar.offset = {0, 1.6f};
  bar.Place();
  gangster->Init(gangsterWayPoints, &bar, CharacterGangster::kDuration);
  return gangster;
}

void SpecialVisitors::CharacterLeave(SpecialVisitor& visitor) {
  AbstractCharacter& walker = visitor.walker();
  walker.IsLeaving = true;
  // The visitor itself is compared, not its kind, so a successor that already took the place keeps
  // it.
  for (int kind : kKinds)
    if (Handle<SpecialVisitor>& h = currentOf(kind); h.get() == &visitor) h.reset();
  WatchArea* area = spawnArea.get();
  // The arrival callback holds a handle instead of a pointer, since the visitor may be destroyed
  // before the walk ends.
  Handle<SpecialVisitor> v(&visitor);
  if (!area) {
    visitor.object().destroy();
    return;
  }
  walker.SetDestination(area->RandomPos(), [v] {
    if (SpecialVisitor* s = v.get()) s->object().destroy();
  });
}

void SpecialVisitors::BorrinReward() {
  if (borrinReward)
    borrinReward();
  else
    Log::warning("the investor's payout is not there yet");
}

void SpecialVisitors::QuintorReward(int gold) {
  if (quintorReward)
    quintorReward(gold);
  else
    Log::warning("the film character's payout of {} gold is not there yet", gold);
}

// An empty place gives nullptr, which dynamic_cast passes on, so the one null test covers both no
// visitor and one of another type.
CharacterThief* SpecialVisitors::FindThief() const {
  auto* t = dynamic_cast<CharacterThief*>(Current(Thief));
  return t && !t->IsLeaving() && t->IsExposed() ? t : nullptr;
}

CharacterGangster* SpecialVisitors::FindGangster() const {
  auto* g = dynamic_cast<CharacterGangster*>(Current(Gangster));
  return g && !g->IsLeaving() && g->IsExposed() ? g : nullptr;
}

AbstractCharacter* SpecialVisitors::GuardView::FindThief() {
  CharacterThief* t = schedule_.FindThief();
  return t ? t->character.get() : nullptr;
}

AbstractCharacter* SpecialVisitors::GuardView::FindGangster() {
  CharacterGangster* g = schedule_.FindGangster();
  return g ? g->character.get() : nullptr;
}

// Looks for the bad guy on the walker's own object; a target that is neither kind is left alone.
// CurrentHp both reads and sets: at 30 health, a damage of 10 calls it with 20. No lower limit is
// applied here.
void SpecialVisitors::GuardView::Hurt(AbstractCharacter& target, float damage) {
  Object& body = target.object();
  if (auto* t = body.get<CharacterThief>())
    t->CurrentHp(t->CurrentHp() - damage);
  else if (auto* g = body.get<CharacterGangster>())
    g->CurrentHp(g->CurrentHp() - damage);
}

}  // namespace Lumen
