#pragma once
// The game manager: the one object that lives for the whole run. It boots the game, owns the managers, and carries
// the three channels through which parts of the game that do not know each other talk: gameplay events, changes of
// saved data, and the language. It also holds the host's two switches (developer mode, the store and advert kit).
//
// The boot itself, the saving hooks and the replay of the music on resume are the game's (app/boot), which
// derives from this class; everything below the game reaches only what is declared here.
#include <string>
#include <vector>

#include "core/bean.hpp"
#include "core/channel.hpp"
#include "core/notify.hpp"
#include "engine/core/component.hpp"

namespace Lumen {

class GameManager : public Engine::Component {
 public:
  // Set while the game manager exists.
  static GameManager* Instance;

  // Developer mode: the host answers it at boot and may change it later through OnDebug. The log console is
  // active exactly while it is on.
  bool IsDebug = false;
  // Whether the host's store and advert kit is in use.
  bool IsUseSdk = false;
  // Hairstyle sprites (paths under art/), indexed by hairstyle group / 100.
  std::vector<std::string> Hair;
  // The gameplay-event listener and the red-dot rules, attached to this object by the boot.
  Engine::Component* DataCenter = nullptr;
  Engine::Component* redDotSystem = nullptr;

  // The gameplay channel; the body is null for an event raised with none (the train's arrival).
  Channel<Notify, const NotifyBody*> NotifyHandle;
  // The data-change channel: a saved value changed (the new value, or a group and a level joined by a comma).
  Channel<Bean, const std::string&> DataModifyHandle;
  // The language channel: every localised text re-translates.
  Channel<> LanguageModifyHandle;

  void OnNotify(Notify kind, const NotifyBody* body) { NotifyHandle.raise(kind, body); }
  void OnDataModify(Bean key, const std::string& value) { DataModifyHandle.raise(key, value); }
  void OnLanguageModify() { LanguageModifyHandle.raise(); }

  // The host's developer message: "true" or "false", case ignored. Another text is std::invalid_argument, and
  // nothing changes.
  void OnDebug(const std::string& text);
  // The settings call this right before the host relaunches the game after a change of language: it saves.
  virtual void OnRestartGame() {}

  // The log console, a child of this object; nullptr when the scene has none.
  Engine::Object* console() const;
  static constexpr const char* kConsoleName = "Console";

  // Why the boot stopped, for the player; empty while the boot went well.
  const std::string& bootFailure() const { return bootFailure_; }

  void awake() override;
  void onDestroy() override;
  void load(const Engine::Properties& p) override;

 protected:
  std::string bootFailure_;
  // The boot ran to its end: the managers exist and the save may be written.
  bool booted_ = false;
};

}  // namespace Lumen
