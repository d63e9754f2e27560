/*
 * Runs a service's job from registration to payout and draws its building at the current level.
 * RegisterWork stores the job and waits, StartWork starts the finishRoutine timer, and that
 * routine calls the callbacks, frees the place, routes the customer and pays. The job lives in
 * member fields, so a service holds one at a time, and a callback that registers another
 * overwrites them. SetLevel is separate from the job: it swaps placeholders, hidden objects and
 * sprites but leaves the state to the station.
 */
#include "floor/stations/service.hpp"

#include <limits>
#include <sstream>

#include "core/player_view.hpp"
#include "core/tables/rows.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "floor/floor_links.hpp"
#include "floor/game_context.hpp"
#include "floor/guests/tourist.hpp"
#include "floor/stations/dummy_service.hpp"

namespace Lumen {

using namespace Engine;

namespace {
constexpr int kChineseSimplified = 40;  // the platform's language value

// Splits on white space and turns "-" into an empty entry instead of dropping it, because names
// pair with renderers by index: "chair - lamp" gives "chair", "", "lamp", so the lamp stays third.
std::vector<std::string> words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w == "-" ? std::string() : w);
  return out;
}

Vec3 pointOf(const Handle<Object>& at, const Object& fallback) { return at ? at->position() : fallback.position(); }
}  // namespace

void DummyService::load(const Properties& p) { groupId = p.text("groupId", groupId); }

void Service::load(const Properties& p) {
  isMoneyJumpToRight = p.flag("isMoneyJumpToRight", isMoneyJumpToRight);
  serviceId = p.text("serviceId", serviceId);
  if (p.has("serviceType")) {
    try {
      serviceType = parseServiceType(p.text("serviceType"));
    } catch (const std::invalid_argument& e) {
      p.fail(e.what());
    }
  }
  dummyService = p.text("dummyService", dummyService);
  p.reference("workerPosition", [this](Object& o) { workerPosition = &o; });
  p.reference("guestPosition", [this](Object& o) { guestPsotion = &o; });
  p.reference("dummyPosition", [this](Object& o) { dummyPosition = &o; });
  p.reference("dummyPosition2", [this](Object& o) { dummyPosition2 = &o; });
  p.references("spriteRenderers", [this](Object& o) { spriteRenderers.emplace_back(&o.require<SpriteRenderer>()); });
  // "-" keeps a piece's own drawing.
  spriteNames = words(p.text("spriteNames"));
  p.references("unlockedObjects", [this](Object& o) { unlockedObjects.emplace_back(&o); });
}

Vec3 Service::WorkerPoint() const { return pointOf(workerPosition, object()); }
Vec3 Service::GuestPoint() const { return pointOf(guestPsotion, object()); }

void Service::RegisterWork(Tourist* guest, float duration, Callback work, Callback Finish, int64_t price, int priceType,
                           Callback sessionEnd) {
  // The overload below doesn't touch the price type, so it is set here.
  currentOutComeType = priceType;
  RegisterWork(guest, duration, std::move(work), std::move(Finish), price, std::move(sessionEnd));
}

void Service::RegisterWork(Tourist* guest, float duration, Callback work, Callback Finish, int64_t price,
                           Callback sessionEnd) {
  workCallFunc = std::move(work);
  finishCallFunc = std::move(Finish);
  finishSessionFunc = std::move(sessionEnd);
  // A rush customer brings his own time: with workTime 3 and a duration of 8, the job lasts 3
  // seconds.
  currentWorkPeriod = guest && guest->BarBerBegin ? guest->workTime : duration;
  currentOutcome = price;
  WaitGuest(guest);
}

void Service::WaitGuest(Tourist* guest) {
  state = ServiceState::Wait;
  currentGuest = guest;
  if (!guest) Log::error("wait a null guest");
}

void Service::StartWork() {
  state = ServiceState::Work;
  if (workCallFunc) {
    // Runs from a copy, since a callback that registers a new job would replace the stored
    // function while it is still executing.
    auto work = workCallFunc;
    world().guarded(&object(), "work callback", work);
  }
  // Reached even when the work callback throws, because the guard above keeps the exception;
  // without the timer the service would stay in Work.
  startRoutine(finishRoutine());
}

Routine Service::finishRoutine() {
  co_await Seconds{currentWorkPeriod};
  // Copies: a callback may register the next job on this service.
  if (auto finish = finishCallFunc) world().guarded(&object(), "finish callback", finish);
  if (auto sessionEnd = finishSessionFunc) {
    co_await Seconds{kSessionEndDelay};
    world().guarded(&object(), "closing callback", sessionEnd);
  }
  // Freed ahead of routing and payout, so code reached from either already sees an idle place.
  state = ServiceState::Idle;
  Tourist* guest = currentGuest.get();
  world().guarded(&object(), "routing", [&] { routeGuest(guest); });
  // Read again from the handle because routing may have removed the customer; pay then gets null
  // and pays nothing.
  guest = currentGuest.get();
  world().guarded(&object(), "payout", [&] { pay(guest); });
  // Cleared only after pay, which reads the flag to choose between the rush totals and ordinary
  // coins.
  if (guest) guest->BarBerBegin = false;
  currentGuest.reset();
}

