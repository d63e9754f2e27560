/*
 * Gives each kind of employee its own work on top of the shared shift code. `StartWork` sends the
 * employee walking, the arrival callback does the job or plays its clip, and the end of that leads
 * to the next round, while `StartRest` walks him back to his place. Pickers look for a target and
 * react to a trigger collider, patrollers step through waypoints, and the guard searches on timers
 * and chases from `update`. The postman follows a return time saved in BeanManager, which a
 * once-a-second routine compares with the clock, so his trip survives a restart. Most hand-offs
 * are callbacks from WalkTo, PlayOnce or `invoke`, so the order of calls inside them matters.
 */
#include "floor/staff/employees.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

#include "core/sound/sound_manager.hpp"
#include "core/tables/data_manager.hpp"
#include "core/utils/utils.hpp"
#include "core/windows/dialogs.hpp"
#include "core/windows/ui_managers.hpp"
#include "engine/anim/skeleton.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/text.hpp"
#include "floor/game_context.hpp"
#include "floor/guests/tourists_manager.hpp"
#include "floor/pickups/coin_thrower.hpp"
#include "floor/pickups/drop_coin.hpp"
#include "floor/staff/postman_countdown.hpp"
#include "floor/staff/staff_links.hpp"
#include "floor/stations/haircut_server.hpp"
#include "floor/stations/service.hpp"
#include "floor/walking/abstract_character.hpp"
#include "floor/walking/spine_character.hpp"
#include "floor/watch_area.hpp"
#include "state/bean_manager.hpp"

