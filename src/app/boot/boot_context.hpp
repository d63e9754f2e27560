#pragma once
// What the boot is handed by the running game: the answers of the host (developer mode, the store kit, the EU
// test, analytics, web pages), the construction of the managers that live above the core, and what the saving
// hooks ask of the player state. Each is a plain function, so that a test can put a fake in its place and the
// boot order stays one readable list in boot.cpp.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/world.hpp"

namespace Lumen {

class GameBoot;
struct AudioClip;

struct BootHost {
  std::function<bool()> CallOnUseSdk = [] { return false; };
  std::function<bool()> CallOnDebug = [] { return false; };
  // True when the player is in the EU region: the game's own consent panel is not shown there.
  std::function<bool()> IsEu = [] { return false; };
  // An analytics user property; `once` sets it only the first time. An empty value is stamped by the host.
  std::function<void(const std::string& name, const std::string& value, bool once)> SetUserProperty =
      [](const std::string&, const std::string&, bool) {};
  // The analytics login step of the loading scene ("loading_start", "loading_complete").
  std::function<void(const std::string& step)> Event_login = [](const std::string&) {};
  std::function<void(const std::string& url)> OpenURL;
  std::string privacyPolicyUrl = "https://lumen-salon.example/privacy";
  std::string termsOfServiceUrl = "https://lumen-salon.example/terms";
};

// The managers and components that other layers own, constructed in the boot's order; an empty entry is skipped.
struct BootManagers {
  std::function<void(GameBoot&)> DataManager, BeanManager, UIManagers, AchieveManager, GuideManager;
  std::function<void(GameBoot&)> DataExchangeCenter, RedDotSystem;
  // The window manager's per-frame repair, run while the window manager exists.
  std::function<void()> WindowFrameReset;
  // The main scene's start-up: register one window under the UI root with the shared shield.
  std::function<void(Engine::Object& window, Engine::Object& shield)> RegisterWindow;
  // The tutorial's part of the main scene: its panel and finger, its first step, the finger following its target
  // each frame, and its end when it reaches its last step.
  std::function<void(Engine::Object* panel, Engine::Object* finger)> InitGuide;
  std::function<void()> StartGuide, GuideFrame;
  // The comment bubbles of a group, the appointment check that opens a finished appointment's window, and the
  // hint that points at the first barber chair (each a step of the UI root's routines).
  std::function<void(int group)> SpawnBubbleAdron;
  std::function<void()> CheckAppointments;
  // One look of the first-chair hint; false once the hint has nothing more to do.
  std::function<bool()> HintFirstChair;
  // Whether the free hand still points somewhere though the first barber chair is built, and hiding it.
  std::function<bool()> FingerOutlivedChair;
  std::function<void()> HideFinger;
  // Whether a direct child of the UI root carries a window.
  std::function<bool(Engine::Object&)> IsWindow = [](Engine::Object&) { return false; };
};

// What the saving hooks and the sound ask of the player state.
struct BootState {
  std::function<bool()> IsMute = [] { return false; };
  std::function<bool()> finishMailBoxGuid = [] { return false; };
  std::function<void(bool)> SetMailBoxGuid = [](bool) {};
  std::function<void()> SaveBean = [] {};
  std::function<int64_t()> PlayerSilver = [] { return int64_t{0}; };
  std::function<int64_t()> PlayerPrestige = [] { return int64_t{0}; };
  std::function<bool()> GetFirstLogin = [] { return false; };
  std::function<void()> SetFirstLogin = [] {};
  // The clip of a sound key; empty: the resource holder's clip of that name (a NotFoundError when none).
  std::function<const AudioClip*(const std::string&)> GetSoundClip;
  // Whether a seasonal decoration is chosen (the New Year music plays then), and the player's login-day count.
  std::function<bool()> AnyNewYearAdornSelected = [] { return false; };
  std::function<int()> GetPlayerLoginDays = [] { return 1; };
  std::function<bool()> GetplayerNewDay = [] { return false; };
  // Whether a stored value could not be read at this start (it was set back to its default).
  std::function<bool()> AnyValueUnreadable = [] { return false; };
  // The localised text of a key; a key without a text comes back as it is.
  std::function<std::string(const std::string&)> GetLanguageTxt = [](const std::string& key) { return key; };
};

class BootContext : public Engine::System {
 public:
  BootHost host;
  BootManagers managers;
  BootState state;
  // What opening the save found, set by the game: the floor tells the player when the save was not read whole.
  enum class SaveFound { Whole, Restored, Reset };
  SaveFound saveFound = SaveFound::Whole;
  bool saveNoticeShown = false;  // the floor tells it once a game
  // Set by the boot; the desktop loop follows it.
  int targetFrameRate = 60;
  // Every step's name as the boot ran it, for checking the order.
  std::vector<std::string> trace;
};

}  // namespace Lumen
