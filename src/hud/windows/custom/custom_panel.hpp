#pragma once
// The customer album: one card slot for every customer kind, the kinds already served first with their portrait
// and name, the others as a friendly silhouette, and a "served/all" counter. A served kind whose first-service
// reward waits wears a red dot; a tap on a slot opens that kind's card ("CustomInfoPanel").
//
//   UIManagers::Instance->ShowWindow("", "CustomPanel", {});
#include <vector>

#include "core/tables/data_manager.hpp"
#include "core/windows/windows.hpp"
#include "engine/core/routine.hpp"

namespace Lumen::Engine {
class Image;
class Object;
class Text;
}  // namespace Lumen::Engine

namespace Lumen {

class Multilingual;
class RedDotNode;

// One slot of the album (template "Prefabs/UI/Custom/CustomItem").
class CustomItem : public Engine::Component {
 public:
  const Customer* CurrCustomer = nullptr;
  Engine::Handle<RedDotNode> redDotNode;
  Engine::Handle<Engine::Button> ItemBtn;
  Engine::Handle<Engine::Image> Icon;
  Engine::Handle<Engine::Object> Lock;
  Engine::Handle<Multilingual> Name;

  // Fills the slot from the kind's row and registers and runs its badge.
  void SetData(const Customer& customer);
  // The slot's tap: opens the kind's card over the album.
  void OnClick();
  bool Served() const;

  void awake() override;

 private:
  void bind();
};

class CustomPanel : public BasicWindow {
 public:
  Engine::Handle<Engine::Object> CustomItemView;  // "CustomItemsView/Viewport/Content"
  std::vector<Engine::Handle<CustomItem>> CustomItems;
  Engine::Handle<Engine::Text> UnLockCustoms;

  // Makes one slot per kind, in table order, so every badge is known from the scene's start.
  void Init() override;
  // Re-reads every kind, counts the served ones and puts them in front.
  void UpdateUI() override;
  // A badge clears its marks when it first wakes, which is after the first fill: the rule runs again once shown.
  void WindowShowed() override;
  // Pops one slot in after ix x 0.02 s and fills it again (for an animated opening).
  Engine::Routine ShowItem(int ix, Engine::Handle<CustomItem> item);

  void load(const Engine::Properties& p) override;

 private:
  std::string counterPath_ = "Counter/Txt";
};

}  // namespace Lumen
