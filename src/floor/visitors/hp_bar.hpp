#pragma once
// The health bar that floats over a bad guy or the hair master in the scene's world-space UI: its filled image shows
// health over the maximum, and each frame it follows its character at `offset` (world units).
//
//   <Object name="HpBar"><RectTransform size="1.2,0.2"/><HpBar fill="Fill"/><Object name="Fill">...</Object></Object>
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"

namespace Lumen {

namespace Engine {
class Image;
}

class HpBar : public Engine::Component {
 public:
  Engine::Handle<Engine::Image> fill;
  Engine::Handle<Engine::Object> follow;
  Engine::Vec2 offset{0, 1.8f};

  void InitHpBar(Engine::Object& followed);
  // Fill = v clamped to 0..1.
  void SetFill(float v);
  float Fill() const;
  void Place();

  void lateUpdate() override { Place(); }
  void load(const Engine::Properties& p) override;
};

}  // namespace Lumen
