/*
 * Brings customers in, keeps the list of those on the floor and sees them out again. The spawning
 * routines lead to arrive(), which picks an unlocked kind, takes a figure from the pool and sends
 * it to the barber's line or on a walk round. Leaving goes through GuestLeave or GuestLeaveBy,
 * whose arrival callbacks return the figure to the pool. Those callbacks hold handles, since the
 * customer or the manager may be gone before the walk ends. A periodic check unlocks further
 * kinds.
 */
#include "floor/guests/tourists_manager.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <glm/geometric.hpp>
#include <sstream>
#include <stdexcept>

#include "core/tables/data_manager.hpp"
#include "core/tables/rows.hpp"
#include "core/utils/game_services.hpp"
#include "core/windows/ui_managers.hpp"
#include "core/windows/windows.hpp"
#include "engine/anim/skeletons.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/pool/object_pool.hpp"
#include "floor/game_context.hpp"
#include "floor/guests/guest_queue.hpp"
#include "floor/guests/tourist.hpp"
#include "floor/stations/server.hpp"
#include "floor/walking/abstract_character.hpp"
#include "floor/walking/path_agent.hpp"
#include "floor/walking/spine_character.hpp"
#include "floor/watch_area.hpp"
#include "floor/whole_number.hpp"
#include "state/bean_manager.hpp"
#include "tutorial/guide_manager.hpp"

