#pragma once
// The settings: the sound switch, the language list (a choice asks for confirmation and starts the game again in
// that language), restoring the store purchases with a message box that waits for the store's answer, and the
// privacy-policy and terms-of-service pages. The HUD's "Setting" button opens it.
//
//   UIManagers::Instance->ShowWindow("", "SettingPanel", {});
//
// The language list's items are the template "Prefabs/UI/Settings/LanguageItem" (a Toggle with its text "Item
// Label").
#include <functional>
#include <string>

#include "core/windows/windows.hpp"
#include "engine/core/handle.hpp"

namespace Lumen::Engine {
class Button;
class Dropdown;
class Image;
class Toggle;
}  // namespace Lumen::Engine

namespace Lumen {

class Multilingual;

class SettingPanel final : public BasicWindow {
 public:
  static constexpr float kQueryTimeOut = 3.f;   // seconds without an answer before the slow message
  static constexpr float kAnswerShown = 0.5f;   // from the answer to the result
  static constexpr float kTimeOutResult = 1.f;  // from the slow message to the result

  Engine::Handle<Engine::Button> Sound;
  Engine::Handle<Engine::Button> helpBtn;
  Engine::Handle<Engine::Image> Restore;
  Engine::Handle<Engine::Button> RestoreBtn;
  Engine::Handle<Engine::Dropdown> dp;
  int language = 0;  // the code picked in the list, 0 until a pick
  Engine::Handle<Multilingual> SoundTxt;
  Engine::Handle<Multilingual> dpLable;
  // Opens a web page; the desktop's browser unless a test puts something else here.
  std::function<bool(const std::string& url)> OpenURL;

  void Init() override;
  void UpdateUI() override;
  void WindowShowing() override;
  void WindowShowed() override;

  void SoundToggle();
  void LanguageChange(Engine::Toggle& toggle);
  // 0 the privacy policy, 1 the terms of service; anything else nothing.
  void OnPrivatcyServiceClicl(int idx);
  void OnRestoreClicked();
  // The purchased product identifiers from the host.
  void OnQueryHistory(const std::string& result);
  void HideWaiting();
  void HideWaitingWithTimeOut();
  void TimeOutWithQueryHistory();

  void load(const Engine::Properties& p) override;
  void onDestroy() override;

 private:
  void FillDropdown();
  void ShowSound(bool muted);
  void Message(const std::string& key);
  int historySubscription_ = 0;
};

}  // namespace Lumen
