#pragma once
// The coordinator of the salon floor, one in the main scene: it holds what every floor component needs (the layer of
// world-space UI, every service and station, the barber station whose queue every new customer joins, the customer
// manager, the coin thrower, the build effects) and decides where a customer goes after a service: to the queue of
// a station of a kind he has not used yet, or out of the salon.
//
//   <Object name="GameContext"><GameContext sceneUIPanel="/Canvas (1)" barberServer="/Floor/Barber"
//     allServers="/Floor/Barber /Floor/Nails /Floor/Spa" guestManager="/Floor/Guests" coinThrower="/Floor/Coins"
//     unlockEffect="/Floor/UnlockEffect" upgradeEffect="/Floor/UpgradeEffect"/></Object>
//
//   GameContext::ctx->OnServiceCompleted(ServiceType::NailArt, &tourist);
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "floor/floor_links.hpp"
#include "floor/stations/service_type.hpp"

namespace Lumen {

class GuestQueue;
class Server;
class Service;
class Tourist;

class GameContext : public Engine::Component {
 public:
  // A candidate station is taken when a roll of 0 to 8 falls below this; so is leaving at once.
  static constexpr int kAcceptBelow = 5;
  static constexpr int kRollSides = 9;
  // The build effects start this long after the level change.
  static constexpr float kEffectDelay = 0.5f;

  // The coordinator of the scene; nullptr while there is none.
  static GameContext* ctx;
  // The coordinator, or a NullReferenceError when no main scene runs.
  static GameContext& Require();

  // The parent of every world-space UI element of the floor (bubbles, bars, countdowns, fingers).
  Engine::Handle<Engine::Object> sceneUIPanel;
  // Every Service of the scene when it started, in the scene's order.
  std::vector<Engine::Handle<Service>> services;
  // Objects carrying a BuildEffect.
  Engine::Handle<Engine::Object> unlockEffect, upgradeEffect;
  // The barber station: its queue is the entry queue of every new customer.
  Engine::Handle<Server> barberServer;
  // The object carrying the customer manager (GuestExits).
  Engine::Handle<Engine::Object> guestManger;
  // The object carrying the coin thrower (CoinThrowing).
  Engine::Handle<Engine::Object> coinThrower;
  // The stations routing may choose from.
  std::vector<Engine::Handle<Server>> allServers;
  // The timed barber rush, written by its window.
  BarberRush barberRush;

  // The first service of that building group ("2800"), or nullptr.
  Service* GetService(const std::string& groupId) const;
  // The first barber chair whose building is not built, or nullptr.
  Service* GetLockedHaircutService() const;
  void SendGustToQueue(GuestQueue& queue, Tourist& guest);
  // Records the kind just finished on the customer and sends him on: to another station's queue or out.
  void OnServiceCompleted(ServiceType t, Tourist* g);
  // A random station that accepts guests and whose kind the customer has not used, or nullptr.
  Server* FindNewServer(const Tourist& g) const;
  void PlayServiceUnlockEffect(Service& service);
  void PlayServiceUpgradeEffect(Service& service);

  // The linked parts; a NullReferenceError naming the missing one.
  GuestExits& Exits() const;
  CoinThrowing& Coins() const;

  void awake() override;
  void start() override;
  void onDestroy() override;
  void load(const Engine::Properties& p) override;

 private:
  int roll() const;
  void playEffect(const Engine::Handle<Engine::Object>& effect, const char* which, Service& service);
};

}  // namespace Lumen
