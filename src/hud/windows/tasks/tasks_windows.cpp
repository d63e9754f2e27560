/*
 * Shows a task reward flying to its HUD counter and reports the gain to analytics, without
 * changing a balance in either function.
 */
#include "hud/windows/tasks/tasks_windows.hpp"

#include <algorithm>
#include <climits>

#include "bridge/kelm_manager.hpp"
#include "core/scenes/canvas_m.hpp"
#include "core/tables/data_manager.hpp"
#include "core/utils/utils.hpp"
#include "engine/core/object.hpp"

namespace Lumen::TaskWindows {

void FlyReward(const Engine::Object& from, int type, int64_t amount, int count) {
  CanvasM* canvas = CanvasM::Instance;
  if (!canvas || type < 0 || type > 2 || amount <= 0) return;
  const Engine::Handle<Engine::Object>& counter = canvas->Currency.at(static_cast<size_t>(type));
  // With no counter to aim at, the icons end where they start.
  const Engine::Vec3 end = counter ? counter->position() : from.position();
  canvas->FlyIcon(static_cast<IconFlyControl::ResType>(type), from.position(), end, std::to_string(amount), count);
}

void ReportGain(const std::string& place, int type, int64_t amount) {
  KelmManager* k = KelmManager::Instance;
  if (!k) return;
  // Capped before narrowing, so 3,000,000,000 is reported as 2147483647 instead of wrapping. Type
  // 2 sends no event.
  const auto n = static_cast<int32_t>(std::min<int64_t>(amount, INT32_MAX));
  if (type == 1)
    k->Event_coin_get(place, n);
  else if (type == 0)
    k->Event_bill_get(place, n);
}

}  // namespace Lumen::TaskWindows
