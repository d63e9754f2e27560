/*
 * Keeps a registry of named windows, searched in registration order, and a stack of waiting ones.
 * Showing and hiding are handed to the window itself; the manager finds it, announces changes on
 * `IsShowWindowHandel` and answers questions about the whole set. Both lists hold handles that
 * turn empty when a window goes, so each use tests them first. `Update` runs every frame, first
 * releasing held pop-ups and then clearing up after windows that vanished.
 */
#include "core/windows/ui_managers.hpp"

#include <algorithm>

#include "core/windows/windows.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/graphic.hpp"

namespace Lumen {

using namespace Engine;

UIManagers* UIManagers::Instance = nullptr;

UIManagers::UIManagers() { Instance = this; }

UIManagers::~UIManagers() {
  // Windows that outlive the manager (the scene goes after it) no longer reach it.
  for (auto& entry : UIList)
    if (entry.second && entry.second->UIManagers == this) entry.second->UIManagers = nullptr;
  if (Instance == this) Instance = nullptr;
}

Windows* UIManagers::ShowWindow(const std::string& calling, const std::string& called, std::any obj) {
  Windows* w = GetWindow(called);
  if (!w) throw NotFoundError("no window named \"" + called + "\"");
  return w->ShowWindow(calling, called, std::move(obj), true);
}

void UIManagers::AddWindow(const std::string& name, Windows& window) {
  for (auto& [n, w] : UIList)
    if (n == name) {
      // A window of a main scene that has gone may be replaced by the same window of the next one.
      if (w) throw std::invalid_argument("a window named \"" + name + "\" is registered already");
      // Reuses the old entry, so the name stays unique and keeps its place in the search order.
      w = Handle<Windows>(&window);
      return;
    }
  UIList.emplace_back(name, Handle<Windows>(&window));
}

Windows* UIManagers::GetWindow(const std::string& name) const {
  for (auto& [n, w] : UIList)
    if (n == name) return w.get();
  return nullptr;
}

Windows* UIManagers::GetShowedWindow() const {
  for (auto& entry : UIList)
    if (entry.second && entry.second->IsShow()) return entry.second.get();
  return nullptr;
}

bool UIManagers::PushWindow(Windows& window) {
  // A window is on the stack at most once; otherwise closing others could bring it back twice.
  for (auto& w : WindowStack)
    if (w.get() == &window) return false;
  WindowStack.emplace_back(&window);
  return true;
}

Windows* UIManagers::PopWindow() {
  if (WindowStack.empty()) throw NotFoundError("the window stack is empty");
  // Null when the window at the top has gone since it was pushed, so the caller has to test the
  // result.
  Windows* top = WindowStack.back().get();
  WindowStack.pop_back();
  return top;
}

void UIManagers::OnIsShowWindow(bool isShow, const std::string& name) {
  // With A and B shown, hiding A is silent and hiding B is announced, provided each has stopped
  // counting as shown by the time of the call. Shows are always announced.
  if (!isShow && GetShowedWindow()) return;
  IsShowWindowHandel.raise(isShow, name);
}

void UIManagers::HideAllWindow() {
  // Cleared before the hide, so that no waiting window is there to be brought back.
  WindowStack.clear();
  if (Windows* w = GetShowedWindow()) w->HideWindow(w->object().name());
}

void UIManagers::HideEveryWindow() {
  // Each hide ends the show at once, so every round finds the next shown window.
  for (size_t i = 0; i <= UIList.size() && GetShowedWindow(); ++i) HideAllWindow();
}

void UIManagers::Update() {
  if (!held_.empty() && !GameHoldsPopups()) {
    // The list is moved out before any pop-up runs, since `show` may call `ShowUnasked` and append
    // to `held_`, which would invalidate a loop over it.
    std::vector<HeldPopup> due = std::move(held_);
    held_.clear();
    for (HeldPopup& p : due)
      if (!p.stillWanted || p.stillWanted()) p.show();
  }
  // Holds back only the repair below; the pop-ups above are released during a guide too.
  if (GuideRunning && GuideRunning()) return;
  for (auto& entry : UIList)
    if (entry.second && entry.second->object().activeSelf()) return;
  // An inactive shield means there is nothing to repair, which also keeps the announcement below
  // from going out every frame.
  if (!ShieldImage || !ShieldImage->object().activeSelf()) return;
  ShieldImage->object().setActive(false);
  // Raised directly, because `OnIsShowWindow` would stay silent while a vanished window still has
  // its shown flag, which is cleared just after.
  IsShowWindowHandel.raise(false, "");
  for (auto& entry : UIList)
    if (entry.second) entry.second->isShow_ = false;
  WindowStack.clear();
}

// A registered window counts only while shown, but one on the stack counts even though hidden,
// because it is due to come back.
bool UIManagers::GameHoldsPopups() const {
  auto holds = [](const Windows* w) { return w && w->HoldsPopups; };
  return std::any_of(UIList.begin(), UIList.end(),
                     [&](const auto& entry) { return holds(entry.second.get()) && entry.second->IsShow(); }) ||
         std::any_of(WindowStack.begin(), WindowStack.end(), [&](const auto& w) { return holds(w.get()); });
}

void UIManagers::ShowUnasked(std::function<void()> show, std::function<bool()> stillWanted) {
  if (!show) return;
  if (!GameHoldsPopups()) {
    show();
    return;
  }
  // `Update` asks `stillWanted` at release, not now, so the answer fits the moment the pop-up
  // would appear.
  held_.push_back({std::move(show), std::move(stillWanted)});
}

// A window on its way out can pass itself as `except` to learn whether the others still need the
// shield.
bool UIManagers::ShieldWanted(const Windows* except) const {
  return std::any_of(UIList.begin(), UIList.end(), [except](const auto& entry) {
    const Windows* w = entry.second.get();
    return w && w != except && w->IsShow() && !w->RunWithoutShield;
  });
}

void UIManagers::ShowMiniBig(BagPick action) {
  // The sheet is a function set from outside; calling it while empty would throw a less telling
  // error.
  if (!MiniBigSheet) throw NullReferenceError("BagMiniPanel is NUll");
  MiniBigSheet(std::move(action));
}

void UIManagers::ShowPostManPanel(std::any obj) {
  if (!PostManSheet) throw NullReferenceError("PostManBagPanel is NUll");
  PostManSheet(std::move(obj));
}

void UIManagers::ShowAuctionBagPanel() {
  if (!AuctionBagSheet) throw NullReferenceError("AuctionBagPanel is NUll");
  AuctionBagSheet();
}

}  // namespace Lumen
