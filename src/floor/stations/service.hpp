#pragma once
// One place of work of a station (a barber chair, a nail-art desk): it belongs to one building, knows where the
// worker stands and where the customer sits, draws the building at its level, and runs one job at a time from
// registration to payout.
//
//   <Object name="Chair1"><Service serviceId="200" serviceType="Barber" workerPosition="Worker"
//     guestPosition="Seat" dummyService="Prefabs/Floor/Dummy" spriteRenderers="Chair" spriteNames="chair"/></Object>
//
// One job: the station calls RegisterWork (Wait), walks the customer to the service and calls StartWork on his
// arrival (Work); after the duration the finish callback runs (and the closing callback 2 s later), the service is
// Idle again, the customer is routed on and then paid where he stands.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"
#include "engine/render/sprite_library.hpp"
#include "floor/stations/service_type.hpp"

namespace Lumen {

namespace Engine {
class SpriteRenderer;
class WorldRenderable;
}  // namespace Engine

class DummyService;
class Tourist;

class Service : public Engine::Component {
 public:
  using Callback = std::function<void()>;

  // The group whose pieces keep their drawings when its level changes.
  static constexpr const char* kKeepsSpritesGroup = "3600";
  // The billboard, whose drawing carries text in the player's language.
  static constexpr const char* kBillboardGroup = "1000";
  static constexpr const char* kBillboardPiece = "guanggaopai";
  // How long the closing callback waits after the finish callback.
  static constexpr float kSessionEndDelay = 2;

  // Thrown coins jump right when true, left when false.
  bool isMoneyJumpToRight = true;
  // The building group, decimal ("200").
  std::string serviceId;
  int currentLevel = 0;
  Engine::Handle<Engine::Object> workerPosition;
  Engine::Handle<Engine::Object> guestPsotion;
  // Where the one or two placeholders of a locked building stand; the service's own place when not set.
  Engine::Handle<Engine::Object> dummyPosition, dummyPosition2;
  ServiceType serviceType = ServiceType::Barber;
  // The layout template of the placeholder; none: a locked building shows none.
  std::string dummyService;
  Engine::Handle<Tourist> currentGuest;
  float currentWorkPeriod = 8;
  int64_t currentOutcome = 0;
  // 0 silver coins, 1 gold; another type pays nothing.
  int currentOutComeType = 0;
  // The pieces that draw the building, and per piece the drawing's family (empty: the piece keeps its drawing).
  std::vector<Engine::Handle<Engine::SpriteRenderer>> spriteRenderers;
  std::vector<std::string> spriteNames;
  Callback workCallFunc, finishCallFunc, finishSessionFunc;
  // Shown while the building is built, hidden while it is locked.
  std::vector<Engine::Handle<Engine::Object>> unlockedObjects;
  ServiceState state = ServiceState::Locked;
  Engine::Handle<DummyService> dummy, dummy2;

  // Sets the price type, then registers as the overload below.
  void RegisterWork(Tourist* guest, float duration, Callback work, Callback Finish, int64_t price, int priceType,
                    Callback sessionEnd);
  // Stores the callbacks, the duration (the customer's own workTime during the barber rush) and the price, then
  // waits for the guest.
  void RegisterWork(Tourist* guest, float duration, Callback work, Callback Finish, int64_t price, Callback sessionEnd);
  // State Wait with this customer; a customer already gone is logged as an error.
  void WaitGuest(Tourist* guest);
  // State Work, the work callback, and the timer of the finish.
  void StartWork();
  // Ends a job still waiting, with no payout and no callback: Idle, and the customer routed on.
  void FinishWorks();
  // Applies a building level to the look: placeholders and hidden objects at 0, the level's drawings above.
  virtual void SetLevel(int level);
  // What the building effect plays over: the first piece that draws the building.
  virtual Engine::WorldRenderable* EffectTarget() const;

  // The drawing of a piece at a level: the family under scene/, at that level's groups; the billboard's drawing
  // has a "_cn" or an "_en" twin for the language.
  static Engine::SpriteKey GetSprite(const std::string& serviceid, const std::string& name, int level);

  Engine::Vec3 WorkerPoint() const;
  Engine::Vec3 GuestPoint() const;

  void load(const Engine::Properties& p) override;

 private:
  Engine::Routine finishRoutine();
  void makePlaceholders();
  DummyService* makePlaceholder(const Engine::Handle<Engine::Object>& at);
  void routeGuest(Tourist* guest);
  void pay(Tourist* guest);
};

}  // namespace Lumen
