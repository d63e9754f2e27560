#pragma once
// The small parts that make the perfume quarter's buildings answer a tap: the sachet stall opens the sachet game,
// the perfume workshop opens perfume compounding and shows its worker while it is built. They sit beside the
// building's `Service` with a `ServiceTap`, which hands them "Init" after each level change and "OnTargetClick" on
// a tap on the built building.
//
//   <Object name="PerfumeWorkshop3900"><Service .../><BoxCollider .../><ServiceTap/>
//     <XiangShuiZhiZaoComponent xiaofanSpineAnimation="Worker/Figure" bubble="Bubble"/></Object>
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/physics/collider.hpp"

namespace Lumen {

// The tap on a building drawn by pictures: as the animated buildings do, a built building hears "OnTargetClick"
// (outside the tutorial, not over a window, not after a drag, not while its centre is locked).
class ServiceTap : public Engine::Component, public Engine::Pressable {
 public:
  void onTapped() override;
  // The tap area is on only while the building is built: a placeholder's own tap opens the building window.
  void Init();
  void load(const Engine::Properties& p) override;
};

class FuDaiComponent : public Engine::Component {
 public:
  int groupId = 4000;
  static constexpr const char* kWindow = "SachetPanel";
  // Opens the stall window, not while the pointer is over a window or the camera is being dragged.
  void OnTargetClick();
  void load(const Engine::Properties& p) override;
};

class XiangShuiZhiZaoComponent : public Engine::Component {
 public:
  int groupId = 3900;
  static constexpr const char* kWindow = "CompoundPanel";
  Engine::Handle<Engine::Object> xiaofanSpineAnimation;
  Engine::Handle<Engine::Object> bubble;

  // The worker and the bubble show while the workshop is built.
  void Init();
  void OnTargetClick();
  void start() override { Init(); }
  void load(const Engine::Properties& p) override;
};

}  // namespace Lumen
