/*
 * Turns layout XML into object trees. A document is parsed with a table of line starts, so that
 * errors can name a line; build then walks its elements, creating objects and components and
 * giving each component a Properties reader to load from. References to other objects are queued
 * as fixups while the tree grows and run once the outermost build has made everything. Nested
 * templates go through the same build, sharing the fixup queue, the depth count and the current
 * root. An attribute that nobody read by the end of an element's loading raises an error.
 */
#include "engine/core/layout.hpp"

#include <fmt/format.h>

#include <cstdlib>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>

namespace Lumen::Engine {

// ---- Properties.

namespace {
// A path relative to an object, where ".." steps up to the parent: "../Group", "Box/Mark".
Object* resolveRelative(Object& from, std::string_view path) {
  // Each leading ".." moves up one parent and is cut off with its slash: "../../Box" becomes
  // "../Box", then "Box", which is looked up from the grandparent. A bare ".." leaves an empty
  // path and gives the parent itself. Stepping above the top gives nullptr.
  Object* at = &from;
  while (at && path.substr(0, 2) == "..") {
    at = at->parent();
    path.remove_prefix(path.size() > 2 && path[2] == '/' ? 3 : 2);
  }
  if (!at) return nullptr;
  return path.empty() ? at : at->find(path);
}
}  // namespace

Properties::Properties(const pugi::xml_node& node, const std::string& file, int line, Object& object, Layouts& layouts)
    : node_(node), file_(file), line_(line), object_(object), layouts_(layouts) {}

// The typed readers all fetch through here, which marks a present attribute as read for unread().
// An absent one gives nullptr, and the readers then return their fallback.
const char* Properties::raw(const char* name) const {
  auto a = node_.attribute(name);
  if (!a) return nullptr;
  read_.insert(name);
  return a.value();
}

// Does not mark the attribute as read, so a caller must still read it with a typed reader or it is
// reported as unknown.
bool Properties::has(const char* name) const { return node_.attribute(name) != nullptr; }

void Properties::fail(const std::string& cause) const { throw FileFormatError(file_, line_, cause); }

void Properties::failChoice(const char* name, const std::string& value, const std::vector<const char*>& words) const {
  std::string list;
  for (size_t i = 0; i < words.size(); ++i)
    list += (i == 0 ? "" : i + 1 == words.size() ? " or " : ", ") + std::string(words[i]);
  fail(fmt::format("{}=\"{}\" is not {}", name, value, list));
}

std::string Properties::text(const char* name, const std::string& fallback) const {
  const char* v = raw(name);
  return v ? std::string(v) : fallback;
}

float Properties::number(const char* name, float fallback) const {
  const char* v = raw(name);
  if (!v) return fallback;
  char* end = nullptr;
  float f = std::strtof(v, &end);
  // The first test catches text with no number at all, the second catches anything left behind it,
  // as in "12px".
  if (end == v || *end) fail(fmt::format("{}=\"{}\" is not a number", name, v));
  return f;
}

int Properties::integer(const char* name, int fallback) const {
  const char* v = raw(name);
  if (!v) return fallback;
  char* end = nullptr;
  long n = std::strtol(v, &end, 10);
  if (end == v || *end) fail(fmt::format("{}=\"{}\" is not a whole number", name, v));
  return static_cast<int>(n);
}

bool Properties::flag(const char* name, bool fallback) const {
  const char* v = raw(name);
  if (!v) return fallback;
  std::string s = v;
  if (s == "true" || s == "1") return true;
  if (s == "false" || s == "0") return false;
  fail(fmt::format("{}=\"{}\" is neither true nor false", name, v));
}

Vec2 Properties::vec2(const char* name, Vec2 fallback) const {
  const char* v = raw(name);
  if (!v) return fallback;
  float a = 0, b = 0;
  char extra = 0;
  // The last %c is there to catch trailing text: "1,2" fills two fields and passes, while "1,2x"
  // fills three and fails. A lone "5" fills one and gives {5, 5}.
  int n = std::sscanf(v, "%f ,%f %c", &a, &b, &extra);
  if (n == 1) return {a, a};
  if (n != 2) fail(fmt::format("{}=\"{}\" is not a pair \"x,y\"", name, v));
  return {a, b};
}

Color Properties::color(const char* name, Color fallback) const {
  const char* v = raw(name);
  if (!v) return fallback;
  std::string s = v;
  // The lengths count the "#": 7 is six hex digits, 9 is eight with alpha.
  if (s.size() != 7 && s.size() != 9) fail(fmt::format("{}=\"{}\" is not a colour #rrggbb or #rrggbbaa", name, v));
  if (s[0] != '#') fail(fmt::format("{}=\"{}\" is not a colour #rrggbb or #rrggbbaa", name, v));
  char* end = nullptr;
  unsigned long hex = std::strtoul(s.c_str() + 1, &end, 16);
  if (*end) fail(fmt::format("{}=\"{}\" is not a colour #rrggbb or #rrggbbaa", name, v));
  // Alpha is the lowest byte: #11223380 splits into 0x112233 and 0x80, giving an alpha of 128 /
  // 255, about 0.5.
  if (s.size() == 9) return Color::rgb(static_cast<uint32_t>(hex >> 8), (hex & 0xFF) / 255.f);
  return Color::rgb(static_cast<uint32_t>(hex));
}

void Properties::reference(const char* name, std::function<void(Object&)> bind) const {
  const char* v = raw(name);
  if (!v) return;
  bindPath(name, v, std::move(bind));
}

void Properties::references(const char* name, std::function<void(Object&)> bind) const {
  const char* v = raw(name);
  if (!v) return;
  std::istringstream in(v);
  for (std::string path; in >> path;) bindPath(name, path, bind);
}

// The fixup runs after this Properties is gone, so it captures copies of the file, line, attribute
// name and path, and weak handles instead of pointers. The root is taken now because currentRoot()
// may name another tree by the time the fixup runs.
void Properties::bindPath(const char* name, const std::string& target, std::function<void(Object&)> bind) const {
  Handle<Object> from(&object_);
  Handle<Object> root(layouts_.currentRoot());
  std::string file = file_;
  int line = line_;
  std::string attr = name;
  layouts_.defer([=]() {
    Object* at = nullptr;
    if (target == ".")
      at = from.get();
    else if (!target.empty() && target[0] == '/')
      at = root ? (target.size() == 1 ? root.get() : root->find(target.substr(1))) : nullptr;
    else if (from)
      at = resolveRelative(*from, target);
    // An object destroyed before the fixups run leaves its handle empty, so it ends in this same
    // error.
    if (!at) throw FileFormatError(file, line, fmt::format("{}=\"{}\" names no object", attr, target));
    bind(*at);
  });
}

std::string Properties::body() const { return node_.text().get(); }

std::vector<std::string> Properties::unread() const {
  std::vector<std::string> out;
  for (auto a : node_.attributes())
    if (!read_.count(a.name())) out.emplace_back(a.name());
  return out;
}

// ---- LayoutDocument.

LayoutDocument::~LayoutDocument() = default;

std::shared_ptr<LayoutDocument> LayoutDocument::parse(const std::string& text, const std::string& file) {
  std::shared_ptr<LayoutDocument> doc(new LayoutDocument());
  doc->file_ = file;
  doc->doc_ = std::make_unique<pugi::xml_document>();
  doc->lineStarts_.push_back(0);
  for (size_t i = 0; i < text.size(); ++i)
    if (text[i] == '\n') doc->lineStarts_.push_back(i + 1);
  // Blank text is kept only where it is an element's sole content, so body() can return it while
  // the indentation between child elements adds no nodes.
  auto result = doc->doc_->load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
  if (!result) {
    auto at = std::upper_bound(doc->lineStarts_.begin(), doc->lineStarts_.end(), static_cast<size_t>(result.offset));
    throw FileFormatError(file, static_cast<int>(at - doc->lineStarts_.begin()), result.description());
  }
  if (!doc->root()) throw FileFormatError(file, 1, "no root element");
  return doc;
}

std::shared_ptr<LayoutDocument> LayoutDocument::load(const std::filesystem::path& path, const std::string& name) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw NotFoundError("layout \"" + name + "\" not found at " + path.string());
  std::stringstream ss;
  ss << in.rdbuf();
  return parse(ss.str(), name + ".xml");
}

