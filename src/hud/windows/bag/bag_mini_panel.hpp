#pragma once
// The small bag: a sheet at the bottom of the main canvas that slides up when someone wants the player to pick one
// product or item (a manufactory, the display shelf), and hands each tapped row to that picker. It stays up after a
// pick until its close button is pressed. It is no window: `UIManagers::ShowMiniBig` reaches it.
//
//   <Object name="BagMiniPanel" template="Prefabs/UI/Bag/BagMiniPanel"/>   (a child of the main canvas)
#include "core/windows/bag_item_context.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace Lumen::Engine {
class Button;
class Object;
class RectTransform;
}  // namespace Lumen::Engine

namespace Lumen {

class BagMiniPanel : public Engine::Component {
 public:
  // Units kept clear above and below the list inside the sheet.
  static constexpr float kListInset = 61;

  Engine::Handle<Engine::Object> bagItemContext, bagEmptyTxt;
  Engine::Handle<Engine::Button> close;
  Engine::Handle<Engine::RectTransform> rectTransform, ScrollView;

  void ShowMiniBig(BagPick action);
  void Refresh(const BagPick& action);
  void ScrollViewRefresh();
  void Close();
  // Whether the sheet is up (or on its way up).
  bool IsUp() const { return up_; }

  void start() override;
  void onDestroy() override;

 private:
  void slide(bool up);
  bool up_ = false;
};

// Insets the list's rectangle `scroll` inside `sheetWidth` so that the grid of `content` sits centred: as many cells
// as fit a row, the margin left over shared out on both sides, and `inset` kept at the top and the bottom.
void CentreGrid(Engine::RectTransform& scroll, Engine::Object& content, float sheetWidth, float inset);

}  // namespace Lumen
