#pragma once
// The train station of the perfume quarter: once it is built a train pulls in at the interval its level sets, lets
// its passengers off one after another beside the platform, and pulls out again; they walk into the salon like any
// other customers. The timetable is not saved: after a start the first train comes 3 s after the station is found
// built.
//
// The railway beside the platform shows the track still to be laid until the station is built, then the finished
// track.
//
//   <HuoCheZhanManager serviceType="NoContent" xinHaoDeng="Signal" huoChe="Train" spawnArea="../Areas/TrainSpawnArea"
//                      tielu="../../Ground/Railway" tieluFinished="scene/quarter/rail"/>
#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"
#include "floor/stations/server.hpp"

namespace Lumen::Engine {
class Skeleton;
class Object;
struct Sprite;
class SpriteRenderer;
}  // namespace Lumen::Engine

namespace Lumen {

class WatchArea;

class HuoCheZhanManager : public Server {
 public:
  static constexpr int kGroup = 3500;
  static constexpr const char* daiji = "daiji";
  static constexpr const char* kaichu = "kaichu";
  static constexpr const char* kaijin = "kaijin";
  // Between two looks at a station not built, before the train of a built one, between passengers, and before
  // the train leaves.
  static constexpr float kPollSeconds = 5, kLeadSeconds = 3, kPassengerSeconds = 0.8f, kDepartSeconds = 2;

  // The signal light, shown only while the station is built.
  Engine::Handle<Engine::Object> xinHaoDeng;
  Engine::Handle<Engine::Skeleton> huoChe;
  // The railway's renderer, and the finished track it shows once the station is built.
  Engine::Handle<Engine::SpriteRenderer> tielu;
  const Engine::Sprite* tieluFinished = nullptr;
  Engine::Handle<WatchArea> spawnArea;

  HuoCheZhanManager() { IsNoContentServer = true; }
  void SetLevel(Service& service, int level) override;
  // The train's pull-in: shown, "kaijin" then the standing loop; its passengers follow when it has stopped.
  void TrainArrive();

  void start() override;
  void load(const Engine::Properties& p) override;

 private:
  Engine::Routine timetable();
  Engine::Routine unload();
};

}  // namespace Lumen
