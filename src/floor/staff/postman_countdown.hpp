#pragma once
// The label that follows the postman while he is out with the salon's letters: the time until he is back, on its
// own world-space canvas over his head. The postman shows and hides it, writes `timeText` every second and sets
// `clickHandler` (a tap offers to shorten the trip).
//
//   <Object name="PostmanCountdown" scale="0.01,0.01"><Canvas mode="world"/><RectTransform size="230,72"/>
//     <postmanCountdown followTran="../Postman" offset="0,2.4" timeText="Label/Time" button="Label"/>...</Object>
#include <functional>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"

namespace Lumen {

namespace Engine {
class Text;
}

class postmanCountdown : public Engine::Component {
 public:
  Engine::Vec2 offset{0, 2.4f};
  Engine::Handle<Engine::Object> followTran;
  Engine::Handle<Engine::Text> timeText;
  std::function<void()> clickHandler;

  void lateUpdate() override;
  void load(const Engine::Properties& p) override;
};

}  // namespace Lumen
