/*
 * Turns the XML text of a cut-out rig into a shared, read-only SkeletonData and answers lookups by
 * name on the result. The load method reads a file and hands its text to parse, which runs Parser
 * over the document: bones first, then slots, which refer to bones by index, then skins and clips,
 * which refer to slots. Parser reads attributes through Element, which turns a mistake into a
 * FileFormatError with file and line. Attachment names are collected on the way and checked at the
 * end, once all skins are known. Last, parse poses the finished data once to record its setup
 * extent.
 */
#include "engine/anim/skeleton_data.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <pugixml.hpp>
#include <set>
#include <sstream>

#include "engine/anim/skeleton_pose.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/layout.hpp"

namespace Lumen::Engine {

// ---- Lookups.

const Attachment* Skin::find(int slot, const std::string& name) const {
  // Searches this one skin only; falling back to another skin is up to the caller.
  auto it = attachments.find({slot, name});
  return it == attachments.end() ? nullptr : &it->second;
}

// Expects t in 0..1. Stepped gives 0 for the whole interval, which holds the earlier key's value
// until the next key takes over. A bezier may return less than 0 or more than 1, since y1 and y2
// are not limited.
float Curve::apply(float t) const {
  switch (type) {
    case CurveType::Linear:
      return t;
    case CurveType::Stepped:
      return 0;
    case CurveType::Bezier:
      break;
  }
  // Find the curve parameter whose x is t (x is monotonic since x1, x2 lie in 0..1), then read its y.
  auto bez = [](float p1, float p2, float u) {
    // A cubic with its ends fixed at 0 and 1, so the two inner control values are enough. The same
    // formula serves x and y.
    float v = 1 - u;
    return 3 * v * v * u * p1 + 3 * v * u * u * p2 + u * u * u;
  };
  // Bisection with t itself as the first guess. For bezier:0.4,0,0.6,1 and t = 0.25, the first x
  // is about 0.269, which is too large, so hi becomes 0.25 and u becomes 0.125. Twenty halvings
  // shrink the interval to about a millionth, and t = 0 or 1 ends on the first round.
  float lo = 0, hi = 1, u = t;
  for (int i = 0; i < 20; ++i) {
    float x = bez(x1, x2, u);
    if (std::fabs(x - t) < 1e-5f) break;
    if (x < t)
      lo = u;
    else
      hi = u;
    u = (lo + hi) * 0.5f;
  }
  return bez(y1, y2, u);
}

// A linear scan that returns the first match; the parser rejects duplicate bone names, so there is
// at most one.
int SkeletonData::boneIndex(const std::string& name) const {
  for (size_t i = 0; i < bones.size(); ++i)
    if (bones[i].name == name) return static_cast<int>(i);
  return -1;
}

int SkeletonData::slotIndex(const std::string& name) const {
  for (size_t i = 0; i < slots.size(); ++i)
    if (slots[i].name == name) return static_cast<int>(i);
  return -1;
}

// The pointer leads into the skins vector, so it is good only while that vector does not grow.
// While parsing, the result serves just as a test for a duplicate name.
const Skin* SkeletonData::skin(const std::string& name) const {
  for (auto& s : skins)
    if (s.name == name) return &s;
  return nullptr;
}

const Clip* SkeletonData::clip(const std::string& name) const {
  for (auto& c : clips)
    if (c.name == name) return &c;
  return nullptr;
}

// The returned reference belongs to this object, so the caller must keep the SkeletonData alive
// while using it.
const Clip& SkeletonData::requireClip(const std::string& name) const {
  if (const Clip* c = clip(name)) return *c;
  throw NotFoundError(fmt::format("{} has no clip \"{}\"", file, name));
}

const Skin& SkeletonData::requireSkin(const std::string& name) const {
  if (const Skin* s = skin(name)) return *s;
  throw NotFoundError(fmt::format("{} has no skin \"{}\"", file, name));
}

// ---- Parsing.

namespace {

// One element with typed attribute reads; an attribute nobody read is an error once the element is done.
class Element {
 public:
  // Keeps a reference to the document, which must outlive the element.
  Element(pugi::xml_node node, const LayoutDocument& doc) : node_(node), doc_(doc), line_(doc.lineOf(node)) {}

