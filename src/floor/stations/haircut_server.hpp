#pragma once
// The barber chairs, the first stop of every customer and the one station where the player takes part. Each frame
// it gives the first queued customer to a random free chair and picks his hairstyle; the chair's stylist and the
// customer walk there, he sits down and a bubble shows the hairstyle he wants (or a finger first, when his kind has
// an appointment task); a tap on the bubble starts the haircut, a bar fills over him, and at the end he wears the
// new hairstyle, some kinds drop prestige or gold, and 2 s later he is routed on and paid. Every built chair has its
// stylist. A bubble left untapped for 18 s gets a pointing finger.
//
//   <Object name="Barber"><HaircutServer queue="BarberQueue" services="Chair1 Chair2"
//     hairstylistWanderAreas="/Floor/Hall/StylistArea" stylistTemplate="Prefabs/Floor/Guests/Stylist"
//     bubbleTemplate="Prefabs/Floor/Guests/HairBubble" progressTemplate="Prefabs/Floor/Guests/HaircutProgress"/>
//   </Object>
#include <any>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/handle.hpp"
#include "floor/stations/server.hpp"

namespace Lumen {

class ChoosehairBubble;
class EmployeeHairstylist;
class Tourist;
class WatchArea;
struct AppointmentTask;
struct Hair;

class HaircutServer : public Server {
 public:
  static constexpr float kSeatTolerance = 2.0f;
  static constexpr float kRushDuration = 15;
  static constexpr float kIdleSpeechPeriod = 7;
  static constexpr float kFingerCheckPeriod = 5;
  static constexpr float kFingerAfter = 18;
  // The first barber chair of the tables, the tutorial's.
  static constexpr int kFirstChair = 100;
  static constexpr int kMonicaDecoration = 112;
  static constexpr int kMonicaDecorations = 6;
  // The advert buff that raises the haircuts' price.
  static constexpr int kPriceBonusGroup = 300;

  // What the appointment window is opened with.
  struct AppointmentTaskContext {
    const AppointmentTask* task = nullptr;
    std::function<void()> OnTaskConfirm;
  };

  // The scene's barber station; nullptr while there is none.
  static HaircutServer* Instance;

  // What a haircut of the hairstyle row pays: its Output, times the buff's rate while kPriceBonusGroup runs, kept
  // within a 32-bit integer.
  static int64_t HaircutPrice(const Hair& row);

  std::string stylistTemplate = "Prefabs/Floor/Guests/Stylist";
  std::string bubbleTemplate = "Prefabs/Floor/Guests/HairBubble";
  std::string progressTemplate = "Prefabs/Floor/Guests/HaircutProgress";
  std::vector<Engine::Handle<WatchArea>> hairstylistWanderAreas;
  // In the order the chairs were built.
  std::vector<Engine::Handle<EmployeeHairstylist>> hairstylists;
  std::map<const Service*, Engine::Handle<EmployeeHairstylist>> workTables;

  // The custom hairstyle order, written by its window: while it runs, customers get one of these (group, level)
  // and bubbles confirm themselves.
  bool IsReserveHair = false;
  std::vector<std::pair<int, int>> ReserveHairs;
  // Whether the apprentice works now; set by the employees; none: he does not.
  std::function<bool()> IsXiaoAiWorking;

  // Every bubble waiting for a choice with the time it appeared, oldest first.
  std::vector<std::pair<Engine::Handle<ChoosehairBubble>, double>> bubbleRecordDic;
  bool IsFingerTipShowing = false;
  Engine::Handle<ChoosehairBubble> currentFingerTarget;
  // The time-out finger's object, made on first use.
  Engine::Handle<Engine::Object> fingerTip;

  void SetLevel(Service& service, int level) override;
  // Sends away every customer still waiting at a chair; running haircuts finish.
  void BeginTouristLeave();
  // The lowest and highest x of the built chairs (world units), or nothing while none is built.
  std::optional<std::pair<float, float>> BuiltChairsSpan() const;
  // The index-th stylist wears Monica (true) or Tony.
  void ChangeBaberAvater(int index, bool active);
  // Every waiting bubble confirms itself shortly.
  void OnAutoConfirmStart();
  void ShowFingerTip(ChoosehairBubble& bubble);
  void HideFingerTips();
  void RecordBubble(ChoosehairBubble& bubble);
  void ForgetBubble(const ChoosehairBubble& bubble);
  bool AutoConfirms() const;

  void awake() override;
  void start() override;
  void onDestroy() override;
  void load(const Engine::Properties& p) override;

 protected:
  void TakeUpGuest() override;

 private:
  struct Job {
    unsigned visit = 0;
    Engine::Handle<ChoosehairBubble> bubble;
  };
  void seat(Service& chair, unsigned visit, std::string icon);
  void showBubble(Service& chair, Tourist& guest, const std::string& icon);
  void closeSession(Service& chair, Tourist* guest);
  bool current(const Service& chair, unsigned visit) const;
  EmployeeHairstylist* stylistOf(const Service& chair) const;
  Engine::Routine idleSpeech();
  Engine::Routine fingerCheck();
  std::map<const Service*, Job> jobs_;
  unsigned visits_ = 0;
};

}  // namespace Lumen
