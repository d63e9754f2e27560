#pragma once
// How the people of the floor look on the person rig: each customer kind's skins and colours, the hairstyle a
// finished haircut puts on, and the stylists' two looks. One small table, so a fuller set of looks replaces it in
// one place.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/math.hpp"

namespace Lumen {

namespace Engine {
class Skeleton;
}

struct PersonLook {
  // Skins of the rig worn together; the hair skin among them is the person's own hair.
  std::vector<std::string> skins;
  // Colours of the drawings' slots: "skin", "shirt", "hair" ...
  std::vector<std::pair<std::string, Engine::Color>> colors;
};

// The look of a customer kind (the group of its customer row); a kind not in the table gets a look from its
// number, so every kind is dressed.
PersonLook CustomerLook(int groupId);
// The hair skin a haircut of hairstyle group `group` gives (group 100, 200 ... 3000).
std::string HairSkinOf(int group);
// The stylists' looks: Tony every day, Monica with the seasonal decorations.
PersonLook StylistLook(bool monica);
// Dresses a skeleton: its skins and colours.
void Dress(Engine::Skeleton& skeleton, const PersonLook& look);

}  // namespace Lumen
