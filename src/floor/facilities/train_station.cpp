/*
 * Runs the station's train in an endless round. The timetable routine waits and calls TrainArrive,
 * the end of the pull-in clip starts unload, and unload creates the passengers and sends the train
 * off. The level is read from the store again for each round and each unloading, so an upgrade
 * counts from the next read.
 */
#include "floor/facilities/train_station.hpp"

#include <algorithm>

#include "core/game_manager.hpp"
#include "core/notify.hpp"
#include "core/tables/data_manager.hpp"
#include "engine/anim/skeleton.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "floor/guests/tourists_manager.hpp"
#include "floor/stations/service.hpp"
#include "floor/watch_area.hpp"
#include "state/bean_manager.hpp"

namespace Lumen {

using namespace Engine;

namespace {

int stationLevel() { return BeanManager::Instance ? BeanManager::Instance->GetAdornLv(HuoCheZhanManager::kGroup) : 0; }

}  // namespace

void HuoCheZhanManager::load(const Properties& p) {
  Server::load(p);
  p.reference("xinHaoDeng", [this](Object& o) { xinHaoDeng = &o; });
  p.reference("huoChe", [this](Object& o) { huoChe = &o.require<Skeleton>(); });
  p.reference("spawnArea", [this](Object& o) { spawnArea = &o.require<WatchArea>(); });
  if (p.has("tielu")) p.reference("tielu", [this](Object& o) { tielu = &o.require<SpriteRenderer>(); });
  if (p.has("tieluFinished")) tieluFinished = &world().system<SpriteLibrary>().get(p.text("tieluFinished"));
}

void HuoCheZhanManager::SetLevel(Service& service, int level) {
  // The state changes only on building or on level 0: going from 0 to 1 a locked station turns
  // Idle, while going from 1 to 2 it keeps the state it is in.
  if (level == 0 || service.state == ServiceState::Locked)
    service.state = level > 0 ? ServiceState::Idle : ServiceState::Locked;
  service.SetLevel(level);
  if (xinHaoDeng) xinHaoDeng->setActive(level > 0);
  if (level > 0 && tielu && tieluFinished) tielu->setSprite(tieluFinished);
}

void HuoCheZhanManager::start() {
  InitServices();
  if (huoChe) huoChe->object().setActive(false);
  startRoutine(timetable());
}

Routine HuoCheZhanManager::timetable() {
  for (;;) {
    int level = stationLevel();
    if (level <= 0) {
      co_await Seconds{kPollSeconds};
      continue;
    }
    const Adorn* row = DataManager::Require().GetAdorn(kGroup, level);
    float interval = row ? static_cast<float>(row->ComingTime) : kPollSeconds;
    co_await Seconds{kLeadSeconds};
    TrainArrive();
    // The lead counts as part of the interval: a ComingTime of 60 waits 3 s, then 57 s. An
    // interval under 3 s waits 0 here, so a round never takes less than the lead.
    co_await Seconds{std::max(0.f, interval - kLeadSeconds)};
  }
}

void HuoCheZhanManager::TrainArrive() {
  if (!huoChe) return;
  huoChe->object().setActive(true);
  // The clip may end after this component is gone, so the callback holds a handle and tests it
  // first.
  Handle<HuoCheZhanManager> self(this);
  huoChe->play(kaijin, false).onComplete = [self](TrackEntry&) {
    if (!self) return;
    self->startRoutine(self->unload());
    if (GameManager::Instance) GameManager::Instance->OnNotify(Notify::TrainComing, nullptr);
  };
  // Queued behind the pull-in on the same track, so the train stands in its loop while passengers
  // get off.
  huoChe->state().addAnimation(0, daiji, true);
}

Routine HuoCheZhanManager::unload() {
  int level = stationLevel();
  const Adorn* row = level > 0 ? DataManager::Require().GetAdorn(kGroup, level) : nullptr;
  // Without a row nobody gets off, yet the train still leaves. With 3 passengers they come at 0.8,
  // 1.6 and 2.4 s, and the train departs at 4.4 s.
  int passengers = row ? row->CustomerNum : 0;
  for (int i = 0; i < passengers; ++i) {
    co_await Seconds{kPassengerSeconds};
    if (TouristsManager::Instance && spawnArea) TouristsManager::Instance->CreateGuest(*spawnArea);
  }
  co_await Seconds{kDepartSeconds};
  if (!huoChe) co_return;
  Handle<Skeleton> train = huoChe;
  huoChe->play(kaichu, false).onComplete = [train](TrackEntry&) {
    if (train) train->object().setActive(false);
  };
}

}  // namespace Lumen
