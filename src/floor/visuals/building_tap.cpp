/*
 * Supplies the steps of a building tap as free functions that keep no state and look up the
 * singletons they need at call time. SpineService and DummyServiceTap run them in order, Ignored,
 * GroupOf, CentreLocked, Noted and last OpenInfo, and stop at the first refusal. A missing player
 * state or table row throws, while a missing window is only logged.
 */
#include "floor/visuals/building_tap.hpp"

#include <charconv>

#include "core/sound/sound_manager.hpp"
#include "core/tables/data_manager.hpp"
#include "core/tables/rows.hpp"
#include "core/utils/tools.hpp"
#include "core/windows/ui_managers.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/log.hpp"
#include "floor/camera/zoom_in_zoom_out.hpp"
#include "floor/floor_links.hpp"
#include "state/bean_manager.hpp"

namespace Lumen::BuildingTap {

using namespace Engine;

namespace {
constexpr int kBackYardFrom = 2500, kPerfumeFrom = 3500;
// The chair the free hand points at while it is still to be built.
constexpr int kHintChair = 200;
constexpr const char* kInfoWindow = "AdornInfoPanel";
}  // namespace

bool Ignored(const World& world) {
  FloorGuide* guide = FloorGuide::Instance;
  return (guide && guide->RunGuide()) || Tools::IsPointerOverUI(world) || ZoomInZoomOut::IsCameraMoved();
}

// The ranges overlap: a perfume building such as 3700 goes through both tests, so it needs the
// back yard open as well and reports that lock first. Group 200 lies below both limits and is
// never locked.
bool CentreLocked(int group) {
  BeanManager* store = BeanManager::Instance;
  if (!store) throw NullReferenceError("no player state for a building tap");
  if (group >= kBackYardFrom && !store->GetUnlockTherapeuticCentre()) {
    Log::info("请先解锁后院");
    return true;
  }
  if (group >= kPerfumeFrom && !store->GetUnlockPerfumeResearchCentre()) {
    Log::info("请先解锁香水研制中心");
    return true;
  }
  return false;
}

void Noted(int group) {
  Log::info("Clicked service:{}", group);
  if (group == kHintChair)
    if (FloorGuide* guide = FloorGuide::Instance) guide->HideFigner();
}

void OpenInfo(int group, bool withSound) {
  if (withSound)
    if (SoundManager* sound = SoundManager::Instance) sound->PlaySound("BtnClick", false);
  BeanManager* store = BeanManager::Instance;
  if (!store || !DataManager::Instance) throw NullReferenceError("no player state or tables for a building tap");
  // A building still to build is looked up at level 0, so the table needs a row for that level
  // too.
  int level = store->GetAdornLv(group);
  const Adorn* row = DataManager::Instance->GetAdorn(group, level);
  if (!row)
    throw NotFoundError("no building " + std::to_string(group) + " at level " + std::to_string(level) +
                        " not found in Adorn.json");
  UIManagers* windows = UIManagers::Instance;
  if (!windows) {
    Log::warning("no window manager to open AdornInfoPanel for building {}", group);
    return;
  }
  // The building windows come later than the floor: until then a tap only says so.
  if (!windows->GetWindow(kInfoWindow)) {
    Log::warning("building {} has no {} to open", group, kInfoWindow);
    return;
  }
  windows->ShowWindow("AdornPanel", kInfoWindow, row);
}

int GroupOf(const std::string& groupId) {
  int group = -1;
  auto [end, ec] = std::from_chars(groupId.data(), groupId.data() + groupId.size(), group);
  // The whole text must be the number: "2500" gives 2500, while "25a" stops before the end and a
  // value too large for an int sets ec, and both give -1.
  if (groupId.empty() || ec != std::errc() || end != groupId.data() + groupId.size()) {
    Log::warning("a building tap on \"{}\", which names no building", groupId);
    return -1;
  }
  return group;
}

}  // namespace Lumen::BuildingTap
