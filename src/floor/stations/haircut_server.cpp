/*
 * Takes a customer from the queue through his haircut. TakeUpGuest chooses chair and hairstyle,
 * registers the callbacks for the work, its finish and the closing with the chair, and starts the
 * walks; seat() and showBubble() then offer the tap that starts the work. Every visit has its own
 * number in jobs_, and delayed steps compare it through current(), so one left from a visit that
 * was cut short does nothing. Beside this, the bubbles report themselves to bubbleRecordDic, from
 * which fingerCheck chooses the one to point at.
 */
#include "floor/stations/haircut_server.hpp"

#include <algorithm>
#include <glm/geometric.hpp>
#include <limits>
#include <memory>

#include "core/res/res.hpp"
#include "core/tables/data_manager.hpp"
#include "core/tables/rows.hpp"
#include "core/utils/game_services.hpp"
#include "core/windows/ui_managers.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/pool/object_pool.hpp"
#include "floor/floor_links.hpp"
#include "floor/game_context.hpp"
#include "floor/guests/guest_looks.hpp"
#include "floor/guests/guest_queue.hpp"
#include "floor/guests/tourist.hpp"
#include "floor/guests/tourists_manager.hpp"
#include "floor/speech/dialog_manager.hpp"
#include "floor/staff/employee_hairstylist.hpp"
#include "floor/stations/beauty_station.hpp"
#include "floor/stations/haircut_bubble.hpp"
#include "floor/stations/service.hpp"
#include "floor/walking/abstract_character.hpp"
#include "floor/watch_area.hpp"
#include "state/bean_manager.hpp"
#include "tutorial/finger_follower.hpp"
#include "tutorial/guide_manager.hpp"

