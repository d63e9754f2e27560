// The gameplay listener's links to the running game: the store, the achievements, the tutorial overlay, the camera,
// the windows and the HUD.
#include <algorithm>
#include <cmath>

#include "core/scenes/canvas_m.hpp"
#include "core/sound/sound_manager.hpp"
#include "core/tables/data_manager.hpp"
#include "core/widgets/tips.hpp"
#include "core/windows/ui_managers.hpp"
#include "core/windows/windows.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/ui_system.hpp"
#include "floor/camera/zoom_in_zoom_out.hpp"
#include "floor/staff/employee_manager.hpp"
#include "floor/staff/employees.hpp"
#include "floor/staff/mailbox_bubble.hpp"
#include "hud/bullet_bubble_panel.hpp"
#include "hud/menu_panel.hpp"
#include "progression/data_exchange_center.hpp"
#include "state/achieve_manager.hpp"
#include "state/bean_manager.hpp"
#include "tutorial/guide_manager.hpp"
#include "tutorial/guide_panel.hpp"

namespace Lumen {

using namespace Engine;

namespace {

// Looked up afresh at every call, so no link holds on to a manager that has since been replaced.
// Null while there is none, which is why callers test it.
BeanManager* store() { return BeanManager::Instance; }
GuideManager* guide() { return GuideManager::Instance; }

// The highlight image, or null as soon as the guide manager, its panel or the image is absent. The
// highlight links all reach the image through here, so without it they do nothing, and ScreenSize
// answers zero.
Image* mark() {
  GuideManager* g = guide();
  return g && g->GuidePanel && g->GuidePanel->mark ? g->GuidePanel->mark.get() : nullptr;
}

// Finds the camera by its object name on each call. If that object is renamed, scene subjects no
// longer size the highlight, ScreenPoint drops its offset and FlyToBag skips the flight.
Camera* sceneCamera(const World& world) {
  Object* o = world.find("Camera");
  return o ? o->get<Camera>() : nullptr;
}

// A world-space size as the highlight's parent measures it (canvas units).
void sizeMarkToWorld(const Object& o, Vec2 worldSize) {
  Image* m = mark();
  Camera* camera = sceneCamera(o.world());
  if (!m || !camera || !m->object().parent()) return;
  // Opposite corners of a box centred on the object go through the camera and then into the
  // parent's local space, so zoom and canvas scale are both accounted for. A size of 2 by 1 at (5,
  // 3) gives the corners (4, 2.5) and (6, 3.5).
  Vec3 p = o.position();
  Vec2 a = camera->worldToScreen({p.x - worldSize.x / 2, p.y - worldSize.y / 2});
  Vec2 b = camera->worldToScreen({p.x + worldSize.x / 2, p.y + worldSize.y / 2});
  auto& parent = RectTransform::of(*m->object().parent());
  Vec2 la = parent.screenToLocal(a), lb = parent.screenToLocal(b);
  auto& rt = RectTransform::of(m->object());
  // Screen y runs down while world y runs up, so a corner difference can come out negative; only
  // its magnitude is a size.
  rt.setSize({std::abs(lb.x - la.x), std::abs(lb.y - la.y)});
  o.world().system<UiSystem>().rebuild(rt);
}

}  // namespace

// The links capture nothing and look their manager up when called, so the set can be built before
// the managers exist and outlive them. With a manager absent, a link does nothing or gives a
// neutral answer. GarbageCount stays unset on purpose: the listener then counts the garbage it was
// told of itself.
ExchangeLinks GameExchangeLinks() {
  ExchangeLinks l;
  l.UpdateAchieve = [](const std::string& group, int amount) {
    // The check covers only an absent manager. A group the tables do not know still throws
    // NotFoundKeyException through this link.
    if (AchieveManager::Instance) AchieveManager::UpdateAchieve(group, amount);
  };
  l.AddDailyTaskFinishValue = [](int type, int value, int customer) {
    if (store()) store()->AddDailyTaskFinishValue(type, value, customer);
  };
  l.AddMainTaskProgress = [](long long amount, int kind) {
    if (store()) store()->AddMainTaskProgress(amount, kind);
  };
  // Without a store the saved flags read as false, that is, as not yet done.
  l.TherapeuticCentreUnlocked = [] { return store() && store()->GetUnlockTherapeuticCentre(); };
  l.GetCustomerGuideFirst = [](int group) { return store() && store()->GetCustomerGuideFirst(group); };
  l.SetCustomerGuideFirst = [](int group, bool first) {
    if (store()) store()->SetCustomerGuideFirst(group, first);
  };
  l.FinishJunkGuide = [] { return store() && store()->GetFinishJunkGuide(); };
  l.SetFinishJunkGuide = [] {
    if (store()) store()->SetFinishJunkGuide();
  };
  l.SetSettingRedDot = [] {
    if (store()) store()->SetSettingRedDot(true);
  };
  l.SetMailBoxGuid = [](bool done) {
    if (store()) store()->SetMailBoxGuid(done);
  };
  l.GetAdornLv = [](int group) { return store() ? store()->GetAdornLv(group) : 0; };
  l.AddOneSpices = [](int id) {
    if (store()) store()->AddOneSpices(id);
  };
  l.SpawnBubbleAdron = [](int id) {
    if (!UIManagers::Instance) return;
    // The panel is held under a more general type; one of another type is passed over silently.
    if (auto* panel = dynamic_cast<BulletBubblePanel*>(UIManagers::Instance->BulletBubblePanel.get()))
      panel->SpawnBubbleAdron(id);
  };
  l.PlaySound = [](const std::string& key) {
    if (SoundManager::Instance) SoundManager::Instance->PlaySound(key, false);
  };
  l.ShowTips = [](const std::string& key) {
    if (CanvasM::Instance) Tips::ShowTips(key);
  };
  l.GetLanguageTxt = [](const std::string& key) {
    // Without the tables the key itself is returned, so the text shows something traceable instead
    // of a blank.
    return DataManager::Instance ? DataManager::Instance->GetLanguageTxt(key) : key;
  };
  l.HideAllWindow = [] {
    if (UIManagers::Instance) UIManagers::Instance->HideAllWindow();
  };
  l.WindowShown = [] { return UIManagers::Instance && UIManagers::Instance->GetShowedWindow(); };
  l.ShowUnasked = [](std::function<void()> show, std::function<bool()> stillWanted) {
    // With no window manager there is nothing to wait for, so the pop-up shows at once and
    // stillWanted is not asked.
    if (UIManagers::Instance)
      UIManagers::Instance->ShowUnasked(std::move(show), std::move(stillWanted));
    else if (show)
      show();
  };
  l.Focus = [](Object& target, std::function<void()> arrived) {
    // The arrival action runs even when there is no camera control, because the rest of a hint may
    // hang on it.
    if (ZoomInZoomOut::Instance)
      ZoomInZoomOut::Instance->FocuseTransform(target, std::move(arrived));
    else if (arrived)
      arrived();
  };
  l.GuideRunning = [] { return guide() && (guide()->RunGuide || guide()->RunWeakGuide); };
  l.ShowDialog = [](Image* target, const std::string& key, int dialogPos, int fingerStyle, int showDialog, int dir,
                    std::function<void()> action) {
    // Without a panel the action is dropped, not run: it belongs to a tap on a dialog that never
    // appeared.
    if (!guide() || !guide()->GuidePanel) {
      Log::warning("no guide panel for the hint \"{}\"", key);
      return;
    }
    guide()->ShowDialog(target, key, dialogPos, fingerStyle, showDialog, dir, std::move(action));
  };
  l.HideDialog = [] {
    if (guide() && guide()->GuidePanel) guide()->HideDialog();
  };
  l.Highlight = [] { return mark(); };
  l.SizeHighlight = [](Vec2 size) {
    if (Image* m = mark()) {
      auto& rt = RectTransform::of(m->object());
      rt.setSize(size);
      m->object().world().system<UiSystem>().rebuild(rt);
    }
  };
  l.SizeHighlightToSprite = [](Object& o, float fraction) {
    // The object's own sprite comes first, then one found in its children. The scale is taken from
    // whichever object carries the sprite, while the box stays centred on the subject itself.
    auto* sprite = o.get<SpriteRenderer>() ? o.get<SpriteRenderer>() : o.getInChildren<SpriteRenderer>();
    if (!sprite) return;
    Vec3 s = sprite->object().lossyScale();
    Vec2 d = sprite->drawnSize();
    // A mirrored sprite has a negative scale, hence the absolute values. A drawn size of 2 by 1 at
    // scale (-1.5, 1) and fraction 0.5 gives 1.5 by 0.5 world units.
    sizeMarkToWorld(o, {std::abs(d.x * s.x) * fraction, std::abs(d.y * s.y) * fraction});
  };
  l.SizeHighlightToCollider = [](Object& o, float fraction) {
    auto* box = o.get<BoxCollider>() ? o.get<BoxCollider>() : o.getInChildren<BoxCollider>();
    if (!box) return;
    Vec3 s = box->object().lossyScale();
    sizeMarkToWorld(o, {std::abs(box->size.x * s.x) * fraction, std::abs(box->size.y * s.y) * fraction});
  };
  l.PlaceHighlight = [](Vec2 screen) {
    if (Image* m = mark()) {
      guidePlaceAtScreen(m->object(), screen);
      // The panel's record of the point must change together with the image. A non-null mark
      // already proves that the guide and its panel exist.
      guide()->GuidePanel->markAt = screen;
    }
  };
  l.ScreenPoint = [](const Object& o, Vec2 offset, Vec2& screen) {
    Camera* camera = sceneCamera(o.world());
    // Without the camera a world offset cannot be converted, so the plain position is used and the
    // helper's answer tells whether there is a point.
    if (!camera) return guideScreenPoint(o, screen);
    Vec3 p = o.position();
    screen = camera->worldToScreen({p.x + offset.x, p.y + offset.y});
    return true;
  };
  l.ScreenSize = []() -> Vec2 {
    Image* m = mark();
    return m ? m->object().world().system<UiSystem>().screenSize() : Vec2{0, 0};
  };
  l.SceneObject = [](const std::string& root, const std::string& path) -> Object* {
    if (!CanvasM::Instance) return nullptr;
    Object* r = CanvasM::Instance->object().world().find(root);
    return r ? r->find(path) : nullptr;
  };
  l.HudImage = [](const std::string& path) -> Image* {
    Object* o = MenuPanel::Instance ? MenuPanel::Instance->object().find(path) : nullptr;
    return o ? o->get<Image>() : nullptr;
  };
  l.CanvasImage = [](const std::string& path) -> Image* {
    Object* o = CanvasM::Instance ? CanvasM::Instance->object().find(path) : nullptr;
    return o ? o->get<Image>() : nullptr;
  };
  l.FindEmployee = [](int group) -> Object* {
    if (!EmployeeManager::Instance) return nullptr;
    // Entries may be null, and the first match in list order wins. The pointer is only borrowed
    // from the employee.
    for (auto& e : EmployeeManager::Instance->employees)
      if (e && e->GroupId == group) return &e->object();
    return nullptr;
  };
  l.PostmanBubble = []() -> Image* {
    EmployeeManager* staff = EmployeeManager::Instance;
    EmployeeTuiXiaoYuanXiaoDi* postman = staff ? staff->tuixiaoyuan.get() : nullptr;
    Object* bubble = postman ? postman->bubble.get() : nullptr;
    // A bubble that exists but is hidden, itself or through a parent, counts as no bubble.
    if (!bubble || !bubble->activeInHierarchy()) return nullptr;
    auto* face = bubble->get<MailboxBubble>();
    return face ? face->image.get() : nullptr;
  };
  l.ShowMainTaskButton = [] {
    if (MenuPanel::Instance && MenuPanel::Instance->MainTask) MenuPanel::Instance->MainTask->setActive(true);
  };
  l.OnControlTap = [](Image& control, std::function<void()> tapped) {
    auto* button = control.object().get<Button>();
    if (!button) return;
    // The listener must remove itself by an id that exists only once add has returned. The shared
    // integer bridges that gap: the lambda holds it from the start and reads it at the tap, by
    // which time it is filled in.
    auto id = std::make_shared<int>(0);
    *id = button->onClick.add(
        [button, id, tapped] {
          button->onClick.remove(*id);
          if (tapped) tapped();
        },
        DataExchangeCenter::Instance);
  };
  l.CopySpiceIcon = [](Object& garden) -> Object* {
    Object* icon = garden.find("spicesIcon");
    auto* sprite = icon ? icon->get<SpriteRenderer>() : nullptr;
    if (!sprite) return nullptr;
    // The copy is a scene object of its own, created without naming a parent, so the icon's world
    // position and accumulated scale are handed to it directly. It lives until FlyToBag destroys
    // it.
    Object& copy = icon->world().create("spicesIconFlying");
    copy.add<SpriteRenderer>().setSprite(sprite->sprite());
    copy.setPosition(icon->position());
    copy.setLocalScale(icon->lossyScale());
    return &copy;
  };
  l.FlyToBag = [](Object& icon, std::function<void()> landed) {
    Object* bag = MenuPanel::Instance ? MenuPanel::Instance->object().find("LeftMenu/SubLeftMenu/BigIcon") : nullptr;
    Camera* camera = sceneCamera(icon.world());
    // With nowhere to fly to, the copy is still destroyed and landed still runs, so the caller's
    // next step is not lost.
    if (!bag || !camera) {
      icon.destroy();
      if (landed) landed();
      return;
    }
    // The button lives on the canvas and the icon in the scene, so the target goes from the button
    // to a screen point and back to a world point. The icon keeps its own z, and with it its
    // depth.
    Vec2 screen{};
    guideScreenPoint(*bag, screen);
    Vec2 to = camera->screenToWorld(screen);
    // The icon may be destroyed during the half second of flight; the handle then tests false,
    // where a raw pointer would dangle.
    Handle<Object> held(&icon);
    icon.world().system<Tweens>().move(icon, Vec3{to.x, to.y, icon.position().z}, 0.5f).onComplete([held, landed] {
      if (held) held->destroy();
      if (landed) landed();
    });
  };
  return l;
}

}  // namespace Lumen
