#pragma once
// What the customer album, card and announcement share: the kind a window was opened for, its liked hairstyles as
// one line, the picture of a kind, and the first-service reward it pays once.
//
//   const Customer* row = CustomerFromContext(Object);
//   if (auto fly = ClaimCustomerReward(*row, *BeanManager::Instance)) FlyCustomerReward(*fly, *row, button);
#include <any>
#include <optional>
#include <string>

#include "core/scenes/icon_fly_control.hpp"
#include "core/tables/data_manager.hpp"

namespace Lumen::Engine {
class Image;
class Object;
struct Sprite;
}  // namespace Lumen::Engine

namespace Lumen {

class BeanBaseManager;

// The picture a kind not served yet shows in place of its own.
inline constexpr const char* kUnknownCustomerPicture = "ui_keren_weijiesuo";
// The name and description such a kind shows.
inline constexpr const char* kUnknownCustomerText = "key_wtf";
// Coins that fly for a claimed reward.
inline constexpr int kRewardIcons = 15;

// The kind a window was handed: a row, or a pointer to one. Anything else is a NullReferenceError.
const Customer& CustomerFromContext(const std::any& context);

// The level-0 names of the hairstyle groups in `HairChose`, translated and joined by ","; empty for "-1". A group
// without rows is a NotFoundError naming it.
std::string LikedHairNames(const DataManager& data, const Customer& row);

// The sprite of a reward currency: gold for 1, silver for 0; null for any other type (the icon stays as it is).
const Engine::Sprite* RewardSprite(Engine::World& world, int type);
// A kind's picture by name from the resource holder's customer family; a name the family lacks is a NotFoundError.
const Engine::Sprite& CustomerPicture(const std::string& name);
// Puts the picture on the image at its own size.
void ShowCustomerPicture(Engine::Image& image, const std::string& name);

// Pays the kind's reward (gold for type 1, silver for type 0, nothing for other types) and marks it claimed; the
// currency to fly, or nothing when no currency was paid. A reward already claimed pays nothing again.
std::optional<IconFlyControl::ResType> ClaimCustomerReward(const Customer& row, BeanBaseManager& store);
// The 15 coins from `from` to their HUD counter with the amount; nothing without the main canvas.
void FlyCustomerReward(IconFlyControl::ResType type, const Customer& row, const Engine::Object& from);

}  // namespace Lumen
