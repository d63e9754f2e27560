/*
 * Fills and wires the game's shared message and confirmation windows. `Init` looks up the children
 * and attaches the button handlers, and `UpdateUI` reads the opener's context, so the handlers
 * work with whatever the latest update stored. The two windows with a count take it through a
 * static function and their `Instance`, apart from the context. That count has to be written
 * before the window is shown, because `UpdateUI` is where it becomes text.
 */
#include "core/windows/dialogs.hpp"

#include "core/game_manager.hpp"
#include "core/widgets/multilingual.hpp"
#include "core/windows/ui_managers.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_system.hpp"

namespace Lumen {

using namespace Engine;

Dialog3Panel* Dialog3Panel::Instance = nullptr;
Dialog4Panel* Dialog4Panel::Instance = nullptr;

namespace {

// Finds a child by path and requires the component on it, so that a layout that lacks the part is
// noticed in `Init` and not at the first tap.
template <class T>
Handle<T> at(const Windows& w, std::string_view path) {
  return Handle<T>(&w.object().child(path).require<T>());
}

// Lays out the text's parent again, since a count of another length changes the room the text
// takes. Without a text, a parent or a UI system it does nothing.
void rebuildParent(const Handle<Text>& text) {
  if (!text || !text->object().parent()) return;
  if (auto* ui = text->world().findSystem<UiSystem>()) ui->rebuild(RectTransform::of(*text->object().parent()));
}

}  // namespace

void DialogPanel::Init() {
  Engine::Object* title = frameChild("TitleBG/Title");
  if (!title) throw NotFoundError(object().path() + " has no TitleBG/Title");
  Title = Handle<Multilingual>(&title->require<Multilingual>());
  Message = at<Multilingual>(*this, "MessageBg/MessageTxt");
  Confirm = at<Button>(*this, "Confirm");
  Confirm->onClick.add(
      [this] {
        if (GameManager::Instance) GameManager::Instance->OnDataModify(Bean::Dialog, "1");
        close();
      },
      this);
}

void DialogPanel::UpdateUI() {
  const std::string* text = contextText();
  if (!text || text->empty()) return;
  size_t comma = text->find(',');
  // Text without a comma is a title alone, and the message keeps what it had.
  if (comma == std::string::npos) {
    Title->SetKey(*text);
    return;
  }
  // An empty half leaves its label alone: ",key_full" changes only the message, "key_information,"
  // only the title.
  std::string title = text->substr(0, comma), message = text->substr(comma + 1);
  if (!title.empty()) Title->SetKey(title);
  if (!message.empty()) Message->SetKey(message);
}

void Dialog2Panel::Init() {
  Message = at<Multilingual>(*this, "MessageBg/MessageTxt");
  Confirm = at<Button>(*this, "Confirm");
  Cancel = at<Button>(*this, "Cancel");
  Confirm->onClick.add(
      [this] {
        // The check comes before `close`, so without a manager the window stays open and the error
        // reaches the caller.
        if (!UIManagers) throw NullReferenceError("UIManagers is NUll");
        UIManagers->ShowWindow("", "ShopPanel", {});
        close();
      },
      this);
  Cancel->onClick.add([this] { close(); }, this);
}

void Dialog2Panel::UpdateUI() {
  if (const std::string* text = contextText()) Message->SetKey(*text);
}

// Needs a living panel, since the count is stored in it; it shows at the next `UpdateUI`.
void Dialog3Panel::TimeSpeedCount(int count) {
  if (!Instance) throw NullReferenceError("Dialog3Panel is NUll");
  Instance->timeSpeedCount = count;
}

Dialog3Panel::~Dialog3Panel() {
  // A newer panel may have taken `Instance` over already, and the comparison keeps an older one
  // from clearing it.
  if (Instance == this) Instance = nullptr;
}

void Dialog3Panel::Init() {
  Confirm = at<Button>(*this, "Confirm");
  ConfirmTxt = at<Text>(*this, "Confirm/ConfirmTxt");
  TimeSpeedNumber = at<Text>(*this, "Cost/TimeSpeedNumber");
  time = at<Text>(*this, "time");
  // Sets the label's own key again, so that its text is looked up afresh.
  if (auto* key = ConfirmTxt->object().get<Multilingual>()) key->SetKey(key->Key());
  Confirm->onClick.add(
      [this] {
        Log::info("点击");
        // Runs a copy, because the action may lead to an update that replaces `action_` while it
        // is still running. An opener that passed no action gets a button that just closes.
        WindowAction run = action_;
        if (run) run();
        // Comes after the action, so an action that throws leaves the window open.
        close();
      },
      this);
}

void Dialog3Panel::UpdateUI() {
  const WindowAction* a = contextAction();
  // Replaced at every update, even by an empty action, so that a confirm can't repeat the action
  // of an earlier opening.
  action_ = a ? *a : WindowAction();
  TimeSpeedNumber->setText(std::to_string(timeSpeedCount));
}

void Dialog3Panel::WindowShowed() { rebuildParent(TimeSpeedNumber); }

// The destructor makes the same test; whichever runs first clears the pointer, and the other then
// finds nothing to do.
void Dialog3Panel::WindowsDestroy() {
  if (Instance == this) Instance = nullptr;
}

void Dialog4Panel::dagedaCount(int count) {
  if (!Instance) throw NullReferenceError("Dialog4Panel is NUll");
  Instance->timeSpeedCount = count;
}

Dialog4Panel::~Dialog4Panel() {
  if (Instance == this) Instance = nullptr;
}

void Dialog4Panel::Init() {
  Confirm = at<Button>(*this, "Confirm");
  TimeSpeedNumber = at<Text>(*this, "Cost/TimeSpeedNumber");
  time = at<Text>(*this, "time");
  Confirm->onClick.add(
      [this] {
        // The copy is taken before `close`, so the action survives whatever closing does to
        // `action_`. Running it last lets it open another window after this one was told to close.
        WindowAction run = action_;
        close();
        if (run) run();
      },
      this);
}

void Dialog4Panel::UpdateUI() {
  const WindowAction* a = contextAction();
  action_ = a ? *a : WindowAction();
  TimeSpeedNumber->setText(std::to_string(timeSpeedCount));
}

void Dialog4Panel::WindowShowed() { rebuildParent(TimeSpeedNumber); }

void Dialog4Panel::WindowsDestroy() {
  if (Instance == this) Instance = nullptr;
}

void Dialog5Panel::Init() {
  Message = at<Multilingual>(*this, "MessageBg/MessageTxt");
  Confirm = at<Button>(*this, "Confirm");
  Cancel = at<Button>(*this, "Cancel");
  Confirm->onClick.add([this] { close(); }, this);
  Cancel->onClick.add([this] { close(); }, this);
}

void Dialog5Panel::UpdateUI() {
  // A context without text leaves the message as it was.
  if (const std::string* text = contextText()) Message->SetKey(*text);
}

void registerDialogTypes(Layouts& layouts) {
  layouts.registerType<DialogPanel>("DialogPanel");
  layouts.registerType<Dialog2Panel>("Dialog2Panel");
  layouts.registerType<Dialog3Panel>("Dialog3Panel");
  layouts.registerType<Dialog4Panel>("Dialog4Panel");
  layouts.registerType<Dialog5Panel>("Dialog5Panel");
}

}  // namespace Lumen
