#pragma once
// The spice vendor's cart: six spices for sale, one of each slot, drawn again every hour or earlier for time
// capsules. A spice bought goes into stock at once; when the window closes one picture per spice bought hops from
// the vendor to the HUD's bag button. The vendor on the floor opens it.
//
//   UIManagers::Instance->ShowWindow("", "SpicesShopPanel", {});
#include <vector>

#include "core/windows/windows.hpp"
#include "engine/core/handle.hpp"

namespace Lumen::Engine {
class Image;
class Object;
class Text;
}  // namespace Lumen::Engine

namespace Lumen {

class ButtonScale;
class Multilingual;
class SpicesShopPanel;
struct SpicesShopBean;
struct Spices;

// One slot of the offer: the spice, its price in gold or gems, and the sold mark once bought.
class SpicesShopItem : public Engine::Component {
 public:
  Engine::Handle<Engine::Image> icon, shopItemCostIcon;
  Engine::Handle<ButtonScale> confirm;
  Engine::Handle<Multilingual> shopItemName;
  Engine::Handle<Engine::Text> shopItemCost;
  Engine::Handle<Engine::Object> selledGo;
  int idx = 0;
  const Spices* currentSpicesData = nullptr;

  void SetData(const SpicesShopBean& bean, SpicesShopPanel& panel);
  // Pays, marks the slot sold and adds the spice to stock; a price the player cannot pay only shows the toast.
  void OnConfirm();

 private:
  void showSold(bool sold);
  Engine::Handle<SpicesShopPanel> panel_;
};

class SpicesShopPanel : public BasicWindow {
 public:
  Engine::Handle<Engine::Object> spicesShopContent;
  Engine::Handle<Engine::Text> refreshTime, TimeSpeedNumber;
  Engine::Handle<Engine::Button> refreshBtn;
  // The spices bought since the window last closed, in order.
  std::vector<const Spices*> spiceses;

  void Init() override;
  void UpdateUI() override;
  void WindowHided() override;
  void update() override;

  void RefreshADComplete();
  void OnRefresh();

 private:
  // Writes the countdown and the capsule price; false when the offer is due for a restock.
  bool drawCountdown();
  void flyBought();
  float delay_ = 0;
};

}  // namespace Lumen
