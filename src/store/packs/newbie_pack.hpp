#pragma once
// The starter pack: the row that sells it (at the top of the shop, and inside its own window) and that window, which
// the end of the tutorial opens once while the pack is not bought.
//
//   <Object name="Row" template="Prefabs/UI/Packs/NewbieRow"/>          in the shop: grants, hides, raises Bought
//   row.Bought.add([this] { UpdateUI(); }, this);
//   UIManagers::Instance->ShowWindow("", "NewbiePackPanel", {});           the window closes itself after the purchase
#include <string>

#include "core/channel.hpp"
#include "core/windows/windows.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace Lumen::Engine {
class Button;
class Text;
}  // namespace Lumen::Engine

namespace Lumen {

class PurchaseListener;
class NewbiePackPanel;

// The row. Its buy button carries the PurchaseListener of the pack (sold once, so the two rows grant it once), which
// hears the purchase from the scene's set-up on, shown or not.
class NewBiePackageItem final : public Engine::Component {
 public:
  // The `Package` row sold.
  int ID = 2;
  std::string SKU;
  Engine::Handle<Engine::Button> BuyBtn;
  Engine::Handle<Engine::Text> BuyNum, NewBieItem1Txt, NewBieItem2Txt, NewBieItem3Txt, NewBieODiscount;
  // The window holding the row; empty for the shop's row.
  Engine::Handle<NewbiePackPanel> newbiePackPanel;

  // After a purchase has been granted: the shop refreshes on it.
  Channel<> Bought;

  // Fills the texts from the package row (every time the row shows).
  void UpdateUI();
  // Starts the store purchase.
  void OnBuy();
  // The grant of a completed purchase of SKU (the listener calls it).
  void Purchased();

  void load(const Engine::Properties& p) override;
  void onEnable() override { UpdateUI(); }
  void start() override;

 private:
  Engine::Handle<PurchaseListener> listener_;
};

// The window around one row; close button "NewbiePackage/Close".
class NewbiePackPanel final : public BasicWindow {
 public:
  Engine::Handle<NewBiePackageItem> Item;

  Engine::Button* HideButton() override;
  void load(const Engine::Properties& p) override;
  // The row's close operation after the purchase.
  void Close() {
    if (IsShow()) close();
  }
};

}  // namespace Lumen
