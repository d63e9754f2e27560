#pragma once
// The pictures of what the bag holds, shared by every list of products, items, spices, perfumes and letters.
#include <string>

namespace Lumen::Engine {
class World;
struct Sprite;
}  // namespace Lumen::Engine

namespace Lumen {

struct Product;

namespace ItemPictures {

// The product picture named by `Icon`, with "_" and the level after it for a level above 0; the time capsule falls
// back to its counter's drawing. Null when no picture has that name.
const Engine::Sprite* Product(Engine::World& world, const Lumen::Product& product);
// The mail picture of a letter or secret recipe book, named after the letter's id; null when none.
const Engine::Sprite* Mail(int letterId);
// The pictures of a spice and of a perfume, by id; null when the family does not hold that id.
const Engine::Sprite* Spice(int id);
const Engine::Sprite* Perfume(int id);

}  // namespace ItemPictures

}  // namespace Lumen