  // Being noreturn lets callers such as curve() end on a call to fail without returning a value.
  [[noreturn]] void fail(const std::string& cause) const { throw FileFormatError(doc_.file(), line_, cause); }
  int line() const { return line_; }

  // Does not mark the attribute as read, so a caller that tests with has must still read the value
  // before done().
  bool has(const char* name) const { return node_.attribute(name) != nullptr; }
  std::string text(const char* name, const std::string& fallback = {}) {
    read_.insert(name);
    auto a = node_.attribute(name);
    return a ? std::string(a.value()) : fallback;
  }
  std::string required(const char* name) {
    // Checks presence only; an attribute written as name="" passes and yields an empty string.
    if (!has(name)) fail(fmt::format("<{}> needs {}=\"...\"", node_.name(), name));
    return text(name);
  }
  float number(const char* name, float fallback) {
    read_.insert(name);
    auto a = node_.attribute(name);
    if (!a) return fallback;
    return parseNumber(name, a.value());
  }
  float parseNumber(const char* name, const char* v) const {
    char* end = nullptr;
    float f = std::strtof(v, &end);
    // The three tests reject text with no number at its start ("abc" or empty), trailing
    // characters ("12px"), and values such as "inf", "nan" or ones too large for a float.
    if (end == v || *end || !std::isfinite(f)) fail(fmt::format("{}=\"{}\" is not a number", name, v));
    return f;
  }
  Color color(const char* name, Color fallback) {
    read_.insert(name);
    auto a = node_.attribute(name);
    if (!a) return fallback;
    std::string s = a.value();
    // The lengths include the '#': 7 for #rrggbb, 9 with alpha.
    bool ok = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
              std::all_of(s.begin() + 1, s.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
    if (!ok) fail(fmt::format("{}=\"{}\" is not a colour #rrggbb or #rrggbbaa", name, s));
    unsigned long hex = std::strtoul(s.c_str() + 1, nullptr, 16);
    // With eight digits the lowest byte is alpha. "#ff000080" gives the colour 0xff0000 and an
    // alpha of 128 / 255, about 0.5.
    if (s.size() == 9) return Color::rgb(static_cast<uint32_t>(hex >> 8), static_cast<float>(hex & 0xFF) / 255.f);
    return Color::rgb(static_cast<uint32_t>(hex));
  }
  Curve curve() {
    std::string s = text("curve", "linear");
    Curve c;
    if (s == "linear") return c;
    if (s == "stepped") {
      c.type = CurveType::Stepped;
      return c;
    }
    if (s.rfind("bezier:", 0) == 0) {
      float v[4];
      std::string rest = s.substr(7);
      size_t at = 0;
      for (int i = 0; i < 4; ++i) {
        size_t comma = rest.find(',', at);
        // The first three numbers must be followed by a comma and the fourth must not, so both too
        // few and too many numbers fail here.
        if ((comma == std::string::npos) != (i == 3)) fail(fmt::format("curve=\"{}\" needs four numbers", s));
        std::string part = rest.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
        v[i] = parseNumber("curve", part.c_str());
        at = comma + 1;
      }
      // With x1 and x2 in this range, x rises steadily with the curve parameter, which the
      // bisection in Curve::apply depends on. The y values stay free so that a curve can
      // overshoot.
      if (v[0] < 0 || v[0] > 1 || v[2] < 0 || v[2] > 1) fail(fmt::format("curve=\"{}\": x1 and x2 lie in 0..1", s));
      c.type = CurveType::Bezier;
      c.x1 = v[0];
      c.y1 = v[1];
      c.x2 = v[2];
      c.y2 = v[3];
      return c;
    }
    fail(fmt::format("curve=\"{}\" is not linear, stepped or bezier:x1,y1,x2,y2", s));
  }
  // Call when every attribute has been read.
  void done() const {
    // Catches misspellings: rotaton="5" on a bone stops the load instead of silently leaving the
    // rotation at 0.
    for (auto a : node_.attributes())
      if (!read_.count(a.name())) fail(fmt::format("<{}> has no attribute \"{}\"", node_.name(), a.name()));
  }

 private:
  pugi::xml_node node_;
  const LayoutDocument& doc_;
  int line_;
  std::set<std::string> read_;
};

// Drops comments and text between tags, so callers meet elements only, in file order.
std::vector<pugi::xml_node> elements(pugi::xml_node parent) {
  std::vector<pugi::xml_node> out;
  for (auto n : parent.children())
    if (n.type() == pugi::node_element) out.push_back(n);
  return out;
}

std::string tag(pugi::xml_node n) { return n.name(); }

class Parser {
 public:
  // Expects an empty `out`: the default skin has to land at skins[0], and orderBones takes new
  // bone indices from the size of the bones vector.
  Parser(const LayoutDocument& doc, SkeletonData& out) : doc_(doc), d_(out) {}

