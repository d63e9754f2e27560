#pragma once
// The reward dialog of a large task reward: take it once, or twice after a rewarded advert or an ad ticket. The
// reward is captured when the dialog opens and paid at most once: a second tap, a late advert or the same reward
// claimed meanwhile pays nothing more.
//
//   UIManagers::Instance->ShowWindow("TaskPanel", "TaskADPanel", &achieveRow);   // or a const DailyTasks*
#include <optional>

#include "core/windows/windows.hpp"
#include "engine/core/handle.hpp"
#include "hud/windows/tasks/task_rules.hpp"

namespace Lumen::Engine {
class Button;
class Image;
class Object;
class Text;
}  // namespace Lumen::Engine

namespace Lumen {

class AdvertChoice;

class TaskADPanel final : public BasicWindow {
 public:
  Engine::Handle<Engine::Button> Confirm, Cancelbtn;
  Engine::Handle<Engine::Object> jumpAd;
  Engine::Handle<Engine::Image> Icon, RewardImage;
  Engine::Handle<Engine::Text> Num;
  // The reward on offer in this showing; empty once paid.
  std::optional<TaskRules::Claim> claim;

  void Init() override;
  void UpdateUI() override;
  void WindowShowed() override;
  void OnJumpAd();
  void AdComplete(const std::string& text);
  void OnConfirm();
  void OnCancel();
  void GetReward(int rate);

 private:
  // Pays a claim captured earlier (the advert's), closing the dialog only while it still offers that claim.
  void pay(const TaskRules::Claim& c, int rate);
  Engine::Handle<AdvertChoice> choice_;
  std::optional<TaskRules::Claim> advertised_;  // the claim the running advert pays
};

}  // namespace Lumen
