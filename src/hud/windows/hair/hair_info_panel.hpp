#pragma once
// The detail window of one hairstyle: its picture, name and description, the time a cut takes, what a cut pays now
// and at the next level, what the next level needs (prestige, a building level or a letter) and the research or
// upgrade button with its price in silver, gold or gems. A silver price just out of reach can be topped up by an
// advert or an ad ticket; a missing letter links to the mail box.
//
//   UIManagers::Instance->ShowWindow("HairPanel", "HairInfoPanel", static_cast<const Hair*>(row));
//
// The context is the hairstyle's row at its saved level, as a `const Hair*` into the tables or a `Hair`.
#include <cstdint>
#include <string>

#include "core/tables/rows.hpp"
#include "core/windows/windows.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"

namespace Lumen::Engine {
class Button;
class Image;
class Object;
class Text;
}  // namespace Lumen::Engine

namespace Lumen {

class ImageText;
class PriceDifferenceOffer;

// How a price type of a hairstyle is shown and paid in its detail window.
struct HairPriceRule {
  const char* sprite = nullptr;  // the currency picture shown with the price, none for no price
  bool affordable = false;
};
// Type 0 silver, 1 gold, 3 gems (always affordable: a shortfall opens the shop), -1 free; 2 and any other type
// is never affordable.
HairPriceRule HairPriceOf(int type, int64_t price, int64_t silver, int64_t gold);

class HairInfoPanel final : public BasicWindow {
 public:
  Engine::Handle<Engine::Object> goButton, disableBtn, buttonGroup;
  Engine::Handle<ImageText> unlockCostNum;
  Engine::Handle<Engine::Text> buttonTxt, buttonTxtFull;
  Engine::Handle<Engine::Image> Icon;
  Engine::Handle<Engine::Text> Name, Desc, TimeInfo, CostInfo, NextInfo, FacaiInfo;
  Engine::Handle<Engine::Object> Time, Cost, Next, Facai;
  Engine::Handle<Engine::Object> goToMailBox;
  Engine::Handle<PriceDifferenceOffer> offer;
  // The rows of the shown level and of the next one (the shown one again at the top level).
  Hair Current, NextLv;
  // The outline of the button's texts when it can be pressed, and when not.
  Engine::Color GreenColor = Engine::Color::rgb(0x3E7D34);
  Engine::Color GrayColor = Engine::Color::rgb(0x6E6768);

  void Init() override;
  void UpdateUI() override;
  void WindowShowed() override;
  void load(const Engine::Properties& p) override;

  // The research or upgrade: charges the price, raises the level and closes.
  void OnConfirm();
  // After the offer has topped the silver up: charges and raises the level as the confirm does, and closes.
  void AdComplete();
  void OnGoToMailBox();

 private:
  void levelUp();
  void setButton(bool enabled);
  // The sheet's height as laid out, with room for what the next level needs and the button.
  float fullHeight_ = 0;
};

}  // namespace Lumen
