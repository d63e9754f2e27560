#pragma once
// One flying reward icon (silver, gold, prestige, gems or a time capsule), made in tens by `CanvasM::FlyIcon`: it
// shows the kind's icon, curves to the kind's counter, sounds a coin there and destroys itself.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"

namespace Lumen::Engine {
class Image;
class Random;
}  // namespace Lumen::Engine

namespace Lumen {

class IconFlyControl : public Engine::Component {
 public:
  // The kinds, which are also the indices of the counters in `CanvasM::Currency`.
  enum class ResType : int { Silver = 0, Gold = 1, Prestige = 2, Gems = 3, TimeSpeed = 4 };

  ResType type = ResType::Silver;
  Engine::Vec3 TargetPos{};
  Engine::Handle<Engine::Image> Icon;

  // Called right after the icon is placed at its start: the kind's sprite (from the resource table, by the kind's
  // name) at its own size, then the flight to `endPos`. `idx` is the icon's place in its batch; the flight does not
  // depend on it.
  void SetData(ResType type, Engine::Vec3 endPos, int idx);

  void awake() override;

 private:
  void Fly();
  void Arrive();
};

// A point inside the unit sphere, drawn from the generator.
Engine::Vec3 insideUnitSphere(Engine::Random& rng);

// The kind's name ("Silver", "Gold", "Prestige", "Gems", "TimeSpeed"), the key of its sprite in the resource table.
const char* resTypeName(IconFlyControl::ResType type);

}  // namespace Lumen
