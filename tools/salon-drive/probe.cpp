#include "probe.hpp"

#include "engine/core/world.hpp"

namespace Lumen::Drive {

using namespace Engine;

std::optional<Rect> Probe::screenRect(Object&) { return std::nullopt; }

std::optional<std::string> Probe::text(Object&) { return std::nullopt; }

Object* Probe::targetAt(World&, Vec2) { return nullptr; }

bool Probe::visible(Object& object) {
  if (!object.activeInHierarchy()) return false;
  auto r = screenRect(object);
  return !r || (r->w > 0 && r->h > 0);
}

namespace {
bool endsWith(const std::string& path, const std::string& tail) {
  if (tail.size() > path.size()) return false;
  if (path.compare(path.size() - tail.size(), tail.size(), tail) != 0) return false;
  return path.size() == tail.size() || path[path.size() - tail.size() - 1] == '/';
}

Object* search(Object& o, const std::string& tail) {
  if (!o.activeInHierarchy()) return nullptr;
  if (endsWith(o.path(), tail) && Probe::visible(o)) return &o;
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
