#pragma once
// What customers and staff say: lines taken at random from the guest and staff bubble tables by who speaks and
// what happens, most of them only when a percentage roll succeeds, shown one bubble per speaker. While the floor
// runs, guests in the barber queue and in working chairs chat by themselves.
//
//   <Object name="Dialogs"><DialogManager dialogPrfab="Prefabs/Floor/Speech/DialogBox"
//     barberQueueDialogMinInterval="1" barberQueueDialogMaxInterval="5"/></Object>
//
//   DialogManager::Instance->BarberServiceCompleteTrigger(tourist);
//   DialogManager::Instance->EmployeeDialogTrigger(cleaner, 300, DialogManager::kWorking);
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/core/routine.hpp"

namespace Lumen {

class DialogBox;
class Tourist;

class DialogManager : public Engine::Component {
 public:
  // Guest situations (group -1 of the guest table).
  static constexpr int kInQueue = 0, kInChair = 1, kHaircutDone = 2, kGarbage = 7, kThief = 8, kGangster = 9,
                       kBillionaire = 10;
  // Staff situations.
  static constexpr int kResting = 1, kWorking = 3;
  static constexpr int kStylistWaiting = 0, kStylistFree = 1, kStylistDone = 2;
  static constexpr int kAnyGuest = -1, kStylists = -1;

  // Set while the scene's manager exists.
  static DialogManager* Instance;

  std::string dialogPrfab = "Prefabs/Floor/Speech/DialogBox";
  float barberQueueDialogMinInterval = 1;
  float barberQueueDialogMaxInterval = 5;
  // The bubbles on screen.
  std::vector<Engine::Handle<DialogBox>> aliveDialogBox;

  // Shows `content` over `tran` for `duration` seconds, replacing a bubble that already follows it.
  void Create(Engine::Object& tran, const std::string& content, float duration);
  static void RemoveDialogBox(DialogBox& box);

  // A random line of the rows for this speaker and situation, when the roll (0 to 99) does not exceed its
  // chance; empty for none.
  std::string TryGuestDialog(int characterId, int condition);
  // The same without the roll.
  std::string GetGuestDialog(int characterId, int condition);
  std::string TryEmployeeDialog(int groupId, int condition);

  void EmployeeDialogTrigger(Engine::Object& employeeTran, int groupId, int condition);
  void BarberServiceCompleteTrigger(Tourist& tourist);
  // Each of up to `max` guests within `radius` of `origin` rolls for a line of its own.
  void UniversialVicinalDialogTrigger(Engine::Vec3 origin, float radius, int max, int condition);
  void ExactDialogTrigger(Engine::Object& origin, int condition);

  void awake() override;
  void start() override;
  void onDestroy() override;
  void load(const Engine::Properties& p) override;

 private:
  template <class Row>
  std::string pick(const std::vector<Row>& rows, int group, int condition, bool roll);
  Engine::Routine queueChatter();
  Engine::Routine chairChatter();
  void queueLine();
  void chairLine();
};

}  // namespace Lumen
