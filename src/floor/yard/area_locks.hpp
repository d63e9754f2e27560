#pragma once
// The two closed parts of the floor: the back yard (with the hair-loss treatment centre) and the perfume quarter,
// which opens only after the yard. While closed each shows its cover, fence, sign and floating label, keeps the
// camera to the salon's bound and opens its unlock window when tapped; the window calls `CanUnlock(true)` after the
// purchase. Opening either lets the camera over the whole map.
//
//   <Object name="BackYardLock"><BackYardLock sp="Boards" covers="Cover Fence Padlock DoorBlock Junk1"
//     spineDeco="Deco" TipsPanel="/SceneUI/YardLabel" Toggle2="../Toggle2"/></Object>
#include <functional>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/physics/collider.hpp"
#include "floor/floor_links.hpp"

namespace Lumen {

class ZoomInZoomOut;

// The fence component behind both; the unlock windows see it as the `AreaLock` of floor_links.hpp.
class FencedArea : public AreaLock, public Engine::Component, public Engine::Pressable {
 public:
  // What shows while closed: the cover (`sp`), the fence, the other closed-state pieces.
  Engine::Handle<Engine::Object> sp, fence, spineDeco, TipsPanel, Toggle;
  std::vector<Engine::Handle<Engine::Object>> covers;
  Engine::Handle<ZoomInZoomOut> FOVController;
  Engine::Vec3 offSet{1, -1, 0};
  bool isLocked = true;

  void Lock();
  void Unlock();

  void start() override;
  void update() override;
  void load(const Engine::Properties& p) override;

 protected:
  virtual bool Opened() const = 0;
  virtual const char* toggleName() const = 0;
  // The camera's bound for the closed look, given that the other area may be open.
  void bound(bool big);
  ZoomInZoomOut* camera() const;
  void show(bool closed);
};

class BackYardLock final : public FencedArea {
 public:
  void onTapped() override;

 protected:
  bool Opened() const override;
  const char* toggleName() const override { return "Toggle2"; }
};

class XiangShuiLock final : public FencedArea {
 public:
  void onTapped() override;

 protected:
  bool Opened() const override;
  const char* toggleName() const override { return "Toggle3"; }
};

}  // namespace Lumen
