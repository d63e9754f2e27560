#pragma once
// A hairstyle slot: the style's picture on the card of its quality, its name, and what one haircut of it pays, with
// the coin it pays in. A style the salon has not researched shows the plain grey card and no fee. The barber rush
// runs a ribbon of these along the bottom of the screen for the player to drag onto the customers' bubbles, and the
// custom hairstyle order shows its three chosen styles in them. While the order's styles are being picked by hand, a
// slot that comes into view wears its check mark.
//
//   BarBerHairItem& slot = layouts.instantiate("Prefabs/UI/Barber/BarBerHairItem", ribbon).require<BarBerHairItem>();
//   slot.SetData(*DataManager::Instance->GetHair(200, 1));
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace Lumen::Engine {
class Image;
class Object;
class Text;
}  // namespace Lumen::Engine

namespace Lumen {

struct Hair;
class ImageText;
class Multilingual;

class BarBerHairItem : public Engine::Component {
 public:
  // The row shown, its group and the group's saved level. The row points into the tables, which outlive every slot.
  const Hair* CurrHair = nullptr;
  int HairGroup = 0;
  int HairLv = 0;

  Engine::Handle<Engine::Image> ItemBg;  // the slot's own card
  std::string UnLockBg;                  // the card of a style not researched yet
  Engine::Handle<Multilingual> HairName;
  Engine::Handle<ImageText> HairOutNum;  // the fee with its coin
  Engine::Handle<Engine::Image> HairOutCoinIcon;
  Engine::Handle<Engine::Image> HairIcon;
  // The outlines the layout gives the name and the fee; a style not researched shows its texts without them.
  float NameOutLine = 0;
  float CostOutLine = 0;
  Engine::Handle<Engine::Object> Mark;  // none when the layout has no mark
  // The template of the picture that follows the pointer while the slot is dragged.
  std::string HairIconGo = "Prefabs/UI/Barber/BarBerHairIcon";

  void SetData(const Hair& hair);

  void load(const Engine::Properties& p) override;
  void awake() override;
  void onEnable() override;

 private:
  bool bound_ = false;
};

}  // namespace Lumen
