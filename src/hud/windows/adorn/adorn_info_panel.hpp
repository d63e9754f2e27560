#pragma once
// The building detail window: what the next level of a building brings, what it needs (prestige, a researched
// hairstyle, a received letter) and what it costs, with the button that buys it. When only a little silver is
// missing, an advert or an ad ticket may pay the difference. It is opened with the building's row at its saved
// level, from the building list, from a tap on the building in the salon and from the main tasks.
//
//   UIManagers::Instance->ShowWindow("AdornPanel", "AdornInfoPanel", DataManager::Instance->GetAdorn(100, 0));
#include <array>
#include <string>
#include <vector>

#include "core/windows/windows.hpp"
#include "engine/core/math.hpp"

namespace Lumen::Engine {
class Image;
class Object;
class Text;
}  // namespace Lumen::Engine

namespace Lumen {

struct Adorn;
class ImageText;
class PriceDifferenceOffer;

class AdornInfoPanel final : public BasicWindow {
 public:
  Engine::Handle<Engine::Text> Name, Lv, Describe;
  Engine::Handle<Engine::Image> Icon;
  Engine::Handle<Engine::Object> ConfirmDisable;
  Engine::Handle<Engine::Button> ConfirmEnable;
  Engine::Handle<Engine::Text> ConfirmTxt;
  Engine::Handle<ImageText> ConfirmInfo, UnlockTxt;
  Engine::Handle<Engine::Text> level;
  Engine::Handle<Engine::Object> Unlock, UnlockInfo;
  // The addition rows, in child order; row i shows line i of what the next level brings.
  std::vector<Engine::Handle<Engine::Object>> Addtion;
  const Adorn* NextAdorn = nullptr;
  const Adorn* CurrAdorn = nullptr;
  Engine::Handle<Engine::Object> adViewBtn, chajia;
  Engine::Handle<Engine::Text> adviewNum, chajiaNum;
  Engine::Handle<Engine::Button> goToMailBox;
  Engine::Handle<Engine::Object> jumpAd;
  Engine::Handle<PriceDifferenceOffer> offer;
  Engine::Color GreenColor = Engine::Color::rgb(0x3F7A3A);
  Engine::Color GrayColor = Engine::Color::rgb(0x6B6B6B);

  Engine::Button* HideButton() override;
  void Init() override;
  void UpdateUI() override;
  void WindowShowed() override;
  // The confirm, with the press animation.
  void OnConfirmClick();
  // The purchase itself; public so that the offer's completion and tests can run it.
  void Confirm();
  void OnGoToMailBox();

  // `green`, `gray`: the confirm label's outlines while it can and cannot be pressed.
  void load(const Engine::Properties& p) override;

 private:
  void fillAdditions();
  void fillRequirements();
  bool buying_ = false;
};

}  // namespace Lumen
