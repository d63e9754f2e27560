#pragma once
// The window manager: knows every window by its object name, opens one by name with a context, keeps the stack of
// windows hidden by a newer one (closing a window brings back the top), owns the shared shield, tells the HUD when
// the first window opens and the last one closes, and repairs the screen every frame when windows vanished without
// a proper hide.
//
//   UIManagers::Instance->ShowWindow(shown ? shown->object().name() : "", "DialogPanel",
//                                    std::string("key_information,key_full"));
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "core/channel.hpp"
#include "core/windows/bag_item_context.hpp"
#include "engine/core/handle.hpp"

namespace Lumen::Engine {
class Component;
class Graphic;
class Object;
}  // namespace Lumen::Engine

namespace Lumen {

class Windows;

class UIManagers {
 public:
  // Set while the manager exists.
  static UIManagers* Instance;

  UIManagers();
  ~UIManagers();
  UIManagers(const UIManagers&) = delete;
  UIManagers& operator=(const UIManagers&) = delete;

  // (true, name) at every show; (false, name) when the last shown window starts to hide.
  Channel<bool, const std::string&> IsShowWindowHandel;
  // The scrolling comment layer's panel, set by that panel.
  Engine::Handle<Engine::Component> BulletBubblePanel;
  // The layer of comment bubbles, set by the UI root; put on top after every hide.
  Engine::Handle<Engine::Object> BulletBubble;
  // The shared shield (the last one registered, the same for all).
  Engine::Handle<Engine::Graphic> ShieldImage;
  // While the tutorial or a weak guide runs the per-frame repair waits; set by whoever runs the guide.
  std::function<bool()> GuideRunning;
  // The bag sheets the UI root holds, reached through the shortcuts below; set by the UI root.
  std::function<void(BagPick)> MiniBigSheet;
  std::function<void(std::any)> PostManSheet;
  std::function<void()> AuctionBagSheet;

  // Opens the registered window `called` with `obj`; `calling` names the window it is opened from ("" for none).
  // Returns the shown window, or null when it was already shown. An unknown `called` is a NotFoundError.
  Windows* ShowWindow(const std::string& calling, const std::string& called, std::any obj);
  // A second live window of the same name is an error.
  void AddWindow(const std::string& name, Windows& window);
  Windows* GetWindow(const std::string& name) const;
  // The first registered window that is shown.
  Windows* GetShowedWindow() const;
  // False when the window was on the stack already.
  bool PushWindow(Windows& window);
  // The stack's top; an empty stack is a NotFoundError.
  Windows* PopWindow();
  int StackCount() const { return static_cast<int>(WindowStack.size()); }
  void OnIsShowWindow(bool isShow, const std::string& name);
  // Clears the stack and hides the first shown window (only that one).
  void HideAllWindow();
  // Clears the stack and hides every shown window: for a guide that points at the floor, where a window in front
  // would take the tap.
  void HideEveryWindow();
  // The per-frame repair, run by the game manager. It also lets held pop-ups through once no game holds them.
  void Update();

  // Whether a game the player started is shown or waits on the stack (Windows::HoldsPopups).
  bool GameHoldsPopups() const;
  // A pop-up the player did not ask for (a new customer, a first sighting, a hint, the rating request): shown now,
  // or, while a game holds pop-ups, once it has closed, and then only when `stillWanted` (if given) answers true.
  void ShowUnasked(std::function<void()> show, std::function<bool()> stillWanted = {});

  // The small bag slides up; each tap on a row hands the pick to `action`.
  void ShowMiniBig(BagPick action);
  void ShowPostManPanel(std::any obj);
  void ShowAuctionBagPanel();

  // The registry in registration order, and the stack (top last).
  std::vector<std::pair<std::string, Engine::Handle<Windows>>> UIList;
  std::vector<Engine::Handle<Windows>> WindowStack;

  // Whether a window other than `except` is shown and wants the shield.
  bool ShieldWanted(const Windows* except = nullptr) const;

 private:
  struct HeldPopup {
    std::function<void()> show;
    std::function<bool()> stillWanted;
  };
  std::vector<HeldPopup> held_;
};

}  // namespace Lumen