  void run() {
    auto root = doc_.root();
    Element r(root, doc_);
    if (tag(root) != "skeleton") r.fail(fmt::format("the root is <{}>, not <skeleton>", root.name()));
    d_.scale = r.number("scale", 0.01f);
    if (d_.scale <= 0) r.fail("scale must be above 0");
    r.done();
    auto children = elements(root);
    // Bones may name parents further down the file, so they are read in two steps.
    std::vector<std::pair<pugi::xml_node, std::string>> boneParents;
    // readBone also appends to rawBones_, so entry i of both lists describes the same bone;
    // orderBones relies on that.
    for (auto n : children)
      if (tag(n) == "bone") boneParents.push_back({n, readBone(n)});
    orderBones(boneParents);
    for (auto n : children)
      if (tag(n) == "slot") readSlot(n);
    // Added before any <skin> is read, so skins[0] exists even when the file has no default skin.
    d_.skins.push_back(Skin{"default", {}});
    for (auto n : children)
      if (tag(n) == "skin") readSkin(n);
    for (auto n : children)
      if (tag(n) == "clip") readClip(n);
    // Runs after the known kinds, so a mistake inside one of those is reported before an unknown
    // element.
    for (auto n : children) {
      std::string t = tag(n);
      if (t != "bone" && t != "slot" && t != "skin" && t != "clip")
        Element(n, doc_).fail(fmt::format("unknown element <{}> in <skeleton>", t));
    }
    // Slots are read before skins, and a clip may name an attachment that only one of the named
    // skins has. It is therefore enough that some skin has the name for that slot.
    for (auto& use : attachmentUses_) {
      const auto& [slot, name, line] = use;
      // Plain references for the lambda to capture, as C++17 does not allow capturing structured
      // bindings. Despite its name, slotName holds the slot's index.
      const auto& slotName = slot;
      const auto& attachment = name;
      bool found =
          std::any_of(d_.skins.begin(), d_.skins.end(), [&](const Skin& s) { return s.find(slotName, attachment); });
      if (!found)
        throw FileFormatError(doc_.file(), line,
                              fmt::format("no skin has attachment \"{}\" for slot \"{}\"", name, d_.slots[slot].name));
    }
  }

 private:
  // Returns the parent's name, not an index, because the parent may not have been read yet. An
  // empty name makes the bone a root.
  std::string readBone(pugi::xml_node n) {
    Element e(n, doc_);
    BoneData b;
    b.name = e.required("name");
    std::string parent = e.text("parent");
    b.x = e.number("x", 0);
    b.y = e.number("y", 0);
    b.rotation = e.number("rotation", 0);
    b.scaleX = e.number("scaleX", 1);
    b.scaleY = e.number("scaleY", 1);
    b.length = e.number("length", 0);
    e.done();
    for (auto& other : rawBones_)
      if (other.first.name == b.name) e.fail(fmt::format("a second bone named \"{}\"", b.name));
    rawBones_.push_back({b, e.line()});
    return parent;
  }

