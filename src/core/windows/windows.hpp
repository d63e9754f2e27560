#pragma once
// A pop-up window of the game: the shop, the settings, a dialog ... Each is one object under the main UI canvas with
// a component derived from `Windows`; it is opened by its object name through `UIManagers`, gets one context object
// for that show, pops in over the shared dimming shield and pops out again when closed.
//
//   class SettingPanel : public Windows {
//     Engine::Button* HideButton() override { return &object().child("Close").require<Engine::Button>(); }
//     void Init() override { ... bind buttons ... }
//     void UpdateUI() override { ... read Object and the game state ... }
//     ...
//   };
//   UIManagers::Instance->ShowWindow("", "SettingPanel", {});
#include <any>
#include <functional>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/tween/tweens.hpp"

namespace Lumen::Engine {
class Button;
class Graphic;
}  // namespace Lumen::Engine

namespace Lumen {

class UIManagers;

class Windows : public Engine::Component {
 public:
  // The shared shield, handed over at registration.
  Engine::Handle<Engine::Graphic> ShieldImage;
  // The context of the last show by name: a key, an action, a row, a context record ...
  std::any Object;
  Engine::Handle<Engine::Button> ShieldButton;
  Lumen::UIManagers* UIManagers = nullptr;
  int transSiblingIdx = 0;
  // Set by a window that shows over the floor without dimming it; the shield then neither appears nor stays for it.
  bool RunWithoutShield = false;
  // Set by a game the player has started (a wheel spin, an egg run, a card deal ...): while it is shown or waits on
  // the stack, pop-ups the player did not ask for wait until it has closed (UIManagers::ShowUnasked).
  bool HoldsPopups = false;

  // True from the start of a show to the start of the next hide.
  bool IsShow() const { return isShow_; }
  // A hide has started and its pop-out has not finished; the window takes no taps meanwhile.
  bool IsHiding() const;

  // Registration, by the UI root. A missing shield or close button is a NullReferenceError.
  void OnStart(Engine::Graphic* shieldImage);
  // The work behind UIManagers::ShowWindow, carried out on the called window.
  Windows* ShowWindow(const std::string& calling, const std::string& called, std::any obj, bool isHideCalling);
  // Closes the named window (any window can do it for any other) and brings back the top of the stack.
  void HideWindow(const std::string& name);

  // ---- The slots, in their order.
  virtual Engine::Button* HideButton() = 0;
  virtual void HideClick();
  virtual void Init() = 0;
  virtual void WindowsDestroy() = 0;
  virtual void ShieldClick() = 0;
  virtual void UpdateUI() = 0;
  virtual void WindowShowed() = 0;
  virtual void WindowShowing() = 0;
  virtual void WindowHided() = 0;
  virtual void WindowHiding() = 0;

  void onDestroy() override;

 private:
  friend class UIManagers;
  void Show();
  void Hide();
  // Whether buttons inside the window answer taps.
  void takeTaps(bool on);
  bool isShow_ = false;
  bool hiding_ = false;
  Engine::Sequence pop_;  // the running pop-in or pop-out
};

// The context of a window whose confirm runs something.
using WindowAction = std::function<void()>;

// The usual window: its close button is the child "Close" and the slots it does not fill do nothing.
class BasicWindow : public Windows {
 public:
  Engine::Button* HideButton() override;
  void Init() override {}
  void WindowsDestroy() override {}
  void ShieldClick() override {}
  void UpdateUI() override {}
  void WindowShowed() override {}
  void WindowShowing() override {}
  void WindowHided() override {}
  void WindowHiding() override {}
  // `title`: the key its frame's title shows.
  void load(const Engine::Properties& p) override;

 protected:
  // A child by path, also inside the shared frame "Bg" ("TitleBG/Title" finds "Bg/TitleBG/Title"); null if none.
  Engine::Object* frameChild(const std::string& path) const;
  // The context as a text (a std::string or a C string); null for anything else.
  const std::string* contextText() const;
  // The context as an action; null for anything else.
  const WindowAction* contextAction() const;
  // Closes this window.
  void close() { HideWindow(object().name()); }

 private:
  mutable std::string contextCopy_;
};

}  // namespace Lumen
