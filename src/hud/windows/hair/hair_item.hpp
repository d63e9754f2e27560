#pragma once
// A row of the hairstyle catalogue: the style's picture on the card of its quality, its name, the price of its next
// level, a padlock on a style the salon cannot offer yet, and a red dot when it can be bought now. A tap opens the
// style's detail window; while the custom order's styles are being chosen the tap belongs to the order.
//
//   HairItem& item = layouts.instantiate("Prefabs/UI/Hair/HairItem", content).require<HairItem>();
//   item.SetData(*DataManager::Instance->GetHair(200, 0));
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace Lumen::Engine {
class Button;
class Image;
class Object;
class Text;
}  // namespace Lumen::Engine

namespace Lumen {

struct Hair;
class ImageText;
class RedDotNode;

class HairItem final : public Engine::Component {
 public:
  // Card pictures by state; element 1 is the card of a style not researched yet.
  std::vector<std::string> ItemBgImg;
  Engine::Handle<Engine::Image> Background;  // the row's own card
  Engine::Handle<Engine::Object> costBg;
  Engine::Handle<Engine::Object> Quality;  // the quality marker, kept hidden: the card shows the quality
  Engine::Handle<Engine::Text> Name;
  Engine::Handle<Engine::Image> Icon;
  Engine::Handle<Engine::Object> Lock;
  Engine::Handle<ImageText> CostNum;
  Engine::Handle<Engine::Object> Upgrade;
  Engine::Handle<RedDotNode> redDotNode;
  // The custom order's mark on a chosen style, and its place in the order.
  Engine::Handle<Engine::Object> Mark;
  Engine::Handle<Engine::Text> Number;
  Engine::Handle<Engine::Button> ItemBtn;
  // The row shown: the style at its saved level. Points into the tables, which outlive every window.
  const Hair* CurrHair = nullptr;

  void SetData(const Hair& row);
  // The tap: nothing while locked; the order's choice while it is being made; else the detail window.
  void OnItemClick();

  void load(const Engine::Properties& p) override;
  void awake() override;

 private:
  bool bound_ = false;
};

}  // namespace Lumen
