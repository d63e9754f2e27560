/*
 * Builds the rows of a bag list and answers taps on them. FillBagList clears the content, makes a
 * row for each product the store holds and fills it through SetData. A tap then either opens the
 * information window or hands a pick to the callback, whose `Used` leads back to ItemRefresh to
 * take the items out of the store. Rows keep plain pointers to the store's bean and the table's
 * product, so both must outlive the row.
 */
#include "hud/windows/bag/bag_item.hpp"

#include <string>
#include <vector>

#include "core/tables/data_manager.hpp"
#include "core/widgets/multilingual.hpp"
#include "core/windows/ui_managers.hpp"
#include "core/windows/windows.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/text.hpp"
#include "hud/windows/bag/item_pictures.hpp"
#include "state/bean_manager.hpp"

namespace Lumen {

using namespace Engine;

void BagItem::awake() { findParts(); }

void BagItem::findParts() {
  // The button handle doubles as the mark that the row is bound. Both awake and SetData come
  // through here, and without this test the click listener would be added twice.
  if (selfBtn) return;
  Engine::Object& root = object();
  icon = root.requireAt<Image>("Icon");
  number = root.requireAt<Text>("Number");
  level = root.requireAt<Text>("Level");
  itemName = root.requireAt<Multilingual>("Name");
  selfBtn = Handle<Button>(&root.require<Button>());
  selfBtn->onClick.add([this] { OnItemClicked(); }, this);
}

void BagItem::SetData(BagBean& bean, BagPick action) {
  findParts();
  bagBean = &bean;
  product = &DataManager::Require().GetProduct(bean.ItemGroup, bean.ItemLv);
  // A product still without its picture shows its name and count only.
  const Sprite* sprite = ItemPictures::Product(world(), *product);
  icon->setSprite(sprite);
  icon->object().setActive(sprite != nullptr);
  if (sprite) icon->setNativeSize();
  number->setText(std::to_string(bean.Number));
  level->setText("Lv." + std::to_string(bean.ItemLv));
  level->object().setActive(bean.ItemLv > 0);
  itemName->SetKey(product->Name);
  CallBack = std::move(action);
}

void BagItem::OnItemClicked() {
  // The count is read from the store, not from the label, so a row that still shows an old number
  // does nothing once the bag is empty.
  if (!product || BeanManager::Require().GetBagBeanNum(product->Group, product->Level) < 1) return;
  if (!CallBack) {
    if (UIManagers* ui = UIManagers::Instance) {
      Windows* shown = ui->GetShowedWindow();
      ui->ShowWindow(shown ? shown->object().name() : "", "SpicesInfoPanel", product);
    }
    return;
  }
  BagItemContext pick;
  pick.Product = product;
  // The picker may keep `Used` longer than the row lives, so it holds a handle and does nothing
  // once the row is gone.
  pick.Used = [self = Handle<BagItem>(this)](bool add, int count) {
    if (self) self->ItemRefresh(add, count);
  };
  pick.ProducingArea = bagBean ? bagBean->ProducingArea : 0;
  // A copy: the callback may rebuild the list this row lives in.
  BagPick callback = CallBack;
  callback(pick);
}

// With 5 held, a count of 2 leaves the label at 3, and a count of 5 removes the row. When the
// store refuses the change, the label and the row stay as they are.
void BagItem::ItemRefresh(bool add, int count) {
  if (!add || !product) return;
  BeanManager& store = BeanManager::Require();
  if (!store.AddBagBeanNum(product->Group, product->Level, -count, 1)) return;
  const int left = store.GetBagBeanNum(product->Group, product->Level);
  number->setText(std::to_string(left));
  if (left <= 0) {
    object().setActive(false);
    object().destroy();
  }
}

void ClearList(Engine::Object& content) {
  // The loop walks a copy of the children, so removing rows cannot disturb the iteration.
  for (Engine::Object* row : std::vector<Engine::Object*>(content.children())) {
    // Out of the layout at once; the object itself goes at the end of the frame.
    row->setActive(false);
    row->destroy();
  }
}

int FillBagList(Engine::Object& content, const BagPick& action) {
  ClearList(content);
  BeanManager& store = BeanManager::Require();
  auto& layouts = content.world().system<Layouts>();
  int rows = 0;
  for (const Product& row : DataManager::Require().GetAllProducts()) {
    BagBean& bean = store.GetBagBean(row.Group, row.Level);
    if (bean.Number <= 0) continue;
    Engine::Object& made = layouts.instantiate(BagItem::kPrefab, &content);
    made.setLocalScale(1.f);
    made.setLocalPosition(Vec3{0, 0, 0});
    made.setName("BagItem" + std::to_string(row.Group) + "_" + std::to_string(row.Level));
    made.require<BagItem>().SetData(bean, action);
    // Each special item is moved in front of the ones before it: groups 1100 and 1200 in the table
    // end up as 1200, 1100.
    if (bean.ItemGroup > 1000) made.setAsFirstSibling();
    ++rows;
  }
  return rows;
}

void ShowListOrEmpty(Engine::Object* content, Engine::Object* empty, int rows) {
  if (content) content->setActive(rows > 0);
  if (empty) empty->setActive(rows <= 0);
}

}  // namespace Lumen
