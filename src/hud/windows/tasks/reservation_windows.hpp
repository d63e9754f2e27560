#pragma once
// The appointment windows: the offer a customer makes at the barber chair ("ReservationTaskPanel", accepted with
// its button), the collect dialog of a finished appointment ("ReservationGetPanel", which pays its currency and
// prestige) and the countdown row of a running appointment in the task window, with its advert or ad-ticket
// speed-up in the last two hours.
//
//   UIManagers::Instance->ShowWindow("", "ReservationTaskPanel", HaircutServer::AppointmentTaskContext{task, done});
#include <functional>

#include "core/windows/windows.hpp"
#include "engine/core/handle.hpp"

namespace Lumen::Engine {
class Button;
class Image;
class Object;
class Text;
}  // namespace Lumen::Engine

namespace Lumen {

class AdvertChoice;
class ImageText;
class Multilingual;
struct AppointmentTask;
struct AppointmentTaskBean;

inline constexpr const char* kReservationItemPrefab = "Prefabs/UI/Tasks/ReservationItem";

// What both appointment dialogs share: they show the same task and one button that accepts or collects it.
class ReservationDialog : public BasicWindow {
 public:
  Engine::Handle<Multilingual> TaskTitle, InfoTxt;
  Engine::Handle<Engine::Text> NpcName, ConfirmTxt;
  Engine::Handle<Engine::Object> FinishTime;
  Engine::Handle<Engine::Button> Confirm;
  Engine::Handle<ImageText> Award_1, Award_2;
  const AppointmentTask* task = nullptr;
  std::function<void()> OnTaskConfirm;

  void Init() override;
  void UpdateUI() override;
  void OnConfirm();
};

class ReservationTaskPanel final : public ReservationDialog {};
class ReservationGetPanel final : public ReservationDialog {};

class ReservationItem final : public Engine::Component {
 public:
  Engine::Handle<Multilingual> Title, TaskInfo;
  Engine::Handle<Engine::Object> ProgressBg, ViewAdDisable, ViewAdEnable, jumpAd, Finish;
  Engine::Handle<Engine::Text> ProgressTxt;
  Engine::Handle<Engine::Image> Progress, Icon;
  Engine::Handle<ImageText> Award_1, Award_2;
  int taskId = 0;
  const AppointmentTask* task = nullptr;
  float Delta = 1;

  void SetData(const AppointmentTaskBean& bean);
  void VidwAdForSpeed();
  void OnJumpAd();
  void ReservationAdCompletehandler(const std::string& text);

  void awake() override;
  void update() override;

 private:
  void find();
  void countdown();
  Engine::Handle<AdvertChoice> choice_;
  bool found_ = false;
};

}  // namespace Lumen
