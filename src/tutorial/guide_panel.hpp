#pragma once
// The tutorial overlay on the main canvas: a dark shade with a round opening over one control or scene spot (taps
// pass only there), a bouncing finger or an arrow pointing at it, and a speech dialog whose tap runs a callback. Only
// the tutorial controller lays it out:
//
//   panel.ShowDialog(&button, "key_guid_1", 1, 0, 2, 0, {});   // big arrow 0 on the button, no dialog
//
// Its parts are found by name under it (see the prefab "Prefabs/UI/Guide/GuidePanel").
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/ui_events.hpp"

namespace Lumen::Engine {
class Button;
class Image;
class Object;
class RectTransform;
}  // namespace Lumen::Engine

namespace Lumen {

class Multilingual;

// The shade: dims its whole rectangle except an oval with a soft rim around the highlight, and takes every tap but
// those inside `target`. Without a target it takes them all; without a visible highlight it dims everything.
class GuideMask final : public Engine::Graphic, public Engine::RaycastFilter {
 public:
  Engine::Handle<Engine::Image> target;
  // The highlight frame the opening follows.
  Engine::Handle<Engine::RectTransform> hole;

  bool isRaycastLocationValid(Engine::Vec2 screen) const override;
  void drawUi(Engine::DrawList& list, const Engine::RectTransform& rect, float alpha) override;
  void load(const Engine::Properties& p) override;
};

// Bobs a picture up and down for ever by `height` canvas pixels, to draw the eye (fingers, arrows).
void guideBounce(Engine::Object& picture, float height);

// Puts `o`'s pivot at a screen point (pixels, y down), in its parent's frame.
void guidePlaceAtScreen(Engine::Object& o, Engine::Vec2 screen);

class GuidePanel final : public Engine::Component {
 public:
  Engine::Handle<GuideMask> markPanel;
  Engine::Handle<Engine::Image> mark;
  Engine::Handle<Engine::Image> header;
  Engine::Handle<Engine::Button> dialogBtn;
  Engine::Handle<Engine::Object> dialogGo;
  Engine::Handle<Multilingual> dialogTxt;
  Engine::Handle<Multilingual> adClick;
  Engine::Handle<Engine::Object> dialogClick;
  Engine::Handle<Engine::Object> finger, finger2;
  Engine::Handle<Engine::Button> skipBen;
  // The frame the arrows are placed in, the two anchors on the highlight, and one big and one small arrow for each
  // direction with the texts they carry.
  Engine::Handle<Engine::Object> ArrowParent, ArrowUpPos, ArrowDownPos;
  std::array<Engine::Handle<Engine::Object>, 4> ArrowBig, ArrowSmall;
  std::vector<Engine::Handle<Multilingual>> ArrowTxt;
  // Set by whoever puts the highlight itself on a point of the screen (a figure on the floor) before showing it as
  // the target: the next ShowDialog centres the highlight there. While the overlay is hidden the highlight is not
  // laid out, so its own rectangle cannot say where it was put.
  std::optional<Engine::Vec2> markAt;
  // Run when the dialog is tapped; kept until the next layout replaces it.
  std::function<void()> clickDialog;
  // The developer skip's action (the controller ends the tutorial); set before Initialize.
  std::function<void()> onSkip;
  bool developer = false;

  // Finds the parts, hides the click count and wires the dialog and the skip button. A missing part is a
  // NotFoundError naming it.
  void Initialize();
  // `img` none: no highlight, no finger, every tap outside the dialog blocked. `dialogPos` 0 upper, 1 centre, 2 lower
  // (others keep the place); `fingerStyle` 0 pointing, 1 pointing down (others none); `showDialog` 1 the dialog pops
  // in, 2 big arrow `dir`, 3 small arrow `dir`, 0 only highlight and finger.
  void ShowDialog(Engine::Image* img, const std::string& str, int dialogPos, int fingerStyle, int showDialog, int dir,
                  std::function<void()> onClick);
  void SetClickNum(int num);
  void HideNumTxt();

  // One tap on the dialog: the held callback runs once; when it laid out a new callback, that one runs too, in the
  // same tap, even if the overlay was hidden meanwhile. Nothing runs twice.
  void OnDialogTap();

  void awake() override;

 private:
  // Moves the arrows' labels back inside the screen where a target near an edge pushed them out.
  void keepLabelsInside();
  std::vector<std::pair<Engine::Handle<Engine::RectTransform>, Engine::Vec2>> labels_;
  uint64_t layouts_ = 0;
};

}  // namespace Lumen
