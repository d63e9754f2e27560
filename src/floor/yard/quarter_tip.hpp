#pragma once
// The sign over the perfume quarter's closed gate: the quarter's name, its picture and "tap to open" once the back
// yard is open; until then only the word that the back yard comes first.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace Lumen {

class XiangliaozhongxinTipPanel final : public Engine::Component {
 public:
  Engine::Handle<Engine::Object> text1, text2, text3, image;

  void load(const Engine::Properties& p) override;
  // Every frame, so the sign turns the moment the back yard opens.
  void update() override;
};

}  // namespace Lumen