pugi::xml_node LayoutDocument::root() const { return doc_->document_element(); }

int LayoutDocument::lineOf(const pugi::xml_node& node) const {
  auto offset = static_cast<size_t>(node.offset_debug());
  auto at = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), offset);
  return static_cast<int>(at - lineStarts_.begin());
}

// ---- Layouts.

Layouts::Layouts(World& world, std::filesystem::path layoutDir) : world_(world), dir_(std::move(layoutDir)) {}

// Each name is loaded once and then shared from the cache. A load that throws stores nothing, so
// the next call tries the file again.
std::shared_ptr<LayoutDocument> Layouts::document(const std::string& name) {
  auto it = cache_.find(name);
  if (it != cache_.end()) return it->second;
  auto doc = LayoutDocument::load(dir_ / (name + ".xml"), name);
  cache_[name] = doc;
  return doc;
}

Object& Layouts::instantiate(const std::string& name, Object* parent) {
  auto doc = document(name);
  auto objects = build(*doc, parent);
  if (objects.size() != 1) throw FileFormatError(doc->file(), 1, "a template holds exactly one <Object>");
  return *objects.front();
}

std::vector<Object*> Layouts::build(const LayoutDocument& doc, Object* parent) {
  std::vector<Object*> out;
  // A nested template build replaces currentRoot_. Putting it back afterwards keeps later "/"
  // paths of the outer tree starting at the outer root.
  Object* savedRoot = currentRoot_;
  bool outermost = depth_ == 0;
  // The outermost build makes its trees under an inactive holder, so that no hook runs on a half-made tree, and
  // binds the references of all of it (templates inside included) before moving each tree to its parent, which
  // wakes it as authored. Templates built inside it go straight under their inactive parent.
  if (outermost && !staging_) {
    staging_ = Handle<Object>(&world_.create("(building)"));
    staging_->setActive(false);
    world_.keepAcrossScenes(*staging_);
  }
  ++depth_;
  try {
    for (auto node : doc.root().children()) {
      if (node.type() != pugi::node_element) continue;
      if (std::string(node.name()) != "Object")
        throw FileFormatError(doc.file(), doc.lineOf(node), fmt::format("<{}> outside an <Object>", node.name()));
      out.push_back(&buildObject(doc, node, outermost ? staging_.get() : parent, true));
    }
    if (outermost)
      for (size_t i = 0; i < fixups_.size(); ++i) fixups_[i]();
  } catch (...) {
    --depth_;
    currentRoot_ = savedRoot;
    // Only the outermost build empties the queue. A nested one that fails just rethrows, since the
    // queue also holds the outer tree's fixups.
    if (outermost) fixups_.clear();
    for (Object* o : out) o->destroy();
    throw;
  }
  --depth_;
  currentRoot_ = savedRoot;
  if (outermost) {
    fixups_.clear();
    for (Object* o : out) o->setParent(parent);
  }
  return out;
}

