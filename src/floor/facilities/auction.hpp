#pragma once
// The auction of the perfume quarter. The stand (`PaiMaiServer`) needs the stand itself (3800) and the antique
// truck (3700): while both are built and the truck stands, a bubble invites a tap, which opens the item picker. The
// show (`AuctionManager`) brings one bidder per bid, lets them bid one after another, announces the sale and sends
// the bidders away; the truck (`GuDongCheComponent`) drives off with the goods and comes back, and the highest bid
// is paid in gold. An auction the game leaves halfway is paid as it quits, since its item has left the stock.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"
#include "engine/physics/collider.hpp"
#include "floor/stations/server.hpp"

namespace Lumen::Engine {
class Collider;
class Object;
class Skeleton;
class SpriteRenderer;
struct Sprite;
}  // namespace Lumen::Engine

namespace Lumen {

class Tourist;
class WatchArea;

// The antique truck: its clips carry the level of building `groupId` ("daiji3", "kaichu_3", "kaijin_3").
class GuDongCheComponent : public Engine::Component {
 public:
  int groupId = 3700;
  std::string daji = "daiji", kaichu = "kaichu_", kaijin = "kaijin_";
  Engine::Handle<Engine::Skeleton> truckAnim;
  bool isIdle = true;
  // Run each time the truck is back.
  std::function<void()> Reward;

  void KaiChu();
  void KaiJin();
  void DaiJi();

  void awake() override;
  void start() override;
  void load(const Engine::Properties& p) override;

 private:
  int level() const;
};

// The stand: the auctioneer, the bubble, the item on show and the tap area.
class PaiMaiServer : public Server, public Engine::Pressable {
 public:
  static constexpr int kStand = 3800, kTruck = 3700;

  Engine::Handle<Engine::Object> paiMaishi;
  Engine::Handle<Engine::Skeleton> paiMaiTruck;
  Engine::Handle<Engine::Object> paimaiBubble;
  Engine::Handle<Engine::SpriteRenderer> IconRenderer;
  const Engine::Sprite* paiMaiIcon = nullptr;
  Engine::Handle<Engine::Collider> paiMaiTriggerCollider;
  // From the start of an auction to its payment the stand takes no taps.
  bool auctionRunning = false;

  PaiMaiServer() { IsNoContentServer = true; }
  // Both buildings of the auction are built.
  static bool AuctionOpen();
  void SetLevel(Service& service, int level) override;

  void onTapped() override;
  void start() override;
  void update() override;
  void load(const Engine::Properties& p) override;
};

class AuctionManager : public Engine::Component {
 public:
  // The scene's show; nullptr while there is none.
  static AuctionManager* Instance;
  static constexpr float kBidderSeconds = 0.8f, kBidSeconds = 1, kBubbleSeconds = 2, kAnnounceSeconds = 4;
  static constexpr float kWalkSpeed = 2;

  Engine::Handle<WatchArea> auctionGuestSpawnArea;
  std::vector<Engine::Handle<WatchArea>> biddersArea;
  std::vector<Engine::Handle<Tourist>> bidders;
  Engine::Handle<GuDongCheComponent> guDongChe;
  Engine::Handle<PaiMaiServer> paimaiServer;
  int currentMaxPrice = 0;
  std::vector<int> currentPrices;

  // Starts the show for the picked item: its picture on the stand and one bidder per bid.
  void StartAuction(const Engine::Sprite* sprite, int maxPrice, std::vector<int> prices);
  // The bidders leave, the truck drives off, and the gold comes when it is back.
  void CompleteAuction();
  // An auction started and not paid yet.
  bool Running() const { return running_; }

  void awake() override { Instance = this; }
  void onDestroy() override {
    if (Instance == this) Instance = nullptr;
  }
  void onQuit() override;
  void load(const Engine::Properties& p) override;

 private:
  Engine::Routine bidderRoutine(std::vector<WatchArea*> areas);
  Engine::Routine biddingRoutine();
  void Pay();
  bool running_ = false;
};

}  // namespace Lumen
