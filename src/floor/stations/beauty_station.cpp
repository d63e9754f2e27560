/*
 * Turns the customer at the head of the queue into a paid job. TakeUpGuest pairs him with a free
 * service, takes the price from JobPrice, which applies BonusRate, and gets the two callbacks from
 * the derived station. It registers all of this with the service before sending him walking, and
 * his arrival starts the work.
 */
#include "floor/stations/beauty_station.hpp"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "core/tables/data_manager.hpp"
#include "core/tables/rows.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/pool/object_pool.hpp"
#include "floor/game_context.hpp"
#include "floor/guests/guest_queue.hpp"
#include "floor/guests/tourist.hpp"
#include "floor/stations/service.hpp"
#include "floor/visuals/server_progressbar.hpp"
#include "floor/walking/abstract_character.hpp"
#include "floor/whole_number.hpp"
#include "state/bean_manager.hpp"

namespace Lumen {

using namespace Engine;

void BeautyStation::load(const Properties& p) {
  Server::load(p);
  progressTemplate = p.text("progressTemplate", progressTemplate);
  if (p.has("bubble")) p.reference("bubble", [this](Object& o) { bubble = &o.require<ServerBubble>(); });
  if (p.has("worker")) p.reference("worker", [this](Object& o) { worker = &o; });
}

int BeautyStation::BonusRate(int group) {
  try {
    BeanManager& store = BeanManager::Require();
    // The rate is looked up only while the bonus runs; a failed lookup or a rate below 1 ends in
    // the 1x at the bottom.
    if (!store.GetAdvertisingShow(group)) return 1;
    int level = store.GetAdvertisingLV(group);
    int rate = WholeNumber(DataManager::Require().GetAdvertising(group, level).Rate, "bonus rate");
    if (rate >= 1) return rate;
    Log::warning("billboard bonus {} has rate {}: paying 1x", group, rate);
  } catch (const std::exception& e) {
    Log::warning("billboard bonus {}: {}; paying 1x", group, e.what());
  }
  return 1;
}

int64_t BeautyStation::JobPrice(const Service& service) {
  const Adorn* row = DataManager::Require().GetAdorn(WholeNumber(service.serviceId, "serviceId"), service.currentLevel);
  if (!row) {
    Log::warning("no building row {} level {}: the job pays nothing", service.serviceId, service.currentLevel);
    return 0;
  }
  constexpr int64_t most = std::numeric_limits<int32_t>::max();
  // Multiplied in 64 bits and clamped afterwards, so a large product can't wrap: 300 at rate 2
  // gives 600, while 2,000,000,000 at rate 2 gives 2,147,483,647.
  return std::clamp<int64_t>(int64_t{row->OtherCostAllVal} * BonusRate(kJobBonusGroup), -most - 1, most);
}

Service* BeautyStation::FirstService() const {
  // Skips handles whose service is gone, so the first one still there counts.
  for (const auto& s : services)
    if (s) return s.get();
  return nullptr;
}

void BeautyStation::ShowWorkerByFirstService() {
  if (!worker) return;
  Service* first = FirstService();
  // Level 0 counts as not built, so the worker is hidden then, as he is with no service at all.
  worker->setActive(first && first->currentLevel > 0);
}

void BeautyStation::ShowProgress(Object& over, float seconds) {
  Object& bar = world().system<ObjectPool>().spawn(progressTemplate, GameContext::Require().sceneUIPanel.get());
  bar.require<ServerProgressbar>().Init(over, seconds);
}

void BeautyStation::TakeUpGuest() {
  if (!queue || queue->QueueCount() == 0) return;
  // Checked before the dequeue, so with no free place the customer keeps his turn in the queue.
  Service* service = GetAvaliableService();
  if (!service) return;
  auto* guest = dynamic_cast<Tourist*>(queue->Dequeue());
  if (!guest) return;
  // The price is worked out before anything can fail: a customer out of the queue always gets his service.
  int64_t price = 0;
  // If this fails the price stays 0 and the job goes ahead unpaid.
  world().guarded(&object(), "job price", [&] { price = JobPrice(*service); });
  Callback work, finish;
  world().guarded(&object(), "job callbacks", [&] {
    work = WorkOf(*service, *guest);
    finish = FinishOf(*service, *guest);
  });
  // Must come before the walk, since the arrival callback only calls StartWork and relies on the
  // job already being registered.
  service->RegisterWork(guest, Duration(), std::move(work), std::move(finish), price, nullptr);
  Handle<Service> at(service);
  Vec3 place = service->GuestPoint();
  guest->walker().SetDestination({place.x, place.y}, [at] {
    if (Service* s = at.get()) s->StartWork();
  });
}

}  // namespace Lumen
