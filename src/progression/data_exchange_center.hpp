#pragma once
// The one listener of the gameplay events: it turns each of them into achievement, daily-task and main-task
// progress, first-time hints that point the camera and the tutorial overlay at something new, comment bubbles,
// sounds and toasts. The boot attaches it to the game manager's object, so it lives for the whole run.
//
// Ending a hint that points at a visitor or a piece of garbage (for the floor's code):
//   A hint that points at a scene subject ends by itself when the subject's object is destroyed or moves off the
//   spot it was shown at. Code that knows sooner, when the subject is tapped, starts to walk on or is about to go,
//   raises the gameplay event
//
//     NotifyBody body("Tourist", static_cast<Engine::Object*>(&visitorObject));
//     GameManager::Instance->OnNotify(Notify::HintSubjectDone, &body);
//
//   (any key). The visitor events (Thief, Bully, Rich, Promoter, GetOut...) carry the visitor as a Tourist*, an
//   AbstractGuest* or its Engine::Object*; the garbage events (MuchJunk, Junk) the garbage as an Engine::Object* or
//   an Engine::Component* of it; HintSubjectDone the same object the subject's own event carried. An object that no
//   hint points at is ignored, so raising it always is fine. A hint never holds the screen: its dialog tap ends it, and
//   one that points at a HUD control ends when that control is tapped.
#include <functional>
#include <string>
#include <vector>

#include "core/notify.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/core/routine.hpp"

namespace Lumen::Engine {
class Image;
class Object;
}  // namespace Lumen::Engine

namespace Lumen {

struct Adorn;
struct Employee;

// What the reactions reach of the rest of the game. `GameExchangeLinks()` fills it from the managers; a test fills
// it with recorders. An empty function is skipped (the part of the game it stands for is missing).
struct ExchangeLinks {
  // Progress feeds.
  std::function<void(const std::string& group, int amount)> UpdateAchieve;
  std::function<void(int type, int value, int customerGroup)> AddDailyTaskFinishValue;
  std::function<void(long long amount, int kind)> AddMainTaskProgress;
  // Saved flags.
  std::function<bool()> TherapeuticCentreUnlocked;
  std::function<bool(int group)> GetCustomerGuideFirst;
  std::function<void(int group, bool first)> SetCustomerGuideFirst;
  std::function<bool()> FinishJunkGuide;
  std::function<void()> SetFinishJunkGuide;
  std::function<void()> SetSettingRedDot;
  std::function<void(bool done)> SetMailBoxGuid;
  std::function<int(int group)> GetAdornLv;
  std::function<void(int id)> AddOneSpices;
  // Presentation.
  std::function<void(int id)> SpawnBubbleAdron;
  std::function<void(const std::string& key)> PlaySound;
  std::function<void(const std::string& key)> ShowTips;
  std::function<std::string(const std::string& key)> GetLanguageTxt;
  std::function<void()> HideAllWindow;
  // Whether a window shows (the HUD slides away under its shade while one does).
  std::function<bool()> WindowShown;
  // A pop-up the player did not ask for: shown now, or after the game the player is in, if still wanted then.
  std::function<void(std::function<void()> show, std::function<bool()> stillWanted)> ShowUnasked;
  // The camera: focus on a scene object, then run the action on arrival (an empty action: none).
  std::function<void(Engine::Object& target, std::function<void()> arrived)> Focus;
  // The tutorial: whether the strong or a weak guide runs, and its hint overlay. `target` is the UI image the hint
  // lets taps through to (null: none).
  std::function<bool()> GuideRunning;
  std::function<void(Engine::Image* target, const std::string& key, int dialogPos, int fingerStyle, int showDialog,
                     int dir, std::function<void()> action)>
      ShowDialog;
  std::function<void()> HideDialog;
  // The overlay's highlight and placing it: a size in canvas units; the size of a scene object's sprite or collider
  // (times `fraction`) as the screen shows it; its centre at a screen point.
  std::function<Engine::Image*()> Highlight;
  std::function<void(Engine::Vec2 size)> SizeHighlight;
  std::function<void(Engine::Object& o, float fraction)> SizeHighlightToSprite;
  std::function<void(Engine::Object& o, float fraction)> SizeHighlightToCollider;
  std::function<void(Engine::Vec2 screen)> PlaceHighlight;
  // The screen point (pixels, y down) of a scene object's position raised by a world offset.
  std::function<bool(const Engine::Object& o, Engine::Vec2 worldOffset, Engine::Vec2& screen)> ScreenPoint;
  std::function<Engine::Vec2()> ScreenSize;
  // A scene object by path under a root object of the scene; a HUD image by its path under the HUD panel; an image
  // under the main canvas; null when absent.
  std::function<Engine::Object*(const std::string& root, const std::string& path)> SceneObject;
  std::function<Engine::Image*(const std::string& path)> HudImage;
  std::function<Engine::Image*(const std::string& path)> CanvasImage;
  std::function<void()> ShowMainTaskButton;
  // Runs `tapped` once on the next tap of the control.
  std::function<void(Engine::Image& control, std::function<void()> tapped)> OnControlTap;
  // The spice garden's icon copied onto the HUD, and its flight to the bag button (then `landed`, the copy gone).
  std::function<Engine::Object*(Engine::Object& garden)> CopySpiceIcon;
  std::function<void(Engine::Object& icon, std::function<void()> landed)> FlyToBag;
  // The floor: the first employee of a group; the number of garbage on the floor (unset: the garbage this listener
  // was told of and that still lies there).
  std::function<Engine::Object*(int group)> FindEmployee;
  // The picture of the bubble over the postman's seat, while it is shown.
  std::function<Engine::Image*()> PostmanBubble;
  std::function<int()> GarbageCount;
};

// The links to the running game's managers.
ExchangeLinks GameExchangeLinks();

class DataExchangeCenter final : public Engine::Component {
 public:
  static DataExchangeCenter* Instance;
  // The time between two garbage bubbles.
  static constexpr float kGarbageBubbleEvery = 30.f;
  // How far (world units) a hint's subject may move before the hint ends.
  static constexpr float kSubjectDrift = 0.35f;

