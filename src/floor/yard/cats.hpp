#pragma once
// The player's cats on the salon floor. Each owned cat walks about as a small figure: it wanders between two random
// points or naps on a free resting spot (indoors, or by the fountain once the treatment centre is open) for 5 to 20
// seconds, then decides again. The manager keeps the owned/total count on its label and opens the lucky wheel when
// its object is tapped.
//
//   <Object name="Cats"><CatsManager catTemplate="Prefabs/Floor/Yard/Cat" wanderAreas="..." indoorSpots="..."
//     fountainSpots="..." backyardSpots="..." catNumText="/Canvas/.../CatNum"/><BoxCollider .../></Object>
//
//   CatsManager::CatsManagerInstance->UpdateCats(3);   // the wheel gave cat 3
#include <array>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/physics/collider.hpp"
#include "floor/walking/abstract_character.hpp"
#include "floor/walking/spine_character.hpp"

namespace Lumen {

namespace Engine {
class Text;
}

class Cat;
class WatchArea;

// The animation number of a cat id (`CatSpineCharacter::LevelIdx`); ids past the table use their own number + 1.
int CatAnimNumber(int id);

class CatSpineCharacter : public SpineCharacter {
 public:
  // The animation number of each cat id.
  static constexpr std::array<int, 10> LevelIdx{5, 3, 4, 2, 7, 6, 1, 8, 9, 10};
  static constexpr const char* kIdle = "daij";
  static constexpr const char* kSleep = "wozhe";
  static constexpr const char* kWalk = "zoulu";
  int Level = 0;
  // Sets the cat id and the idle and walk clips it plays.
  void SetLevel(int id);
  std::string SleepClip() const;
};

class Cat : public AbstractCharacter {
 public:
  int Level = 0;

  void Init(int id);
  void Sleep(Engine::Vec3 position);
  void EndSleep();
  CatSpineCharacter* body() const;
};

struct CatSpot {
  Engine::Handle<Engine::Object> transform;
  Engine::Handle<Cat> cat;
  bool IsUsed() const { return static_cast<bool>(cat); }
};

class CatsManager : public Engine::Component, public Engine::Pressable {
 public:
  static constexpr float kRestMin = 5, kRestMax = 20;
  static CatsManager* CatsManagerInstance;

  std::string catTemplate = "Prefabs/Floor/Yard/Cat";
  std::vector<Engine::Handle<Cat>> cats;
  std::vector<Engine::Handle<Engine::Object>> indoorSpots, fountainSpots, backyardSpots;
  std::vector<CatSpot> indoorCatSpots, foutainCatSpots, backyardCatSpots;
  std::vector<Engine::Handle<WatchArea>> wanderAreas;
  Engine::Handle<Engine::Text> catNumText;

  void InitCats();
  void UpdateCats(int id);
  Cat& CreateCat(int id);
  void ReScheduleCat(Cat& cat);
  // A free resting spot, or nullptr.
  CatSpot* GetFreeSpot();
  void RecallCats();
  void ReleaseCats();
  // "owned/total".
  std::string CountText() const;

  void onTapped() override;
  void start() override;
  void onDestroy() override;
  void load(const Engine::Properties& p) override;

 private:
  float rest();
  void wander(Cat& cat);
  void sleepAt(Cat& cat, CatSpot& spot);
  Engine::Vec2 wanderPoint();
  void refreshCount();
};

}  // namespace Lumen
