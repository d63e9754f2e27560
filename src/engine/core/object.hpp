#pragma once
// A scene object: a named node with a transform, children in sibling order, an active flag and components.
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"

namespace Lumen::Engine {

class World;

class Object : public Tracked {
 public:
  Object(World& world, std::string name);
  ~Object() override;

  World& world() const { return *world_; }
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  // The path from the scene root, for log lines: "Canvas/ShopPanel/Close".
  std::string path() const;

  // ---- Transform. Positions are world units (y up) for scene objects and canvas pixels for UI.
  Vec3 localPosition() const { return position_; }
  void setLocalPosition(Vec3 p) { position_ = p; }
  void setLocalPosition(Vec2 p) { position_ = {p.x, p.y, position_.z}; }
  Vec3 localScale() const { return scale_; }
  void setLocalScale(Vec3 s) { scale_ = s; }
  void setLocalScale(float s) { scale_ = {s, s, s}; }
  float rotation() const { return rotation_; }  // degrees, counter-clockwise
  void setRotation(float degrees) { rotation_ = degrees; }
  Vec3 position() const;  // in the parent chain's space
  void setPosition(Vec3 p);
  Vec3 lossyScale() const;
  Vec2 transformPoint(Vec2 local) const;         // local to world
  Vec2 inverseTransformPoint(Vec2 world) const;  // world to local

  // ---- Hierarchy. A null parent puts the object at the root of the current scene.
  Object* parent() const;
  void setParent(Object* parent, bool keepWorldPosition = false);
  const std::vector<Object*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Object& child(int index) const;
  int siblingIndex() const;
  void setSiblingIndex(int index);
  void setAsLastSibling();
  void setAsFirstSibling();
  bool isChildOf(const Object& ancestor) const;

  // Finds a descendant by a slash-separated path of names ("Info/Gold/Number"); nullptr when absent.
  Object* find(std::string_view path) const;
  // The same, but a missing child is a NotFoundError naming the path and this object.
  Object& child(std::string_view path) const;
  // The first descendant (depth first, in sibling order) with this name.
  Object* findDeep(std::string_view name) const;

  // ---- Activity.
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool on);

  // ---- Components.
  template <class T, class... A>
  T& add(A&&... args) {
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    T& ref = *c;
    attach(std::move(c), Component::hooksOf<T>());
    return ref;
  }
  void attach(std::unique_ptr<Component> c, unsigned hooks);
  template <class T>
  T* get() const {
    // Layout, drawing and hits ask every object for the same few types each frame; the answers are kept until a
    // component is added or destroyed.
    const std::type_info* type = &typeid(T);
    for (const auto& [asked, found] : lookups_)
      if (asked == type) return static_cast<T*>(found);
    T* hit = nullptr;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) {
        hit = t;
        break;
      }
    lookups_.emplace_back(type, static_cast<void*>(hit));
    return hit;
  }
  // Like get(), but a missing component is a NotFoundError.
  template <class T>
  T& require() const {
    if (T* t = get<T>()) return *t;
    throw NotFoundError(path() + " has no " + typeid(T).name());
  }
  // A handle to the component T of the child at `path`; a missing child or component is a NotFoundError.
  template <class T>
  Handle<T> requireAt(std::string_view path) const {
    return Handle<T>(&child(path).template require<T>());
  }
  template <class T>
  std::vector<T*> getAll() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
    return out;
  }
  template <class T>
  T* getInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = get<T>()) return t;
    for (Object* ch : children_)
      if (T* t = ch->getInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  void getAllInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (T* t : getAll<T>()) out.push_back(t);
    for (Object* ch : children_) ch->getAllInChildren<T>(out, includeInactive);
  }
  template <class T>
  T* getInParent() const {
    for (const Object* o = this; o; o = o->parent())
      if (T* t = o->get<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Runs every handler of that name on this object's components; returns whether any took it.
  bool sendMessage(const std::string& name);

  // Deferred to the end of the frame; hooks stop at once.
  void destroy();
  bool destroyed() const { return destroyed_; }

 private:
  friend class World;
  void updateActivity(bool parentActive);
  void detach();

  World* world_;
  std::string name_;
  std::string tag_;
  Vec3 position_{0, 0, 0};
  Vec3 scale_{1, 1, 1};
  float rotation_ = 0;
  Object* parent_ = nullptr;
  std::vector<Object*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  // get()'s answers by type, cleared whenever the components change.
  mutable std::vector<std::pair<const std::type_info*, void*>> lookups_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroyed_ = false;
  size_t slot_ = 0;  // place in the world's store
};

using ObjectHandle = Handle<Object>;

}  // namespace Lumen::Engine