  // Puts every bone after its parent, so world transforms are one pass in index order.
  void orderBones(const std::vector<std::pair<pugi::xml_node, std::string>>& parents) {
    size_t n = rawBones_.size();
    auto find = [&](const std::string& name) -> int {
      for (size_t i = 0; i < n; ++i)
        if (rawBones_[i].first.name == name) return static_cast<int>(i);
      return -1;
    };
    // parentOf is indexed and valued in file order; newIndex maps a file position to the bone's
    // final place in d_.bones.
    std::vector<int> parentOf(n, -1);
    for (size_t i = 0; i < n; ++i) {
      const std::string& p = parents[i].second;
      if (p.empty()) continue;
      int at = find(p);
      if (at < 0)
        throw FileFormatError(doc_.file(), rawBones_[i].second,
                              fmt::format("bone \"{}\" has an unknown parent \"{}\"", rawBones_[i].first.name, p));
      parentOf[i] = at;
    }
    std::vector<int> newIndex(n, -1);
    std::vector<int> state(n, 0);  // 0 unseen, 1 on the current path, 2 placed
    // Depth-first: a parent is placed before its child is appended. If the file lists "hand"
    // (parent "arm") and then "arm", placing "hand" first puts "arm" at 0, then "hand" at 1 with
    // parent 0.
    std::function<void(int)> place = [&](int i) {
      if (state[static_cast<size_t>(i)] == 2) return;
      // Meeting a bone still on the current path means that its chain of parents leads back to it.
      // A bone naming itself as parent is caught here too, and without this test the recursion
      // would not end.
      if (state[static_cast<size_t>(i)] == 1)
        throw FileFormatError(
            doc_.file(), rawBones_[static_cast<size_t>(i)].second,
            fmt::format("bone \"{}\" is its own ancestor", rawBones_[static_cast<size_t>(i)].first.name));
      state[static_cast<size_t>(i)] = 1;
      int p = parentOf[static_cast<size_t>(i)];
      if (p >= 0) place(p);
      state[static_cast<size_t>(i)] = 2;
      // Must be taken before the push_back below, while the size still equals the index this bone
      // is about to get.
      newIndex[static_cast<size_t>(i)] = static_cast<int>(d_.bones.size());
      BoneData b = rawBones_[static_cast<size_t>(i)].first;
      b.parent = p >= 0 ? newIndex[static_cast<size_t>(p)] : -1;
      d_.bones.push_back(b);
    };
    for (size_t i = 0; i < n; ++i) place(static_cast<int>(i));
    if (d_.bones.empty()) Element(doc_.root(), doc_).fail("a skeleton needs at least one <bone>");
  }

  // Gives final indices, so it may be called only after orderBones has filled d_.bones.
  int boneRef(Element& e, const std::string& name) {
    int b = d_.boneIndex(name);
    if (b < 0) e.fail(fmt::format("unknown bone \"{}\"", name));
    return b;
  }
  int slotRef(Element& e, const std::string& name) {
    int s = d_.slotIndex(name);
    if (s < 0) e.fail(fmt::format("unknown slot \"{}\"", name));
    return s;
  }

  void readSlot(pugi::xml_node n) {
    Element e(n, doc_);
    SlotData s;
    s.name = e.required("name");
    if (d_.slotIndex(s.name) >= 0) e.fail(fmt::format("a second slot named \"{}\"", s.name));
    s.bone = boneRef(e, e.required("bone"));
    s.attachment = e.text("attachment");
    s.color = e.color("color", {});
    e.done();
    // The slot is not in the list yet, so the current size is its index. An empty attachment shows
    // nothing and needs no check.
    if (!s.attachment.empty()) attachmentUses_.push_back({static_cast<int>(d_.slots.size()), s.attachment, e.line()});
    d_.slots.push_back(s);
  }

