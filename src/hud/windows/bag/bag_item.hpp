#pragma once
// One row of a bag list: a product or an item with its picture, count, name and level. In the big bag a tap opens
// the item's information; in a picker (the small bag, the postman's sheet) it hands the pick to the picker, who
// takes out what it used through the pick's `Used`.
//
//   <Object name="BagItem"><BagItem/><Button/> Icon, Number, Name, Level </Object>   (Prefabs/UI/Bag/BagItem)
#include <functional>

#include "core/windows/bag_item_context.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace Lumen::Engine {
class Button;
class Image;
class Object;
class Text;
}  // namespace Lumen::Engine

namespace Lumen {

struct BagBean;
class Multilingual;

class BagItem : public Engine::Component {
 public:
  static constexpr const char* kPrefab = "Prefabs/UI/Bag/BagItem";

  Engine::Handle<Engine::Image> icon;
  Engine::Handle<Engine::Text> number, level;
  Engine::Handle<Multilingual> itemName;
  Engine::Handle<Engine::Button> selfBtn;
  const Product* product = nullptr;
  // Null in the big bag.
  BagPick CallBack;
  BagBean* bagBean = nullptr;

  void SetData(BagBean& bean, BagPick action);
  void OnItemClicked();
  // The `Used` a pick hands out: takes `count` out of the bag when `add` is true and the bag holds that many.
  void ItemRefresh(bool add, int count);

  void awake() override;

 private:
  void findParts();
};

// The bag's products and items under `content`, old rows removed: the special items (groups above 1000) first, in
// reverse table order, then the products in table order. Returns the rows made.
int FillBagList(Engine::Object& content, const BagPick& action);
// Removes every row under `content`.
void ClearList(Engine::Object& content);
// Shows `content` and hides `empty` when `rows` is above 0, the other way round otherwise.
void ShowListOrEmpty(Engine::Object* content, Engine::Object* empty, int rows);

}  // namespace Lumen