Object& Layouts::buildObject(const LayoutDocument& doc, const pugi::xml_node& node, Object* parent, bool isRoot) {
  Object* obj = nullptr;
  // The template's whole tree is built first; this element's name, attributes and children are
  // then applied on top of it.
  if (auto use = node.attribute("template")) {
    obj = &instantiate(use.as_string(), parent);
    if (auto n = node.attribute("name")) obj->setName(n.as_string());
  } else {
    obj = &world_.create(node.attribute("name").as_string("Object"), parent);
  }
  // Must be set before any component loads, because bindPath captures it. A template's own objects
  // see the template's root here, as they are built by a nested build.
  if (isRoot) currentRoot_ = obj;
  Properties p(node, doc.file(), doc.lineOf(node), *obj, *this);
  // Both were taken straight from the node above; reading them here only marks them as read, so
  // that the check below does not reject them.
  p.text("name");
  p.text("template");
  // The setters run only for attributes that are present, so an element using a template keeps the
  // template's values for the others.
  if (p.has("pos") || p.has("z")) obj->setLocalPosition(Vec3(p.vec2("pos"), p.number("z")));
  if (p.has("scale")) obj->setLocalScale(Vec3(p.vec2("scale", {1, 1}), 1));
  if (p.has("rotation")) obj->setRotation(p.number("rotation"));
  if (p.has("tag")) obj->setTag(p.text("tag"));
  bool active = p.flag("active", true);
  for (auto& bad : p.unread())
    throw FileFormatError(doc.file(), doc.lineOf(node), fmt::format("<Object> has no attribute \"{}\"", bad));
  for (auto child : node.children())
    if (child.type() == pugi::node_element) {
      if (std::string(child.name()) == "Object")
        buildObject(doc, child, obj);
      else
        addComponent(doc, child, *obj, !node.attribute("template").empty());
    }
  obj->setActive(active);
  return *obj;
}

void Layouts::addComponent(const LayoutDocument& doc, const pugi::xml_node& node, Object& object, bool fromTemplate) {
  std::string type = node.name();
  auto it = factories_.find(type);
  int line = doc.lineOf(node);
  if (it == factories_.end()) throw FileFormatError(doc.file(), line, fmt::format("unknown component <{}>", type));
  // The at() lookup finds an entry for every registered type, because registerType fills both maps
  // under the same name. Without a template, two elements of one type make two components.
  Component* existing = fromTemplate ? finders_.at(type)(object) : nullptr;
  Component& c = existing ? *existing : it->second(object);
  Properties p(node, doc.file(), line, object, *this);
  c.load(p);
  // Has to follow load(), which is what marks the attributes as read.
  for (auto& bad : p.unread())
    throw FileFormatError(doc.file(), line, fmt::format("<{}> has no attribute \"{}\"", type, bad));
}

}  // namespace Lumen::Engine
