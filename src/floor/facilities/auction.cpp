/*
 * Runs an auction from the tap on the stand to the gold paid out. A tap opens the picker, and
 * StartAuction then chains the steps: bidders walk in, prices are called out one by one, guests
 * leave, the truck plays its trip and its Reward callback calls Pay. The stand's auctionRunning
 * flag holds back the tap area and the bubble meanwhile, while the manager's running_ marks gold
 * still owed, so that it is paid once. Handles are checked after each wait, since guests and scene
 * objects may go away during the show.
 */
#include "floor/facilities/auction.hpp"

#include <algorithm>

#include "bridge/kelm_manager.hpp"
#include "core/utils/game_services.hpp"
#include "core/utils/utils.hpp"
#include "core/widgets/language_texts.hpp"
#include "core/windows/ui_managers.hpp"
#include "engine/anim/skeleton.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "floor/guests/tourist.hpp"
#include "floor/guests/tourists_manager.hpp"
#include "floor/pickups/coin_thrower.hpp"
#include "floor/speech/dialog_manager.hpp"
#include "floor/stations/service.hpp"
#include "floor/visuals/building_tap.hpp"
#include "floor/walking/abstract_character.hpp"
#include "floor/watch_area.hpp"
#include "state/bean_manager.hpp"

namespace Lumen {

using namespace Engine;

namespace {

// Without a BeanManager everything counts as level 0, which keeps the auction closed.
int levelOf(int group) { return BeanManager::Instance ? BeanManager::Instance->GetAdornLv(group) : 0; }

void say(Object* who, const std::string& key, float seconds, const std::vector<std::string>& values = {}) {
  if (!who || !DialogManager::Instance) return;
  DialogManager::Instance->Create(*who, Utils::FillPlaceholders(Localise(key), values), seconds);
}

}  // namespace

// ---- The truck.

void GuDongCheComponent::load(const Properties& p) {
  groupId = p.integer("groupId", groupId);
  p.reference("truckAnim", [this](Object& o) { truckAnim = &o.require<Skeleton>(); });
}

void GuDongCheComponent::awake() {
  if (!truckAnim) truckAnim = object().getInChildren<Skeleton>(true);
}

void GuDongCheComponent::start() {
  if (level() > 0) DaiJi();
}

// The level ends the animation names, so it is held at 1 or more; level 3 plays the name ending in
// "3". AuctionOpen reads the unclamped level, so a truck at level 0 still keeps the auction
// closed.
int GuDongCheComponent::level() const { return std::max(1, levelOf(groupId)); }

// Starts the chain KaiChu, KaiJin, DaiJi, with the reward at its end. Without a skeleton no
// animation could complete, so the reward is called straight away and the payment still happens.
void GuDongCheComponent::KaiChu() {
  if (!truckAnim) {
    if (auto reward = std::move(Reward)) reward();
    return;
  }
  isIdle = false;
  Handle<GuDongCheComponent> self(this);
  truckAnim->play(kaichu + std::to_string(level()), false).onComplete = [self](TrackEntry&) {
    if (self) self->KaiJin();
  };
}

void GuDongCheComponent::KaiJin() {
  if (!truckAnim) {
    if (auto reward = std::move(Reward)) reward();
    return;
  }
  Handle<GuDongCheComponent> self(this);
  truckAnim->play(kaijin + std::to_string(level()), false).onComplete = [self](TrackEntry&) {
    if (!self) return;
    self->DaiJi();
    // The truck is already back in its idle loop when the reward runs. Moving the callback to a
    // local first lets it assign a new Reward without replacing the function being executed.
    if (auto reward = std::move(self->Reward)) reward();
  };
}

void GuDongCheComponent::DaiJi() {
  if (!truckAnim) return;
  truckAnim->play(daji + std::to_string(level()), true);
  isIdle = true;
}

// ---- The stand.

void PaiMaiServer::load(const Properties& p) {
  Server::load(p);
  p.reference("paiMaishi", [this](Object& o) { paiMaishi = &o; });
  p.reference("paiMaiTruck", [this](Object& o) { paiMaiTruck = &o.require<Skeleton>(); });
  p.reference("paimaiBubble", [this](Object& o) { paimaiBubble = &o; });
  p.reference("IconRenderer", [this](Object& o) { IconRenderer = &o.require<SpriteRenderer>(); });
  p.reference("paiMaiTriggerCollider", [this](Object& o) { paiMaiTriggerCollider = &o.require<Collider>(); });
}

void PaiMaiServer::start() {
  Server::start();
  // Remembers the stand's usual picture, which biddingRoutine puts back after the auctioned item
  // was shown. A picture that is already set is kept.
  if (IconRenderer && !paiMaiIcon) paiMaiIcon = IconRenderer->sprite();
}

bool PaiMaiServer::AuctionOpen() { return levelOf(kStand) > 0 && levelOf(kTruck) > 0; }

void PaiMaiServer::SetLevel(Service& service, int level) {
  Server::SetLevel(service, level);
  // Only the stand's own service shows or hides paiMaishi; other services' levels leave it as it
  // is. serviceId is text, so the number is converted for the comparison.
  if (service.serviceId == std::to_string(kStand) && paiMaishi) paiMaishi->setActive(level > 0);
}

void PaiMaiServer::update() {
  bool open = AuctionOpen();
  // The tap area is on only while the stand can open the picker, so that a placeholder under it keeps its taps.
  if (paiMaiTriggerCollider && paiMaiTriggerCollider->enabled() != (open && !auctionRunning))
    paiMaiTriggerCollider->setEnabled(open && !auctionRunning);
  if (!paimaiBubble) return;
  // The bubble needs the truck visible in the scene and playing an animation with "daiji" in its
  // name, so the animation's state decides here and not isIdle.
  bool standing = paiMaiTruck && paiMaiTruck->object().activeInHierarchy() &&
                  paiMaiTruck->currentName().find("daiji") != std::string::npos;
  bool show = open && standing && !auctionRunning;
  if (paimaiBubble->activeSelf() != show) paimaiBubble->setActive(show);
}

void PaiMaiServer::onTapped() {
  if (BuildingTap::Ignored(world())) return;
  if (!AuctionOpen()) return;
  if (UIManagers::Instance) UIManagers::Instance->ShowAuctionBagPanel();
}

// ---- The show.

AuctionManager* AuctionManager::Instance = nullptr;

void AuctionManager::load(const Properties& p) {
  p.reference("auctionGuestSpawnArea", [this](Object& o) { auctionGuestSpawnArea = &o.require<WatchArea>(); });
  p.references("biddersArea", [this](Object& o) { biddersArea.emplace_back(&o.require<WatchArea>()); });
  p.reference("guDongChe", [this](Object& o) { guDongChe = &o.require<GuDongCheComponent>(); });
  p.reference("paimaiServer", [this](Object& o) { paimaiServer = &o.require<PaiMaiServer>(); });
}

// The stand is optional: without it there is no announcement or picture, but the bidders still
// come and the gold is still paid. The collider is switched off here at once instead of at the
// stand's next update.
void AuctionManager::StartAuction(const Sprite* sprite, int maxPrice, std::vector<int> prices) {
  PaiMaiServer* stand = paimaiServer.get();
  if (stand) stand->auctionRunning = true;
  if (stand && stand->paiMaiTriggerCollider) stand->paiMaiTriggerCollider->setEnabled(false);
  running_ = true;
  if (stand) say(stand->paiMaishi.get(), "key_paimaikaishi", kAnnounceSeconds);
  if (stand && stand->IconRenderer) stand->IconRenderer->setSprite(sprite);
  currentMaxPrice = maxPrice;
  currentPrices = std::move(prices);
  bidders.clear();
  // One distinct place a bid; the scene holds at least as many places as an auction has bids.
  std::vector<WatchArea*> bidderPositions;
  for (auto& a : biddersArea)
    if (a) bidderPositions.push_back(a.get());
  if (bidderPositions.size() < currentPrices.size())
    Log::error("{}: {} bids but only {} bidder places", object().path(), currentPrices.size(), bidderPositions.size());
  world().system<GameServices>().random.shuffle(bidderPositions);
  // With 5 places and 3 prices, 3 random places are kept. With 2 places and 3 prices only 2 guests
  // come and the third price is not called, yet the payout stays maxPrice.
  bidderPositions.resize(std::min(bidderPositions.size(), currentPrices.size()));
  startRoutine(bidderRoutine(std::move(bidderPositions)));
}

Routine AuctionManager::bidderRoutine(std::vector<WatchArea*> areas) {
  // The routine runs over many frames, so the raw pointers are turned into handles before the
  // first wait and each place is tested again when its turn comes.
  std::vector<Handle<WatchArea>> places(areas.begin(), areas.end());
  for (auto& place : places) {
    if (TouristsManager::Instance && auctionGuestSpawnArea && place) {
      Tourist& bidder = TouristsManager::Instance->CreateAutionGuest(*auctionGuestSpawnArea, *place);
      bidder.walker().SetWalkSpeedMultiple(kWalkSpeed);
      bidders.emplace_back(&bidder);
    }
    co_await Seconds{kBidderSeconds};
  }
  for (;;) {
    // Checked once a second. A bidder that no longer exists counts as arrived, so a lost guest
    // can't hold up the auction, and an empty list passes at once.
    bool arrived = std::all_of(bidders.begin(), bidders.end(),
                               [](const Handle<Tourist>& t) { return !t || t->walker().IsReachedEndofCurrentPath(); });
    if (arrived) break;
    co_await Seconds{1};
  }
  startRoutine(biddingRoutine());
}

Routine AuctionManager::biddingRoutine() {
  // Bidders and prices are paired by index, and the shorter list ends the loop. A bidder that has
  // gone says nothing, but the pause for its bid is kept.
  for (size_t i = 0; i < bidders.size() && i < currentPrices.size(); ++i) {
    if (Tourist* bidder = bidders[i].get())
      say(&bidder->object(), "key_paimaijinbi", kBubbleSeconds, {std::to_string(currentPrices[i])});
    co_await Seconds{kBidSeconds};
  }
  if (PaiMaiServer* stand = paimaiServer.get()) {
    say(stand->paiMaishi.get(), "key_chengjiao", kAnnounceSeconds);
    if (stand->IconRenderer) stand->IconRenderer->setSprite(stand->paiMaiIcon);
  }
  CompleteAuction();
}

// Sends the guests off and the truck out at the same time; the payment does not wait for the
// guests to leave. Each departure removes that guest from bidders, along with handles that have
// expired.
void AuctionManager::CompleteAuction() {
  for (auto& b : bidders) {
    Tourist* bidder = b.get();
    if (!bidder || !TouristsManager::Instance || !auctionGuestSpawnArea) continue;
    Handle<AuctionManager> self(this);
    Handle<Tourist> h(bidder);
    TouristsManager::Instance->GuestLeaveBy(*bidder, *auctionGuestSpawnArea, [self, h] {
      if (self) std::erase_if(self->bidders, [&](const Handle<Tourist>& t) { return !t || t == h; });
    });
  }
  Handle<AuctionManager> self(this);
  if (!guDongChe) {
    Pay();
    return;
  }
  // Has to be set before KaiChu, which calls Reward immediately when the truck has no skeleton.
  guDongChe->Reward = [self] {
    if (self) self->Pay();
  };
  guDongChe->KaiChu();
}

void AuctionManager::Pay() {
  // Stops a second payment, for instance when the truck's callback comes after onQuit has already
  // paid.
  if (!running_) return;
  running_ = false;
  Object* at = guDongChe ? &guDongChe->object() : &object();
  // The gold goes through exactly one of the two ways: thrown as coins from the truck, or from
  // this object if there is no truck, and otherwise added straight to the balance.
  if (CoinThrower::Instance)
    CoinThrower::Instance->GoldCollectDirectFromObject(currentMaxPrice, *at);
  else if (BeanManager::Instance)
    BeanManager::Instance->AddPlayerGold(currentMaxPrice);
  if (KelmManager::Instance) KelmManager::Instance->Event_coin_get("perfume_auction", currentMaxPrice);
  if (PaiMaiServer* stand = paimaiServer.get()) {
    stand->auctionRunning = false;
    // The tap area comes back only if both stand and truck still have a level.
    if (stand->paiMaiTriggerCollider) stand->paiMaiTriggerCollider->setEnabled(PaiMaiServer::AuctionOpen());
  }
}

void AuctionManager::onQuit() {
  // The item left the stock when it was picked: the gold of an auction still running is paid before the last save.
  if (!running_ || !BeanManager::Instance) return;
  // Cleared so that a later Pay does nothing. The gold is added directly, without coins or the
  // coin event.
  running_ = false;
  BeanManager::Instance->AddPlayerGold(currentMaxPrice);
}

}  // namespace Lumen
