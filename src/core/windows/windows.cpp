#include "core/windows/windows.hpp"

#include "core/widgets/multilingual.hpp"
#include "core/windows/ui_managers.hpp"
#include "core/windows/window_tweens.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/object.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"

namespace Lumen {

using namespace Engine;

namespace {
constexpr float kShieldAlpha = 0.7f;

// The comment bubbles are drawn over everything once a window has gone.
void bubblesOnTop() {
  auto* m = UIManagers::Instance;
  if (m && m->BulletBubble) m->BulletBubble->setAsLastSibling();
}
}  // namespace

bool Windows::IsHiding() const { return hiding_; }

void Windows::OnStart(Graphic* shieldImage) {
  ShieldImage = Handle<Graphic>(shieldImage);
  if (!shieldImage) throw NullReferenceError("ShieldImage is NUll");
  Button* close = HideButton();
  if (!close) throw NullReferenceError("HideButton is NUll");
  Engine::Object& shield = shieldImage->object();
  ShieldButton = Handle<Button>(shield.get<Button>());
  if (ShieldButton) ShieldButton->onClick.add([this] { ShieldClick(); }, this);
  close->onClick.add([this] { HideClick(); }, this);
  shield.setActive(false);
  object().setActive(false);
  UIManagers = Lumen::UIManagers::Instance;
  if (!UIManagers) throw NullReferenceError("UIManagers is NUll");
  UIManagers->AddWindow(object().name(), *this);
  UIManagers->ShieldImage = ShieldImage;
  isShow_ = false;
  Init();
}

void Windows::HideClick() { HideWindow(object().name()); }

void Windows::onDestroy() { WindowsDestroy(); }

void Windows::takeTaps(bool on) {
  auto* group = object().get<CanvasGroup>();
  if (!group) group = &object().add<CanvasGroup>();
  group->interactable = on;
}

void Windows::Show() {
  if (isShow_) return;
  auto& tweens = world().system<Tweens>();
  // A hide of this window that is still running ends here: its pop-out must not switch the window off afterwards.
  pop_.kill();
  hiding_ = false;
  UpdateUI();
  transSiblingIdx = object().siblingIndex();
  object().setAsLastSibling();
  // While a guide runs a window takes taps only once it has popped in: the guide points at its parts when it has
  // shown, and a tap before that would move past the guide's step.
  takeTaps(!(UIManagers && UIManagers->GuideRunning && UIManagers->GuideRunning()));
  if (ShieldImage && !RunWithoutShield) {
    Handle<Graphic> shield = ShieldImage;
    tweens.kill(*shield);
    shield->object().setActive(true);
    Utils::FadeIn(*shield, kShieldAlpha, [shield] {
      if (shield) shield->object().setActive(true);
    });
  }
  Handle<Windows> self(this);
  pop_ = Utils::PopShowWindow(object(), [self] {
    if (!self) return;
    self->takeTaps(true);
    self->world().guarded(&self->object(), "WindowShowed", [&] { self->WindowShowed(); });
  });
  WindowShowing();
  isShow_ = true;
  if (UIManagers) UIManagers->OnIsShowWindow(true, object().name());
}

void Windows::Hide() {
  if (!isShow_) return;
  auto& tweens = world().system<Tweens>();
  object().setSiblingIndex(transSiblingIdx);
  WindowHiding();
  // A closing window takes no taps, so a second tap on its confirm can never act twice.
  takeTaps(false);
  hiding_ = true;
  Lumen::UIManagers* manager = UIManagers;
  if (ShieldImage && !RunWithoutShield && !(manager && manager->ShieldWanted(this))) {
    Handle<Graphic> shield = ShieldImage;
    tweens.kill(*shield);
    Utils::FadeOut(*shield, 0, [shield] {
      // Another window may have opened while the shield faded; it keeps the shield.
      auto* m = Lumen::UIManagers::Instance;
      if (shield && !(m && m->ShieldWanted())) shield->object().setActive(false);
      bubblesOnTop();
    });
  } else {
    bubblesOnTop();
  }
  pop_.kill();
  Handle<Windows> self(this);
  pop_ = Utils::PopHideWindow(object(), [self] {
    if (!self) return;
    self->hiding_ = false;
    self->world().guarded(&self->object(), "WindowHided", [&] { self->WindowHided(); });
  });
  isShow_ = false;
  if (manager) manager->OnIsShowWindow(false, object().name());
}

Windows* Windows::ShowWindow(const std::string& calling, const std::string& called, std::any obj, bool isHideCalling) {
  if (!UIManagers && !Lumen::UIManagers::Instance) throw NullReferenceError("UIManagers is NUll");
  Lumen::UIManagers& manager = UIManagers ? *UIManagers : *Lumen::UIManagers::Instance;
  Windows* target = manager.GetWindow(called);
  if (!target) throw NotFoundError("no window named \"" + called + "\"");
  target->Object = std::move(obj);
  Windows* from = calling.empty() ? nullptr : manager.GetWindow(calling);
  if (calling == called) {
    target->isShow_ = false;
    target->Show();
    return target;
  }
  if (from && from->IsShow() && manager.PushWindow(*from)) {
    // The lucky wheel stays on screen under what it opens.
    if (isHideCalling && calling != "AwheelPanel") from->Hide();
  }
  if (target->IsShow()) return nullptr;
  // A window shown anew no longer waits under another: left on the stack, it would be shown again over whatever
  // the player opens next once the window above closes, and its own close would bring it straight back.
  std::erase_if(manager.WindowStack, [target](const Handle<Windows>& w) { return w.get() == target; });
  target->Show();
  return target;
}

void Windows::HideWindow(const std::string& name) {
  Lumen::UIManagers* manager = UIManagers ? UIManagers : Lumen::UIManagers::Instance;
  if (!manager) return;
  if (Windows* w = manager->GetWindow(name)) w->Hide();
  if (manager->StackCount() > 0)
    if (Windows* top = manager->PopWindow()) top->Show();
}

Button* BasicWindow::HideButton() {
  Engine::Object* close = frameChild("Close");
  return close ? close->get<Button>() : nullptr;
}

Engine::Object* BasicWindow::frameChild(const std::string& path) const {
  if (Engine::Object* o = object().find(path)) return o;
  return object().find("Bg/" + path);
}

void BasicWindow::load(const Properties& p) {
  if (!p.has("title")) return;
  std::string key = p.text("title");
  // The frame is built after this element; its title is set once the whole tree is there.
  p.layouts().defer([this, key] { object().child("Bg/TitleBG/Title").require<Multilingual>().SetKey(key); });
}

const std::string* BasicWindow::contextText() const {
  if (auto* s = std::any_cast<std::string>(&Object)) return s;
  if (auto* c = std::any_cast<const char*>(&Object); c && *c) {
    contextCopy_ = *c;
    return &contextCopy_;
  }
  return nullptr;
}

const WindowAction* BasicWindow::contextAction() const { return std::any_cast<WindowAction>(&Object); }

}  // namespace Lumen
