#pragma once
// The gameplay events of the game-wide bus: something happened on the floor or in the player's progress.
#include <any>
#include <map>
#include <string>
#include <utility>

namespace Lumen {

enum class Notify : int {
  Junk = 0,
  GetOutThief = 1,
  GetOutBully = 2,
  GetOutRich = 3,
  Thief = 4,
  Bully = 5,
  Rich = 6,
  Invest = 7,
  Quintor = 8,
  MuchJunk = 9,
  Promoter = 10,
  FinishPromo = 11,
  FullTips = 12,
  LookAD = 13,
  ClickAdvertise = 14,
  CutHair = 15,
  CutHairFinish = 16,
  UnlockCustomer = 17,
  UnlockAdorn = 18,
  UpgradeAdorn = 19,
  UnlockEmpolyee = 20,
  UpgradeEmpolyee = 21,
  UnlockHair = 22,
  UpgradeHair = 23,
  TherapeuticCentre = 24,
  Letter = 25,
  PostMan = 26,
  PerfumeResearchCentre = 27,
  TrainComing = 28,
  Serelle = 29,
  // A visitor or a piece of garbage that a hint may point at was tapped, walked on or is about to go; the body's
  // object is its Engine::Object*. Any hint pointing at it ends.
  HintSubjectDone = 30,
};

// The payload of a gameplay event: a text naming the sender's kind (no listener reads it) and the object concerned.
class NotifyBody {
 public:
  NotifyBody(std::string key, std::any obj) : key(std::move(key)), obj(std::move(obj)) {}
  std::map<std::string, std::any> Msg() const { return {{key, obj}}; }
  std::pair<std::string, std::any> GetMsg() const { return {key, obj}; }

  const std::string key;
  const std::any obj;
};

}  // namespace Lumen
