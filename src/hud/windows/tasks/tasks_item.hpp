#pragma once
// One row of the task window: an achievement's current tier or one of today's daily tasks, with its reward, its
// description, the progress bar and either the claim button, the "not yet" button or the done mark. A claimable row
// moves to the top of its list, a finished one to the bottom.
//
//   TasksItem& row = layouts.instantiate(kTasksItemPrefab, content).require<TasksItem>();
//   row.SetData(*data.GetAchieves("100")->begin());
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace Lumen::Engine {
class Button;
class Image;
class Object;
class Text;
}  // namespace Lumen::Engine

namespace Lumen {

struct Achieve;
struct DailyTasks;
class ImageText;
class Multilingual;

// The row template (the window's family folder).
inline constexpr const char* kTasksItemPrefab = "Prefabs/UI/Tasks/TasksItem";

class TasksItem final : public Engine::Component {
 public:
  // The row shown: one of the two, the other null.
  const DailyTasks* DailyTask = nullptr;
  const Achieve* achieve = nullptr;
  // The claimable achievement was reported once; cleared by its claim.
  bool shangbao = false;

  Engine::Handle<ImageText> Reward;
  Engine::Handle<Multilingual> Description;
  Engine::Handle<Engine::Image> ProgressImg;
  Engine::Handle<Engine::Text> ProgressTxt;
  Engine::Handle<Engine::Object> GetReward, Unfinish, Finish;

  void SetData(const DailyTasks& row);
  void SetData(const Achieve& row);
  // The claim button's work: the reward dialog for a large reward, otherwise the reward at once.
  void GetRewardClick();

  void awake() override;

 private:
  void find();
  void fillTo(float amount);
  bool found_ = false;
};

}  // namespace Lumen
