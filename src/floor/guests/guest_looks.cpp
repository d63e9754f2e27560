#include "floor/guests/guest_looks.hpp"

#include <array>

#include "engine/anim/skeleton.hpp"

namespace Lumen {

using Engine::Color;

namespace {
// The rig's hair skins.
constexpr std::array<const char*, 7> kHairSkins = {"bob", "bun", "tails", "curls", "quiff", "shaggy", "long"};
constexpr std::array<uint32_t, 4> kSkinTones = {0xFBE7CB, 0xF3CFA6, 0xD9A273, 0x9C6A4E};
constexpr std::array<uint32_t, 7> kHairColours = {0x5A3A3C, 0x7C5246, 0xFFC94D, 0xD9A273, 0xF2877C, 0xA786D1, 0xC9D3DE};
constexpr std::array<uint32_t, 7> kShirts = {0xF2877C, 0x7CC66A, 0x8FD3C1, 0x679ACA, 0xA786D1, 0xFFC94D, 0xFBC4C0};
constexpr std::array<uint32_t, 5> kPants = {0x5C6F9E, 0x7C5246, 0x5A3A3C, 0x8A9BB0, 0x6E8F5A};

struct Row {
  int group;
  int hair, skin, hairColour, shirt;
};
// The twenty customer kinds, chosen so that neighbours in the unlock order differ in hair shape and shirt.
constexpr Row kCustomers[] = {
    {100, 0, 0, 1, 3},  {900, 4, 1, 0, 0},  {1000, 6, 0, 2, 1}, {1100, 3, 2, 0, 5}, {1200, 1, 0, 4, 2},
    {1300, 5, 3, 0, 6}, {1400, 2, 1, 5, 3}, {1500, 4, 0, 3, 4}, {1600, 0, 2, 6, 1}, {1700, 6, 3, 1, 0},
    {1800, 3, 0, 2, 6}, {1900, 1, 1, 0, 4}, {2000, 5, 0, 4, 3}, {2100, 2, 2, 1, 5}, {2200, 0, 1, 5, 2},
    {2300, 4, 3, 6, 1}, {2400, 6, 1, 0, 6}, {2500, 3, 0, 5, 0}, {2600, 1, 2, 3, 3}, {2700, 5, 1, 2, 4},
};

PersonLook make(int hair, int skin, int hairColour, int shirt) {
  return {{kHairSkins[hair % kHairSkins.size()]},
          {{"skin", Color::rgb(kSkinTones[skin % kSkinTones.size()])},
           {"hair", Color::rgb(kHairColours[hairColour % kHairColours.size()])},
           {"shirt", Color::rgb(kShirts[shirt % kShirts.size()])},
           {"pants", Color::rgb(kPants[(shirt + hair) % kPants.size()])}}};
}
}  // namespace

PersonLook CustomerLook(int groupId) {
  for (const Row& r : kCustomers)
    if (r.group == groupId) return make(r.hair, r.skin, r.hairColour, r.shirt);
  int n = groupId / 100;
  return make(n, n / 7, n / 3, n);
}

std::string HairSkinOf(int group) {
  // The first hairstyles are the ones a new salon cuts: each plainly different from the first kinds' own hair.
  static constexpr std::array<const char*, 7> kCuts = {"long", "bun", "curls", "tails", "quiff", "shaggy", "bob"};
  int n = group / 100 - 1;
  if (n < 0) n = 0;
  return kCuts[static_cast<size_t>(n) % kCuts.size()];
}

PersonLook StylistLook(bool monica) { return monica ? make(6, 0, 4, 4) : make(4, 1, 0, 3); }

void Dress(Engine::Skeleton& skeleton, const PersonLook& look) {
  skeleton.setSkins(look.skins);
  skeleton.setColors(look.colors);
}

}  // namespace Lumen
