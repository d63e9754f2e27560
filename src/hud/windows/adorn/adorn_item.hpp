#pragma once
// One building in the building list: its name, level and picture, the running totals of what it gives, the price of
// its next level, a badge when that level can be bought now, and a lock cover before the first purchase. A tap opens
// the building's detail window, or explains which part of the salon must be opened first.
//
//   AdornItem& item = layouts.instantiate("Prefabs/UI/Adorn/AdornItem", content).require<AdornItem>();
//   item.SetData(*data.GetAdorn(100, store.GetAdornLv(100)));
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace Lumen::Engine {
class Button;
class Image;
class Text;
}  // namespace Lumen::Engine

namespace Lumen {

struct Adorn;
class ImageText;
class RedDotNode;

// Where the items come from; the window names the family folder of its prefabs.
inline constexpr const char* kAdornItemPrefab = "Prefabs/UI/Adorn/AdornItem";

class AdornItem final : public Engine::Component {
 public:
  Engine::Handle<Engine::Text> NameLV, LV, Attri_1;
  Engine::Handle<Engine::Image> AdornIcon;
  Engine::Handle<ImageText> CostInfo;
  Engine::Handle<RedDotNode> redDotNode;
  // The building's row at its saved level; null until SetData.
  const Lumen::Adorn* Adorn = nullptr;
  Engine::Handle<Engine::Object> imgLockMask;

  Engine::Button* ItemBtn() const;
  void ItemBtn(Engine::Button* b);

  // Fills the item from the saved level of the row's building (the row itself only names the building).
  void SetData(const Lumen::Adorn& row);
  // The tap, after the press animation: the detail window, or the refusal of a locked centre.
  void OnTap();

  void awake() override;

 private:
  void find();
  Engine::Handle<Engine::Button> itemBtn_;
  bool found_ = false;
};

}  // namespace Lumen
