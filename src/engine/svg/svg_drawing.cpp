/*
 * Turns SVG text into a checked document, then into the text of one variant, and separately turns
 * SVG text into pixels. The SvgDrawing constructor parses, runs Checker over the whole tree, and
 * only then reads size, pivot and border from the root, so a drawing that exists has passed every
 * check here. variant() edits a copy of the stored document, which lets one drawing yield many
 * variants. rasteriseSvg() keeps no state and takes plain text, such as variant() returns.
 * Failures are thrown as FileFormatError.
 */
#include "engine/svg/svg_drawing.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <pugixml.hpp>
#include <set>
#include <sstream>

#include "engine/core/errors.hpp"

namespace Lumen::Engine {

namespace {

// What the rasteriser draws; anything else would vanish without a word.
const std::set<std::string> kDrawn = {"svg",  "g",        "path",    "rect",    "circle",         "ellipse",
                                      "line", "polyline", "polygon", "defs",    "linearGradient", "radialGradient",
                                      "stop", "title",    "desc",    "metadata"};

// Called for a name that is not in kDrawn. Elements with a known way round get a message saying
// what to do instead; the last line catches the rest.
std::string whyNotDrawn(const std::string& name) {
  if (name == "use" || name == "symbol") return "<" + name + "> is not drawn by the rasteriser: copy the shapes in";
  if (name == "clipPath" || name == "mask") return "<" + name + "> is not supported: cut the shapes themselves";
  if (name == "pattern") return "<pattern> is not supported: draw the repeats or tile the sprite";
  if (name == "text" || name == "tspan" || name == "textPath")
    return "<" + name + "> is not drawn: convert text to paths";
  if (name == "filter") return "<filter> is not supported";
  if (name == "image") return "<image> is not supported: embed vector shapes only";
  if (name == "style") return "<style> (CSS) is not supported: write fill and stroke on each element";
  return "<" + name + "> is not drawn by the rasteriser";
}

// The lambda takes unsigned char because isspace is undefined for negative values, which UTF-8
// bytes can be where char is signed. A string of nothing but spaces comes back empty.
std::string trim(std::string s) {
  auto notSpace = [](unsigned char c) { return !std::isspace(c); };
  s.erase(s.begin(), std::find_if(s.begin(), s.end(), notSpace));
  s.erase(std::find_if(s.rbegin(), s.rend(), notSpace).base(), s.end());
  return s;
}

// Accepts #rgb and #rrggbb, so 4 or 7 characters with the hash; an eight-digit form with alpha is
// refused. The length is tested first, so s[0] exists when it is read.
bool isHex(const std::string& s) {
  if (s.size() != 4 && s.size() != 7) return false;
  return s[0] == '#' && std::all_of(s.begin() + 1, s.end(), [](unsigned char c) { return std::isxdigit(c); });
}

// A paint the rasteriser understands, or the reason it does not.
std::string paintProblem(const std::string& raw) {
  // An empty result means the paint is fine. Named colours such as "red" fall through to the
  // message, and so does a blank value.
  std::string v = trim(raw);
  if (v == "none" || isHex(v)) return {};
  if (v.rfind("rgb(", 0) == 0 && v.back() == ')') return {};
  if (v.rfind("url(#", 0) == 0 && v.back() == ')') return {};
  return fmt::format("colour \"{}\" is not understood by the rasteriser: write it as #rrggbb", v);
}

// Reads a list separated by commas or spaces: "0,0,100,50" gives four floats. Callers check the
// count, so bad input is signalled by an empty list.
std::vector<float> numbers(const char* text) {
  std::vector<float> out;
  std::string s(text);
  std::replace(s.begin(), s.end(), ',', ' ');
  std::istringstream in(s);
  float f;
  while (in >> f) out.push_back(f);
  // Stopping before the end means something was not a number, as at the semicolon in "1,2;3"; the
  // numbers read so far are dropped, so that a half-read list is not taken for a short one.
  if (!in.eof()) out.clear();
  return out;
}

// Line numbers count from 1, by the newlines before the offset. A negative offset means the place
// is unknown and gives 0; one past the end is held to the text's size.
int lineAt(const std::string& text, ptrdiff_t offset) {
  if (offset < 0) return 0;
  auto end = text.begin() + std::min<ptrdiff_t>(offset, static_cast<ptrdiff_t>(text.size()));
  return 1 + static_cast<int>(std::count(text.begin(), end, '\n'));
}

// Walks the parsed tree and throws at the first thing the rasteriser could not draw. It holds
// references only, so the text and file name must outlive it, and the text must be the one the
// tree was parsed from, or the reported lines would be wrong.
struct Checker {
  const std::string& text;
  const std::string& file;
  [[noreturn]] void fail(const pugi::xml_node& n, const std::string& cause) const {
    throw FileFormatError(file, lineAt(text, n.offset_debug()), cause);
  }

