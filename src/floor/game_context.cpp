/*
 * Gathers the floor's stations and shared parts and routes customers between them. load fills the
 * links from the layout, awake claims the static ctx, and start collects the services, so
 * GetService finds nothing before that. When a service ends, OnServiceCompleted records its kind,
 * asks FindNewServer for a candidate and rolls whether the customer takes it. Exits, Coins and the
 * effects are looked up on their linked objects at each call and throw when missing.
 */
#include "floor/game_context.hpp"

#include <charconv>

#include "core/utils/game_services.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "floor/guests/guest_queue.hpp"
#include "floor/guests/tourist.hpp"
#include "floor/stations/server.hpp"
#include "floor/stations/service.hpp"
#include "state/bean_manager.hpp"

namespace Lumen {

using namespace Engine;

GameContext* GameContext::ctx = nullptr;

GameContext& GameContext::Require() {
  if (!ctx) throw NullReferenceError("no GameContext: the salon floor is not running");
  return *ctx;
}

void GameContext::load(const Properties& p) {
  p.reference("sceneUIPanel", [this](Object& o) { sceneUIPanel = &o; });
  p.reference("unlockEffect", [this](Object& o) { unlockEffect = &o; });
  p.reference("upgradeEffect", [this](Object& o) { upgradeEffect = &o; });
  p.reference("barberServer", [this](Object& o) { barberServer = &o.require<Server>(); });
  p.reference("guestManager", [this](Object& o) { guestManger = &o; });
  p.reference("coinThrower", [this](Object& o) { coinThrower = &o; });
  p.references("allServers", [this](Object& o) { allServers.emplace_back(&o.require<Server>()); });
}

void GameContext::awake() {
  // The first coordinator keeps the place. A second one only logs, and its onDestroy leaves ctx
  // alone because ctx does not point to it.
  if (ctx && ctx != this) {
    Log::error("More than 1 GameContext exist!!");
    return;
  }
  ctx = this;
}

void GameContext::onDestroy() {
  // The static must never name a coordinator that is gone.
  if (ctx == this) ctx = nullptr;
}

void GameContext::start() {
  services.clear();
  std::vector<Service*> found;
  // Walks every root of the scene, so services outside this object's own tree are found too.
  for (Object* root : world().roots()) root->getAllInChildren(found);
  for (Service* s : found) services.emplace_back(s);
}

Service* GameContext::GetService(const std::string& groupId) const {
  for (auto& s : services)
    if (s && s->serviceId == groupId) return s.get();
  return nullptr;
}

Service* GameContext::GetLockedHaircutService() const {
  Server* barber = barberServer.get();
  BeanManager* store = BeanManager::Instance;
  if (!barber || !store) return nullptr;
  for (auto& s : barber->services) {
    if (!s) continue;
    const std::string& id = s->serviceId;
    int group = 0;
    // Parsing stops at the first character that is no digit: "2800x" gives 2800 with end before
    // the x, which the test below rejects.
    auto [end, ec] = std::from_chars(id.data(), id.data() + id.size(), group);
    // A group that is not a whole number ends the search with none.
    if (ec != std::errc() || end != id.data() + id.size() || id.empty()) return nullptr;
    if (store->GetAdornLv(group) == 0) return s.get();
  }
  return nullptr;
}

void GameContext::SendGustToQueue(GuestQueue& queue, Tourist& guest) { queue.Enqueue(guest); }

int GameContext::roll() const { return static_cast<int>(world().system<GameServices>().random.range(0, kRollSides)); }

Server* GameContext::FindNewServer(const Tourist& g) const {
  std::vector<Server*> open;
  for (auto& s : allServers)
    if (s && s->CanAcceptGuest() && !g.HasCompleted(s->serviceType)) open.push_back(s.get());
  if (open.empty()) return nullptr;
  // The upper bound is excluded: with 3 open stations the index is 0, 1 or 2, each station being
  // one entry in the draw.
  return open[static_cast<size_t>(world().system<GameServices>().random.range(0, static_cast<int64_t>(open.size())))];
}

// A roll of 0 to 4 out of 0 to 8 accepts, so a candidate is taken 5 times in 9. A customer done
// with nails who declines the spa has both kinds recorded, and the next pass looks for a third.
// The loop ends when he is queued, sent out, or no candidate is left.
void GameContext::OnServiceCompleted(ServiceType t, Tourist* g) {
  Handle<Tourist> guest(g);
  for (;;) {
    // Tested on each pass, before the guest is touched; a null guest ends here with a warning.
    if (!guest) {
      Log::warning("GameContext.OnServiceCompleted：tourist is null");
      return;
    }
    guest->completedServices.push_back(t);
    Server* s = FindNewServer(*guest);
    if (!s) break;
    int r = roll();
    // A station without a queue ends the search: the roll already made decides between leaving at
    // once and wandering first.
    if (!s->queue) {
      if (r < kAcceptBelow)
        Exits().GuestLeave(*guest);
      else
        Exits().GuestWanderThenLeave(*guest);
      return;
    }
    if (r < kAcceptBelow) {
      s->queue->Enqueue(*guest);
      return;
    }
    // Declined: the station's kind now counts as used.
    t = s->serviceType;
  }
  // No station is left, so a fresh roll decides how he goes.
  if (roll() < kAcceptBelow)
    Exits().GuestLeave(*guest);
  else
    Exits().GuestWanderThenLeave(*guest);
}

// Throws both when the linked object is gone and when it carries no GuestExits, so callers use the
// result without a test.
GuestExits& GameContext::Exits() const {
  if (Object* o = guestManger.get())
    if (auto* exits = o->get<GuestExits>()) return *exits;
  throw NullReferenceError("GameContext has no customer manager to send guests out");
}

CoinThrowing& GameContext::Coins() const {
  if (Object* o = coinThrower.get())
    if (auto* coins = o->get<CoinThrowing>()) return *coins;
  throw NullReferenceError("GameContext has no coin thrower to pay with");
}

void GameContext::playEffect(const Handle<Object>& effect, const char* which, Service& service) {
  // A missing object and one without a BuildEffect end in the same error, which names the effect.
  BuildEffect* play = effect ? effect->get<BuildEffect>() : nullptr;
  if (!play) throw NullReferenceError(std::string("GameContext has no ") + which + " effect");
  play->DelayPlay(service.EffectTarget(), kEffectDelay);
}

void GameContext::PlayServiceUnlockEffect(Service& service) { playEffect(unlockEffect, "unlock", service); }

void GameContext::PlayServiceUpgradeEffect(Service& service) { playEffect(upgradeEffect, "upgrade", service); }

}  // namespace Lumen