namespace Lumen {

using namespace Engine;

TouristsManager* TouristsManager::Instance = nullptr;

namespace {

BeanManager& store() {
  if (!BeanManager::Instance)
    throw NullReferenceError("the customer manager needs the player state, and none is loaded");
  return *BeanManager::Instance;
}

bool guideRuns() {
  const GuideManager* g = GuideManager::Instance;
  return g && g->RunGuide;
}

bool anyGuideRuns() {
  const GuideManager* g = GuideManager::Instance;
  return g && (g->RunGuide || g->RunWeakGuide);
}
}  // namespace

void TouristsManager::load(const Properties& p) {
  p.reference("spawnArea", [this](Object& o) { spawnArea = &o.require<WatchArea>(); });
  p.reference("backyardExitArea", [this](Object& o) { backyardExitArea = &o.require<WatchArea>(); });
  p.reference("tutorialSpawnArea", [this](Object& o) { tutorialSpawnArea = &o.require<WatchArea>(); });
  p.references("wanderAreas", [this](Object& o) { wanderAreas.emplace_back(&o.require<WatchArea>()); });
  guestPrefab = p.text("guestPrefab", guestPrefab);
  fingerprefab = p.text("fingerprefab", fingerprefab);
  defaultSpawnGuestInterval = p.number("defaultSpawnGuestInterval", defaultSpawnGuestInterval);
  bonusSpwanGuestInterval = p.number("bonusSpwanGuestInterval", bonusSpwanGuestInterval);
  // Words are split at spaces: "100=guests/a 200" gives kind 100 its own layout and kind 200 an
  // empty one, which awake() fills with guestPrefab.
  if (p.has("guestPrefabs")) {
    guestPrefabs.clear();
    std::istringstream in(p.text("guestPrefabs"));
    for (std::string word; in >> word;) {
      size_t eq = word.find('=');
      try {
        GuestPrefab g{WholeNumber(std::string_view(word).substr(0, eq)),
                      eq == std::string::npos ? "" : word.substr(eq + 1)};
        guestPrefabs.push_back(g);
      } catch (const std::invalid_argument& e) {
        p.fail(std::string("guestPrefabs: ") + e.what());
      }
    }
  }
}

// The looks have to be read before start() lets the first customer in, as each one is dressed from
// them. Without the rig system the table stays empty and the plain looks serve.
void TouristsManager::awake() {
  Instance = this;
  if (auto* rigs = world().findSystem<Skeletons>()) looks = CustomerLooks(rigs->directory());
  for (GuestPrefab& g : guestPrefabs)
    if (g.layout.empty()) g.layout = guestPrefab;
}

void TouristsManager::onDestroy() {
  // A newer manager may already have taken Instance, and its pointer must survive the end of this
  // one.
  if (Instance == this) Instance = nullptr;
}

void TouristsManager::start() {
  startRoutine(defaultSpawnGuestRoutine());
  startRoutine(bonusSpawnGuestRoutine());
  for (int buff : kAdvertBuffs) startRoutine(buffCreateGuest(buff));
  startRoutine(walkBoostRoutine());
  invokeRepeating("CheckTouristUnlockCondition", kFirstUnlockCheck, kUnlockCheckPeriod,
                  [this] { CheckTouristUnlockCondition(); });
  // The special visitors' schedule starts here once they come to the floor.
}

// A missing station or queue counts as not full, so arrivals go on and arrive() logs what is
// missing.
bool TouristsManager::barberQueueFull() const {
  GameContext* ctx = GameContext::ctx;
  Server* barber = ctx ? ctx->barberServer.get() : nullptr;
  GuestQueue* q = barber ? barber->queue.get() : nullptr;
  return q && q->IsQueueFull();
}

Routine TouristsManager::defaultSpawnGuestRoutine() {
  for (;;) {
    // While blocked it looks again every frame, so a customer comes as soon as the line has room
    // instead of a whole interval later.
    if (guideRuns() || barberQueueFull()) {
      co_await NextFrame{};
      continue;
    }
    CreateGuest();
    co_await Seconds{defaultSpawnGuestInterval};
  }
}

Routine TouristsManager::bonusSpawnGuestRoutine() {
  for (;;) {
    // The count is lowered before the arrival, so one that fails is not tried again. A running
    // guide does not stop these, unlike the regular arrivals.
    if (bonusGuestAmount != 0 && !barberQueueFull()) {
      bonusGuestAmount -= 1;
      CreateGuest();
      co_await Seconds{bonusSpwanGuestInterval};
    } else {
      co_await NextFrame{};
    }
  }
}

Routine TouristsManager::buffCreateGuest(int buffId) {
  for (;;) {
    // Stays below 0 when the table read fails; the routine then ends after one log line. The level
    // is read each round, so a raised one counts from the next wait.
    float wait = -1;
    try {
      wait =
          static_cast<float>(DataManager::Require().GetAdvertising(buffId, store().GetAdvertisingLV(buffId)).AddTime);
    } catch (const std::exception& e) {
      Log::error("advert buff {} brings no customers: {}", buffId, e.what());
    }
    if (wait < 0) co_return;
    // A buff of no wait would add a customer every frame.
    co_await Seconds{std::max(wait, 1.f)};
    // Asked after the wait: a buff that ran out meanwhile brings nobody, and the routine goes on
    // waiting for its return.
    if (store().GetAdvertisingShow(buffId)) bonusGuestAmount += 1;
  }
}

Routine TouristsManager::walkBoostRoutine() {
  for (;;) {
    BeanManager* bean = BeanManager::Instance;
    bool runs = false;
    try {
      runs = bean && bean->GetAdvertisingShow(kWalkBoostBuff);
    } catch (const std::exception& e) {
      Log::warning("the walking boost cannot run: {}", e.what());
      co_return;
    }
    const float boost = runs ? kWalkBoost : 1;
    // The customers are told just when the factor changes; those who come later get walkBoost_ in
    // CreateGuest.
    if (boost != walkBoost_) {
      walkBoost_ = boost;
      for (Tourist* t : Tourists()) t->SetWalkBoost(boost);
    }
    co_await NextFrame{};
  }
}

void TouristsManager::CreateGuest() { arrive(spawnArea.get()); }
void TouristsManager::CreateGuest(WatchArea& customSpawnArea) { arrive(&customSpawnArea); }
void TouristsManager::TutorialCreateGuest() { arrive(tutorialSpawnArea.get()); }

const TouristsManager::GuestPrefab& TouristsManager::prefabOf(int groupId) const {
  for (const GuestPrefab& g : guestPrefabs)
    if (g.groupId == groupId) return g;
  throw NotFoundError(fmt::format("{} has no template for customer kind {}", object().path(), groupId));
}

void TouristsManager::arrive(WatchArea* area) {
  try {
    BeanManager& player = store();
    std::vector<int> unlocked = player.GetUnlockedCustomers();
    // With nothing unlocked the kind is 0; if no template has that number, prefabOf throws and the
    // catch below logs it, before any figure is spawned.
    int kind = unlocked.empty() ? 0 : world().system<GameServices>().random.pick(unlocked);
    const GuestPrefab& prefab = prefabOf(kind);
    if (!area) throw NullReferenceError(object().path() + " has no area to bring customers in at");
    Tourist& t = CreateGuest(prefab, area->RandomPos());
    GameContext& ctx = GameContext::Require();
    GuestQueue* entry = ctx.barberServer ? ctx.barberServer->queue.get() : nullptr;
    if (!entry) throw NullReferenceError("the barber station has no queue for new customers");
    // The regular arrivals wait while the line is full; the passengers of a train come all the same, and those who
    // find the line full look around and go, rather than queue ever further off the floor.
    if (area != spawnArea.get() && area != tutorialSpawnArea.get() && entry->IsQueueFull())
      GuestWanderThenLeave(t);
    else
      ctx.SendGustToQueue(*entry, t);
    // The flag is set first, so a kind is announced on its first visit alone. While a guide runs
    // the kind is marked all the same, and this code does not announce it later.
    if (!player.GetCustomerAttended(kind)) {
      player.SetCustomerBeanProp(kind, [](CustomerBean& c) { c.attended = true; });
      // The scene's first guest can come before the UI root has registered the windows; the announcement then
      // waits for the end of this frame's start-up instead of being lost with the flag already set.
      if (!anyGuideRuns()) invoke("AnnounceCustomer", 0.f, [this, kind] { AnnounceCustomer(kind); });
    }
  } catch (const std::exception& e) {
    Log::error("spawn guest failed， no unlocked guest:{}", e.what());
  }
}

void TouristsManager::AnnounceCustomer(int kind) {
  const Customer& row = DataManager::Require().GetCustomer(kind);
  UIManagers* ui = UIManagers::Instance;
  if (!ui || !ui->GetWindow("CustomShowPanel")) {
    Log::warning("no window \"CustomShowPanel\" to show customer kind {}", kind);
    return;
  }
  // A run of a mini game is not broken by the announcement: it comes when the game has closed.
  ui->ShowUnasked([&row] {
    // This may run later, when the window manager has changed or gone, so it is looked up again.
    // `row` is held by reference and relies on the tables staying loaded.
    UIManagers* now = UIManagers::Instance;
    if (!now) return;
    Windows* shown = now->GetShowedWindow();
    now->ShowWindow(shown ? shown->object().name() : "", "CustomShowPanel", &row);
  });
}

Tourist& TouristsManager::CreateGuest(const GuestPrefab& prefab, Vec2 spawnPosition) {
  Object& o = world().system<ObjectPool>().spawn(prefab.layout, &object());
  o.setPosition({spawnPosition.x, spawnPosition.y, 0});
  Tourist& t = o.require<Tourist>();
  // The kind goes in before Init, which dresses him by it, and the boost after Init, which learns
  // the speed the boost multiplies.
  t.groupId = prefab.groupId;
  t.Init();
  t.SetWalkBoost(walkBoost_);
  tourists.emplace_back(&t);
  return t;
}

Tourist& TouristsManager::CreateAutionGuest(WatchArea& from, WatchArea& destArea) {
  std::vector<int> unlocked = store().GetUnlockedCustomers();
  int kind = unlocked.empty() ? 0 : world().system<GameServices>().random.pick(unlocked);
  Tourist& t = CreateGuest(prefabOf(kind), from.RandomPos());
  Handle<Tourist> h(&t);
  t.walker().SetDestination(destArea.RandomPos(), [h] {
    if (Tourist* g = h.get())
      if (SpineCharacter* a = g->avatar()) a->ForceFlipX(-1);
  });
  return t;
}

void TouristsManager::GuestLeave(Tourist& tourist) {
  AbstractCharacter& walker = tourist.walker();
  // Whatever he was walking to do must not happen once he turns for the exit.
  walker.CancelDestinationCallback();
  WatchArea* exit = spawnArea.get();
  // With the centre unlocked and a backyard exit set, about half the customers leave that way: a
  // roll of 0.3 takes the backyard, 0.5 keeps the spawn area.
  if (store().GetUnlockTherapeuticCentre() && backyardExitArea && world().system<GameServices>().random.unit() < 0.5f)
    exit = backyardExitArea.get();
  if (!exit) throw NullReferenceError(object().path() + " has no area for customers to leave by");
  walker.IsLeaving = true;
  Handle<Tourist> h(&tourist);
  Handle<TouristsManager> self(this);
  walker.SetDestination(exit->RandomPos(), [h, self] {
    if (h && self) self->despawn(*h);
  });
}

void TouristsManager::GuestWanderThenLeave(Tourist& tourist) {
  tourist.walker().CancelDestinationCallback();
  // He counts as leaving from the start of the walk round, and GuestLeave follows on arrival; with
  // no area set he leaves at once.
  tourist.walker().IsLeaving = true;
  std::vector<WatchArea*> areas;
  for (auto& a : wanderAreas)
    if (a) areas.push_back(a.get());
  if (areas.empty()) {
    GuestLeave(tourist);
    return;
  }
  WatchArea* area = world().system<GameServices>().random.pick(areas);
  Handle<Tourist> h(&tourist);
  Handle<TouristsManager> self(this);
  tourist.walker().SetDestination(area->RandomPos(), [h, self] {
    if (h && self) self->GuestLeave(*h);
  });
}

void TouristsManager::GuestAccelerateLeave(Tourist& tourist) {
  // Twice his pace; the walk clip hurries along.
  tourist.Hurry();
  GuestLeave(tourist);
}

void TouristsManager::GuestLeaveBy(Tourist& tourist, WatchArea& area, std::function<void()> gone) {
  AbstractCharacter& walker = tourist.walker();
  walker.CancelDestinationCallback();
  walker.IsLeaving = true;
  Handle<Tourist> h(&tourist);
  Handle<TouristsManager> self(this);
  walker.SetDestination(area.RandomPos(), [h, self, gone = std::move(gone)] {
    if (h && self) self->despawn(*h);
    // `gone` is called on arrival even if the customer or the manager no longer exists, so it must
    // not count on either.
    if (gone) gone();
  });
}

void TouristsManager::despawn(Tourist& tourist) {
  // The entry goes before the figure does: a pooled figure can come back as the same object, and a
  // leftover entry would then list him twice. Dead handles are swept out as well.
  std::erase_if(tourists, [&](const Handle<Tourist>& t) { return !t || t.get() == &tourist; });
  world().system<ObjectPool>().despawn(tourist.object());
}

std::vector<Tourist*> TouristsManager::Tourists() const {
  std::vector<Tourist*> out;
  for (auto& t : tourists)
    if (Tourist* g = t.get(); g && !g->object().destroyed() && g->object().activeInHierarchy()) out.push_back(g);
  return out;
}

std::vector<Tourist*> TouristsManager::FindVicinalTourist(const Object* center, float r, int amount) const {
  if (!center) return {};
  return nearby(center->position(), r, amount);
}

std::vector<Tourist*> TouristsManager::FindVicinalTourist(Vec3 center, float r, int amount) {
  return nearby(center, r, amount);
}

// Takes the first ones in list order, not the nearest: with r 3, amount 2 and distances 3, 1 and
// 2, it returns those at 3 and 1. Height is ignored and the rim counts as inside.
std::vector<Tourist*> TouristsManager::nearby(Vec3 c, float r, int amount) const {
  std::vector<Tourist*> out;
  for (Tourist* t : Tourists()) {
    if (static_cast<int>(out.size()) >= amount) break;
    Vec3 p = t->object().position();
    if (glm::length(Vec2{p.x - c.x, p.y - c.y}) <= r) out.push_back(t);
  }
  return out;
}

// A column of -1 means no condition of that sort; the conditions present must all hold. Prestige
// is checked only together with a hairstyle, so a row with UnlockHair -1 ignores UnlockPrestige.
bool TouristsManager::CanUnlock(int groupId) const {
  BeanManager& player = store();
  if (player.GetCustomerUnlock(groupId)) return false;
  const Customer& row = DataManager::Require().GetCustomer(groupId);
  if (row.UnlockHair != -1 &&
      !(player.GetPlayerPrestige() >= row.UnlockPrestige && player.GetHairLv(row.UnlockHair) > 0))
    return false;
  if (row.UnlockLetter != -1 && !player.GetHadLetter(row.UnlockLetter)) return false;
  if (row.UnlockAdorn != "-1") {
    size_t comma = row.UnlockAdorn.find(',');
    if (comma == std::string::npos)
      throw std::invalid_argument(
          fmt::format("customer {} UnlockAdorn \"{}\" is not a building and a level", groupId, row.UnlockAdorn));
    // "3,2" asks for building group 3 at level 2 or higher.
    int group = WholeNumber(std::string_view(row.UnlockAdorn).substr(0, comma));
    int level = WholeNumber(std::string_view(row.UnlockAdorn).substr(comma + 1));
    if (player.GetAdornLv(group) < level) return false;
  }
  return true;
}

void TouristsManager::CheckTouristUnlockCondition() {
  // Each kind is checked in a guarded call of its own, so a malformed row does not keep the kinds
  // after it from their turn.
  for (const GuestPrefab& g : guestPrefabs)
    world().guarded(&object(), "customer unlock", [&] {
      if (CanUnlock(g.groupId)) store().SetCustomerUnlock(g.groupId, true);
    });
}

}  // namespace Lumen