  ExchangeLinks links;

  // The handler of the gameplay channel. `body` may be null.
  void DataNotify(Notify notify, const NotifyBody* body);
  // Bubble 6 now and every 30 s until stopped.
  Engine::Routine GarbageBubble();
  void ShowTips();

  // Whether a hint that this listener put up is showing, and what scene object it points at (null: none).
  bool HintShowing() const { return hintUp_; }
  Engine::Object* HintSubject() const { return subject_.get(); }
  bool GarbageBubbleRunning() const { return isRunning(garbageRoutine_); }

  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;

 private:
  // Through links.ShowUnasked, and never after this listener has gone.
  void unasked(std::function<void()> show, std::function<bool()> stillWanted);
  void firstSighting(Engine::Object* visitor, int group, const std::string& key, int bubble);
  void garbage(Engine::Object* junk);
  void adornUnlock(const Adorn* row);
  void employeeUnlock(const Employee* row);
  // Shows a hint; one without a follow-up ends on its dialog tap.
  void hint(Engine::Image* target, const std::string& key, int dialogPos, int fingerStyle, int showDialog, int dir,
            std::function<void()> then = {});
  // Shows a hint over a scene subject; it ends when the subject is tapped, moves or is gone.
  void hintOnSubject(Engine::Object& subject, const std::string& key, int dialogPos, int fingerStyle, int showDialog,
                     int dir);
  // Shows a hint on a HUD control, ended by a tap on that control; with a window up it waits for the HUD.
  void hintOnControl(const std::string& hudPath);
  void endHint();
  void subjectDone(const Engine::Object* subject);
  void finishAdornUnlock(int group);
  int GarbageCount() const;
  std::string text(const std::string& key) const;
  // The weak guide on the highlight sized to a scene object's collider over its data scale (`fraction` of it).
  void hintOnCollider(Engine::Object& o, const std::string& key, int dialogPos, int fingerStyle, int showDialog,
                      float fraction = 1.f);

  int listener_ = 0;
  bool hintUp_ = false;
  Engine::Handle<Engine::Object> subject_;
  bool subjectTracked_ = false;
  Engine::Vec3 subjectAt_{};
  // A HUD control's hint waiting for the windows to close, and how long the HUD has been back since.
  std::string waitingControl_;
  float hudBackFor_ = 0;
  Engine::RoutineId garbageRoutine_;
  std::vector<Engine::Handle<Engine::Object>> garbage_;
};

}  // namespace Lumen
