/*
 * Pays out a building's idle earnings in one endless routine that begins with the component. Each
 * round sleeps for the interval, prices a coin from the building's table row and hands it to the
 * floor's coin thrower. The price is worked out afresh each time, so a new level or a running
 * bonus counts from the next coin on.
 */
#include "floor/stations/passive_income.hpp"

#include "core/tables/data_manager.hpp"
#include "core/tables/rows.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "floor/floor_links.hpp"
#include "floor/game_context.hpp"
#include "floor/stations/beauty_station.hpp"
#include "floor/stations/service.hpp"
#include "state/bean_manager.hpp"

namespace Lumen {

using namespace Engine;

void ServiceTip::load(const Properties& p) {
  groupId = p.integer("groupId", groupId);
  interval = p.number("interval", interval);
  if (p.has("InitThrowTransform")) p.reference("InitThrowTransform", [this](Object& o) { InitThrowTransform = &o; });
}

void ServiceTip::start() {
  service = &object().require<Service>();
  startRoutine(earn());
}

int64_t ServiceTip::CoinValue() const {
  int level = BeanManager::Require().GetAdornLv(groupId);
  const Adorn* row = DataManager::Require().GetAdorn(groupId, level);
  if (!row || row->OutputAllVal <= 0) return 0;
  return row->OutputAllVal * BeautyStation::BonusRate(BeautyStation::kTipBonusGroup);
}

Routine ServiceTip::earn() {
  for (;;) {
    co_await Seconds{interval};
    // The guard sits inside the loop, so a failed throw costs one coin and the next round still
    // comes.
    world().guarded(&object(), "passive coin", [this] {
      int64_t value = CoinValue();
      if (value <= 0) return;
      Vec3 from = InitThrowTransform ? InitThrowTransform->position() : object().position();
      std::string group = service ? service->serviceId : std::to_string(groupId);
      GameContext::Require().Coins().ThrowCoin(value, group, from, true);
    });
  }
}

}  // namespace Lumen
