#pragma once
// Layout files: scenes and templates are XML trees of <Object> elements whose other child elements are
// components, created by registered type name and filled from their attributes.
//
//   <Template>
//     <Object name="Tips" pos="0,-80">
//       <Image sprite="ui/toast" slice="24"/>
//       <Object name="Text"><Text size="40" color="#5A3A3C"/></Object>
//     </Object>
//   </Template>
//
// Every attribute a component does not read is an error naming file and line, so a typo never passes silently.
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/world.hpp"

namespace pugi {
class xml_node;
class xml_document;
}  // namespace pugi

namespace Lumen::Engine {

class Layouts;

// One element's attributes, read with types; remembers what was read and defers references to other objects
// until the whole tree exists.
class Properties {
 public:
  Properties(const pugi::xml_node& node, const std::string& file, int line, Object& object, Layouts& layouts);

  bool has(const char* name) const;
  std::string text(const char* name, const std::string& fallback = {}) const;
  float number(const char* name, float fallback = 0) const;
  int integer(const char* name, int fallback = 0) const;
  bool flag(const char* name, bool fallback = false) const;
  Vec2 vec2(const char* name, Vec2 fallback = {}) const;
  Color color(const char* name, Color fallback = {}) const;
  // Calls `bind` once the tree is built with the object at this path (relative to the element's object; a
  // leading "/" starts at the layout's root, ".." steps up to the parent). A path that leads nowhere is an error.
  void reference(const char* name, std::function<void(Object&)> bind) const;
  // The same for a list of paths parted by blanks ("Chair1 Chair2 ../Chair3"): `bind` runs once per path, in order.
  void references(const char* name, std::function<void(Object&)> bind) const;
  // One of a fixed set of words, as in `choice("mode", {{"simple", Mode::Simple}, {"sliced", Mode::Sliced}}, mode)`;
  // another word is an error that lists the allowed ones.
  template <class E>
  E choice(const char* name, std::initializer_list<std::pair<const char*, E>> options, E fallback) const {
    if (!has(name)) return fallback;
    std::string v = text(name);
    std::vector<const char*> words;
    for (const auto& option : options) {
      if (v == option.first) return option.second;
      words.push_back(option.first);
    }
    failChoice(name, v, words);
  }
  // The element's text content (for Text components with inline keys).
  std::string body() const;

  [[noreturn]] void fail(const std::string& cause) const;
  [[noreturn]] void failChoice(const char* name, const std::string& value, const std::vector<const char*>& words) const;
  Object& object() const { return object_; }
  Layouts& layouts() const { return layouts_; }
  const std::string& file() const { return file_; }
  int line() const { return line_; }
  std::vector<std::string> unread() const;

 private:
  const char* raw(const char* name) const;
  void bindPath(const char* name, const std::string& target, std::function<void(Object&)> bind) const;
  const pugi::xml_node& node_;
  std::string file_;
  int line_;
  Object& object_;
  Layouts& layouts_;
  mutable std::set<std::string> read_;
};

// A parsed layout file, safe to build on another thread: it touches no game state.
class LayoutDocument {
 public:
  static std::shared_ptr<LayoutDocument> parse(const std::string& text, const std::string& file);
  static std::shared_ptr<LayoutDocument> load(const std::filesystem::path& path, const std::string& name);
  ~LayoutDocument();
  const std::string& file() const { return file_; }
  pugi::xml_node root() const;
  int lineOf(const pugi::xml_node& node) const;

 private:
  LayoutDocument() = default;
  std::unique_ptr<pugi::xml_document> doc_;
  std::string file_;
  std::vector<size_t> lineStarts_;
};

// The registry of component types and the cache of templates; builds object trees from layouts.
class Layouts : public System {
 public:
  using Factory = std::function<Component&(Object&)>;

  Layouts(World& world, std::filesystem::path layoutDir);

  template <class T>
  void registerType(const std::string& name) {
    factories_[name] = [](Object& o) -> Component& { return o.add<T>(); };
    finders_[name] = [](Object& o) -> Component* { return o.get<T>(); };
  }
  bool knows(const std::string& type) const { return factories_.count(type) != 0; }

  // Builds a template ("Prefabs/UI/Tips") under `parent`; its root object is returned active as authored.
  Object& instantiate(const std::string& name, Object* parent = nullptr);
  // Builds every top-level object of a parsed document under `parent` (the scene root when null).
  std::vector<Object*> build(const LayoutDocument& doc, Object* parent = nullptr);
  std::shared_ptr<LayoutDocument> document(const std::string& name);
  const std::filesystem::path& directory() const { return dir_; }
  World& world() const { return world_; }

  // Used by Properties while a tree is built.
  void defer(std::function<void()> fixup) { fixups_.push_back(std::move(fixup)); }
  Object* currentRoot() const { return currentRoot_; }

 private:
  Object& buildObject(const LayoutDocument& doc, const pugi::xml_node& node, Object* parent, bool isRoot = false);
  // On an object made from a template, an element of a type the template already put there sets that component's
  // attributes (a window sizes and places a shared frame or button) instead of adding a second one.
  void addComponent(const LayoutDocument& doc, const pugi::xml_node& node, Object& object, bool fromTemplate);

  World& world_;
  std::filesystem::path dir_;
  std::map<std::string, Factory> factories_;
  std::map<std::string, std::function<Component*(Object&)>> finders_;
  std::map<std::string, std::shared_ptr<LayoutDocument>> cache_;
  std::vector<std::function<void()>> fixups_;
  Object* currentRoot_ = nullptr;
  Handle<Object> staging_;
  int depth_ = 0;
};

}  // namespace Lumen::Engine
