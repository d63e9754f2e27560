#pragma once
// The main scene's UI root: the canvas under which every window, the HUD, the tutorial panel and the bag sheets
// live. Everyone reaches it for `FlyIcon`, the reward animation that sends coins flying to their counter, and to
// parent toasts and effects. The scene's start-up (windows, music, the tutorial's first step) is the game's own.
#include <array>
#include <functional>
#include <string>

#include "core/scenes/icon_fly_control.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"

namespace Lumen::Engine {
class Object;
}

namespace Lumen {

class CanvasM : public Engine::Component {
 public:
  // Set while the main scene's canvas exists.
  static CanvasM* Instance;

  // The HUD counters by fly-icon kind (silver, gold, prestige, gems, time capsules), and the point the camera
  // shows for the barber rush; both set in the scene.
  std::array<Engine::Handle<Engine::Object>, 5> Currency;
  Engine::Handle<Engine::Object> BarBerCamera;
  // The three bag sheets and the welcome banner with its text, found when the scene starts.
  Engine::Handle<Engine::Object> BagMiniPanel, PostManBagPanel, AuctionBagPanel;
  Engine::Handle<Engine::Object> FloatBar, FloatBarTxt;

  // The localised text of a key; the game sets it to the language table's lookup (a key passes unchanged until).
  std::function<std::string(const std::string&)> localise = [](const std::string& key) { return key; };

  // `count` icons from `startPos` (world) to `endPos`, and, when `num` is not empty, a label of the kind ("Coins
  // +250") that rises and goes.
  void FlyIcon(IconFlyControl::ResType type, Engine::Vec3 startPos, Engine::Vec3 endPos, const std::string& num,
               int count);

  // Canvas units per world unit of the scene's camera (1 without one): the flights' scatter is measured in world
  // units, so that it looks the same on the canvas as over the salon floor.
  float WorldUnit() const;
  // A point of the salon floor (scene world units) where it shows on this canvas, through the scene's camera; the
  // canvas centre without a camera.
  Engine::Vec3 FromScene(Engine::Vec3 scenePoint) const;

  void awake() override;
  void onDestroy() override;
  void load(const Engine::Properties& p) override;
};

}  // namespace Lumen