namespace Lumen {

using namespace Engine;

namespace {
Vec2 flat(const Object& o) {
  Vec3 p = o.position();
  return {p.x, p.y};
}
// Takes a pointer to member, so the kinds differ only in the place they name. Null, when there is
// no manager or no such place, makes the base use the spot where the employee stands.
Object* restOf(Handle<Object> EmployeeManager::*place) {
  EmployeeManager* m = EmployeeManager::Instance;
  return m ? (m->*place).get() : nullptr;
}
}  // namespace

// ---------------------------------------------------------------- pickers

void FloorPicker::load(const Properties& p) {
  IEmpolyee::load(p);
  if (p.has("collider2d"))
    p.reference("collider2d", [this](Object& o) { collider2d = &o.require<Engine::Collider>(); });
}

void FloorPicker::awake() {
  IEmpolyee::awake();
  if (!collider2d) collider2d = object().getInChildren<Engine::Collider>(true);
}

void FloorPicker::SetCollider(bool on) {
  if (Engine::Collider* c = collider2d.get()) c->setEnabled(on);
}

// One round of a picker. The collider is off on the way, so things he passes are not picked up,
// and goes on at the target, where `onTriggerEnter` does the picking. With no target he looks
// again after `kRetry`. After an arrival the next round comes `kRetarget` later, whether or not
// anything was picked.
void FloorPicker::StartNewJob() {
  SetCollider(false);
  Object* target = FindTarget();
  if (!target) {
    invoke("StartNewJob", kRetry, [this] { StartNewJob(); });
    return;
  }
  WalkTo(flat(*target), [this] {
    SetCollider(true);
    invoke("StartNewJob", kRetarget, [this] { StartNewJob(); });
  });
}

Object* EmployeeCashier::RestPlace() const { return restOf(&EmployeeManager::chashierRestTran); }

Object* EmployeeCashier::FindTarget() {
  CoinThrower* coins = CoinThrower::Instance;
  DropCoin* c = coins ? coins->FindNearbyCoin(character ? character->object() : object()) : nullptr;
  return c ? &c->object() : nullptr;
}

// Undoes what a pick changes. Both shift changes call it too, since a shift can end in the middle
// of the clip with the walker paused.
void EmployeeCashier::Reset() {
  isPicking = false;
  AutoIdleWalk(true);
  Resume();
}

void EmployeeCashier::StartWork() {
  IEmpolyee::StartWork();
  Reset();
  // The skill is a percentage: 20 gives 1.2 times the normal walk speed.
  walker().SetWalkSpeedMultiple(1 + SkillVal1() / 100);
  StartNewJob();
}

void EmployeeCashier::StartRest() {
  // The base call comes first because it cancels the waiting `StartNewJob`, which would otherwise
  // turn him round on his way to rest.
  IEmpolyee::StartRest();
  SetCollider(false);
  Reset();
  WalkTo(RestPosition, [this] { SitDown(1); });
}

void EmployeeCashier::onTriggerEnter(Engine::Collider& other) {
  if (isPicking || other.object().tag() != "coin") return;
  DropCoin* coin = other.object().get<DropCoin>();
  if (!coin || coin->isCollected) return;
  // With the collider off and `isPicking` set, a second coin in the same spot cannot start another
  // pick during the clip.
  SetCollider(false);
  isPicking = true;
  Pause();
  AutoIdleWalk(false);
  Handle<DropCoin> picked(coin);
  PlayOnce(shouqian, [this, picked] {
    // He is freed before the coin is looked at, so he walks on even if the coin vanished during
    // the clip. The next search comes from the timer set on arrival, not from here.
    Reset();
    if (DropCoin* c = picked.get(); c && CoinThrower::Instance) CoinThrower::Instance->RecycleCoin(*c, false);
  });
}

Object* EmployeeCleaner::RestPlace() const { return restOf(&EmployeeManager::cleanerRestTran); }

Object* EmployeeCleaner::FindTarget() {
  GarbageFloor* g = GarbageFloor::Instance;
  return g ? g->FindNearbyGarbage(character ? character->object() : object()) : nullptr;
}

void EmployeeCleaner::StartWork() {
  IEmpolyee::StartWork();
  AutoIdleWalk(true);
  StartNewJob();
}

void EmployeeCleaner::StartRest() {
  IEmpolyee::StartRest();
  SetCollider(false);
  Resume();
  isCleaning = false;
  AutoIdleWalk(true);
  WalkTo(RestPosition, [this] { SitDown(-1); });
}

void EmployeeCleaner::onTriggerEnter(Engine::Collider& other) {
  if (isCleaning || other.object().tag() != "garbage") return;
  GarbageFloor* g = GarbageFloor::Instance;
  // Garbage that has already been collected is left alone, so the clip is not played for it.
  if (!g || g->IsCollected(other.object())) return;
  SetCollider(false);
  isCleaning = true;
  Pause();
  AutoIdleWalk(false);
  // The piece may be destroyed while the clip plays, so it is held by handle and recycled only if
  // it still exists.
  Handle<Object> piece(&other.object());
  PlayOnce(dasao, [this, piece] {
    Resume();
    if (Object* p = piece.get(); p && GarbageFloor::Instance) GarbageFloor::Instance->RecycleGarbage(*p);
    isCleaning = false;
    AutoIdleWalk(true);
  });
}

// ---------------------------------------------------------------- patrols

void Patroller::load(const Properties& p) {
  IEmpolyee::load(p);
  if (p.has("WayPoints")) p.references("WayPoints", [this](Object& o) { WayPoints.emplace_back(&o); });
  currentWayPoint = p.integer("currentWayPoint", currentWayPoint);
}

// Gives the current target without advancing. The index comes from the layout and is clamped: 7 in
// a list of three points means the last one. An empty list or a vanished point gives the place
// where he stands.
Vec2 Patroller::NextWayPoint() const {
  if (WayPoints.empty()) return Here();
  int i = std::clamp(currentWayPoint, 0, static_cast<int>(WayPoints.size()) - 1);
  Object* o = WayPoints[static_cast<size_t>(i)].get();
  return o ? flat(*o) : Here();
}

void Patroller::StepWayPoint() {
  ++currentWayPoint;
  // Wraps to the start: with three points the index runs 0, 1, 2, 0. An empty list keeps it at 0.
  if (currentWayPoint >= static_cast<int>(WayPoints.size())) currentWayPoint = 0;
}

Object* EmployeeFuwuYuan::RestPlace() const { return restOf(&EmployeeManager::fuwuyuanRestTran); }

void EmployeeFuwuYuan::start() { startRoutine(tips()); }

Routine EmployeeFuwuYuan::tips() {
  for (;;) {
    co_await Seconds{kTipSeconds};
    if (CoinThrower* c = CoinThrower::Instance)
      c->ThrowCoin(static_cast<int64_t>(SkillVal1()), "fuwuyuanxiaofei",
                   (character ? character->object() : object()).position(), true);
  }
}

void EmployeeFuwuYuan::StartWork() {
  IEmpolyee::StartWork();
  AutoIdleWalk(true);
  // The patrol has no loop of its own: each arrival advances the index and calls `StartWork` for
  // the next leg.
  WalkTo(NextWayPoint(), [this] {
    StepWayPoint();
    StartWork();
  });
}

void EmployeeFuwuYuan::StartRest() {
  IEmpolyee::StartRest();
  WalkTo(RestPosition);
}

void EmployeeWeiHuYuanXiaoFan::StartWork() {
  IEmpolyee::StartWork();
  AutoIdleWalk(true);
  WalkTo(NextWayPoint(), [this] {
    // The service belongs to the point just reached, so its group is read before `StepWayPoint`
    // moves the index. A point without an entry in `serviceOfWayPoints` gets group 0.
    int i = currentWayPoint;
    int group =
        i >= 0 && i < static_cast<int>(serviceOfWayPoints.size()) ? serviceOfWayPoints[static_cast<size_t>(i)] : 0;
    StepWayPoint();
    Pause();
    AutoIdleWalk(false);
    PlayOnce(weihu, [this, group] {
      Resume();
      AutoIdleWalk(true);
      ReduceTime(group);
      StartWork();
    });
  });
}

// Brings the end of a running production nearer by the skill value in seconds, and shows that
// amount over the service. A group without a service, or a service that is not producing, is left
// as it is.
void EmployeeWeiHuYuanXiaoFan::ReduceTime(int group) {
  GameContext* ctx = GameContext::ctx;
  Service* service = ctx ? ctx->GetService(std::to_string(group)) : nullptr;
  if (!service) return;
  ManufactoryState* m = service->object().get<ManufactoryState>();
  if (!m || !m->IsWorkingState()) return;
  BeanManager& store = BeanManager::Require();
  float s = SkillVal1();
  store.SetAdornProductTime(
      group, store.GetAdornProductTime(group) - std::chrono::duration_cast<Ticks>(std::chrono::duration<double>(s)));
  if (CoinThrower::Instance)
    CoinThrower::Instance->ShowTimeText(
        service->object(),
        Utils::FillPlaceholders(DataManager::Require().GetLanguageTxt("key_jiasutuixiao"), {fmt::format("{:g}", s)}));
}

void EmployeeWeiHuYuanXiaoFan::StartRest() {
  IEmpolyee::StartRest();
  AutoIdleWalk(true);
  Resume();
  WalkTo(RestPosition);
}

Object* EmployeeXueTuXiaoAi::RestPlace() const { return restOf(&EmployeeManager::xuetuRestTran); }

void EmployeeXueTuXiaoAi::StartWork() {
  IEmpolyee::StartWork();
  // Comes after the base call, which sets the working flag, so the station's `IsXiaoAiWorking`
  // link already answers true if it is asked during this call.
  if (HaircutServer::Instance) HaircutServer::Instance->OnAutoConfirmStart();
  AutoIdleWalk(true);
  WalkTo(NextWayPoint(), [this] {
    AutoIdleWalk(false);
    Face(1);
    PlayOnce(shuabao, [this] {
      AutoIdleWalk(true);
      StepWayPoint();
      StartWork();
    });
  });
}

void EmployeeXueTuXiaoAi::StartRest() {
  IEmpolyee::StartRest();
  AutoIdleWalk(true);
  WalkTo(RestPosition);
}

Object* EmployeeZongjan::RestPlace() const { return restOf(&EmployeeManager::zongjianRestTran); }

// One round is walk, turn, clip, next point. The index advances only when the clip ends, so a
// shift cut short on the way goes back to the same point next time.
void EmployeeZongjan::StartWork() {
  IEmpolyee::StartWork();
  AutoIdleWalk(true);
  WalkTo(NextWayPoint(), [this] {
    AutoIdleWalk(false);
    Face(1);
    PlayOnce(shuashuai, [this] {
      AutoIdleWalk(true);
      StepWayPoint();
      StartWork();
    });
  });
}

void EmployeeZongjan::StartRest() {
  IEmpolyee::StartRest();
  AutoIdleWalk(true);
  WalkTo(RestPosition, [this] { SitDown(1); });
}

// ---------------------------------------------------------------- publicist

void EmployeeXuanchuanyuan::load(const Properties& p) {
  IEmpolyee::load(p);
  if (p.has("workPositionTran")) p.reference("workPositionTran", [this](Object& o) { workPositionTran = &o; });
}

Object* EmployeeXuanchuanyuan::RestPlace() const { return restOf(&EmployeeManager::xuanchuanyuanRestTran); }

void EmployeeXuanchuanyuan::StartWork() {
  IEmpolyee::StartWork();
  AutoIdleWalk(true);
  Vec2 spot = workPositionTran ? flat(*workPositionTran) : Here();
  WalkTo(spot, [this] {
    AutoIdleWalk(false);
    Face(-1);
    PlayOnce(xuanchuan, [this] {
      AutoIdleWalk(true);
      // Ends the shift through the manager, so the saved state and due time change with it.
      // Calling `StartRest` alone would leave him saved as working.
      if (EmployeeManager::Instance) EmployeeManager::Instance->EmployeeRest(*this);
    });
    // The guests are added on arrival, as the clip begins, and not when it ends.
    if (TouristsManager::Instance) TouristsManager::Instance->AddBonusGuest(static_cast<int>(SkillVal1()));
  });
}

void EmployeeXuanchuanyuan::StartRest() {
  IEmpolyee::StartRest();
  AutoIdleWalk(true);
  WalkTo(RestPosition);
}

// ---------------------------------------------------------------- guard

Object* EmployeeGuard::RestPlace() const { return restOf(&EmployeeManager::guardRestTran); }

void EmployeeGuard::start() {
  invokeRepeating("TrackBadGuy", kSearchSeconds, kSearchSeconds, [this] { TrackBadGuy(); });
}

void EmployeeGuard::StartWork() {
  IEmpolyee::StartWork();
  TrackBadGuy();
  // Skill 1 is the damage, skill 2 a walk speed bonus in percent (50 gives 1.5 times) and skill 3
  // the seconds between blows. They are copied here, so an upgrade counts from the next
  // `StartWork`.
  AttackInterval = SkillVal3();
  Damage = SkillVal1();
  walker().SetWalkSpeedMultiple(1 + SkillVal2() / 100);
}

// Null once the chosen villain is gone or leaving, which makes `update` stop chasing and striking
// until a search finds another.
AbstractCharacter* EmployeeGuard::target() const {
  AbstractCharacter* t = targetType == 1 ? thief.get() : targetType == 2 ? gangster.get() : nullptr;
  return t && !t->IsLeaving ? t : nullptr;
}

// Picks whom to chase, a thief before a gangster, and walks to where that one stands now; arriving
// there starts a new search. With nobody to chase he goes to his rest place and searches again
// after `kRetrySeconds`. Walking is resumed first, because `update` pauses him when he is close to
// a target.
void EmployeeGuard::TrackBadGuy() {
  Resume();
  BadGuys* bad = BadGuys::Instance;
  thief = bad ? bad->FindThief() : nullptr;
  gangster = bad ? bad->FindGangster() : nullptr;
  // A search ends any retry still waiting, so searches never pile up however often they are started.
  cancelInvoke("TrackBadGuyRetry");
  AbstractCharacter* t = thief ? thief.get() : gangster.get();
  targetType = thief ? 1 : gangster ? 2 : 0;
  if (t) {
    WalkTo(flat(t->object()), [this] { TrackBadGuy(); });
    return;
  }
  WalkTo(RestPosition, [this] { Face(-1); });
  invoke("TrackBadGuyRetry", kRetrySeconds, [this] { TrackBadGuy(); });
}

// Follows the target between searches by distance: he strikes below `kStrike` once the attack
// interval has passed, and stands still below `kStop`. WalkTo takes a fixed point while the target
// moves, so from `kLost` outwards he is sent to its new position. The frame counter limits that to
// once in more than `kRepathFrames` frames, and a blow starts the count again.
void EmployeeGuard::update() {
  AbstractCharacter* t = target();
  if (!t || !character) return;
  Vec2 a = Here(), b = flat(t->object());
  float d = std::hypot(a.x - b.x, a.y - b.y);
  float now = static_cast<float>(world().time().time);
  if (d < kStrike && now - attackTime > AttackInterval) {
    Attack();
    frameCount = 0;
  }
  if (d < kStop) Pause();
  ++frameCount;
  if (d >= kLost && frameCount > kRepathFrames) {
    frameCount = 0;
    Resume();
    WalkTo(b, [this] { TrackBadGuy(); });
  }
}

void EmployeeGuard::Attack() {
  Log::info("guard attack");
  // Set before anything can return, so the interval also runs when the guard has no avatar to
  // animate.
  attackTime = static_cast<float>(world().time().time);
  if (AbstractCharacter* t = target(); t && BadGuys::Instance) BadGuys::Instance->Hurt(*t, Damage);
  if (SoundManager::Instance) SoundManager::Instance->PlaySound("Attack", false);
  SpineCharacter* a = avatar();
  if (!a) return;
  // The avatar's idle and walk clips are both replaced by the blow, so switching between them
  // during the strike still shows it. The callback puts the normal names back, a second later if
  // the rig lacks the clip.
  a->idle = da;
  a->walk = da;
  Handle<SpineCharacter> body(a);
  PlayOnce(da, [body] {
    if (SpineCharacter* b = body.get()) {
      b->idle = "daiji";
      b->walk = "zoulu";
    }
  });
}

void EmployeeGuard::StartRest() {
  IEmpolyee::StartRest();
  cancelInvoke();
  WalkTo(RestPosition, [this] { Face(-1); });
}

// ---------------------------------------------------------------- postman

void EmployeeTuiXiaoYuanXiaoDi::load(const Properties& p) {
  IEmpolyee::load(p);
  if (p.has("bubble")) p.reference("bubble", [this](Object& o) { bubble = &o; });
  if (p.has("countdown")) p.reference("countdown", [this](Object& o) { countdown = &o.require<postmanCountdown>(); });
  if (p.has("restTran")) p.reference("restTran", [this](Object& o) { restTran = &o; });
}

// `RestPosition` is filled in at the first shift, so the fallback holds only after the base
// `StartWork` or `StartRest` has run.
Vec2 EmployeeTuiXiaoYuanXiaoDi::Seat() const { return restTran ? flat(*restTran) : RestPosition; }

// The point is random on each call, so leaving and returning need not use the same one. Without an
// exit area he stays at his seat.
Vec2 EmployeeTuiXiaoYuanXiaoDi::ExitPoint() const {
  TouristsManager* t = TouristsManager::Instance;
  WatchArea* area = t ? t->backyardExitArea.get() : nullptr;
  if (!area) return Seat();
  Vec2 p = area->RandomPos();
  return {p.x, p.y};
}

void EmployeeTuiXiaoYuanXiaoDi::Place(Vec2 at) {
  Object& o = character ? character->object() : object();
  Vec3 p = o.position();
  // Moves him in the plane and keeps his depth.
  o.setPosition({at.x, at.y, p.z});
}

void EmployeeTuiXiaoYuanXiaoDi::ShowAvatar(bool on) {
  if (SpineCharacter* a = avatar()) a->object().setActive(on);
}

void EmployeeTuiXiaoYuanXiaoDi::StartWork() {
  IEmpolyee::StartWork();
  // A return time in the past means he is at home. Otherwise a trip saved earlier is still
  // running, so he is kept out of sight and watched. At exactly the return time he counts as
  // absent, and the first pass of `watch` brings him back.
  if (EmployeeManager::Instance && EmployeeManager::Instance->Now() > BeanManager::Require().GetPostManWorkTime()) {
    Sit();
    ShowBubble();
  } else {
    Absent();
    StartWatch();
  }
}

void EmployeeTuiXiaoYuanXiaoDi::StartRest() {
  IEmpolyee::StartRest();
  GetBack();
}

void EmployeeTuiXiaoYuanXiaoDi::Sit() {
  ShowBubble();
  // Makes the seat his destination as well, so that a walk still under way does not carry him off
  // after he is placed there.
  WalkTo(Seat());
  Place(Seat());
  ShowAvatar(true);
  SitDown(1);
}

void EmployeeTuiXiaoYuanXiaoDi::ShowBubble() {
  Object* b = bubble.get();
  if (!b) return;
  b->setActive(true);
  PostmanBubble* face = b->get<PostmanBubble>();
  BeanManager& store = BeanManager::Require();
  const std::string& pocket = store.GetPostManPocket();
  // Goods are offered for collection only when the pocket is not "empty" and `RandomLetter`
  // accepts its content. In the other cases the bubble invites the player to send him off.
  if (pocket != "empty" && store.RandomLetter(pocket)) {
    Log::info("显示领取气泡");
    if (face) face->ShowCargo();
  } else {
    Log::info("显示出发气泡");
    if (face) face->ShowLetter();
  }
}

void EmployeeTuiXiaoYuanXiaoDi::Absent() {
  if (Object* b = bubble.get()) b->setActive(false);
  Place(ExitPoint());
  ShowAvatar(false);
}

// Shows him at the exit and lets him walk to his seat. The bubble stays hidden until he arrives,
// so it cannot be used on the way.
void EmployeeTuiXiaoYuanXiaoDi::GetBack() {
  if (Object* b = bubble.get()) b->setActive(false);
  Place(ExitPoint());
  ShowAvatar(true);
  AutoIdleWalk(true);
  WalkTo(Seat(), [this] {
    Sit();
    ShowBubble();
  });
}

void EmployeeTuiXiaoYuanXiaoDi::StartOff() {
  if (Object* b = bubble.get()) b->setActive(false);
  Place(Seat());
  ShowAvatar(true);
  AutoIdleWalk(true);
  WalkTo(ExitPoint(), [this] { ShowAvatar(false); });
  BeanManager& store = BeanManager::Require();
  // A trip lasts 60 seconds unless the mail building's `FirstUse` is set, and a lookup that throws
  // counts as not set. Otherwise the table gives hours: 2 becomes 7200 seconds.
  double seconds = 60;
  bool firstUse = false;
  try {
    firstUse = store.GetAdornBean(kMailBuilding).FirstUse;
  } catch (const std::exception&) {
  }
  if (firstUse) seconds = DataManager::Require().GetSalesmanTime(GroupId, store.GetEmployeeLv(GroupId)) * 3600.0;
  LocalTime now = EmployeeManager::Instance ? EmployeeManager::Instance->Now() : store.Now();
  // Saved before the watch starts, since a watch that found the old, past time would bring him
  // home at once.
  store.SetPostManWorkTime(now + std::chrono::duration_cast<Ticks>(std::chrono::duration<double>(seconds)));
  StartWatch();
}

// The id stays set after the routine has ended, so it is also checked that the routine still runs.
bool EmployeeTuiXiaoYuanXiaoDi::Watching() const { return watch_ && isRunning(watch_); }

void EmployeeTuiXiaoYuanXiaoDi::StartWatch() {
  // The watch reads the saved return time each second, so the one that runs already serves a new trip too.
  if (Watching()) return;
  watch_ = startRoutine(watch());
}

// Hours are not wrapped into days: 3725 gives "01:02:05" and 360000 gives "100:00:00". Negative
// values show as zero.
std::string EmployeeTuiXiaoYuanXiaoDi::TimeLeftText(int64_t seconds) {
  seconds = std::max<int64_t>(seconds, 0);
  return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

Routine EmployeeTuiXiaoYuanXiaoDi::watch() {
  if (postmanCountdown* c = countdown.get()) {
    c->followTran = character ? &character->object() : &object();
    // The countdown may outlive the postman, so its click handler holds him by handle.
    c->clickHandler = [self = Handle<EmployeeTuiXiaoYuanXiaoDi>(this)] {
      if (self) self->OnCountdownTap();
    };
  }
  for (;;) {
    BeanManager& store = BeanManager::Require();
    LocalTime now = EmployeeManager::Instance ? EmployeeManager::Instance->Now() : store.Now();
    // Read again on each pass, so a trip shortened by the speed-up item ends within about a
    // second.
    LocalTime back = store.GetPostManWorkTime();
    if (now >= back) {
      GetBack();
      if (postmanCountdown* c = countdown.get()) c->object().setActive(false);
      co_return;
    }
    // The cast drops fractions, so the last part of a second before his return shows as
    // "00:00:00".
    std::string text = TimeLeftText(std::chrono::duration_cast<std::chrono::seconds>(back - now).count());
    if (postmanCountdown* c = countdown.get()) {
      c->object().setActive(true);
      if (Text* t = c->timeText.get()) t->setText(text);
    }
    // An open speed-up dialog shows the same time as the countdown over him.
    if (Dialog4Panel* d = Dialog4Panel::Instance; d && d->time) d->time->setText(text);
    co_await Seconds{1};
  }
}

void EmployeeTuiXiaoYuanXiaoDi::OnCountdownTap() {
  BeanManager& store = BeanManager::Require();
  LocalTime now = EmployeeManager::Instance ? EmployeeManager::Instance->Now() : store.Now();
  // A tap that comes when the trip is already over must not spend an item.
  if (now >= store.GetPostManWorkTime()) return;
  UIManagers* ui = UIManagers::Instance;
  if (!ui) return;
  // Without a speed-up item a notice is shown instead of the offer to use one.
  if (store.GetBagBeanNum(kSpeedUpItem, -1) < 1) {
    ui->ShowWindow("", "Dialog5Panel", std::string("key_BuChong_4"));
    return;
  }
  Dialog4Panel::dagedaCount(1);
  // The action captures nothing and reads the store again when it runs, so it works on the return
  // time of that moment and does not need the postman. With a MinusTime of 600 he is due ten
  // minutes earlier; if that is already past, the next pass of `watch` brings him back.
  ui->ShowWindow("", "Dialog4Panel", WindowAction([] {
                   BeanManager& s = BeanManager::Require();
                   int minus = DataManager::Require().GetProduct(kSpeedUpItem, -1).MinusTime;
                   s.SetPostManWorkTime(s.GetPostManWorkTime() - std::chrono::seconds(minus));
                   s.AddBagBeanNum(kSpeedUpItem, -1, -1, 1);
                 }));
}

}  // namespace Lumen
