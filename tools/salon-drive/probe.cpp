/*
 * Answers questions about a running world by asking its UI, collider and world render systems anew
 * on each call, keeping nothing in between. Floor objects are turned from world units into
 * drawable pixels, so they compare with UI controls in one space. A search goes down from the
 * world's roots to the first object whose path matches and which passes the visibility test, and
 * that test rests on the object's screen rectangle.
 */
#include "probe.hpp"

#include <algorithm>
#include <string_view>

#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/colliders.hpp"
#include "engine/physics/shape.hpp"
#include "engine/render/world_pass.hpp"
#include "engine/render/world_renderable.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_system.hpp"

namespace Lumen::Drive {

using namespace Engine;

namespace {
// A world rectangle (x, y at the lower left) as drawable pixels.
Rect toScreen(const View& view, const Rect& w) {
  // World y runs up and screen y down, so the upper left and lower right corners are converted:
  // {2, 3, 4, 5} gives the points (2, 8) and (6, 3).
  Vec2 a = view.toScreen({w.x, w.y + w.h}), b = view.toScreen({w.x + w.w, w.y});
  return {a.x, a.y, b.x - a.x, b.y - a.y};
}
}  // namespace

std::optional<Rect> Probe::screenRect(Object& object) {
  World& world = object.world();
  if (auto* rect = object.get<RectTransform>()) {
    if (auto* ui = world.findSystem<UiSystem>()) ui->layout();
    return rect->screenRect();
  }
  auto* pass = world.findSystem<WorldPass>();
  if (!pass) return std::nullopt;
  if (auto* collider = object.get<Collider>(); collider && collider->isActiveAndEnabled()) {
    if (auto* colliders = world.findSystem<Colliders>()) {
      collider->refreshShape(colliders->space());
      const Shape& sh = collider->shape();
      return toScreen(pass->view(), {sh.min.x, sh.min.y, sh.max.x - sh.min.x, sh.max.y - sh.min.y});
    }
  }
  // The first enabled renderable that has bounds decides; several are not merged.
  for (auto* r : object.getAll<WorldRenderable>()) {
    Rect w;
    if (r->isActiveAndEnabled() && r->worldBounds(w)) return toScreen(pass->view(), w);
  }
  return std::nullopt;
}

std::optional<std::string> Probe::text(Object& object) {
  if (auto* t = object.get<Text>(); t && t->isActiveAndEnabled()) return t->text();
  return std::nullopt;
}

Object* Probe::targetAt(World& world, Vec2 screen) {
  if (auto* ui = world.findSystem<UiSystem>()) {
    ui->layout();
    if (Object* hit = ui->raycast(screen)) return hit;
  }
  // Colliders are asked only when no UI object was hit, so a control covers the floor behind it.
  if (auto* colliders = world.findSystem<Colliders>())
    if (Collider* c = colliders->pressableAt(screen)) return &c->object();
  return nullptr;
}

bool Probe::visible(Object& object) {
  if (!object.activeInHierarchy()) return false;
  if (auto* group = object.getInParent<CanvasGroup>(); group && group->alpha <= 0.001f) return false;
  auto r = screenRect(object);
  // An object without a rectangle, such as a plain parent, counts as visible; otherwise the walk
  // in textMisfits would stop there and miss its children.
  if (!r) return true;
  Vec2 size =
      object.world().findSystem<UiSystem>() ? object.world().findSystem<UiSystem>()->screenSize() : Vec2{1e9f, 1e9f};
  return r->w > 0 && r->h > 0 && r->x < size.x && r->y < size.y && r->x + r->w > 0 && r->y + r->h > 0;
}

namespace {
// Whether the object's path ("Root/Child/Name") ends with `tail` at a name boundary. It walks up the names rather
// than building the path: `until` asks this of every object in every frame.
bool pathEndsWith(const Object& o, std::string_view tail) {
  for (const Object* at = &o; at; at = at->parent()) {
    const std::string& name = at->name();
    if (!tail.ends_with(name)) return false;
    tail.remove_suffix(name.size());
    if (tail.empty()) return true;
    // What remains must end at a slash: "AdornIcon" asked of an object named "Icon" leaves "Adorn"
    // and fails, while "Menu/Icon" leaves "Menu/" and goes on to the parent.
    if (tail.back() != '/') return false;
    tail.remove_suffix(1);
  }
  return false;
}

Object* search(Object& o, const std::string& tail) {
  if (!o.activeInHierarchy()) return nullptr;
  if (pathEndsWith(o, tail) && Probe::visible(o)) return &o;
  for (Object* c : o.children())
    if (Object* hit = search(*c, tail)) return hit;
  return nullptr;
}
}  // namespace

Object* Probe::find(World& world, const std::string& path) {
  for (const auto* roots : {&world.roots(), &world.keptRoots()})
    for (Object* r : *roots)
      if (Object* hit = search(*r, path)) return hit;
  return nullptr;
}

}  // namespace Lumen::Drive
