#pragma once
// The hairstyle catalogue: one row for every hairstyle the salon can learn, in the table's order, scrolled. Opened
// from the HUD's hairstyle button; a row opens the style's detail window. It leads the first-play tutorial from the
// hairstyle button to the promotion button: it points at the second style, then at its own close button, and after
// it closes it shows the two dialogs that end on the promotion button.
//
//   UIManagers::Instance->ShowWindow("", "HairPanel", {});
#include <string>
#include <utility>
#include <vector>

#include "core/bean.hpp"
#include "core/windows/windows.hpp"
#include "engine/core/handle.hpp"

namespace Lumen::Engine {
class Object;
class ScrollRect;
}  // namespace Lumen::Engine

namespace Lumen {

class CustomHairstyle;
class HairItem;

class HairPanel final : public BasicWindow {
 public:
  // Set while the catalogue exists.
  static HairPanel* Instance;

  Engine::Handle<Engine::ScrollRect> scrollRect;
  Engine::Handle<Engine::Object> HairItemView;  // the rows' parent
  std::vector<Engine::Handle<HairItem>> HairItems;
  Engine::Handle<Engine::Object> HairItemsView;

  // The custom order above the rows.
  Engine::Handle<CustomHairstyle> CustomHair;
  // The custom order's state, kept here for the order and the haircut chairs, which it hands on to the barber
  // station: an order runs (`IsReserveHair`) with its styles (group, level); its styles are being chosen
  // (`IsChangeHair`), the next choice filling slot `IndexItem` (-1: the first empty one).
  std::vector<std::pair<int, int>> ReserveHairs;
  bool IsReserveHair = false;
  bool IsChangeHair = false;
  int IndexItem = -1;

  HairPanel();
  ~HairPanel() override;

  void HideClick() override;
  void Init() override;
  void UpdateUI() override;
  void WindowShowed() override;
  void WindowHided() override;
  void WindowsDestroy() override;
  void HairDataChange(Bean bean, const std::string& value);

 private:
  int subscription_ = -1;
};

}  // namespace Lumen
