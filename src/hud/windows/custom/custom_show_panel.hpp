#pragma once
// The announcement that pops up when a guest of a kind never seen before walks in: the kind's portrait, name and
// description and the reward its first service pays, with the button that claims it.
//
//   UIManagers::Instance->ShowWindow(calling, "CustomShowPanel", &row);   // row: a Customer
#include "core/tables/data_manager.hpp"
#include "core/windows/windows.hpp"

namespace Lumen::Engine {
class Image;
class Object;
}  // namespace Lumen::Engine

namespace Lumen {

class Multilingual;

class CustomShowPanel : public BasicWindow {
 public:
  Engine::Handle<Multilingual> customName, desc, rewardTxt;
  Engine::Handle<Engine::Image> icon, rewardIcon;
  Engine::Handle<Engine::Button> getRewardEnable;
  Engine::Handle<Engine::Object> rewardGo, rewardShowGo;
  const Customer* CurrCustomer = nullptr;

  void Init() override;
  void UpdateUI() override;
  // Reports the new kind to analytics once the pop-in has ended.
  void WindowShowed() override;
  // Pays the reward, flies its coins and closes.
  void OnGetRewardClick();
};

}  // namespace Lumen
