#pragma once
// The loading scene: asks for privacy consent when it has to (outside the EU, until the player agreed once), makes
// the shared resource object, loads the target scene in the background and counts 1% to 100% on the slider, one
// step a frame, before it lets the target take over. A fast load still shows the whole count.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"

namespace Lumen::Engine {
class Object;
class Slider;
class Text;
class SceneLoad;
}  // namespace Lumen::Engine

namespace Lumen {

class SceneLoading : public Engine::Component {
 public:
  static constexpr const char* kPrivacyKey = "PrivacyState";

  // The agree button of the consent panel.
  void Click_Agree();
  // The panel's links: 0 the privacy policy, 1 the terms of service; another index does nothing.
  void OnPrivatcyServiceClicl(int idx);

  int toProgress() const { return toProgress_; }
  int displayProgress() const { return displayProgress_; }
  const Engine::SceneLoad* loading() const { return async_.get(); }

  void awake() override;
  void load(const Engine::Properties& p) override;

 private:
  void begin();
  Engine::Routine loadRoutine();
  void show();

  Engine::Handle<Engine::Object> goPrivacyPanel;
  std::shared_ptr<Engine::SceneLoad> async_;
  int toProgress_ = 0;
  int displayProgress_ = 0;
  Engine::Handle<Engine::Slider> progress_;
  Engine::Handle<Engine::Text> progressTxt_;
  std::vector<std::pair<std::string, std::string>> textKeys_;
};

}  // namespace Lumen
