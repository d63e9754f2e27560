#pragma once
// The postman's bag: a sheet along the bottom of the main canvas (no window) with three pockets, the products in
// the bag and the secret recipes the player owns. A tap on a product puts one into the first free pocket; a tap on
// a recipe fills the pockets with what it needs, the lowest level first, and greys what the bag lacks. The confirm
// packs the pockets and sends the postman off; a recipe still incomplete can be completed by an advert instead.
//
//   UIManagers::Instance->ShowPostManPanel(std::any());          // or a `const Letter*`: that recipe chosen
#include <any>
#include <array>
#include <functional>
#include <string>

#include "core/windows/bag_item_context.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace Lumen::Engine {
class Button;
class Image;
class Object;
class RectTransform;
class ScrollRect;
struct Sprite;
}  // namespace Lumen::Engine

namespace Lumen {

class Multilingual;
struct Letter;
class PostManBagPanel;

// One secret recipe of the sheet's list.
class MailMiJiItem : public Engine::Component {
 public:
  Engine::Handle<Engine::Image> itemIcon;
  Engine::Handle<Multilingual> itemName;
  const Letter* letter = nullptr;
  PostManBagPanel* pmbPanel = nullptr;

  void SetData(const Letter& row, PostManBagPanel& panel);
  bool EqualsLetter(const Letter& row) const;
  void ResetSelected();
  bool Selected() const;
  void SetSelected(bool on);
  void OnClick();

  // Finds its parts; also run by SetData, since a row made under a hidden window wakes only when shown.
  void awake() override;

 private:
  bool bound_ = false;
};

class PostManBagPanel : public Engine::Component {
 public:
  // One pocket.
  struct PostManBag {
    const Engine::Sprite* PlugIcon = nullptr;
    Engine::Handle<Engine::Image> Icon;
    const Product* item = nullptr;
    int producingArea = -1;
    // Shown greyed: a recipe product the bag did not have; it holds no item and took nothing from the bag.
    bool missing = false;
    std::function<void()> refresh;
    Engine::Handle<MailMiJiItem> mailMiJiItem;

    void OnClick();
    void ReturnItem();
    void Reset();
    void SetProduct(const Product& product, int area, bool greyed);
    const Product* GetProduct() const { return item; }
  };

  static constexpr float kListInset = 61;

  std::string plugIcon = "ui/bag/plug";
  std::array<PostManBag, 3> items;
  Engine::Handle<Engine::Object> bagItemContent, bagEmptyTxt, itemContext;
  Engine::Handle<Engine::RectTransform> ScrollView;
  // The context of this opening: a `const Letter*` or nothing.
  std::any Object;
  const Letter* tmpLetter = nullptr;

  void ShowPostManBag(std::any obj);
  void AddMiji();
  void Refresh(const BagPick& action);
  void Refresh();
  void ScrollViewRefresh();
  void BagItem(const BagItemContext& context);
  void AutoAddItem(const Letter& letter, MailMiJiItem& row);
  void Close();
  void Confirm();
  // The pocket text of the filled pockets: "101,102,103", "101,102," or "103".
  std::string PocketText() const;
  bool IsShown() const;

  void start() override;
  void onDestroy() override;
  void load(const Engine::Properties& p) override;

 private:
  void guideBegin();
  void autoSelect();
  void deselect(PostManBag& slot);
  bool started_ = false;
};

}  // namespace Lumen
