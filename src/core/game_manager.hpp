#pragma once
// The game manager: the one object that lives for the whole run. It boots the game, owns the managers, and carries
// the three channels through which parts of the game that do not know each other talk: gameplay events, changes of
// saved data, and the language.
#include <string>

#include "core/bean.hpp"
#include "core/channel.hpp"
#include "core/notify.hpp"
#include "engine/core/component.hpp"

namespace Lumen {

class GameManager : public Engine::Component {
 public:
  // Set while the game manager exists.
  static GameManager* Instance;

  // The host's switches, asked once at start: the store and advert SDK is in use; developer mode is on.
  bool IsUseSdk = false;
  bool IsDebug = false;

  // The gameplay channel; the body is null for an event raised with none (the train's arrival).
  Channel<Notify, const NotifyBody*> NotifyHandle;
  // The data-change channel: a saved value changed (the new value, or a group and a level joined by a comma).
  Channel<Bean, const std::string&> DataModifyHandle;
  // The language channel: every localised text re-translates.
  Channel<> LanguageModifyHandle;

  void OnNotify(Notify kind, const NotifyBody* body) { NotifyHandle.raise(kind, body); }
  void OnDataModify(Bean key, const std::string& value) { DataModifyHandle.raise(key, value); }
  void OnLanguageModify() { LanguageModifyHandle.raise(); }

  void awake() override;
  void onDestroy() override;
};

}  // namespace Lumen
