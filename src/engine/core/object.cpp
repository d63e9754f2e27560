/*
 * Maintains the node tree: it converts points along the parent chain, re-parents and reorders
 * siblings, looks up names and passes the active state down to components. The top of each tree
 * hangs under one of World's two hidden roots, which parent() hides and parent_ shows. The
 * children_ lists hold plain pointers to objects that World's store owns, so parent_ and the
 * parent's list must change together. Activity changes run through updateActivity(), which has
 * World fire the component hooks.
 */
#include "engine/core/object.hpp"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/core/world.hpp"

namespace Lumen::Engine {

Object::Object(World& world, std::string name) : world_(&world), name_(std::move(name)) {}

Object::~Object() = default;

std::string Object::path() const {
  std::string out = name_;
  for (const Object* p = parent(); p; p = p->parent()) out = p->name_ + "/" + out;
  return out;
}

Object* Object::parent() const {
  // The hidden roots read as null, so path() and the transform walks stop at the topmost visible
  // object.
  if (!parent_ || parent_ == world_->sceneRoot_.get() || parent_ == world_->keptRoot_.get()) return nullptr;
  return parent_;
}

namespace {
Vec2 rotate(Vec2 v, float degrees) {
  if (degrees == 0) return v;
  float r = glm::radians(degrees), c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

Vec2 Object::transformPoint(Vec2 local) const {
  // Order matters: scale, rotate, then translate. Local (1, 0) with scale 2, rotation 90 and
  // position (5, 0) becomes (2, 0), (0, 2), then (5, 2), which the parent treats as its own local
  // point.
  Vec2 p{local.x * scale_.x, local.y * scale_.y};
  p = rotate(p, rotation_) + Vec2{position_.x, position_.y};
  if (const Object* up = parent()) return up->transformPoint(p);
  return p;
}

Vec2 Object::inverseTransformPoint(Vec2 world) const {
  // Undoes the outermost ancestor first, then this object's steps in reverse.
  Vec2 p = parent() ? parent()->inverseTransformPoint(world) : world;
  p = rotate(p - Vec2{position_.x, position_.y}, -rotation_);
  // A zero scale has no inverse, so that axis yields 0 instead of a division by zero.
  return {scale_.x != 0 ? p.x / scale_.x : 0, scale_.y != 0 ? p.y / scale_.y : 0};
}

Vec3 Object::position() const {
  Vec2 p = parent() ? parent()->transformPoint({position_.x, position_.y}) : Vec2{position_.x, position_.y};
  // Depth ignores rotation and scale and is a plain sum up the chain; setPosition() subtracts the
  // same sum.
  float z = position_.z;
  for (const Object* o = parent(); o; o = o->parent()) z += o->position_.z;
  return {p.x, p.y, z};
}

void Object::setPosition(Vec3 p) {
  float z = p.z;
  for (const Object* o = parent(); o; o = o->parent()) z -= o->position_.z;
  Vec2 local = parent() ? parent()->inverseTransformPoint({p.x, p.y}) : Vec2{p.x, p.y};
  position_ = {local.x, local.y, z};
}

Vec3 Object::lossyScale() const {
  Vec3 s = scale_;
  for (const Object* o = parent(); o; o = o->parent()) s *= o->scale_;
  return s;
}

void Object::setParent(Object* newParent, bool keepWorldPosition) {
  if (destroyed_) return;
  // A null parent leaves an object that sits directly under the kept root there; one nested deeper
  // in a kept tree moves to the scene root.
  Object* target = newParent ? newParent : (parent_ == world_->keptRoot_.get() ? parent_ : world_->sceneRoot_.get());
  // Checked before anything changes, so a throw leaves the tree intact. A cycle would make the
  // parent walks endless.
  if (target == this || (newParent && newParent->isChildOf(*this)))
    throw std::logic_error("cannot parent " + path() + " under itself");
  // Must be read before detach(), while the old parent chain still applies; setPosition() below
  // converts it through the new one. Rotation and scale stay local.
  Vec3 worldPos = position();
  detach();
  parent_ = target;
  target->children_.push_back(this);
  if (keepWorldPosition) setPosition(worldPos);
  updateActivity(target->activeInHierarchy_);
}

void Object::detach() {
  if (!parent_) return;
  auto& sib = parent_->children_;
  // Relies on parent_ and the sibling list agreeing, since erase() needs an element that find()
  // located.
  sib.erase(std::find(sib.begin(), sib.end(), this));
  parent_ = nullptr;
}

Object& Object::child(int index) const {
  if (index < 0 || index >= childCount()) throw NotFoundError(path() + " has no child " + std::to_string(index));
  return *children_[static_cast<size_t>(index)];
}

int Object::siblingIndex() const {
  if (!parent_) return 0;
  auto& sib = parent_->children_;
  return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Object::setSiblingIndex(int index) {
  if (!parent_) return;
  auto& sib = parent_->children_;
  // The object leaves the list first, so the index counts the remaining siblings: moving A to 1 in
  // [A, B, C] gives [B, A, C].
  sib.erase(sib.begin() + siblingIndex());
  index = std::clamp(index, 0, static_cast<int>(sib.size()));
  sib.insert(sib.begin() + index, this);
}

// Counts on the clamp in setSiblingIndex() to lower the huge index to the end of the list.
void Object::setAsLastSibling() { setSiblingIndex(1 << 30); }
void Object::setAsFirstSibling() { setSiblingIndex(0); }

bool Object::isChildOf(const Object& ancestor) const {
  for (const Object* p = parent_; p; p = p->parent_)
    if (p == &ancestor) return true;
  return false;
}

Object* Object::find(std::string_view path) const {
  const Object* at = this;
  // An empty path returns this object. Each turn follows the first live child with the name and
  // does not go back to try a later sibling of the same name.
  while (!path.empty() && at) {
    size_t cut = path.find('/');
    std::string_view part = path.substr(0, cut);
    path = cut == std::string_view::npos ? std::string_view{} : path.substr(cut + 1);
    const Object* next = nullptr;
    for (Object* ch : at->children_)
      if (!ch->destroyed_ && ch->name_ == part) {
        next = ch;
        break;
      }
    at = next;
  }
  return const_cast<Object*>(at);
}

Object& Object::child(std::string_view p) const {
  if (Object* o = find(p)) return *o;
  throw NotFoundError(path() + " has no child \"" + std::string(p) + "\"");
}

Object* Object::findDeep(std::string_view name) const {
  for (Object* ch : children_) {
    if (ch->destroyed_) continue;
    if (ch->name_ == name) return ch;
    if (Object* o = ch->findDeep(name)) return o;
  }
  return nullptr;
}

void Object::setActive(bool on) {
  if (activeSelf_ == on || destroyed_) return;
  activeSelf_ = on;
  // Under an inactive parent just the flag changes; the hooks wait until the parent becomes
  // active.
  updateActivity(parent_ ? parent_->activeInHierarchy_ : false);
}

void Object::updateActivity(bool parentActive) {
  bool now = parentActive && activeSelf_ && !destroyed_;
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  // Hooks may add components or children; walk by index and over a copy.
  for (size_t i = 0; i < components_.size(); ++i) {
    // The reference survives growth of components_, because the vector holds pointers to the
    // components.
    Component& c = *components_[i];
    if (now) {
      world_->awaken(c);
      // Tested again because awake() may have disabled the component or switched the object off.
      if (c.enabled_ && activeInHierarchy_) world_->enable(c);
    } else {
      world_->disable(c);
    }
  }
  auto kids = children_;
  // Passes the current flag rather than `now`, since a hook may have changed it meanwhile.
  for (Object* ch : kids) ch->updateActivity(activeInHierarchy_);
}

void Object::attach(std::unique_ptr<Component> c, unsigned hooks) {
  if (destroyed_) throw std::logic_error("component added to destroyed " + path());
  c->object_ = this;
  c->hooks_ = hooks;
  components_.push_back(std::move(c));
  // get() also caches misses, so a stored null would hide the new component.
  lookups_.clear();
  Component& ref = *components_.back();
  if (activeInHierarchy_) {
    world_->awaken(ref);
    if (ref.enabled_ && activeInHierarchy_ && !ref.destroyed_) world_->enable(ref);
  }
}

bool Object::sendMessage(const std::string& name) {
  bool any = false;
  for (size_t i = 0; i < components_.size(); ++i)
    if (!components_[i]->destroyed_) any |= components_[i]->receive(name);
  return any;
}

void Object::destroy() { world_->scheduleDestroy(*this); }

}  // namespace Lumen::Engine
