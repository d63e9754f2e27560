/*
 * Runs the tutorial's state and decides what the guide panel and the free hand show. Setting a
 * step writes it to memory, the store and the save together, and the constructor uses the stored
 * step to choose between a finished tutorial and a fresh start. InitGuide has to come before any
 * hint dialog; the strong guide and the hide calls do nothing to a panel that is not set. RunGuide
 * gates the strong guide, while RunWeakGuide only records that a hint is up.
 */
#include "tutorial/guide_manager.hpp"

#include "core/game_manager.hpp"
#include "core/res/res.hpp"
#include "core/windows/ui_managers.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/prefs/preferences.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_system.hpp"
#include "state/bean_manager.hpp"
#include "tutorial/guide_panel.hpp"

namespace Lumen {

using namespace Engine;

GuideManager* GuideManager::Instance = nullptr;

bool guideScreenPoint(const Object& target, Vec2& screen) {
  // A UI element without a canvas falls through to the camera path. On a false return `screen` is
  // left untouched, so callers place nothing.
  if (auto* rt = target.get<RectTransform>(); rt && rt->canvas()) {
    Rect r = rt->screenRect();
    screen = {r.x + r.w / 2, r.y + r.h / 2};
    return true;
  }
  Object* cameraObject = target.world().find("Camera");
  Camera* camera = cameraObject ? cameraObject->get<Camera>() : nullptr;
  if (!camera) return false;
  Vec3 p = target.position();
  screen = camera->worldToScreen({p.x, p.y});
  return true;
}

GuideManager::GuideManager(BeanBaseManager& store, Preferences& prefs, std::vector<std::string> kept)
    : store_(store), prefs_(prefs) {
  Instance = this;
  GuideStep(store_.GuideStep);
  // With FinalStep at 22, a stored 21 enters this block and restarts at 0, while a stored 22
  // leaves the preferences alone.
  if (guideStep_ <= FinalStep - 1) {
    RunGuide = true;
    GuideStep(0);
    // An unfinished tutorial means a fresh game: nothing of the old game is kept.
    std::vector<std::pair<std::string, int64_t>> keep;
    // Read before the wipe below and written back after it. A key that was not set stays unset
    // instead of becoming 0.
    for (const std::string& key : kept)
      if (prefs_.has(key)) keep.emplace_back(key, prefs_.getInt(key));
    prefs_.removeAll();
    for (const auto& [key, value] : keep) prefs_.setInt(key, value);
    // Reloading follows the wipe, or the store would take up the old game again; the save then
    // writes the fresh state.
    store_.ReLoadBean();
    store_.SaveBean();
  }
}

GuideManager::~GuideManager() {
  if (Instance == this) Instance = nullptr;
}

void GuideManager::GuideStep(int value) {
  guideStep_ = value;
  store_.GuideStep = value;
  store_.SaveGuideBean();
  Log::info("------> GuidStep: {} <------", value);
}

void GuideManager::InitGuide(Lumen::GuidePanel& guidePanel, Object* hand) {
  GuidePanel = Handle<Lumen::GuidePanel>(&guidePanel);
  Finger = Handle<Object>(hand);
  // Set before Initialize, which reads the flag once to show the skip button and connect it.
  guidePanel.developer = GameManager::Instance && GameManager::Instance->IsDebug;
  guidePanel.onSkip = [this] {
    StopGuide();
    CompleteGuide();
    if (RunWeakGuide) RunWeakGuide = false;
  };
  guidePanel.Initialize();
  guidePanel.object().setActive(false);
  if (hand) {
    // The bounce moves the inner picture, not the hand itself, so it does not fight with the
    // placing of the hand on its target.
    if (Object* picture = hand->find("Hand")) guideBounce(*picture, -26.f);
    hand->setActive(false);
  }
}

void GuideManager::hideOverlay() {
  if (GuidePanel) GuidePanel->object().setActive(false);
}

bool GuideManager::handVisible() const { return Finger && Finger->activeSelf(); }

void GuideManager::DoGuide(Image* target, const std::string& info, int dialogPos, int showDialog, int dir,
                           std::function<void()> action) {
  // Hidden first, so a call made while the tutorial is not running still clears the overlay; its
  // `action` is then dropped.
  hideOverlay();
  if (RunGuide && GuidePanel) {
    GuidePanel->object().setActive(true);
    GuidePanel->ShowDialog(target, info, dialogPos, 0, showDialog, dir, std::move(action));
  }
  if (handVisible()) Finger->setActive(false);
}

void GuideManager::ShowDialog(Image* target, const std::string& info, int dialogPos, int fingerStyle, int showDialog,
                              int dir, std::function<void()> action, const Sprite* sprite) {
  if (!GuidePanel) throw NullReferenceError("the guide panel is not set: InitGuide has not run");
  // Without the resource manager and without a given sprite the header keeps the picture it has.
  if (!sprite && Res::Instance) sprite = Res::Instance->GetSpriteByName("qiantai", Res::RESTYPE::EmployeeHeads);
  if (sprite && GuidePanel->header) GuidePanel->header->setSprite(sprite);
  GuidePanel->object().setActive(true);
  GuidePanel->ShowDialog(target, info, dialogPos, fingerStyle, showDialog, dir, std::move(action));
  RunWeakGuide = true;
}

void GuideManager::HideDialog() {
  hideOverlay();
  RunWeakGuide = false;
}

void GuideManager::StopGuide() {
  // Only the display goes: RunGuide stays set, so the next DoGuide shows the panel again.
  hideOverlay();
  if (GuidePanel) GuidePanel->HideNumTxt();
  if (Finger) Finger->setActive(false);
}

void GuideManager::CompleteGuide() {
  RunGuide = false;
  // The stored 22 is what keeps the next start from wiping the game.
  GuideStep(FinalStep);
  hideOverlay();
  if (Finger) Finger->setActive(false);
  store_.SaveGuideBean();
  if (store_.GetPackageIsBuy(2)) return;
  UIManagers* windows = UIManagers::Instance;
  // The window is looked up first, so a scene without it ends the tutorial with a log line only.
  if (windows && windows->GetWindow("NewbiePackPanel"))
    windows->ShowWindow("", "NewbiePackPanel", {});
  else
    Log::info("the tutorial is done; there is no window \"NewbiePackPanel\" to offer the newbie pack");
}

void GuideManager::SetClickNum(int v) {
  if (GuidePanel) GuidePanel->SetClickNum(v);
}

void GuideManager::ShowFinger(Object* transform) {
  fingerTarget = Handle<Object>(transform);
  // A null target is still remembered above, which stops the following, but a hand already showing
  // stays visible.
  if (!Finger || !transform) return;
  Vec2 screen;
  // Placed before it is shown, so the hand does not appear at its old spot first. Without a screen
  // point it shows where it last was.
  if (guideScreenPoint(*transform, screen)) guidePlaceAtScreen(*Finger, screen);
  Finger->setActive(true);
}

void GuideManager::HideFigner() {
  fingerTarget = Handle<Object>();
  if (Finger) Finger->setActive(false);
}

void GuideManager::SetFignerPos() {
  if (!fingerTarget || !handVisible()) return;
  Vec2 screen;
  if (guideScreenPoint(*fingerTarget, screen)) guidePlaceAtScreen(*Finger, screen);
}

}  // namespace Lumen
