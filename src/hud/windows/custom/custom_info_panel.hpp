#pragma once
// The card of one customer kind: its portrait, name and description, the hairstyles it likes, what it waits for
// before it comes (prestige, a hairstyle, a building, a promotion level), its skill, and the button that claims its
// first-service reward. A kind not served yet shows a silhouette and "???" but still its requirements.
//
//   UIManagers::Instance->ShowWindow("CustomPanel", "CustomInfoPanel", &row);   // row: a Customer
#include "core/tables/data_manager.hpp"
#include "core/windows/windows.hpp"

namespace Lumen::Engine {
class Image;
class Object;
class Text;
}  // namespace Lumen::Engine

namespace Lumen {

class Multilingual;

class CustomInfoPanel : public BasicWindow {
 public:
  Engine::Handle<Multilingual> Name, Info, LikeHair, NeedPrestige, NeedHair, NeedAdorn, Need, Desc, RewardNum;
  Engine::Handle<Engine::Object> LikeHairGo, NeedPrestigeGo, NeedHairGo, NeedAdornGo, RewardGo, Store;
  Engine::Handle<Engine::Image> RewardIcon, CustomerIcon;
  Engine::Handle<Engine::Button> GetRewardEnable;
  Engine::Handle<Engine::Object> GetRewardDisable;
  const Customer* CurrCustomer = nullptr;

  void Init() override;
  void UpdateUI() override;
  void WindowShowed() override;
  // Pays the reward, flies its coins, saves and closes the card.
  void OnGetRewardClick();

 private:
  // The liked-hairstyles text takes the row's width beside its title.
  void fitLikeHair();
};

}  // namespace Lumen