// This doesn't stop finishRoutine, so it fits a job whose StartWork hasn't run; a started timer
// would still come to its end.
void Service::FinishWorks() {
  state = ServiceState::Idle;
  Tourist* guest = currentGuest.get();
  world().guarded(&object(), "routing", [&] { routeGuest(guest); });
  if (Tourist* g = currentGuest.get()) g->BarBerBegin = false;
  currentGuest.reset();
}

void Service::routeGuest(Tourist* guest) { GameContext::Require().OnServiceCompleted(serviceType, guest); }

void Service::pay(Tourist* guest) {
  if (!guest) return;
  GameContext& ctx = GameContext::Require();
  if (guest->BarBerBegin) {
    // A rush haircut pays into the rush's totals, at the price of the hairstyle the player gave.
    if (!guest->HairData) return;
    // The price given at registration is replaced here, so a rush job's value is settled only at
    // payout, by the hairstyle on the customer.
    currentOutComeType = guest->HairData->OutputType;
    currentOutcome = guest->HairData->Output;
    if (currentOutComeType == 0) ctx.barberRush.Silver += currentOutcome;
    if (currentOutComeType == 1) ctx.barberRush.Gold += currentOutcome;
    return;
  }
  if (currentOutComeType != 0 && currentOutComeType != 1) return;
  CoinThrowing& coins = ctx.Coins();
  Vec3 at = guest->object().position();
  if (currentOutComeType == 0) {
    coins.ThrowCoin(currentOutcome, serviceId, at, isMoneyJumpToRight);
  } else {
    constexpr int64_t most = std::numeric_limits<int32_t>::max();
    // Clamped while still 64 bits wide, then narrowed: 3000000000 becomes 2147483647 and -5
    // becomes 0, where a bare cast could change the amount or its sign.
    coins.ThrowRareCurrency(static_cast<int>(std::clamp<int64_t>(currentOutcome, 0, most)), at, isMoneyJumpToRight);
  }
}

void Service::SetLevel(int level) {
  // Stored before the message goes out, so a part that reads the level in its Init finds the new
  // one.
  currentLevel = level;
  // The facility parts beside the service follow its level.
  object().sendMessage("Init");
  if (level == 0) {
    for (auto& o : unlockedObjects)
      if (o) o->setActive(false);
    makePlaceholders();
    for (auto& r : spriteRenderers)
      if (r) r->setEnabled(false);
    return;
  }
  for (auto& o : unlockedObjects)
    if (o) o->setActive(true);
  // The handles are emptied along with the objects, so a later return to level 0 builds fresh
  // placeholders.
  for (auto* d : {&dummy, &dummy2}) {
    if (*d) (*d)->object().destroy();
    d->reset();
  }
  if (serviceId == kKeepsSpritesGroup) return;
  for (size_t i = 0; i < spriteRenderers.size(); ++i) {
    SpriteRenderer* r = spriteRenderers[i].get();
    if (!r) continue;
    r->setEnabled(true);
    // The name list may be shorter than the renderer list: with three pieces and two names, the
    // third is switched on and keeps its own drawing.
    if (i < spriteNames.size() && !spriteNames[i].empty())
      r->setSprite(&world().system<SpriteLibrary>().get(GetSprite(serviceId, spriteNames[i], level)));
  }
}

void Service::makePlaceholders() {
  if (dummyService.empty()) return;
  // A building locked again keeps the placeholders it has: one set, however often level 0 is applied.
  if (!dummy) dummy = makePlaceholder(dummyPosition);
  // The second placeholder needs a position from the layout, while the first falls back to the
  // service's own place; without this test both could stand on one spot.
  if (dummyPosition2 && !dummy2) dummy2 = makePlaceholder(dummyPosition2);
}

DummyService* Service::makePlaceholder(const Handle<Object>& at) {
  Object& o = world().system<Layouts>().instantiate(dummyService, &object());
  auto& placeholder = o.require<DummyService>();
  placeholder.groupId = serviceId;
  o.setPosition(pointOf(at, object()));
  return &placeholder;
}

WorldRenderable* Service::EffectTarget() const {
  for (auto& r : spriteRenderers)
    if (r) return r.get();
  return nullptr;
}

SpriteKey Service::GetSprite(const std::string& serviceid, const std::string& name, int level) {
  // The level travels beside the name, not in it: "chair" at level 3 gives "scene/chair" with 3.
  // The billboard piece becomes "scene/guanggaopai_cn" for language 40 and "scene/guanggaopai_en"
  // for any other.
  SpriteKey key{"scene/" + name, level, {}, false};
  if (serviceid == kBillboardGroup && name == kBillboardPiece) {
    const PlayerView* player = PlayerView::Instance;
    if (!player) throw NullReferenceError("the billboard's language is read from the player state, and none is loaded");
    key.name += player->Language() == kChineseSimplified ? "_cn" : "_en";
  }
  return key;
}

}  // namespace Lumen
