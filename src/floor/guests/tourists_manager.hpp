#pragma once
// The customer manager of the salon, one in the main scene: it brings customers in (one every 10 s while the barber
// queue has room, owed bonus customers every 2 s, and those the running advert buffs add), each of a random
// unlocked kind at a random point of the entrance, sends them to the barber queue, opens the kind's window on its
// first visit, unlocks new kinds as the salon grows, and walks customers out again when their visit is over. It
// keeps the list of customers on the floor for those who look for someone near a point.
//
//   <Object name="Guests"><TouristsManager spawnArea="/Floor/Street/Spawn" backyardExitArea="/Floor/Yard/Exit"
//     tutorialSpawnArea="/Floor/Street/TutorialSpawn" wanderAreas="/Floor/Hall/Wander"
//     guestPrefabs="100 900 1000" fingerprefab="Prefabs/UI/Guide/FingerFollower"/></Object>
//
// A word of guestPrefabs is a kind ("900", dressed from the shared template guestPrefab) or a kind with its own
// template ("900=Prefabs/Floor/Guests/Customer900").
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "floor/floor_links.hpp"
#include "floor/guests/guest_looks.hpp"

namespace Lumen {

class Tourist;
class WatchArea;

class TouristsManager : public Engine::Component, public GuestExits, public VicinalGuests {
 public:
  struct GuestPrefab {
    int groupId = 0;
    std::string layout;
  };

  static constexpr float kFirstUnlockCheck = 4;
  static constexpr float kUnlockCheckPeriod = 10;
  static constexpr int kAdvertBuffs[2] = {200, 400};
  // The advert buff under which every customer walks at double pace.
  static constexpr int kWalkBoostBuff = 700;
  static constexpr float kWalkBoost = 2;
  static constexpr const char* kFingerPrefab = "Prefabs/UI/Guide/FingerFollower";

  // The scene's manager; nullptr while there is none.
  static TouristsManager* Instance;

  Engine::Handle<WatchArea> spawnArea, backyardExitArea, tutorialSpawnArea;
  // Where a customer strolls before he leaves; none: he leaves at once.
  std::vector<Engine::Handle<WatchArea>> wanderAreas;
  std::string guestPrefab = "Prefabs/Floor/Guests/Customer";
  std::vector<GuestPrefab> guestPrefabs;
  std::string fingerprefab = kFingerPrefab;
  // The ordinary customers on the floor, in creation order; destroyed ones drop out.
  std::vector<Engine::Handle<Tourist>> tourists;
  // How each kind is dressed, read from the person rig's table when the manager is made.
  CustomerLooks looks;
  float defaultSpawnGuestInterval = 10;
  float bonusSpwanGuestInterval = 2;
  int bonusGuestAmount = 0;

  void AddBonusGuest(int amount) { bonusGuestAmount += amount; }
  // One arrival at a random point of the entrance, of the tutorial's area, or of the given area; a failure is
  // logged and nothing comes.
  void CreateGuest();
  void CreateGuest(WatchArea& customSpawnArea);
  void TutorialCreateGuest();
  // A copy of the kind's template from the pool at the point, started on a new visit and listed.
  Tourist& CreateGuest(const GuestPrefab& prefab, Engine::Vec2 spawnPosition);
  // A customer who walks to a point of destArea and faces left there, instead of queueing.
  Tourist& CreateAutionGuest(WatchArea& spawnArea, WatchArea& destArea);

  void GuestLeave(Tourist& tourist) override;
  // Walks the customer to a point of `area`, where he leaves the floor; `gone` runs as he does.
  void GuestLeaveBy(Tourist& tourist, WatchArea& area, std::function<void()> gone);
  void GuestWanderThenLeave(Tourist& tourist) override;
  // Twice the walking speed, then out.
  void GuestAccelerateLeave(Tourist& tourist);
  // The pace factor of every customer now: kWalkBoost while the walking buff runs, else 1.
  float WalkBoost() const { return walkBoost_; }
  // The customers, in list order, at most r away from center (both ends count), the first `amount` of them.
  std::vector<Tourist*> FindVicinalTourist(const Engine::Object* center, float r, int amount) const;
  std::vector<Tourist*> FindVicinalTourist(Engine::Vec3 center, float r, int amount) override;
  // The customers on the floor, in creation order.
  std::vector<Tourist*> Tourists() const;
  void CheckTouristUnlockCondition();
  // Whether every test for unlocking the kind passes now.
  bool CanUnlock(int groupId) const;

  void awake() override;
  void start() override;
  void onDestroy() override;
  void load(const Engine::Properties& p) override;

 private:
  std::vector<Tourist*> nearby(Engine::Vec3 center, float r, int amount) const;
  void arrive(WatchArea* area);
  // Opens the announcement of a customer kind seen for the first time.
  void AnnounceCustomer(int kind);
  const GuestPrefab& prefabOf(int groupId) const;
  void despawn(Tourist& tourist);
  Engine::Routine defaultSpawnGuestRoutine();
  Engine::Routine bonusSpawnGuestRoutine();
  Engine::Routine buffCreateGuest(int buffId);
  // Follows the walking buff each frame and hands its factor to every customer when it starts or ends.
  Engine::Routine walkBoostRoutine();
  float walkBoost_ = 1;
  bool barberQueueFull() const;
};

}  // namespace Lumen
