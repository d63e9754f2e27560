#pragma once
// One speech bubble over a customer's or a worker's head: it shows a line for a few seconds, floating along with
// the one who speaks, and then goes back to the pool. A line longer than the bubble's box makes it taller, upwards
// from its foot, so that the words keep their size.
//
//   <Object name="DialogBox"><RectTransform size="380,130" pivot="0.5,0"/><Image sprite="speech/bubble"
//     type="sliced"/><DialogBox offset="0,1.9"/><Object name="Text"><RectTransform anchors="stretch"/><Text/>
//     </Object></Object>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"

namespace Lumen::Engine {
class Text;
}

namespace Lumen {

class DialogBox : public Engine::Component {
 public:
  Engine::Handle<Engine::Text> dialogText;
  float duration = 4;
  // From the followed object's feet to the bubble's foot, world units.
  Engine::Vec2 offset{0, 1.9f};
  Engine::Handle<Engine::Object> follow;
  // Names of the columns of screen buttons over the floor (attribute `clearOf`, comma-separated): a bubble level
  // with one of them keeps out from under its visible buttons.
  std::vector<std::string> clearOf;

  // Follows `target`, shows `content` (a language key, or a ready text, which passes unchanged) and closes after
  // `seconds`.
  void InitDialog(Engine::Object& target, const std::string& content, float seconds);
  void close();

  void awake() override;
  void lateUpdate() override;
  void load(const Engine::Properties& p) override;

 private:
  // Reference-canvas pixels kept free between a bubble and the screen's side, and between its tail and its ends.
  static constexpr float kEdgeMargin = 12;
  static constexpr float kTailRoom = 34;
  void place();
  void fitText();
  // The screen span left for a bubble from `top` to `bottom` (pixels) between the screen's sides and the columns.
  std::pair<float, float> clearRoom(float top, float bottom, float screenWidth, float edge) const;
  Engine::Handle<Engine::Object> tail_;
  float designHeight_ = -1;                              // the bubble's height in its layout: the least it keeps
  std::vector<Engine::Handle<Engine::Object>> columns_;  // the `clearOf` columns, found as the bubble opens
};

}  // namespace Lumen
