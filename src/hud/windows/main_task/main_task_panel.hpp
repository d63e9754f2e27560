#pragma once
// The main task window: the one goal of the chain the player works on now, what it pays, and either the claim (the
// goal is reached) or the way to where it is done (the link). The HUD's main-task button opens it.
//
//   UIManagers::Instance->ShowWindow("", "MainTaskPanel", {});
#include <string>

#include "core/tables/data_manager.hpp"
#include "core/windows/windows.hpp"

namespace Lumen::Engine {
class Image;
class Text;
}  // namespace Lumen::Engine

namespace Lumen {

class Multilingual;

class MainTaskPanel : public BasicWindow {
 public:
  // The goal kinds, as the store counts their progress.
  enum class TaskType : int {
    AdornLevel = 1,
    HairLevel = 2,
    AdvertiseClick = 3,
    EmployeeLevel = 4,
    AdvertiseAdvert = 5,
    AnyAdvert = 6,
    Centre = 7,
    Prestige = 8,
  };

  Engine::Handle<Multilingual> taskName, description, linkTxt, getTxt;
  Engine::Handle<Engine::Button> linkBtn, getBtn;
  Engine::Handle<Engine::Image> rewardIcon;
  Engine::Handle<Engine::Text> rewardNum;
  const MainTask* mainTask = nullptr;
  int currentTask = 0;

  void Init() override;
  void UpdateUI() override;
  void WindowShowed() override;
  // Claims a reached goal and moves the chain on; an unreached one closes and follows the link.
  void OnGetClick();
  // Takes the player to where the shown goal is done.
  void OnLinkClick();

 private:
  std::string getKey_;
};

}  // namespace Lumen
