#pragma once
// Litter on the salon floor. Once the salon has a name (100 prestige) the garbage manager drops a piece now and
// then, and fills the floor after a long absence; a piece scares the nearest queuing customer out of the salon every
// two seconds until the player taps it or the cleaner sweeps it. Tapping raises `Junk`, a new piece `MuchJunk`.
//
//   <Object name="Garbage"><GarbageManager garbageTemplate="Prefabs/Floor/Yard/Garbage"
//     garbageEffect="Prefabs/Floor/Yard/GarbagePoof" garbageAreas="../Floor/Areas/GarbageArea1 ..."/></Object>
//
//   if (Garbage* g = GarbageManager::Instance->FindNearbyGarbage(cleaner.object())) sweep(*g);
//
// The cleaner sees the same pieces through `GarbageFloor` (staff_links.hpp), which the manager answers while it
// exists.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"
#include "engine/physics/collider.hpp"
#include "engine/platform/clock.hpp"
#include "floor/staff/staff_links.hpp"

namespace Lumen {

class GarbageManager;
class WatchArea;

class Garbage : public Engine::Component, public Engine::Pressable {
 public:
  static constexpr float kScareEvery = 2, kScareReach = 2;
  static constexpr int kScareLook = 4;
  static constexpr float kBubbleSeconds = 4;

  // The drawings a piece picks from.
  std::vector<std::string> sprites;
  std::string currentSprite;
  Engine::Handle<GarbageManager> garbageMgr;
  bool isCollected = false;

  // Attaches the piece to its manager and picks its drawing.
  void InitGrabage(GarbageManager& mgr);

  void onTapped() override;
  void start() override;
  void load(const Engine::Properties& p) override;

 private:
  Engine::Routine scare();
  void scareOnce();
};

class GarbageManager : public Engine::Component {
 public:
  static constexpr const char* kSpawnTimeKey = "LastGarbageSpawnTime";
  static constexpr int kPrestigeNeeded = 100;
  static GarbageManager* Instance;

  std::string garbageTemplate = "Prefabs/Floor/Yard/Garbage";
  std::string garbageEffect = "Prefabs/Floor/Yard/GarbagePoof";
  float spawnGrabageInterval = 5;
  int maxGarbageAmount = 10;
  std::vector<Engine::Handle<Garbage>> garbages;
  std::vector<Engine::Handle<WatchArea>> garbageAreas;

  Garbage& CreateGarbage();
  void CreateGarbages(int amount);
  // Removes a listed piece with its effect; an unlisted one: nothing.
  void RecycleGarbage(Garbage& garb);
  // The listed piece nearest on the floor's plane (the older of two as near), or nullptr.
  Garbage* FindNearbyGarbage(const Engine::Object& origin) const;
  // One more spawn routine beside the manager's own.
  void StartSpawnGarbage();
  // The time of the last spawn; nothing when never stamped.
  std::optional<Engine::LocalTime> lastGarbageTime() const;
  void setLastGarbageTime(Engine::LocalTime t);
  // One pass of the spawn routine, without its wait.
  void SpawnPass();
  int Count();

  void awake() override;
  void start() override;
  void onDestroy() override;
  void load(const Engine::Properties& p) override;

 private:
  // The manager as the staff see it.
  class StaffView final : public GarbageFloor {
   public:
    explicit StaffView(GarbageManager& m) : manager_(m) {}
    Engine::Object* FindNearbyGarbage(const Engine::Object& origin) override;
    bool IsCollected(const Engine::Object& piece) const override;
    void RecycleGarbage(Engine::Object& piece) override;

   private:
    GarbageManager& manager_;
  };

  Engine::Routine spawnRoutine();
  StaffView staffView_{*this};
};

}  // namespace Lumen
