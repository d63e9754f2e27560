#pragma once
// The bar that drains over a station while it works, following the station (or its worker).
//
//   <Object name="Progress"><RectTransform size="150,26"/><ServerProgressbar fill="Fill" offset="0,2.2"/>
//     <Object name="Fill"><Image sprite="..." type="filled" fillMethod="horizontal"/></Object></Object>
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"

namespace Lumen::Engine {
class Image;
}

namespace Lumen {

class ServerProgressbar : public Engine::Component {
 public:
  Engine::Handle<Engine::Image> fill;
  Engine::Vec2 offset{0, 2};
  float duration = 0;
  Engine::Handle<Engine::Object> followTran;

  // Hangs the bar in the floor's UI layer over `follow` and drains it from full to empty in `seconds`; then it
  // goes back to the pool.
  void Init(Engine::Object& follow, float seconds);

  void lateUpdate() override;
  void load(const Engine::Properties& p) override;

 private:
  void place();
};

// A station's animated bubble: it pops in, idles, and pops out when told.
class ServerBubble : public Engine::Component {
 public:
  Engine::Handle<Engine::Object> skeletonAnimation;

  void Show();
  void EndShow();

  void start() override;
  void load(const Engine::Properties& p) override;
};

}  // namespace Lumen
