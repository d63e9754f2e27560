#pragma once
// The small sheet that explains custom hairstyle orders. It starts hidden; the order's help button shows it and its
// own close button hides it again.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace Lumen::Engine {
class Button;
}

namespace Lumen {

class HairAboutPanel final : public Engine::Component {
 public:
  // The close button: the child "Close" unless the layout names another.
  Engine::Handle<Engine::Button> Close;

  void HideSelf();
  void load(const Engine::Properties& p) override;
  void start() override;
};

}  // namespace Lumen
