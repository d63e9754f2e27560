#pragma once
// The growth fund: bought once, it lets the player claim silver and gems from a list of rows, each claimable once the
// prestige has reached its step. The window lists one `GrowingItem` a `GrowingPackage` row, taken from the object
// pool; a row pays once, and its claim is on disk together with what it paid.
//
//   UIManagers::Instance->ShowWindow("", "GrowingPackagePanel", {});
#include <string>
#include <vector>

#include "core/windows/windows.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace Lumen::Engine {
class Button;
class Image;
class Text;
}  // namespace Lumen::Engine

namespace Lumen {

class PurchaseListener;
class GrowingItem;

class GrowingPackagePanel final : public BasicWindow {
 public:
  Engine::Handle<Engine::Button> Close;
  // The look of the buy button once the fund is bought.
  std::string Gray = "ui/button_grey", Normal = "ui/button_gold";
  int ID = 1;
  std::string SKU;
  int ItemType = 3;
  Engine::Handle<Engine::Button> BuyBtn;
  Engine::Handle<Engine::Text> BuyNum, CoinNum, GemsNum, Discount;
  Engine::Handle<Engine::Object> ItemContent;
  std::string GrowingItemTmp = "Prefabs/UI/Packs/GrowingItem";
  std::vector<Engine::Handle<GrowingItem>> GrowingItems;
  Engine::Handle<PurchaseListener> Listener;

  // The window refresh: the fund's texts, its buy button, every row.
  void InitPackage();
  void OnBuy();
  // The grant of a completed purchase of SKU: the fund is bought, which only unlocks the claims.
  void Purchased();

  void Init() override;
  void UpdateUI() override { InitPackage(); }
  void load(const Engine::Properties& p) override;
};

class GrowingItem final : public Engine::Component {
 public:
  Engine::Handle<Engine::Text> NeedPrestige, RewardCoins, RewardGems;
  // The row's three states: locked, taken, claimable.
  Engine::Handle<Engine::Object> Lock, Finished, GetReward;
  Engine::Handle<Engine::Button> GetRewardBtn;
  int Index = -1;

  // Shows the `GrowingPackage` row `index` and the state it is in.
  void OnSetData(int index);
  // The claim: pays the row's silver and gems once, and only while the fund is bought.
  void OnGetReward();

  void load(const Engine::Properties& p) override;
  void start() override;
};

}  // namespace Lumen
