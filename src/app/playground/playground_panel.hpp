#pragma once
// The playground's control sheet: every control of the toolkit doing something visible to the figures, and the
// same greeting in each of the game's twelve languages.
#include "engine/core/component.hpp"

namespace Lumen::Engine {
class Layouts;
}

namespace Lumen {

class PlaygroundPanel : public Engine::Component {
 public:
  void start() override;
  void update() override;

 private:
  void setPace(float speed);
  float clock_ = 0;
};

void registerPlaygroundPanel(Engine::Layouts& layouts);

}  // namespace Lumen
