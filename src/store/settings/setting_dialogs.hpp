#pragma once
// The two small windows the settings open, and the direct language chooser:
// - "SettingPanel_2", the message box of a restore: its context is the key of the message; while the key is the
//   waiting one ("key_BuChong_22") the box has no confirm button, so it stays until the store answers.
// - "SettingPanel_3", the confirmation of a language: its context is the language code; it asks in that language,
//   and its OK saves the choice and the game, and starts the game again.
// - "BagsPanel": eight buttons that switch the language at once, without a restart or a save.
//
//   UIManagers::Instance->ShowWindow("SettingPanel", "SettingPanel_3", 40);
#include "core/windows/windows.hpp"
#include "engine/core/handle.hpp"

namespace Lumen::Engine {
class Button;
class Text;
}  // namespace Lumen::Engine

namespace Lumen {

class Multilingual;

class SettingPanel_2 final : public BasicWindow {
 public:
  static constexpr const char* kWaitingKey = "key_BuChong_22";
  Engine::Handle<Engine::Button> confirm;
  Engine::Handle<Multilingual> MessageTxt;

  Engine::Handle<Engine::Object> spinner;  // turns while the store is asked

  Engine::Button* HideButton() override;
  void UpdateUI() override;
  void update() override;
  void load(const Engine::Properties& p) override;
};

class SettingPanel_3 final : public BasicWindow {
 public:
  static constexpr float kRestartDelay = 0.5f;
  Engine::Handle<Engine::Button> Ok, No;
  Engine::Handle<Engine::Text> privewText;
  int language = 0;
  Engine::Handle<Engine::Component> panel;  // the settings window

  void Init() override;
  void UpdateUI() override;
  void OnOk();
  // Hands the relaunch to the host; the desktop's starts the game again in this window.
  static void RestartAndroid();

  void load(const Engine::Properties& p) override;
};

class BagsPanel final : public BasicWindow {
 public:
  Engine::Button* HideButton() override;
  void Init() override;
};

}  // namespace Lumen
