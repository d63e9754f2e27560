#pragma once
// What the hairstyle windows share: the words of the language table, "{0}" texts filled with values, the currency
// pictures of a price, a hairstyle's picture and quality card, and the row of a hairstyle at the level it was saved at.
#include <cstdint>
#include <initializer_list>
#include <string>

#include "core/widgets/language_texts.hpp"  // Localise

namespace Lumen::Engine {
struct Sprite;
}

namespace Lumen {

struct Hair;

namespace HairWindows {

// The currency picture of a price by its name ("Silver", "Gold", "Gems").
const Engine::Sprite* CurrencySprite(const std::string& name);
// The picture of a hairstyle: the group's own one once researched, else the locked one.
const Engine::Sprite* HairPicture(int group, bool researched);
// The card of a hairstyle's quality (1 green to 4 gold).
const Engine::Sprite* QualityCard(int quality);

// The row of `group` at its saved level; a group without rows is a NotFoundError.
const Hair& SavedRow(int group);
// How many levels (rows) the group has, counting the unresearched one.
int LevelCount(int group);

}  // namespace HairWindows
}  // namespace Lumen
