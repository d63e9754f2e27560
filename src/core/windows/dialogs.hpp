#pragma once
// The five small windows that serve the whole game for messages and confirmations. What they say and what their
// confirm does comes from the context the opener passes:
//
//   ShowWindow("", "DialogPanel", std::string("key_information,key_full"));       // title, then message
//   ShowWindow("", "Dialog2Panel", std::string(message));                          // too few capsules: to the shop
//   Dialog3Panel::TimeSpeedCount(12);
//   ShowWindow("", "Dialog3Panel", WindowAction([&] { finishNow(); }));            // spend capsules
#include <string>

#include "core/windows/windows.hpp"

namespace Lumen::Engine {
class Layouts;
class Text;
}  // namespace Lumen::Engine

namespace Lumen {

class Multilingual;

// A notice: title and message, confirm announces (Dialog, "1") on the data-change channel and closes.
class DialogPanel : public BasicWindow {
 public:
  Engine::Handle<Multilingual> Title, Message;
  Engine::Handle<Engine::Button> Confirm;
  void Init() override;
  // The context text is the title and the message joined by the first comma; the message keeps any further commas.
  void UpdateUI() override;
};

// Too few time capsules: the confirm opens the shop.
class Dialog2Panel : public BasicWindow {
 public:
  Engine::Handle<Multilingual> Message;
  Engine::Handle<Engine::Button> Confirm, Cancel;
  void Init() override;
  void UpdateUI() override;
};

// Spends time capsules to finish now: the confirm runs the action, then closes.
class Dialog3Panel : public BasicWindow {
 public:
  // Set from the component's creation, before any opener can write the count.
  static Dialog3Panel* Instance;
  Dialog3Panel() { Instance = this; }
  ~Dialog3Panel() override;
  static void TimeSpeedCount(int count);

  Engine::Handle<Engine::Button> Confirm;
  Engine::Handle<Engine::Text> TimeSpeedNumber, time, ConfirmTxt;
  std::string AdornName;
  int timeSpeedCount = 0;

  void Init() override;
  void UpdateUI() override;
  void WindowShowed() override;
  void WindowsDestroy() override;

 private:
  WindowAction action_;
};

// Spends one bag item to bring an employee back early: the confirm closes, then runs the action.
class Dialog4Panel : public BasicWindow {
 public:
  // Set from the component's creation, before any opener can write the count.
  static Dialog4Panel* Instance;
  Dialog4Panel() { Instance = this; }
  ~Dialog4Panel() override;
  static void dagedaCount(int count);

  Engine::Handle<Engine::Button> Confirm;
  Engine::Handle<Engine::Text> TimeSpeedNumber, time;
  int timeSpeedCount = 0;

  void Init() override;
  void UpdateUI() override;
  void WindowShowed() override;
  void WindowsDestroy() override;

 private:
  WindowAction action_;
};

// The same employee when the bag holds none: a message, and both buttons close.
class Dialog5Panel : public BasicWindow {
 public:
  Engine::Handle<Multilingual> Message;
  Engine::Handle<Engine::Button> Confirm, Cancel;
  void Init() override;
  void UpdateUI() override;
};

// Makes the window framework's windows known to layout files under their class names.
void registerDialogTypes(Engine::Layouts& layouts);

}  // namespace Lumen