  void readSkin(pugi::xml_node n) {
    Element e(n, doc_);
    std::string name = e.required("name");
    e.done();
    // A <skin name="default"> fills the entry that run() made, so it is not treated as a
    // duplicate.
    Skin* skin = name == "default" ? &d_.skins[0] : nullptr;
    if (!skin) {
      if (d_.skin(name)) e.fail(fmt::format("a second skin named \"{}\"", name));
      d_.skins.push_back(Skin{name, {}});
      // The pointer stays good because nothing more is added to d_.skins until this method
      // returns.
      skin = &d_.skins.back();
    }
    for (auto a : elements(n)) {
      Element ae(a, doc_);
      if (tag(a) != "attachment") ae.fail(fmt::format("unknown element <{}> in <skin>", a.name()));
      int slot = slotRef(ae, ae.required("slot"));
      Attachment at;
      at.name = ae.required("name");
      at.sprite = ae.required("sprite");
      at.x = ae.number("x", 0);
      at.y = ae.number("y", 0);
      at.rotation = ae.number("rotation", 0);
      at.scaleX = ae.number("scaleX", 1);
      at.scaleY = ae.number("scaleY", 1);
      at.width = ae.number("width", 0);
      at.height = ae.number("height", 0);
      // The fallback of 0 fails this test, which makes both attributes mandatory.
      if (at.width <= 0 || at.height <= 0) ae.fail("an attachment needs width and height above 0");
      ae.done();
      if (skin->find(slot, at.name))
        ae.fail(fmt::format("skin \"{}\" already has \"{}\" for this slot", name, at.name));
      skin->attachments[{slot, at.name}] = at;
    }
  }

  // Reads one timeline. `value` builds a key from its element and must read all the attributes
  // that key may have, because done() follows at once. maxTime is raised, not reset, so it gathers
  // the latest time across all of a clip's timelines.
  template <class K, class F>
  std::vector<K> readKeys(pugi::xml_node n, float& maxTime, F&& value) {
    std::vector<K> keys;
    Element owner(n, doc_);
    owner.done();
    for (auto k : elements(n)) {
      Element e(k, doc_);
      if (tag(k) != "key") e.fail(fmt::format("unknown element <{}> in <{}>", k.name(), n.name()));
      if (!e.has("time")) e.fail("<key> needs time=\"...\"");
      float time = e.number("time", 0);
      if (time < 0) e.fail("a key's time cannot be negative");
      // Equal times are refused as well, so neighbouring keys are always some time apart.
      if (!keys.empty() && time <= keys.back().time)
        e.fail(fmt::format("key at {} comes after one at {}: keys go in time order", time, keys.back().time));
      keys.push_back(value(e, time));
      e.done();
      maxTime = std::max(maxTime, time);
    }
    if (keys.empty()) owner.fail(fmt::format("<{}> has no keys", n.name()));
    return keys;
  }

