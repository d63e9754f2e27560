#pragma once
// The buyer's side of a store purchase: a row or window that sells one store product holds a PurchaseListener with
// that product's identifier and package row, hidden or shown alike. It listens from the moment its layout is built with
// the scene (not from its window's first showing), so a purchase that completes while the window is closed, or before
// it was ever opened, is still granted. On a completed purchase of its product it raises `Purchased` (the grant) and
// then sends the purchase analytics every buyer sends. A listener with a once-only package grants it once: the package
// is recorded as bought before the grant, so a second row selling the same pack hears the same purchase and skips it.
//
//   <PurchaseListener sku="vt_tovr120584002.150gems.099" package="4" typeCode="2"/>
//   listener->Purchased.add([this] { store.AddPlayerGems(row.GemsNum); RefushUI(); }, this);
//   buyButton.onClick.add([this] { listener->OnBuy(); }, this);
#include <string>

#include "core/channel.hpp"
#include "engine/core/component.hpp"

namespace Lumen {

class PurchaseListener final : public Engine::Component {
 public:
  // The store product identifier and the `Package` row it sells (its price is reported as revenue).
  std::string SKU;
  int package = -1;
  // The buyer's type code in the analytics: "1" for the packs, "2" for the shop rows ("0" in developer mode).
  std::string typeCode = "2";
  // A pack sold once (the newbie pack): recorded as bought before the grant; a bought one is not granted again.
  bool once = false;

  // The purchase of SKU went through.
  Channel<> Purchased;

  // Asks the store for SKU.
  void OnBuy();
  // Starts listening (again a no-op); the layout's set-up calls it, code that adds a listener by hand calls it once.
  // Without a billing manager (a gallery, a test of the looks) there is nothing to hear and it does nothing.
  void Listen();
  bool Listening() const { return subscription_ != 0; }

  void load(const Engine::Properties& p) override;
  void awake() override { Listen(); }

 private:
  void OnPurchased(const std::string& sku);
  void Report();
  int subscription_ = 0;
};

}  // namespace Lumen
