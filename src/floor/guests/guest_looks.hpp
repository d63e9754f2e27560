#pragma once
// How the people of the floor look on the person rig: each customer kind's skin and colours, the hairstyle a
// finished haircut puts on, and the stylists' two looks. The kinds' looks are read from the rig's own table
// (skeletons/people/customers.xml, written with the rig); a kind missing there still gets its skin and plain colours.
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/math.hpp"

namespace Lumen {

namespace Engine {
class Skeleton;
}

struct PersonLook {
  // Skins of the rig worn together, the first searched first.
  std::vector<std::string> skins;
  // Colours of the drawings' slots: "skin", "hair", "shirt", "pants", "shoes".
  std::vector<std::pair<std::string, Engine::Color>> colors;
};

// The customer kinds' looks by group. A malformed file is a FileFormatError naming it.
class CustomerLooks {
 public:
  static constexpr const char* kFile = "people/customers.xml";

  CustomerLooks() = default;
  // Reads the table under a skeleton directory; none there leaves only the plain looks.
  explicit CustomerLooks(const std::filesystem::path& skeletons);
  PersonLook Of(int groupId) const;
  size_t size() const { return looks_.size(); }

 private:
  std::map<int, PersonLook> looks_;
};

// The hairstyle skin a haircut of hairstyle group `group` gives ("hair_2" for group 200).
std::string HairSkinOf(int group);
// The stylists' rigs: Tony every day, Monica with the seasonal decorations.
std::string StylistRig(bool monica);
// Dresses a skeleton with the skins it has and the colours; a skin the rig lacks is left out.
void Dress(Engine::Skeleton& skeleton, const PersonLook& look);

}  // namespace Lumen