  void readClip(pugi::xml_node n) {
    Element e(n, doc_);
    Clip c;
    c.name = e.required("name");
    if (d_.clip(c.name)) e.fail(fmt::format("a second clip named \"{}\"", c.name));
    // Remembered separately, because a duration of 0 written in the file would otherwise look the
    // same as a missing one.
    bool hasDuration = e.has("duration");
    c.duration = e.number("duration", 0);
    if (c.duration < 0) e.fail("duration cannot be negative");
    e.done();
    float maxTime = 0;
    int lastKeyLine = e.line();
    for (auto t : elements(n)) {
      Element te(t, doc_);
      std::string kind = tag(t);
      if (kind == "bone") {
        BoneTimeline bt;
        bt.bone = boneRef(te, te.required("name"));
        te.done();
        for (auto tl : elements(t)) {
          std::string k = tag(tl);
          if (k == "translate" || k == "scale") {
            // An axis left out of a key must change nothing: 1 for scale, which multiplies, and 0
            // for translation, which is added.
            float fallback = k == "scale" ? 1.f : 0.f;
            auto keys = readKeys<Key2>(tl, maxTime, [&](Element& ke, float time) {
              return Key2{time, {ke.number("x", fallback), ke.number("y", fallback)}, ke.curve()};
            });
            (k == "translate" ? bt.translate : bt.scale) = std::move(keys);
          } else if (k == "rotate") {
            bt.rotate = readKeys<Key1>(tl, maxTime, [&](Element& ke, float time) {
              return Key1{time, ke.number("value", 0), ke.curve()};
            });
          } else {
            Element(tl, doc_).fail(fmt::format("unknown timeline <{}> for a bone", k));
          }
          lastKeyLine = doc_.lineOf(tl);
        }
        c.bones.push_back(std::move(bt));
      } else if (kind == "slot") {
        SlotTimeline st;
        st.slot = slotRef(te, te.required("name"));
        te.done();
        for (auto tl : elements(t)) {
          std::string k = tag(tl);
          if (k == "attachment") {
            st.attachment = readKeys<AttachmentKey>(tl, maxTime, [&](Element& ke, float time) {
              std::string name = ke.text("name");
              // An empty name hides the slot, so there is no attachment to look up later.
              if (!name.empty()) attachmentUses_.push_back({st.slot, name, ke.line()});
              return AttachmentKey{time, name};
            });
          } else if (k == "color") {
            st.color = readKeys<ColorKey>(tl, maxTime, [&](Element& ke, float time) {
              return ColorKey{time, ke.color("color", {}), ke.curve()};
            });
          } else {
            Element(tl, doc_).fail(fmt::format("unknown timeline <{}> for a slot", k));
          }
          lastKeyLine = doc_.lineOf(tl);
        }
        c.slots.push_back(std::move(st));
      } else if (kind == "event") {
        EventKey ev;
        ev.name = te.required("name");
        if (!te.has("time")) te.fail("<event> needs time=\"...\"");
        ev.time = te.number("time", 0);
        if (ev.time < 0) te.fail("an event's time cannot be negative");
        te.done();
        // Unlike keys, events may share a time; they then keep their file order.
        if (!c.events.empty() && ev.time < c.events.back().time)
          te.fail(
              fmt::format("event at {} comes after one at {}: events go in time order", ev.time, c.events.back().time));
        // Checked here so that the error names the event's own line.
        if (hasDuration && ev.time > c.duration)
          te.fail(fmt::format("event at {} lies past the clip's end at {}", ev.time, c.duration));
        maxTime = std::max(maxTime, ev.time);
        c.events.push_back(ev);
      } else {
        te.fail(fmt::format("unknown element <{}> in <clip>", kind));
      }
    }
    // Without a duration the clip ends at its last key or event: keys up to 0.4 and an event at
    // 0.6 give 0.6. A clip with neither lasts 0.
    if (!hasDuration) c.duration = maxTime;
    // Fires only for a duration given in the file; the small margin forgives float rounding.
    if (maxTime > c.duration + 1e-6f)
      throw FileFormatError(doc_.file(), lastKeyLine,
                            fmt::format("keys reach {} past the clip's end at {}", maxTime, c.duration));
    d_.clips.push_back(std::move(c));
  }

  const LayoutDocument& doc_;
  SkeletonData& d_;
  std::vector<std::pair<BoneData, int>> rawBones_;  // with their lines
  // An attachment name used by a slot or a clip key, kept with its line so that the check at the
  // end of run() can still point to the place.
  struct Use {
    int slot;
    std::string name;
    int line;
  };
  std::vector<Use> attachmentUses_;
};

}  // namespace

// The data is changeable only inside this function; callers receive it as const. An error leaves
// as an exception, so no half-read rig is returned.
std::shared_ptr<const SkeletonData> SkeletonData::parse(const std::string& text, const std::string& file) {
  auto doc = LayoutDocument::parse(text, file);
  auto data = std::make_shared<SkeletonData>();
  data->file = file;
  Parser(*doc, *data).run();
  SkeletonPose setup(*data);
  // Pointers into data->skins, which no longer grows now that parsing is over.
  std::vector<const Skin*> all;
  for (auto& skin : data->skins) all.push_back(&skin);
  setup.setSkins(all);  // an attachment found in any skin counts for the setup extent
  setup.setupPose();
  data->setupBounds = setup.bounds();
  return data;
}

std::shared_ptr<const SkeletonData> SkeletonData::load(const std::filesystem::path& path, const std::string& file) {
  // Binary mode passes the bytes on unchanged, without line-ending conversion. `path` is where to
  // read; `file` is only the name shown in errors.
  std::ifstream in(path, std::ios::binary);
  if (!in) throw NotFoundError("skeleton \"" + file + "\" not found at " + path.string());
  std::stringstream ss;
  ss << in.rdbuf();
  return parse(ss.str(), file);
}

}  // namespace Lumen::Engine
