#pragma once
// One pack on the shop's shelf: its picture, what it gives, its price and the buy button. Time capsules and silver
// are paid with gems at once; gems and ad tickets go through the store, and the row grants them when the store
// reports the purchase (through its PurchaseListener, which hears it even while the shop is closed).
//
//   <Object name="Gems1" template="Prefabs/UI/Shop/ShopPackageItem">
//     <ShopPackageItem id="3" itemType="Gems" sku="vt_tovr120584002.150gems.099" name="key_pack_gems_1"
//                      picture="ui/shop/gems_1"/>
//   </Object>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "store/shop/shop_item_type.hpp"

namespace Lumen::Engine {
class Button;
class Text;
}  // namespace Lumen::Engine

namespace Lumen {

class PurchaseListener;

class ShopPackageItem final : public Engine::Component {
 public:
  // The `Package` row, the store product (rows paid with real money) and what the row sells.
  int ID = -1;
  std::string SKU;
  ShopPackageItemType ItemType = ShopPackageItemType::Gems;
  Engine::Handle<Engine::Button> BuyBtn;
  Engine::Handle<Engine::Text> BuyNum;   // the price
  Engine::Handle<Engine::Text> ItmeNum;  // the amount sold
  // The store side of a money row; empty for rows paid with gems.
  Engine::Handle<PurchaseListener> Listener;
  // Off for a row whose amount says nothing (the no-ads entry sells no tickets).
  bool showAmount = true;

  // The buy button: gems are spent here, store products are asked for.
  void OnBuy();
  // The store reported this row's product as bought.
  void Purchased();
  // Writes the price and amount, and whether the button can be pressed now.
  void Fill();

  void load(const Engine::Properties& p) override;
  void awake() override;
  void start() override;
  void onEnable() override { Fill(); }

 private:
  void find();
  void fly(int resType, int amount, int count) const;
  void refreshShop() const;
};

}  // namespace Lumen
