/*
 * Runs the shifts of the staff and holds the behaviour their kinds share. The manager hides the
 * employees on waking, brings back the hired ones from the saved state in `start`, then checks
 * them once a second and flips those whose period is over. A flip saves the new state and due time
 * in BeanManager and then calls the employee's virtual `StartWork` or `StartRest`. The base
 * versions set the working flag, swap the speech timers and switch the rest effect, so overriding
 * kinds call them before their own steps. A hire arrives as a data change and starts a work period
 * directly.
 */
#include "floor/staff/employee_manager.hpp"

#include <algorithm>
#include <charconv>
#include <chrono>

#include "core/game_manager.hpp"
#include "core/tables/data_manager.hpp"
#include "engine/anim/animation_state.hpp"
#include "engine/anim/skeleton.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "floor/floor_links.hpp"
#include "floor/speech/dialog_manager.hpp"
#include "floor/staff/employees.hpp"
#include "floor/stations/haircut_server.hpp"
#include "floor/walking/abstract_character.hpp"
#include "floor/walking/spine_character.hpp"
#include "floor/walking/spine_effect.hpp"
#include "state/bean_manager.hpp"

namespace Lumen {

using namespace Engine;

EmployeeManager* EmployeeManager::Instance = nullptr;

namespace {
// Negative lengths count as zero, since the table uses -1 for a period without a length:
// `after(now, -1)` is `now`, not a second ago.
LocalTime after(LocalTime now, int seconds) { return now + std::chrono::seconds(std::max(seconds, 0)); }
}  // namespace

// ---------------------------------------------------------------- the base

void IEmpolyee::load(const Properties& p) {
  GroupId = p.integer("GroupId", GroupId);
  if (p.has("restEffect")) p.reference("restEffect", [this](Object& o) { restEffect = &o.require<SpineEffect>(); });
  if (p.has("character")) p.reference("character", [this](Object& o) { character = &o.require<AbstractCharacter>(); });
}

// The rest place is copied at the first shift: by then the manager that names it has woken.
void IEmpolyee::awake() {
  if (!character) character = object().getInChildren<AbstractCharacter>(true);
}

// Runs once, from the first shift. `RestPlace` reads the manager's instance, which may not be set
// yet when the employee wakes. Without a rest place he rests where he stands at that moment.
void IEmpolyee::prepare() {
  if (prepared_) return;
  prepared_ = true;
  if (!character) character = object().getInChildren<AbstractCharacter>(true);
  if (Object* place = RestPlace()) {
    Vec3 p = place->position();
    RestPosition = {p.x, p.y};
  } else {
    RestPosition = Here();
  }
}

// The level is read from the store on each call, so an upgrade shows in the next skill value read
// without any refresh.
const Employee* IEmpolyee::Row() const {
  DataManager* data = DataManager::Instance;
  BeanManager* store = BeanManager::Instance;
  if (!data || !store) return nullptr;
  return data->GetEmployee(GroupId, store->GetEmployeeLv(GroupId));
}

// The skill values are 0 without a row, which leaves a percentage bonus neutral: 1 + 0 / 100 is a
// walk speed multiple of 1.
float IEmpolyee::SkillVal1() const { return Row() ? Row()->SkillVal1 : 0.f; }
float IEmpolyee::SkillVal2() const { return Row() ? Row()->SkillVal2 : 0.f; }
float IEmpolyee::SkillVal3() const { return Row() ? Row()->SkillVal3 : 0.f; }

void IEmpolyee::StartWork() {
  prepare();
  IsWorking(true);
  // Patrolling kinds call `StartWork` again at each stop, so the running timers are stopped first.
  // Otherwise a new speech loop would be added per stop, and the speech lines would pile up.
  if (restDialogRoutine) stopRoutine(restDialogRoutine);
  if (workDialogRoutine) stopRoutine(workDialogRoutine);
  restDialogRoutine = {};
  workDialogRoutine = startRoutine(speech(kWorkSpeechSeconds, kWorkSpeech));
  if (SpineEffect* fx = restEffect.get()) fx->StopAndHide();
}

void IEmpolyee::StartRest() {
  prepare();
  IsWorking(false);
  // Drops the delayed calls still waiting, such as a picker's next `StartNewJob`, which would send
  // him back to work in the middle of his rest.
  cancelInvoke();
  if (restDialogRoutine) stopRoutine(restDialogRoutine);
  if (workDialogRoutine) stopRoutine(workDialogRoutine);
  workDialogRoutine = {};
  restDialogRoutine = startRoutine(speech(kRestSpeechSeconds, kRestSpeech));
  if (SpineEffect* fx = restEffect.get()) fx->Loop();
}

// Waits before it speaks, so a shift opens silently: the first work line is due after 6 seconds,
// the first rest line after 8. The loop has no end of its own and runs until a shift change stops
// it.
Routine IEmpolyee::speech(float every, int condition) {
  for (;;) {
    co_await Seconds{every};
    if (DialogManager::Instance) DialogManager::Instance->EmployeeDialogTrigger(object(), GroupId, condition);
  }
}

AbstractCharacter& IEmpolyee::walker() const {
  if (AbstractCharacter* c = character.get()) return *c;
  throw NotFoundError(object().path() + " has no AbstractCharacter to walk with");
}

SpineCharacter* IEmpolyee::avatar() const {
  AbstractCharacter* c = character.get();
  return c ? c->avatar.get() : nullptr;
}

Vec2 IEmpolyee::Here() const {
  // The walking figure may be a different object from this component's, so its position is the one
  // that counts.
  Object& o = character ? character->object() : object();
  Vec3 p = o.position();
  return {p.x, p.y};
}

void IEmpolyee::AutoIdleWalk(bool on) {
  if (SpineCharacter* a = avatar()) a->autoSwitchIdleWalk = on;
}
void IEmpolyee::Pause() { walker().Stand(); }
void IEmpolyee::Resume() { walker().CarryOn(); }
void IEmpolyee::WalkTo(Vec2 to, std::function<void()> arrived) { walker().SetDestination(to, std::move(arrived)); }
void IEmpolyee::Face(float flip) {
  if (SpineCharacter* a = avatar()) a->ForceFlipX(flip);
}

// Plays the sitting-down clip once and queues the seated loop behind it. The automatic idle and
// walk switch stays off afterwards, so whoever makes him walk next has to turn it on again with
// `AutoIdleWalk(true)`.
void IEmpolyee::SitDown(float flip) {
  SpineCharacter* a = avatar();
  if (!a) return;
  a->autoSwitchIdleWalk = false;
  a->ForceFlipX(flip);
  Skeleton* s = a->skAnim.get();
  if (!s || !s->hasData() || !s->data().clip("zuoxia")) return;
  s->play("zuoxia", false);
  if (s->data().clip("zuozhe")) s->state().addAnimation(0, "zuozhe", true);
}

void IEmpolyee::PlayOnce(const std::string& clip, std::function<void()> done) {
  SpineCharacter* a = avatar();
  Skeleton* s = a ? a->skAnim.get() : nullptr;
  if (!s || !s->hasData() || !s->data().clip(clip)) {
    Log::warning("{} has no clip \"{}\"", object().path(), clip);
    // `done` still has to run, because callers resume walking or start the next leg in it. The
    // one-second delay stands in for the clip.
    invoke("clip", 1.f, std::move(done));
    return;
  }
  TrackEntry& e = s->play(clip, false);
  // `done` usually captures the employee as a plain pointer, so it is called only while the handle
  // shows he still exists.
  Handle<IEmpolyee> self(this);
  e.onComplete = [self, done = std::move(done)](TrackEntry&) {
    if (self && done) done();
  };
}

// ---------------------------------------------------------------- the manager

void EmployeeManager::load(const Properties& p) {
  auto place = [&p](const char* name, Handle<Object>& to) {
    // The callback writes to the manager's own member through `to`, so it does not depend on the
    // local `place` lambda still existing.
    if (p.has(name)) p.reference(name, [&to](Object& o) { to = &o; });
  };
  place("guardRestTran", guardRestTran);
  place("chashierRestTran", chashierRestTran);
  place("cleanerRestTran", cleanerRestTran);
  place("zongjianRestTran", zongjianRestTran);
  place("fuwuyuanRestTran", fuwuyuanRestTran);
  place("xuanchuanyuanRestTran", xuanchuanyuanRestTran);
  place("xuetuRestTran", xuetuRestTran);
  if (p.has("employees"))
    p.references("employees", [this](Object& o) { employees.emplace_back(&o.require<IEmpolyee>()); });
  if (p.has("xiaoAi")) p.reference("xiaoAi", [this](Object& o) { xiaoAi = &o.require<EmployeeXueTuXiaoAi>(); });
  if (p.has("zongjian")) p.reference("zongjian", [this](Object& o) { zongjian = &o.require<EmployeeZongjan>(); });
  if (p.has("tuixiaoyuan"))
    p.reference("tuixiaoyuan", [this](Object& o) { tuixiaoyuan = &o.require<EmployeeTuiXiaoYuanXiaoDi>(); });
}

void EmployeeManager::awake() {
  if (Instance) Log::error("EmployeeManager超过一个实例存在");
  Instance = this;
  // The postman's bag and the letter advert send him off through the floor's link.
  PostmanLink::TuiXiaoYuanStart = [] {
    if (EmployeeManager::Instance) EmployeeManager::Instance->TuiXiaoYuanStart();
  };
  // Nobody is shown until `start` has read the saved levels.
  for (auto& e : employees)
    if (IEmpolyee* x = e.get()) x->object().setActive(false);
  if (GameManager::Instance)
    subscription_ = GameManager::Instance->DataModifyHandle.add(
        [this](Bean key, const std::string& value) {
          if (key == Bean::Employee) OnDataModify(value);
        },
        this);
}

void EmployeeManager::onDestroy() {
  if (subscription_ && GameManager::Instance) GameManager::Instance->DataModifyHandle.remove(subscription_);
  if (HaircutServer::Instance) HaircutServer::Instance->IsXiaoAiWorking = nullptr;
  // A manager that has already been replaced leaves the instance and the postman link to its
  // successor.
  if (Instance == this) {
    Instance = nullptr;
    PostmanLink::TuiXiaoYuanStart = nullptr;
  }
}

// Expects "group,level". "3,1" unlocks group 3, while "3,2" is an upgrade and changes nothing
// here. Text without a comma, or with no number at the start of either part, is ignored.
void EmployeeManager::OnDataModify(const std::string& value) {
  auto comma = value.find(',');
  if (comma == std::string::npos) return;
  int group = 0, level = 0;
  auto g = std::from_chars(value.data(), value.data() + comma, group);
  auto l = std::from_chars(value.data() + comma + 1, value.data() + value.size(), level);
  if (g.ec != std::errc() || l.ec != std::errc()) return;
  if (level == 1) UnlockEmployee(group);
}

void EmployeeManager::start() {
  if (HaircutServer::Instance) {
    // The station may ask after this manager is gone. The handle then makes the answer false.
    Handle<EmployeeManager> self(this);
    HaircutServer::Instance->IsXiaoAiWorking = [self] { return self && self->IsXiaoAiWorking(); };
  }
  BeanManager& store = BeanManager::Require();
  for (auto& h : employees) {
    IEmpolyee* e = h.get();
    if (!e || store.GetEmployeeLv(e->GroupId) <= 0) continue;
    e->object().setActive(true);
    // Resumes the saved period without touching its due time. If that time passed while the game
    // was closed, the shift check flips him and gives the new period its full length.
    if (store.GetEmployeeState(e->GroupId) == 1)
      e->StartWork();
    else
      e->StartRest();
  }
  startRoutine(checkLoop());
}

Routine EmployeeManager::checkLoop() {
  for (;;) {
    // Loops over a copy of the handles, so a check that changes `employees` cannot invalidate the
    // iteration.
    for (auto& h : std::vector(employees))
      if (IEmpolyee* e = h.get()) world().guarded(&e->object(), "the shift check", [&] { Check(*e); });
    co_await Seconds{1};
  }
}

LocalTime EmployeeManager::Now() const { return BeanManager::Require().Now(); }

// Sorts an employee by his table row. With both times -1 he works without end. With only the work
// time at -1 he works until something calls `EmployeeRest`, and returns when that rest is over.
// Otherwise he flips when due: with WorkTime 300 and RestTime 60, a worker past his due time is
// saved as resting until 60 seconds from now.
void EmployeeManager::Check(IEmpolyee& e) {
  BeanManager& store = BeanManager::Require();
  LocalTime now = Now();
  int lv = store.GetEmployeeLv(e.GroupId);
  if (lv <= 0) {
    e.object().setActive(false);
    return;
  }
  if (!e.object().activeSelf()) e.object().setActive(true);
  const Employee* row = DataManager::Require().GetEmployee(e.GroupId, lv);
  if (!row) return;
  if (row->WorkTime == -1 && row->RestTime == -1) {
    if (!e.IsWorking()) e.StartWork();
    return;
  }
  bool due = now > store.GetEmployeeDueTime(e.GroupId);
  if (row->WorkTime == -1 && row->RestTime > 0) {
    if (due && !e.IsWorking()) e.StartWork();
    return;
  }
  if (!due) return;
  if (store.GetEmployeeState(e.GroupId) == 1)
    EmployeeRest(e);
  else
    EmployeeWork(e);
}

// Saves the state and due time before `StartWork`, which can throw when there is no character to
// walk with; the store then already describes the new period. A missing row gives a period of zero
// seconds.
void EmployeeManager::EmployeeWork(IEmpolyee& e) {
  BeanManager& store = BeanManager::Require();
  LocalTime now = Now();
  e.object().setActive(true);
  const Employee* row = DataManager::Require().GetEmployee(e.GroupId, store.GetEmployeeLv(e.GroupId));
  store.SetEmployeeState(e.GroupId, 1);
  store.SetEmployeeDueTime(e.GroupId, after(now, row ? row->WorkTime : 0));
  e.StartWork();
}

// Also called by an employee who finishes early. The rest is counted from now, so what was left of
// the work period is dropped: leaving 40 seconds into a 300-second shift does not lengthen the
// rest.
void EmployeeManager::EmployeeRest(IEmpolyee& e) {
  BeanManager& store = BeanManager::Require();
  LocalTime now = Now();
  e.object().setActive(true);
  const Employee* row = DataManager::Require().GetEmployee(e.GroupId, store.GetEmployeeLv(e.GroupId));
  store.SetEmployeeState(e.GroupId, 0);
  store.SetEmployeeDueTime(e.GroupId, after(now, row ? row->RestTime : 0));
  e.StartRest();
}

void EmployeeManager::UnlockEmployee(int group) {
  // The first employee of the group is taken. A group nobody here belongs to is ignored.
  for (auto& h : employees)
    if (IEmpolyee* e = h.get(); e && e->GroupId == group) {
      EmployeeWork(*e);
      return;
    }
}

bool EmployeeManager::IsXiaoAiWorking() const {
  EmployeeXueTuXiaoAi* a = xiaoAi.get();
  return a && a->IsWorking();
}

void EmployeeManager::TuiXiaoYuanStart() {
  if (EmployeeTuiXiaoYuanXiaoDi* p = tuixiaoyuan.get()) p->StartOff();
}

}  // namespace Lumen
