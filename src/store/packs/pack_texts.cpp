/*
 * Turns pack prices, discounts and rewards into what the player sees. The language code from
 * PlayerLanguage picks between the two ways DiscountText reads a discount. The canvas, the
 * language tables and the red-dot clock are singletons that may be absent, and each has its own
 * fallback here.
 */
#include "store/packs/pack_texts.hpp"

#include <fmt/format.h>

#include "core/scenes/canvas_m.hpp"
#include "core/utils/utils.hpp"
#include "core/widgets/language_texts.hpp"
#include "engine/core/object.hpp"

namespace Lumen {

bool IsChineseLanguage(int language) { return language == 6 || language == 40 || language == 41; }

int PlayerLanguage() { return LanguageTexts::Instance ? LanguageTexts::Instance->Language() : 10; }

std::string FormatKey(const std::string& key, const std::string& value) {
  return Utils::FillPlaceholders(Localise(key), {value});
}

std::string DollarText(double dollars) { return fmt::format("$ {}", dollars); }

// Dividing by 10.0 keeps the half tenth: 25 gives 75 / 10.0 = 7.5, where whole division would drop
// it to 7.
std::string DiscountText(int discount, int language) {
  if (IsChineseLanguage(language)) return fmt::format("{}", (100 - discount) / 10.0);
  return fmt::format("{}%", discount);
}

void FlyReward(const Engine::Object& from, int kind, int64_t amount) {
  CanvasM* canvas = CanvasM::Instance;
  if (!canvas) return;
  auto type = static_cast<IconFlyControl::ResType>(kind);
  // `kind` is both the icon type and the index into Currency, so the two orders must agree. With
  // an empty counter the flight ends where it starts.
  const Engine::Handle<Engine::Object>& counter = canvas->Currency.at(static_cast<size_t>(kind));
  Engine::Vec3 end = counter ? counter->position() : from.position();
  canvas->FlyIcon(type, from.position(), end, std::to_string(amount), 10);
}

}  // namespace Lumen

#include "hud/red_dot_system.hpp"

namespace Lumen {
Engine::LocalTime PackNow() { return RedDotSystem::Instance ? RedDotSystem::Instance->Now() : Engine::LocalTime(); }
}  // namespace Lumen
