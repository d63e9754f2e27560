/*
 * Resolves customer rows and pictures for the customer windows and pays a kind's reward once.
 * Lookups that must succeed throw, while optional results come back empty or null for the caller
 * to test. Paying and showing are separate steps: ClaimCustomerReward changes the player state,
 * and FlyCustomerReward only animates the currency it returned.
 */
#include "hud/windows/custom/customer_card.hpp"

#include "core/res/res.hpp"
#include "core/scenes/canvas_m.hpp"
#include "core/utils/utils.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/graphic.hpp"
#include "state/bean_manager.hpp"

namespace Lumen {

using Engine::NotFoundError;
using Engine::NullReferenceError;

namespace {

// Splits at commas and drops empty parts: "1,,3," gives "1" and "3", and an empty text gives no
// parts.
std::vector<std::string> fields(const std::string& text) {
  std::vector<std::string> out;
  size_t start = 0;
  while (start <= text.size()) {
    size_t comma = text.find(',', start);
    if (comma == std::string::npos) comma = text.size();
    std::string part = text.substr(start, comma - start);
    if (!part.empty()) out.push_back(part);
    start = comma + 1;
  }
  return out;
}

}  // namespace

// any_cast matches the exact type, so pointers to const and non-const rows are tried separately. A
// null pointer falls through to the throw. For a row held by value the result refers into the
// context and lives no longer than that value.
const Customer& CustomerFromContext(const std::any& context) {
  if (auto* p = std::any_cast<const Customer*>(&context); p && *p) return **p;
  if (auto* p = std::any_cast<Customer*>(&context); p && *p) return **p;
  if (auto* row = std::any_cast<Customer>(&context)) return *row;
  throw NullReferenceError("customer window opened without a Customer row");
}

std::string LikedHairNames(const DataManager& data, const Customer& row) {
  // "-1" has to be caught first, or it would be parsed as a group number and looked up.
  if (row.HairChose == "-1") return {};
  std::string out;
  for (const std::string& group : fields(row.HairChose)) {
    int g = std::stoi(group);
    const Hair* hair = data.GetHair(g, 0);
    if (!hair) throw NotFoundError("hairstyle " + group + " liked by customer " + std::to_string(row.Group));
    if (!out.empty()) out += ",";
    out += data.GetLanguageTxt(hair->Name);
  }
  return out;
}

const Engine::Sprite* RewardSprite(Engine::World& world, int type) {
  if (type == 1) return Utils::GetRes<Engine::Sprite>(world, "ui/icon_gold");
  if (type == 0) return Utils::GetRes<Engine::Sprite>(world, "ui/icon_silver");
  return nullptr;
}

const Engine::Sprite& CustomerPicture(const std::string& name) {
  if (!Res::Instance) throw NullReferenceError("no resource holder for the customer picture " + name);
  const Engine::Sprite* sprite = Res::Instance->GetSpriteByName(name, Res::RESTYPE::Custom);
  if (!sprite) throw NotFoundError("customer picture " + name + " is not in the resource list");
  return *sprite;
}

void ShowCustomerPicture(Engine::Image& image, const std::string& name) {
  image.setSprite(&CustomerPicture(name));
  // The native size comes from the sprite, so it is set after the picture.
  image.setNativeSize();
}

std::optional<IconFlyControl::ResType> ClaimCustomerReward(const Customer& row, BeanBaseManager& store) {
  if (store.GetCustomerGetedReward(row.Group)) return std::nullopt;
  std::optional<IconFlyControl::ResType> paid;
  if (row.reward > 0 && row.type == 1) {
    store.AddPlayerGold(row.reward);
    paid = IconFlyControl::ResType::Gold;
  } else if (row.reward > 0 && row.type == 0) {
    store.AddPlayerSilver(row.reward);
    paid = IconFlyControl::ResType::Silver;
  }
  // The mark is set even when nothing was paid, as with a reward of 0. With reward 50 and type 1
  // the first call adds 50 gold and returns Gold; the next one stops at the check above.
  store.SetCustomerGetedReward(row.Group, true);
  return paid;
}

void FlyCustomerReward(IconFlyControl::ResType type, const Customer& row, const Engine::Object& from) {
  CanvasM* canvas = CanvasM::Instance;
  if (!canvas) return;
  const auto& counter = canvas->Currency[static_cast<size_t>(type)];
  if (!counter) return;
  canvas->FlyIcon(type, from.position(), counter->position(), std::to_string(row.reward), kRewardIcons);
}

}  // namespace Lumen
