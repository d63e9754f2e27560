#pragma once
// The tap on a building drawn by sprites (a manufactory, the display shelf): once the building is built, a tap tells
// the components of `target` (its own object when none is named) "OnTargetClick". The placeholder of a building not
// built yet takes its own taps. It needs a collider on its object.
//
//   <Object name="DisplayShelf2600"><Service serviceId="2600" .../><BoxCollider size="2,1.6" offset="0,0.8"/>
//     <BuiltBuildingTap group="2600" target=".."/></Object>
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/physics/collider.hpp"

namespace Lumen {

class BuiltBuildingTap : public Engine::Component, public Engine::Pressable {
 public:
  int group = 0;
  Engine::Handle<Engine::Object> target;

  void onTapped() override;
  void load(const Engine::Properties& p) override;
};

}  // namespace Lumen
