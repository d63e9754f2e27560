#pragma once
// The tutorial controller: the step-driven first-play tutorial (the strong guide, steps 0 to 22) and the one-off hint
// dialogs of later features (weak guides), both shown on the guide panel, and the free pointing hand of the main
// canvas that can follow any scene object. Made once by the boot; the main canvas hands it the panel and the hand.
// The windows and scene objects the player touches advance the steps:
//
//   GuideManager& g = *GuideManager::Instance;
//   if (g.RunGuide && g.GuideStep() == 2) {
//     g.DoGuide(confirmImage, "key_guid_3", 1, 3, 1, {});
//     g.GuideStep(3);
//   }
//
// A tutorial left unfinished at quit (a stored step of 21 or lower) starts again from a fresh game.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"

namespace Lumen::Engine {
class Image;
class Object;
class Preferences;
struct Sprite;
}  // namespace Lumen::Engine

namespace Lumen {

class BeanBaseManager;
class GuidePanel;

class GuideManager {
 public:
  // Set while the controller exists.
  static GuideManager* Instance;
  static constexpr int FinalStep = 22;

  // Takes the step from the store; below the last step it wipes the save and reloads the store's defaults. The
  // integer preferences named in `kept` (the player's privacy consent) are no game progress and survive the wipe.
  GuideManager(BeanBaseManager& store, Engine::Preferences& prefs, std::vector<std::string> kept = {});
  ~GuideManager();
  GuideManager(const GuideManager&) = delete;
  GuideManager& operator=(const GuideManager&) = delete;

  Engine::Handle<Lumen::GuidePanel> GuidePanel;
  // The free pointing hand on the main canvas.
  Engine::Handle<Engine::Object> Finger;
  // The coin picked for the coin step, and what the free hand follows.
  Engine::Handle<Engine::Object> tmpTransform;
  Engine::Handle<Engine::Object> fingerTarget;
  bool RunGuide = false;
  bool RunWeakGuide = false;

  int GuideStep() const { return guideStep_; }
  // Stores the step, copies it into the store and saves the tutorial keys at once.
  void GuideStep(int value);
  void SetGuideStep(int value) { GuideStep(value); }

  // Keeps the panel and the hand, sets the panel up and hides both.
  void InitGuide(Lumen::GuidePanel& guidePanel, Engine::Object* hand);
  // The strong guide's display: shown only while the tutorial runs, with the pointing finger.
  void DoGuide(Engine::Image* target, const std::string& info, int dialogPos, int showDialog, int dir,
               std::function<void()> action);
  // A hint, shown whether or not the tutorial runs; `sprite` none: the receptionist speaks.
  void ShowDialog(Engine::Image* target, const std::string& info, int dialogPos, int fingerStyle, int showDialog,
                  int dir, std::function<void()> action, const Engine::Sprite* sprite = nullptr);
  void HideDialog();
  // Hides the overlay, its click count and the hand; the flags and the step stay.
  void StopGuide();
  // Ends the tutorial for good and offers the newbie pack unless it was bought.
  void CompleteGuide();
  void SetClickNum(int v);
  void ShowFinger(Engine::Object* transform);
  void HideFigner();
  // Each frame: the hand follows its target.
  void SetFignerPos();

 private:
  void hideOverlay();
  bool handVisible() const;
  BeanBaseManager& store_;
  Engine::Preferences& prefs_;
  int guideStep_ = 0;
};

// Where a scene object or a UI element shows on the screen (pixels, y down): through the camera named "Camera" for a
// scene object, its rectangle's middle for a UI element. Null when there is no camera for a scene object.
bool guideScreenPoint(const Engine::Object& target, Engine::Vec2& screen);

}  // namespace Lumen
