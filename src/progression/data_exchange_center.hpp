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
//   (any key; the object is the same Engine::Object* that the visitor's or the garbage's own event carried, or the
//   object of the component it carried). An object that no hint points at is ignored, so raising it always is fine.
//   A hint never holds the screen: its dialog tap ends it, and one that points at a HUD control ends when that
//   control is tapped.
#include <functional>
#include <string>

#include "core/notify.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/math.hpp"

namespace Lumen::Engine {
class Image;
class Object;
}  // namespace Lumen::Engine

namespace Lumen {

struct Adorn;
struct Employee;

// What the reactions reach of the rest of the game. The boot fills it from the managers; a test fills it with
// recorders. An empty function is skipped (the part of the game it stands for is missing).
struct ExchangeLinks {
  // Progress feeds.
  std::function<void(const std::string& group, int amount)> UpdateAchieve;
  std::function<void(int type, int value, int customerGroup)> AddDailyTaskFinishValue;
  std::function<void(long long amount, int kind)> AddMainTaskProgress;
  // Presentation.
  std::function<void(int id)> SpawnBubbleAdron;
  std::function<void(const std::string& key)> PlaySound;
  std::function<void(const std::string& key)> ShowTips;
  std::function<void()> HideAllWindow;
  // The name of the window shown on top, empty when none.
  std::function<std::string()> ShownWindow;
  // The camera: focus on a scene object, then run the action on arrival (an empty action: none).
  std::function<void(Engine::Object& target, std::function<void()> arrived)> Focus;
  // The tutorial's state and its hint overlay. `target` is a UI image the hint points at (null: none).
  std::function<bool()> GuideRunning;  // the strong or a weak guide runs
  std::function<void(Engine::Image* target, const std::string& key, int dialogPos, int fingerStyle, int showDialog,
                     int dir, std::function<void()> action)>
      ShowDialog;
  std::function<void()> HideDialog;
  // The overlay's highlight (a UI image), and placing it: a size in canvas units, a centre at a screen point.
  std::function<Engine::Image*()> Highlight;
  std::function<void(Engine::Vec2 size)> SizeHighlight;
  std::function<bool(const Engine::Object& subject, Engine::Vec2 worldOffset, Engine::Vec2& screen)> ScreenPoint;
  std::function<void(Engine::Vec2 screen)> PlaceHighlight;
  std::function<Engine::Vec2()> ScreenSize;
  // A scene object by path under a root object of the scene (null when absent), a HUD image by its path under the
  // HUD panel, and showing the HUD's main-task button.
  std::function<Engine::Object*(const std::string& root, const std::string& path)> SceneObject;
  std::function<Engine::Image*(const std::string& path)> HudImage;
  std::function<void()> ShowMainTaskButton;
  // The floor: the first employee of a group, the number of garbage on the floor.
  std::function<Engine::Object*(int group)> FindEmployee;
  std::function<int()> GarbageCount;
};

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
  void firstSighting(Engine::Object* visitor, int group, const std::string& key, int bubble);
  void garbage(Engine::Object* junk);
  void adornUnlock(const Adorn* row);
  void employeeUnlock(const Employee* row);
  // Shows a hint; one without a follow-up ends on its dialog tap.
  void hint(Engine::Image* target, const std::string& key, int dialogPos, int fingerStyle, int showDialog, int dir,
            std::function<void()> then = {});
  // Shows a hint over a scene subject; it ends when the subject is tapped, moves or is gone.
  void hintOnSubject(Engine::Object& subject, const std::string& key, int dialogPos, int fingerStyle,
                     int showDialog, int dir);
  // Shows a hint on a HUD control, ended by a tap on that control.
  void hintOnControl(const std::string& hudPath);
  void endHint();
  void subjectDone(const Engine::Object* subject);
  // The weak guide on the highlight sized to a scene object's collider over its data scale (`fraction` of it).
  void hintOnCollider(Engine::Object& o, const std::string& key, int dialogPos, int fingerStyle, int showDialog,
                      float fraction = 1.f);

  int listener_ = 0;
  bool hintUp_ = false;
  Engine::Handle<Engine::Object> subject_;
  bool subjectTracked_ = false;
  Engine::Vec3 subjectAt_{};
  Engine::RoutineId garbageRoutine_;
};

}  // namespace Lumen
