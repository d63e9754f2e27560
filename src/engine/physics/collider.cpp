/*
 * Turns collider fields read from a layout into outlines in world units. The derived `load`
 * methods read the shared fields first and then their own; `localShape` writes the outline in the
 * object's own space, and `computeShape` maps that same `Shape` in place to the world. Enabling a
 * collider adds it to the `Colliders` system and disabling takes it out, and that system asks for
 * the outline again at its checks and queries.
 */
#include "engine/physics/collider.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <glm/geometric.hpp>
#include <sstream>

#include "engine/core/layout.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/colliders.hpp"

namespace Lumen::Engine {

const std::string& Collider::tag() const { return object().tag(); }

void Collider::computeShape(const ShapeSpace& space, Shape& out) const {
  localShape(out);
  const Object& o = object();
  auto place = [&](Vec2 local) {
    if (!screenSpace) return o.transformPoint(local);
    Vec2 screen = space.toScreen && *space.toScreen ? (*space.toScreen)(o, local) : o.transformPoint(local);
    return space.view.toWorld(screen);
  };
  // A circle is carried over by its centre and two rim points, one along each local axis. For a
  // world collider with radius 0.5 and scale (2, 1), rx is 1 and ry is 0.5, so the world radius
  // becomes 1.
  if (out.circle) {
    Vec2 c = place(out.center);
    float rx = glm::length(place(out.center + Vec2{out.radius, 0}) - c);
    float ry = glm::length(place(out.center + Vec2{0, out.radius}) - c);
    out.setCircle(c, std::max(rx, ry));
    return;
  }
  for (Vec2& p : out.points) p = place(p);
  out.finishPolygon();
}

void Collider::onEnable() {
  // Without a `Colliders` system the collider simply takes no part; no error is raised.
  if (auto* system = world().findSystem<Colliders>()) system->add(*this);
}

void Collider::onDisable() {
  if (auto* system = world().findSystem<Colliders>()) system->remove(*this);
}

void Collider::load(const Properties& p) {
  offset = p.vec2("offset", offset);
  isTrigger = p.flag("isTrigger", isTrigger);
  screenSpace = p.flag("screenSpace", screenSpace);
}

void BoxCollider::load(const Properties& p) {
  Collider::load(p);
  size = p.vec2("size", size);
  if (size.x < 0 || size.y < 0) p.fail(fmt::format("size=\"{},{}\" is negative", size.x, size.y));
}

void BoxCollider::localShape(Shape& out) const {
  Vec2 h = size * 0.5f;
  out.circle = false;
  out.points.assign(
      {offset + Vec2{-h.x, -h.y}, offset + Vec2{h.x, -h.y}, offset + Vec2{h.x, h.y}, offset + Vec2{-h.x, h.y}});
}

void CircleCollider::load(const Properties& p) {
  Collider::load(p);
  radius = p.number("radius", radius);
  if (radius < 0) p.fail(fmt::format("radius=\"{}\" is negative", radius));
}

void CircleCollider::localShape(Shape& out) const {
  out.circle = true;
  out.center = offset;
  out.radius = radius;
  out.points.clear();
}

void PolygonCollider::load(const Properties& p) {
  Collider::load(p);
  if (!p.has("points")) p.fail("<PolygonCollider> needs points=\"x,y x,y x,y ...\"");
  std::string text = p.text("points");
  std::istringstream in(text);
  std::vector<Vec2> read;
  for (std::string pair; in >> pair;) {
    float x = 0, y = 0;
    char extra = 0;
    // The text is split at whitespace, so "1, 2" arrives as "1," and fails. The trailing %c
    // catches leftovers: "1,2" converts two fields, "1,2x" converts three, and only exactly two is
    // accepted.
    if (std::sscanf(pair.c_str(), "%f,%f%c", &x, &y, &extra) != 2)
      p.fail(fmt::format("points=\"{}\": \"{}\" is not a pair \"x,y\"", text, pair));
    read.push_back({x, y});
  }
  if (read.size() < 3) p.fail(fmt::format("points=\"{}\" has fewer than three points", text));
  points = std::move(read);
}

void PolygonCollider::localShape(Shape& out) const {
  out.circle = false;
  out.points.resize(points.size());
  std::transform(points.begin(), points.end(), out.points.begin(), [&](Vec2 p) { return p + offset; });
}

void registerPhysicsTypes(Layouts& layouts) {
  layouts.registerType<BoxCollider>("BoxCollider");
  layouts.registerType<CircleCollider>("CircleCollider");
  layouts.registerType<PolygonCollider>("PolygonCollider");
}

}  // namespace Lumen::Engine
