#pragma once
// What the hairstyle windows share: the words of the language table, "{0}" texts filled with values, the currency
// pictures of a price, a hairstyle's picture and quality card, and the row of a hairstyle at the level it was saved at.
#include <cstdint>
#include <initializer_list>
#include <string>

namespace Lumen::Engine {
struct Sprite;
}

namespace Lumen {

struct Hair;
class BeanManager;
class DataManager;

namespace HairWindows {

// The text of a key in the player's language (the key itself without a language table).
std::string Tr(const std::string& key);
// `format` with "{0}", "{1}" ... replaced by the values in order.
std::string Fill(std::string format, std::initializer_list<std::string> values);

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