  // Applies the attribute rules to the declarations of an inline style, which could otherwise
  // carry a refused paint or a mask past check(). Pieces without a colon, such as the blank after
  // a last semicolon, are skipped, and other properties pass unchecked.
  void checkStyle(const pugi::xml_node& n, const std::string& style) const {
    std::istringstream in(style);
    std::string decl;
    while (std::getline(in, decl, ';')) {
      auto colon = decl.find(':');
      if (colon == std::string::npos) continue;
      std::string key = trim(decl.substr(0, colon)), value = trim(decl.substr(colon + 1));
      if (key == "fill" || key == "stroke" || key == "stop-color") {
        if (auto p = paintProblem(value); !p.empty()) fail(n, p);
      } else if (key == "clip-path" || key == "mask" || key == "filter") {
        fail(n, key + " is not supported by the rasteriser");
      }
    }
  }

  // Checks the element's name, then its attributes, then its children, so an error names the
  // outermost unsupported element. Attributes not listed here are let through.
  void check(const pugi::xml_node& n) const {
    std::string name = n.name();
    if (!kDrawn.count(name)) fail(n, whyNotDrawn(name));
    for (const pugi::xml_attribute& a : n.attributes()) {
      std::string an = a.name();
      if (an == "fill" || an == "stroke" || an == "stop-color") {
        if (auto p = paintProblem(a.value()); !p.empty()) fail(n, p);
      } else if (an == "clip-path" || an == "mask" || an == "filter") {
        fail(n, an + " is not supported by the rasteriser");
      } else if (an == "class") {
        fail(n, "class (CSS) is not supported: write fill and stroke on the element");
      } else if (an == "style") {
        checkStyle(n, a.value());
      } else if ((name == "linearGradient" && (an == "x1" || an == "y1" || an == "x2" || an == "y2")) ||
                 (name == "radialGradient" && (an == "cx" || an == "cy" || an == "r" || an == "fx" || an == "fy"))) {
        // "50%" passes, while "0.5" and "50" are refused, as is an attribute that is present but
        // blank.
        std::string v = trim(a.value());
        if (v.empty() || v.back() != '%') fail(n, fmt::format("gradient end {}=\"{}\" must be a percentage", an, v));
      } else if (an == "data-level" || an == "data-until") {
        // strtol must consume the whole value: end still at the start means there were no digits,
        // and a character left at end means trailing text, as in "3b". applyVariant can then read
        // these attributes as plain integers.
        char* end = nullptr;
        std::strtol(a.value(), &end, 10);
        if (end == a.value() || *end) fail(n, fmt::format("{}=\"{}\" is not a whole number", an, a.value()));
      }
    }
    for (const pugi::xml_node& c : n.children())
      if (c.type() == pugi::node_element) check(c);
  }
};

// Returns 0 when the attribute is absent or empty, which the constructor takes as "not given". A
// value that is present must be above zero, bare or with px: "120" and "120px" both give 120, but
// "50%" fails.
float lengthPx(const Checker& ck, const pugi::xml_node& root, const char* name) {
  const char* v = root.attribute(name).value();
  if (!*v) return 0;
  char* end = nullptr;
  float f = std::strtof(v, &end);
  if (end == v || (*end && std::strcmp(end, "px") != 0) || f <= 0)
    ck.fail(root, fmt::format("{}=\"{}\" must be a length in pixels", name, v));
  return f;
}

// Writes a colour as a presentation attribute plus an opacity attribute. The node is passed by
// value, but it is a handle, so the edit reaches the tree.
void setPaint(pugi::xml_node n, const char* property, const Color& c) {
  // Channels are clamped to 0..1 and rounded to a byte: 0.5 becomes 127.5, then 128, so (1, 0.5,
  // 0) is written as #FF8000.
  auto hex = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
  std::string value = fmt::format("#{:02X}{:02X}{:02X}", hex(c.r), hex(c.g), hex(c.b));
  std::string opacity = std::string(property) + "-opacity";
  // An inline style would win over the attribute, so the slot's property leaves the style.
  if (pugi::xml_attribute style = n.attribute("style")) {
    // Rebuilds the style without the property and its opacity: for fill, "fill:#fff;stroke:#000"
    // leaves "stroke:#000;".
    std::istringstream in(style.value());
    std::string decl, kept;
    while (std::getline(in, decl, ';')) {
      std::string key = trim(decl.substr(0, decl.find(':')));
      if (key != property && key != opacity && !trim(decl).empty()) kept += decl + ";";
    }
    style.set_value(kept.c_str());
  }
  (n.attribute(property) ? n.attribute(property) : n.append_attribute(property)).set_value(value.c_str());
  // The slot's colour sets the opacity too. An opaque colour removes an opacity attribute already
  // on the element, which would otherwise still fade the new paint.
  pugi::xml_attribute op = n.attribute(opacity.c_str());
  if (c.a < 1) {
    (op ? op : n.append_attribute(opacity.c_str())).set_value(fmt::format("{:.3f}", c.a).c_str());
  } else if (op) {
    n.remove_attribute(op);
  }
}

// Works on the children of n, depth first, removing what the level hides and painting slots on
// what stays.
void applyVariant(pugi::xml_node n, const SvgVariant& v) {
  for (pugi::xml_node c = n.first_child(); c;) {
    // The sibling is fetched before the child may be removed, since a removed node can no longer
    // lead to the next one.
    pugi::xml_node next = c.next_sibling();
    if (c.type() == pugi::node_element) {
      bool shown = true;
      // Both ends are inclusive: data-level="2" with data-until="4" shows at levels 2, 3 and 4. A
      // negative level skips the test and keeps every group.
      if (v.level >= 0) {
        if (auto from = c.attribute("data-level"); from && v.level < from.as_int()) shown = false;
        if (auto until = c.attribute("data-until"); until && v.level > until.as_int()) shown = false;
      }
      if (!shown) {
        n.remove_child(c);
      } else {
        // One element may have both its fill and its stroke filled. If a slot name is listed
        // twice, the later colour wins.
        for (const auto& [slot, color] : v.colors) {
          if (slot == c.attribute("data-slot").value()) setPaint(c, "fill", color);
          if (slot == c.attribute("data-stroke-slot").value()) setPaint(c, "stroke", color);
        }
        applyVariant(c, v);
      }
    }
    c = next;
  }
}

}  // namespace

SvgDrawing::SvgDrawing(const std::string& text, std::string file) : file_(std::move(file)) {
  doc_ = std::make_unique<pugi::xml_document>();
  pugi::xml_parse_result r = doc_->load_buffer(text.data(), text.size());
  if (!r) throw FileFormatError(file_, lineAt(text, r.offset), r.description());
  pugi::xml_node root = doc_->document_element();
  Checker ck{text, file_};
  if (std::strcmp(root.name(), "svg") != 0) ck.fail(root, "the root element is not <svg>");
  // Runs before any measuring, so an unsupported element is reported ahead of a bad size, pivot or
  // border.
  ck.check(root);

  std::vector<float> box;
  if (const char* vb = root.attribute("viewBox").value(); *vb) {
    box = numbers(vb);
    if (box.size() != 4 || box[2] <= 0 || box[3] <= 0) ck.fail(root, fmt::format("viewBox=\"{}\" is not x y w h", vb));
  }
  // The written size counts only when both width and height are given. With just one of them, both
  // sides come from the viewBox.
  size_ = {lengthPx(ck, root, "width"), lengthPx(ck, root, "height")};
  if (size_.x <= 0 || size_.y <= 0) {
    if (box.empty()) ck.fail(root, "the drawing has neither width and height nor a viewBox");
    size_ = {box[2], box[3]};
  }

  // An explicit pivot goes first. Otherwise a viewBox holding the origin gives it, with y turned
  // to count from the bottom: "-50 -80 100 100" gives x = 50/100 = 0.5 and y = (-80 + 100)/100 =
  // 0.2. If neither applies, the pivot stays at the middle.
  if (const char* p = root.attribute("data-pivot").value(); *p) {
    std::vector<float> v = numbers(p);
    if (v.size() != 2) ck.fail(root, fmt::format("data-pivot=\"{}\" is not \"x,y\"", p));
    pivot_ = {v[0], v[1]};
  } else if (!box.empty() && box[0] <= 0 && box[1] <= 0 && box[0] + box[2] >= 0 && box[1] + box[3] >= 0) {
    // Drawings are made around their own origin (a figure's feet, a coin's middle): that is the pivot.
    pivot_ = {-box[0] / box[2], (box[1] + box[3]) / box[3]};
  }
  if (const char* b = root.attribute("data-border").value(); *b) {
    std::vector<float> v = numbers(b);
    // A single number stands for all four sides: "8" becomes 8, 8, 8, 8.
    if (v.size() == 1) v = {v[0], v[0], v[0], v[0]};
    if (v.size() != 4 || std::any_of(v.begin(), v.end(), [](float f) { return f < 0; }))
      ck.fail(root, fmt::format("data-border=\"{}\" is not \"left,top,right,bottom\"", b));
    std::copy(v.begin(), v.end(), border_);
  }
}

// The destructor and moves are defined here because the header only declares xml_document, and
// unique_ptr needs the full type to delete it. After a move the source has no document, so
// variant() must not be called on it.
SvgDrawing::~SvgDrawing() = default;
SvgDrawing::SvgDrawing(SvgDrawing&&) noexcept = default;
SvgDrawing& SvgDrawing::operator=(SvgDrawing&&) noexcept = default;

std::string SvgDrawing::variant(const SvgVariant& v) const {
  pugi::xml_document copy;
  // A deep copy, because applyVariant deletes nodes and overwrites paints, and doc_ must stay
  // whole for the next variant.
  copy.reset(*doc_);
  // Starts at the document node, so the root <svg> is treated as a child and its own slots are
  // filled too.
  applyVariant(copy, v);
  std::ostringstream out;
  copy.save(out, "", pugi::format_raw | pugi::format_no_declaration);
  return out.str();
}

Raster rasteriseSvg(const std::string& text, int width, int height, const std::string& file) {
  // The stream reads straight from text's memory without copying it, so it must be closed before
  // text goes away.
  SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
  SDL_Surface* drawn = rw ? IMG_LoadSizedSVG_RW(rw, width, height) : nullptr;
  if (rw) SDL_RWclose(rw);
  if (!drawn) throw FileFormatError(file, 0, std::string("the rasteriser refused it: ") + IMG_GetError());
  // Fixes the channel order whatever the loader produced. The conversion is a separate surface, so
  // the first can be freed before the result is tested and does not leak on the throw.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(drawn);
  if (!rgba) throw FileFormatError(file, 0, std::string("cannot convert the picture: ") + SDL_GetError());
  Raster out;
  // The size is taken from the surface, not from the request, because the picture is fitted and
  // may come out smaller on one side.
  out.width = rgba->w;
  out.height = rgba->h;
  out.pixels.resize(static_cast<size_t>(out.width) * out.height);
  SDL_LockSurface(rgba);
  // Copied row by row because the surface's pitch may be wider than width * 4 bytes.
  for (int y = 0; y < out.height; ++y)
    std::memcpy(&out.pixels[static_cast<size_t>(y) * out.width],
                static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch, static_cast<size_t>(out.width) * 4);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return out;
}

}  // namespace Lumen::Engine