namespace Lumen {

using namespace Engine;

HaircutServer* HaircutServer::Instance = nullptr;

// Output is widened to 64 bits before the multiplication, so a large product is capped instead of
// wrapping: 1500000000 at a rate of 2 would be 3000000000 and pays 2147483647.
int64_t HaircutServer::HaircutPrice(const Hair& row) {
  constexpr int64_t most = std::numeric_limits<int32_t>::max();
  return std::clamp<int64_t>(int64_t{row.Output} * BeautyStation::BonusRate(kPriceBonusGroup), -most - 1, most);
}

namespace {
Random& rng(World& world) { return world.system<GameServices>().random; }

float planar(Vec3 a, Vec3 b) { return glm::length(Vec2{a.x - b.x, a.y - b.y}); }

// The hairstyle icon of a group: the resource list's, or the icon drawn for it when the list has none.
std::string iconOf(int group) {
  const Res* res = Res::Instance;
  // The division drops the remainder, so group 300 reads entry 3 of the list. If that entry is
  // missing or empty the path becomes "hairs/hair_3"; with no resource list at all the result is
  // empty and the bubble shows no icon.
  size_t index = static_cast<size_t>(group / 100);
  if (res && index < res->Hairs.size() && !res->Hairs[index].empty()) return res->Hairs[index];
  return res ? "hairs/hair_" + std::to_string(index) : std::string();
}

Object* uiLayer() {
  GameContext* ctx = GameContext::ctx;
  return ctx && ctx->sceneUIPanel ? ctx->sceneUIPanel.get() : nullptr;
}
}  // namespace

void HaircutServer::load(const Properties& p) {
  Server::load(p);
  stylistTemplate = p.text("stylistTemplate", stylistTemplate);
  bubbleTemplate = p.text("bubbleTemplate", bubbleTemplate);
  progressTemplate = p.text("progressTemplate", progressTemplate);
  p.references("hairstylistWanderAreas",
               [this](Object& o) { hairstylistWanderAreas.emplace_back(&o.require<WatchArea>()); });
}

void HaircutServer::awake() {
  Instance = this;
  Server::awake();
}

void HaircutServer::onDestroy() {
  // Left alone when another station has already taken the place.
  if (Instance == this) Instance = nullptr;
  Server::onDestroy();
}

void HaircutServer::start() {
  Server::start();
  startRoutine(idleSpeech());
  startRoutine(fingerCheck());
}

EmployeeHairstylist* HaircutServer::stylistOf(const Service& chair) const {
  auto it = workTables.find(&chair);
  return it == workTables.end() ? nullptr : it->second.get();
}

bool HaircutServer::AutoConfirms() const { return IsReserveHair || (IsXiaoAiWorking && IsXiaoAiWorking()); }

// True while this visit is still the chair's latest and its work has not started. If visit 7 was
// sent away and the chair now has visit 8, a late step of 7 gets false.
bool HaircutServer::current(const Service& chair, unsigned visit) const {
  auto it = jobs_.find(&chair);
  return it != jobs_.end() && it->second.visit == visit && chair.state == ServiceState::Wait;
}

// ---- One haircut.

void HaircutServer::TakeUpGuest() {
  if (!queue || queue->QueueCount() == 0) return;
  Service* chair = GetAvaliableService();
  if (!chair) return;

  std::vector<HairBean::Hair*> unlocked = BeanManager::Require().GetUnlockedHair();
  if (unlocked.empty()) throw NotFoundError("no hairstyle is unlocked to cut");
  GuideManager* guide = GuideManager::Instance;
  // At tutorial step 1 the first unlocked hairstyle is taken instead of a random one.
  bool firstCut = guide && guide->RunGuide && guide->GuideStep() == 1;
  HairBean::Hair* picked = firstCut ? unlocked.front() : rng(world()).pick(unlocked);
  std::pair<int, int> style{picked->HairGroup, picked->HairLevel()};
  bool rush = GameContext::ctx && GameContext::ctx->barberRush.BarBerBeginB;
  // A running custom order replaces the style picked above, the tutorial's included, but the rush
  // goes before the order.
  if (!rush && IsReserveHair && !ReserveHairs.empty()) style = rng(world()).pick(ReserveHairs);
  const Hair* row = DataManager::Require().GetHair(style.first, style.second);
  if (!row)
    throw NotFoundError("no hairstyle row " + std::to_string(style.first) + " level " + std::to_string(style.second));

  // He leaves the queue only after the lookups that can throw, so a missing hairstyle row does not
  // cost a customer his place.
  auto* guest = dynamic_cast<Tourist*>(queue->Dequeue());
  if (!guest) return;
  // The rush is noted on the customer when he is taken up; his bubble goes by this flag, not by
  // whether the rush still runs when he sits down.
  if (rush) guest->BarBerBegin = true;
  std::string look = HairSkinOf(row->Group);
  std::string icon = rush ? std::string() : iconOf(row->Group);
  float duration = rush ? kRushDuration : static_cast<float>(row->UseTime);

  Handle<Tourist> g(guest);
  Handle<Service> at(chair);
  Handle<HaircutServer> self(this);
  // The callbacks run long after this method has returned, so they hold handles and give up when
  // the customer or the station is gone. A missing stylist only leaves out his animation.
  auto work = [self, g, at, duration] {
    Tourist* t = g.get();
    if (!t || !self) return;
    t->PlayCutHair();
    if (EmployeeHairstylist* s = at ? self->stylistOf(*at) : nullptr) s->PlayCutHair();
    Object& bar = self->world().system<ObjectPool>().spawn(self->progressTemplate, uiLayer());
    // A rush customer's bar runs for his own workTime, read as the work begins; the others use the
    // duration fixed at take-up.
    bar.require<HaircutProgressbar>().Init(t->object(), t->BarBerBegin ? t->workTime : duration);
  };
  auto finish = [self, g, at, look] {
    Tourist* t = g.get();
    Service* s = at.get();
    if (!t || !s || !self) return;
    t->SetHair(look);
    GameContext& ctx = GameContext::Require();
    Vec3 feet = t->object().position();
    int skill = t->GetSkillType();
    if (skill == 2)
      if (int v = t->Skill2_ExtraPrestige(); v > 0) ctx.Coins().ThrowPrestige(v, feet, s->isMoneyJumpToRight);
    if (skill == 3)
      if (int v = t->Skill3_ExtraRareCurrency(); v > 0) ctx.Coins().ThrowRareCurrency(v, feet, s->isMoneyJumpToRight);
    EmployeeHairstylist* stylist = self->stylistOf(*s);
    if (stylist) stylist->StopWork();
    if (DialogManager* speech = DialogManager::Instance) {
      if (stylist)
        speech->EmployeeDialogTrigger(stylist->object(), DialogManager::kStylists, DialogManager::kStylistDone);
      speech->BarberServiceCompleteTrigger(*t);
    }
  };
  auto closing = [self, g, at] {
    if (self && at) self->closeSession(*at, g.get());
  };
  // The price is worked out here, so the buff's rate at take-up counts, not the rate when the
  // haircut ends.
  chair->RegisterWork(guest, duration, std::move(work), std::move(finish), HaircutPrice(*row), row->OutputType,
                      std::move(closing));

  // A new number for each visit; storing it replaces whatever job the chair still had.
  unsigned visit = ++visits_;
  jobs_[chair] = Job{visit, {}};
  // Both walk; the customer sits down once both have arrived.
  struct Walks {
    bool stylist = false, guest = false, retried = false;
  };
  // Shared by the arrival callbacks, which outlive this call. Each sets its own flag and calls
  // arrived(), and only the call that finds both set goes on.
  auto walks = std::make_shared<Walks>();
  auto arrived = [self, at, visit, walks, icon] {
    if (!walks->stylist || !walks->guest || !self || !at) return;
    // Not inside the arrival callback: the walkers finish their frame first.
    self->invoke("seat" + std::to_string(visit), 0, [self, at, visit, icon] {
      if (self && at) self->seat(*at, visit, icon);
    });
  };
  EmployeeHairstylist* stylist = stylistOf(*chair);
  if (stylist) {
    Vec3 w = chair->WorkerPoint();
    stylist->walker().SetDestination({w.x, w.y}, [walks, arrived] {
      walks->stylist = true;
      arrived();
    });
  } else {
    // With no stylist to wait for, his walk counts as done; otherwise the customer would never be
    // seated.
    walks->stylist = true;
  }
  Vec3 seatAt = chair->GuestPoint();
  std::function<void()> onSeat;
  onSeat = [g, walks, arrived, seatAt] {
    Tourist* t = g.get();
    if (!t) return;
    // Stopping more than 2 units from the seat earns one more walk: 3 across and 4 up is 5 away
    // and is retried, 1.5 is accepted. The second arrival is not measured, so a customer who
    // misses twice is seated all the same instead of standing there for good.
    if (!walks->retried && planar(t->object().position(), seatAt) > kSeatTolerance) {
      walks->retried = true;
      Log::warning("内部寻路错误,重试一次");
      t->walker().SetDestination({seatAt.x, seatAt.y}, [walks, arrived] {
        walks->guest = true;
        arrived();
      });
      return;
    }
    walks->guest = true;
    arrived();
  };
  guest->walker().SetDestination({seatAt.x, seatAt.y}, onSeat);
}

void HaircutServer::seat(Service& chair, unsigned visit, std::string icon) {
  // The chair may have been cleared between the arrival and this call.
  if (!current(chair, visit)) return;
  Tourist* guest = chair.currentGuest.get();
  if (!guest) return;
  guest->PlaySitDown();
  // With an appointment task the bubble has to wait: a finger comes first, and only confirming the
  // task shows the bubble.
  const AppointmentTask* task = DataManager::Require().PickAppointmentTask(guest->groupId);
  if (!task) {
    showBubble(chair, *guest, icon);
    if (DialogManager* speech = DialogManager::Instance)
      if (EmployeeHairstylist* s = stylistOf(chair))
        speech->EmployeeDialogTrigger(s->object(), DialogManager::kStylists, DialogManager::kStylistWaiting);
    return;
  }
  Log::info("触发预约任务");
  Handle<HaircutServer> self(this);
  Handle<Service> at(&chair);
  Handle<Tourist> g(guest);
  auto confirmed = [self, at, g, visit, icon] {
    Tourist* t = g.get();
    // The player can leave the window open for any length of time, so the visit is checked again;
    // a customer sent away meanwhile gets no bubble.
    if (!t || !self || !at || !self->current(*at, visit)) return;
    t->HideFingerTip();
    self->showBubble(*at, *t, icon);
  };
  guest->ShowFingerTip(FingerStyle::Bang, [task, confirmed] {
    UIManagers* ui = UIManagers::Instance;
    if (ui && ui->GetWindow("ReservationTaskPanel")) {
      ui->ShowWindow("", "ReservationTaskPanel", AppointmentTaskContext{task, confirmed});
    } else {
      // Without the appointment window the press takes the task as confirmed, so the customer is served.
      Log::warning("no window \"ReservationTaskPanel\" for appointment task {}", task->ID);
      confirmed();
    }
  });
}

void HaircutServer::showBubble(Service& chair, Tourist& guest, const std::string& icon) {
  Object& o = world().system<ObjectPool>().spawn(bubbleTemplate, uiLayer());
  auto& bubble = o.require<ChoosehairBubble>();
  Handle<Service> at(&chair);
  // Kept with the visit so that BeginTouristLeave can give back exactly this bubble.
  jobs_[&chair].bubble = &bubble;
  bubble.Init(guest, icon, [at] {
    if (Service* s = at.get()) s->StartWork();
  });
}

void HaircutServer::closeSession(Service& chair, Tourist* guest) {
  if (guest) {
    guest->walker().CarryOn();
    guest->AutoIdlWalk();
  }
  EmployeeHairstylist* stylist = stylistOf(chair);
  std::vector<WatchArea*> areas;
  for (auto& a : hairstylistWanderAreas)
    if (a) areas.push_back(a.get());
  // The stylist strolls off only when nobody is queued; otherwise he stays by the chair for the
  // next customer. Areas that no longer exist were left out above.
  if (stylist && queue && queue->QueueCount() == 0 && !areas.empty()) {
    Vec2 to = rng(world()).pick(areas)->RandomPos();
    Handle<EmployeeHairstylist> s(stylist);
    Handle<HaircutServer> self(this);
    stylist->walker().SetDestination(to, [s, self] {
      if (s && self && rng(self->world()).range(0, 10) <= 3) s->Dance();
    });
  }
  // Ends the visit: from here current() is false for any step of it still pending.
  jobs_.erase(&chair);
}

void HaircutServer::BeginTouristLeave() {
  for (auto& h : services) {
    Service* chair = h.get();
    if (!chair || chair->state != ServiceState::Wait) continue;
    // Copied out because the entry is erased next while its bubble is still needed. A chair
    // without a job yields an empty one here, which the erase removes again.
    Job job = jobs_[chair];
    jobs_.erase(chair);  // drops the seating still pending for this visit
    if (Tourist* t = chair->currentGuest.get()) {
      // Only this visit's bubble goes back; his Bubble may name one now over someone else.
      t->Bubble = job.bubble;
      t->HideFingerTip();
      t->TouristLeave();
    } else if (ChoosehairBubble* b = job.bubble.get()) {
      b->Release();
    }
    chair->FinishWorks();
  }
}

std::optional<std::pair<float, float>> HaircutServer::BuiltChairsSpan() const {
  std::optional<std::pair<float, float>> span;
  for (const auto& h : services) {
    const Service* chair = h.get();
    if (!chair || chair->state == ServiceState::Locked) continue;
    float x = chair->object().position().x;
    // The first built chair sets both ends and the others widen them: x of 3, -1 and 5 gives (3,
    // 3), then (-1, 3), then (-1, 5).
    span = span ? std::pair{std::min(span->first, x), std::max(span->second, x)} : std::pair{x, x};
  }
  return span;
}

// ---- Stylists.

void HaircutServer::SetLevel(Service& service, int level) {
  Server::SetLevel(service, level);
  // Later upgrades stop here, so a chair keeps the stylist it got when it was built.
  if (level <= 0 || stylistOf(service)) return;
  if (service.state == ServiceState::Locked) service.state = ServiceState::Idle;
  Object& o = world().system<Layouts>().instantiate(stylistTemplate, &object());
  auto& stylist = o.require<EmployeeHairstylist>();
  Vec3 w = service.WorkerPoint();
  o.setPosition(w);
  // The position in this list is the index ChangeBaberAvater takes, so new stylists go at the end:
  // index 1 is the second one made, whichever chair he stands at.
  hairstylists.emplace_back(&stylist);
  workTables[&service] = &stylist;
  stylist.walker().SetDestination({w.x, w.y}, nullptr);
}

void HaircutServer::ChangeBaberAvater(int index, bool active) {
  // An index out of range, or a stylist who is gone, gives a warning and changes nothing.
  if (index < 0 || index >= static_cast<int>(hairstylists.size()) || !hairstylists[static_cast<size_t>(index)]) {
    Log::warning("理发师还没有解锁");
    return;
  }
  EmployeeHairstylist& s = *hairstylists[static_cast<size_t>(index)];
  if (active)
    s.SwitchMonica();
  else
    s.SwitchTony();
}

Routine HaircutServer::idleSpeech() {
  for (;;) {
    co_await Seconds{kIdleSpeechPeriod};
    // Collected afresh each round and used before the next wait, so no chair pointer is held
    // across it. If the chosen chair has no stylist, nobody speaks this time.
    std::vector<Service*> idle;
    for (auto& s : services)
      if (s && s->state == ServiceState::Idle) idle.push_back(s.get());
    if (idle.empty() || !DialogManager::Instance) continue;
    if (EmployeeHairstylist* s = stylistOf(*rng(world()).pick(idle)))
      world().guarded(&object(), "stylist speech", [&] {
        DialogManager::Instance->EmployeeDialogTrigger(s->object(), DialogManager::kStylists,
                                                       DialogManager::kStylistFree);
      });
  }
}

// ---- The bubbles waiting for a tap.

void HaircutServer::RecordBubble(ChoosehairBubble& bubble) {
  // A pooled bubble can come back, so its old entry goes first. The new one is added at the end
  // with the present time, which keeps the list oldest first.
  ForgetBubble(bubble);
  bubbleRecordDic.emplace_back(&bubble, world().time().time);
}

void HaircutServer::ForgetBubble(const ChoosehairBubble& bubble) {
  std::erase_if(bubbleRecordDic, [&](const auto& r) { return !r.first || r.first.get() == &bubble; });
  // The finger is also put away when its target has vanished; a flag left set would make
  // fingerCheck skip every later round.
  if (currentFingerTarget.get() == &bubble || (IsFingerTipShowing && !currentFingerTarget)) HideFingerTips();
}

void HaircutServer::OnAutoConfirmStart() {
  // Goes over a copy, so a bubble leaving the record during the loop does not upset it.
  for (auto& [bubble, since] : std::vector(bubbleRecordDic))
    if (ChoosehairBubble* b = bubble.get(); b && !b->isConfirmed) b->StartAutoConfirm();
}

void HaircutServer::ShowFingerTip(ChoosehairBubble& bubble) {
  if (!fingerTip) {
    std::string layout =
        TouristsManager::Instance ? TouristsManager::Instance->fingerprefab : TouristsManager::kFingerPrefab;
    fingerTip = &world().system<Layouts>().instantiate(layout, uiLayer());
  }
  FingerFollower* f = fingerTip->get<FingerFollower>();
  // Thrown before the flag is set, so the finger does not count as showing.
  if (!f) throw NotFoundError(fingerTip->path() + " has no finger to point with");
  fingerTip->setActive(true);
  f->Init(&bubble.object(), {0, 0}, FingerStyle::Normal);
  // The finger lies over the bubble it points at: a press on it is a tap on the bubble.
  f->PointerDownAction = [target = Engine::Handle<ChoosehairBubble>(&bubble)] {
    if (target && !target->isConfirmed) target->OnPointerClick();
  };
  IsFingerTipShowing = true;
  currentFingerTarget = &bubble;
}

void HaircutServer::HideFingerTips() {
  // May be called with no finger made yet; bubbles do so every frame while a guide runs.
  if (fingerTip) fingerTip->setActive(false);
  IsFingerTipShowing = false;
  currentFingerTarget.reset();
}

Routine HaircutServer::fingerCheck() {
  for (;;) {
    co_await Seconds{kFingerCheckPeriod};
    // One finger at a time: the next bubble has to wait until this one is put away.
    if (IsFingerTipShowing) continue;
    double now = world().time().time;
    world().guarded(&object(), "bubble finger", [&] {
      for (auto& [bubble, since] : std::vector(bubbleRecordDic)) {
        ChoosehairBubble* b = bubble.get();
        // The list is oldest first, so the first bubble to pass has waited longest. Age is looked
        // at only every 5 s, so the finger can come later than 18 s: a bubble seen at ages 4, 9,
        // 14 and 19 gets it at 19.
        if (!b || now - since < kFingerAfter) continue;
        if (BeanManager::Require().GetAdornLv(kFirstChair) >= 1) ShowFingerTip(*b);
        // Stops even when the first chair is not built, as that answer would be the same for the
        // other bubbles.
        break;
      }
    });
  }
}

}  // namespace Lumen
