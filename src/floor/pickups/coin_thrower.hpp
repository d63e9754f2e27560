#pragma once
// The scene's coin thrower: it drops what customers and visitors pay on the floor as coins, prestige hearts and
// gold coins, keeps the silver coins lying there in the order they fell, and turns a tap into money: the whole
// group of the tapped coin is paid at once (raised by the cats' bonus), a "+" amount rises over it, and each coin
// hops and flies to its counter on the HUD. It also pays rewards straight from a point of the floor with a stream
// of icons, and shows short floating time texts.
//
//   <Object name="Coins"><CoinThrower coinTemplate="Prefabs/Floor/Pickups/Coin"
//     prestigeTemplate="Prefabs/Floor/Pickups/Prestige" rareCoinTemplate="Prefabs/Floor/Pickups/RareCoin"
//     incomeTextTemplate="Prefabs/Floor/Pickups/IncomeText" timeTextTemplate="Prefabs/Floor/Pickups/TimeText"
//     flyIconTemplate="Prefabs/Floor/Pickups/FlyIcon" incomeTextPanel="/Canvas/FloatTexts"
//     mainUIRectTransform="/Canvas/FlyIcons" coinUI="/Canvas/TopBar/Silver/Image" .../></Object>
//
//   CoinThrower::Instance->ThrowCoin(250, "200", guest.position(), true);
//   CoinThrower::Instance->CollectDirectFromObject(5000, visitor);
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"
#include "floor/floor_links.hpp"

namespace Lumen {

class DropCoin;
class DropPickup;
class DropPrestige;
class DropRareCoin;

class CoinThrower : public Engine::Component, public CoinThrowing {
 public:
  // Hop distances of a fresh pickup.
  static constexpr float kCoinJumpMin = 1.5f, kCoinJumpMax = 1.8f;
  static constexpr float kOtherJumpMin = 1.4f, kOtherJumpMax = 1.7f;
  // Floating texts rise this far (canvas units) over this long; icons fly this long.
  static constexpr float kTextRise = 50, kTextSeconds = 3, kFlySeconds = 0.7f;
  // A direct payment flies one icon each this often.
  static constexpr float kStreamInterval = 0.1f;

  // Set while the scene's coin thrower exists.
  static CoinThrower* Instance;

  std::string coinTemplate = "Prefabs/Floor/Pickups/Coin";
  std::string prestigeTemplate = "Prefabs/Floor/Pickups/Prestige";
  std::string rareCoinTemplate = "Prefabs/Floor/Pickups/RareCoin";
  std::string incomeTextTemplate = "Prefabs/Floor/Pickups/IncomeText";
  std::string timeTextTemplate = "Prefabs/Floor/Pickups/TimeText";
  std::string flyIconTemplate = "Prefabs/Floor/Pickups/FlyIcon";
  // The UI layers of floating texts and of flying icons; the main canvas when the scene names none.
  Engine::Handle<Engine::Object> incomeTextPanel, mainUIRectTransform;
  // The HUD icons the flights go to; the main canvas's counters when the scene names none.
  Engine::Handle<Engine::Object> coinUI, prestigeUI, rareCoinUI;
  // The silver coins lying on the floor, in the order they were thrown.
  std::vector<Engine::Handle<DropCoin>> coins;

  void ThrowCoin(int64_t price, const std::string& group, Engine::Vec3 spawnPosition, bool toRight) override;
  void ThrowPrestige(int v, Engine::Vec3 spawnPosition, bool toRight) override;
  void ThrowRareCurrency(int v, Engine::Vec3 spawnPosition, bool toRight) override;

  // Pays the whole group of a listed coin (or, stolen, takes it off the floor unpaid); an unlisted coin: nothing.
  void RecycleCoin(DropCoin& dropCoin, bool isStolen);
  void RecylePrestige(DropPrestige& dropPrestige);
  void RecyleRareCoin(DropRareCoin& rareCoin);
  // Adds silver (gold) at once, with a "+" text and a stream of 5 to 15 icons from the object.
  void CollectDirectFromObject(int64_t income, Engine::Object& objectTran);
  void GoldCollectDirectFromObject(int64_t income, Engine::Object& objectTran);
  // How many icons a direct payment of `income` flies.
  static int StreamCount(int64_t income);

  void ShowIncomeText(Engine::Object& at, int64_t totalPrice);
  void ShowIncomeTextEx(Engine::Object& at, int64_t totalPrice, const std::string& inCome);
  void ShowTimeText(Engine::Object& tran, const std::string& timeText);
  void FlyCoinToUI(Engine::Object& from);
  void FlyprestigeToUI(Engine::Object& from);
  void FlyRareCoinToUI(Engine::Object& from);
  void FlyGoldToUI(Engine::Object& from);

  // The listed coin nearest to `origin` on the floor's plane (the earlier one of two as near), or nullptr.
  DropCoin* FindNearbyCoin(const Engine::Object& origin) const;
  DropCoin* FindRandomCoin() const;

  void awake() override;
  void onDestroy() override;
  void load(const Engine::Properties& p) override;

 private:
  enum class Counter { Silver, Gold, Prestige };
  DropPickup& spawn(const std::string& name, Engine::Vec3 at, bool toRight);
  Engine::Object* layer(const Engine::Handle<Engine::Object>& set) const;
  Engine::Object* counter(Counter which) const;
  void floatText(const std::string& templ, Engine::Object& at, const std::string& text);
  void fly(Counter which, Engine::Object& from, bool withSound);
  void despawn(Engine::Object& o);
  Engine::Routine stream(Engine::Handle<Engine::Object> from, int count, bool gold);
};

}  // namespace Lumen
