/*
 * Filters taps on a building and passes on those that count as a message, so the receiver can act
 * without repeating these checks.
 */
#include "floor/backyard/built_building_tap.hpp"

#include "engine/core/layout.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "floor/visuals/building_tap.hpp"
#include "state/bean_manager.hpp"

namespace Lumen {

using namespace Engine;

void BuiltBuildingTap::load(const Properties& p) {
  group = p.integer("group", group);
  if (p.has("target")) p.reference("target", [this](Object& o) { target = &o; });
}

void BuiltBuildingTap::onTapped() {
  if (BuildingTap::Ignored(world()) || BuildingTap::CentreLocked(group)) return;
  BeanManager* store = BeanManager::Instance;
  if (!store || store->GetAdornLv(group) <= 0) return;
  // Reached only after the checks above have passed, so a tap on an unbuilt or locked building is
  // not noted.
  BuildingTap::Noted(group);
  Object* to = target ? target.get() : &object();
  to->sendMessage("OnTargetClick");
}

}  // namespace Lumen
