/*
 * Decides which skins and colors a figure wears and puts them on its skeleton. The constructor
 * reads customer looks from an XML file into a table by group, Of answers from that table or with
 * a default look, and Dress applies the result.
 */
#include "floor/guests/guest_looks.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <pugixml.hpp>
#include <stdexcept>

#include "engine/anim/skeleton.hpp"
#include "engine/anim/skeleton_data.hpp"
#include "engine/core/errors.hpp"
#include "engine/render/sprite_library.hpp"

namespace Lumen {

using Engine::Color;

CustomerLooks::CustomerLooks(const std::filesystem::path& skeletons) {
  std::filesystem::path file = skeletons / kFile;
  // Without the file the table stays empty and Of gives each group the default look.
  if (!std::filesystem::exists(file)) return;
  pugi::xml_document doc;
  pugi::xml_parse_result parsed = doc.load_file(file.c_str());
  if (!parsed) throw Engine::FileFormatError(file.string(), 0, parsed.description());
  for (pugi::xml_node c : doc.child("customers").children("customer")) {
    PersonLook look;
    int group = c.attribute("group").as_int(-1);
    // A missing group attribute reads as -1 and stops the load here.
    if (group < 0) throw Engine::FileFormatError(file.string(), 0, "a customer without a group");
    look.skins = {c.attribute("skin").as_string()};
    try {
      look.colors = Engine::parseColorSlots(c.attribute("colors").as_string());
    } catch (const std::invalid_argument& e) {
      throw Engine::FileFormatError(file.string(), 0, fmt::format("customer {}: {}", group, e.what()));
    }
    // A later entry with the same group replaces the earlier one.
    looks_[group] = std::move(look);
  }
}

PersonLook CustomerLooks::Of(int groupId) const {
  auto it = looks_.find(groupId);
  if (it != looks_.end()) return it->second;
  return {{"guest_" + std::to_string(groupId)},
          {{"skin", Color::rgb(0xFBE7CB)}, {"hair", Color::rgb(0x7C5246)}, {"shirt", Color::rgb(0x679ACA)}}};
}

// Whole-number division drops the last two digits: 2800 and 2850 both give "hair_28".
std::string HairSkinOf(int group) { return "hair_" + std::to_string(group / 100); }

std::string StylistRig(bool monica) { return monica ? "people/stylist_monica" : "people/stylist_tony"; }

void Dress(Engine::Skeleton& skeleton, const PersonLook& look) {
  std::vector<std::string> skins = look.skins;
  // Skins this skeleton lacks are dropped before setSkins, so one look can serve rigs with
  // different skins.
  std::erase_if(skins, [&](const std::string& k) { return skeleton.data().skin(k) == nullptr; });
  skeleton.setSkins(skins);
  skeleton.setColors(look.colors);
}

}  // namespace Lumen
