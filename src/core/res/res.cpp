/*
 * Splits the template's text properties into lists and answers sprite lookups from them. The
 * lookups by name and by index both go through family, which maps a type to its list, and finish
 * in sprite, which asks the world's sprite library for the path. Only paths are kept here, so
 * until load has run the lists are empty and a search by name finds nothing.
 */
#include "core/res/res.hpp"

#include <sstream>

#include "engine/core/layout.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/render/sprite_library.hpp"

namespace Lumen {

Res* Res::Instance = nullptr;

ArgumentOutOfRangeException::ArgumentOutOfRangeException(const std::string& param, int value)
    : std::out_of_range("Specified argument was out of the range of valid values. (Parameter '" + param +
                        "')\nActual value was " + std::to_string(value) + "."),
      param_(param),
      value_(value) {}

namespace {

// Splits on runs of whitespace, so an empty text gives an empty list and an entry cannot contain a
// space.
std::vector<std::string> words(const std::string& list) {
  std::vector<std::string> out;
  std::istringstream in(list);
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// The result is a view into the caller's string and must not outlive it. For "items/lotion" the
// slash is at 5, so the name starts at 6; a path without a slash is returned whole.
std::string_view assetName(std::string_view path) {
  size_t cut = path.rfind('/');
  return cut == std::string_view::npos ? path : path.substr(cut + 1);
}

}  // namespace

void Res::awake() { Instance = this; }

void Res::onDestroy() {
  // A newer holder may have taken the pointer already; it must stay registered when the older one
  // goes.
  if (Instance == this) Instance = nullptr;
}

void Res::load(const Engine::Properties& p) {
  for (const std::string& entry : words(p.text("audioClips"))) {
    // The first '=' divides the entry, so the file part may contain more of them. In
    // "BGM=music/bgm.wav" it is at 3: the name is characters 0 to 2 and the file starts at 4.
    size_t eq = entry.find('=');
    if (eq == std::string::npos || eq == 0 || eq + 1 == entry.size())
      p.fail("audioClips wants NAME=FILE entries, not \"" + entry + "\"");
    AudioClips.push_back({entry.substr(0, eq), entry.substr(eq + 1)});
  }
  Hairs = words(p.text("hairs"));
  // This assignment must come before the items are appended, or it would discard them.
  Products = words(p.text("products"));
  // The bag's special items are drawn apart from the manufactured goods but found as products.
  for (std::string& item : words(p.text("items"))) Products.push_back(std::move(item));
  EmployeeHeads = words(p.text("employeeHeads"));
  Mail = words(p.text("mail"));
  Perfume = words(p.text("perfume"));
  Spices = words(p.text("spices"));
  Custom = words(p.text("custom"));
  NewYearAdorn = words(p.text("newYearAdorn"));
  UIHelp = words(p.text("help"));
  HairQuality = words(p.text("hairQuality"));
  bigSilver = p.text("bigSilver");
  bigGold = p.text("bigGold");
}

const Engine::Sprite* Res::sprite(const std::string& path) const {
  return &world().system<Engine::SpriteLibrary>().get(path);
}

const std::vector<std::string>* Res::family(RESTYPE type) const {
  switch (type) {
    case RESTYPE::Products:
      return &Products;
    case RESTYPE::EmployeeHeads:
      return &EmployeeHeads;
    case RESTYPE::Mail:
      return &Mail;
    case RESTYPE::Perfume:
      return &Perfume;
    case RESTYPE::Spices:
      return &Spices;
    case RESTYPE::Custom:
      return &Custom;
    case RESTYPE::NewYearAdorn:
      return &NewYearAdorn;
    case RESTYPE::Help:
      return &UIHelp;
    case RESTYPE::HairQuality:
      return &HairQuality;
    case RESTYPE::AudioClips:
    case RESTYPE::Hairs:
      return nullptr;
  }
  // Every member returns above, so only a number cast to the type, such as 11, gets here.
  throw ArgumentOutOfRangeException("_type", static_cast<int>(type));
}

const Engine::Sprite* Res::GetSpriteByName(const std::string& _name, RESTYPE _type) const {
  // Clips and hairs are not looked up by name here.
  const std::vector<std::string>* list = family(_type);
  if (!list) return nullptr;
  // The match is exact, case included, and the first one wins: a product hides a bag item of the
  // same asset name, because items are appended later.
  for (const std::string& path : *list)
    if (assetName(path) == _name) return sprite(path);
  return nullptr;
}

const Engine::Sprite* Res::GetSpriteByIdx(int _idx, RESTYPE _type) const {
  // Only the perfume, spice and hair-quality families are indexed.
  if (_type != RESTYPE::Perfume && _type != RESTYPE::Spices && _type != RESTYPE::HairQuality) {
    if (_type == RESTYPE::AudioClips || _type == RESTYPE::Hairs || _type == RESTYPE::Products ||
        _type == RESTYPE::EmployeeHeads || _type == RESTYPE::Mail)
      return nullptr;
    throw ArgumentOutOfRangeException("_type", static_cast<int>(_type));
  }
  // The pointer cannot be null here: just the three indexed families pass the check above, and
  // each has a list.
  const std::vector<std::string>& list = *family(_type);
  if (_idx < 0 || static_cast<size_t>(_idx) >= list.size())
    throw std::out_of_range("Index was outside the bounds of the array: " + std::to_string(_idx));
  return sprite(list[static_cast<size_t>(_idx)]);
}

}  // namespace Lumen
