#pragma once
// Small helpers the whole game shares: amounts written short for the HUD ("12.35K"), the time-capsule cost of a
// wait, colours from hex text, child lookup, enumeration names, resources by path, the press effect of a button,
// and a seed from the system's secure source.
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/bean.hpp"
#include "core/windows/window_tweens.hpp"  // FadeIn, FadeOut, PopShowWindow, PopHideWindow
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/tween/tweens.hpp"

namespace Lumen::Engine {
class World;
class LayoutDocument;
struct Sprite;
}  // namespace Lumen::Engine

namespace Lumen::Utils {

// The window pop and the shield fade last this long.
inline constexpr float DoWinDuration = 0.15f;
inline constexpr float DoScaleDuration = 0.15f;

// "{0}", "{1}" ... of a text replaced by the values in order; other braces, and marks inside the values, stay as
// they are.
std::string FillPlaceholders(std::string text, const std::vector<std::string>& values);
// Up to five characters as they are; longer amounts with two decimals and K, M, B, T, q or Q.
std::string BigNumberToString(int64_t _num);
// The time capsules that skip a wait of this length: 1 up to 15 minutes, then 2, 3, 5 and 10 past two hours.
int NeedTimeSpeed(std::chrono::duration<double> _time);
// "#rrggbb" or "#rrggbbaa". Fewer than six hex digits or a character that is not one is std::invalid_argument.
Engine::Color HexToColor(std::string_view hex);

// The component T on the child at `_path` below `_tran` (on `_tran` itself for an empty path); nullptr when the
// object is absent, the path leads nowhere or the child has no T.
template <class T>
T* Find(const Engine::Object* _tran, std::string_view _path = {}) {
  if (!_tran) return nullptr;
  const Engine::Object* at = _path.empty() ? _tran : _tran->find(_path);
  return at ? at->get<T>() : nullptr;
}

// An enumeration member's name, for enumerations that offer `nameOf(value)` (empty for a value without a member);
// nothing for such a value.
std::string_view nameOf(Bean key);
template <class E>
std::optional<std::string> GetNameFromEnum(E _t) {
  std::string_view name = nameOf(_t);
  if (name.empty()) return std::nullopt;
  return std::string(name);
}

// A resource by path: a sprite ("ui/button") or an object template ("Prefabs/Resources"); nullptr when there is
// no resource of that kind at the path.
template <class T>
const T* GetRes(Engine::World& world, const std::string& _path);
template <>
const Engine::Sprite* GetRes<Engine::Sprite>(Engine::World& world, const std::string& _path);
template <>
const Engine::LayoutDocument* GetRes<Engine::LayoutDocument>(Engine::World& world, const std::string& _path);

// The sprite the resource table names under `key` (the currency icons "Silver", "Gold", "Prestige", "Gems" and
// the like); nullptr without the tables, or when the key or the sprite is missing.
const Engine::Sprite* GetResSprite(Engine::World& world, const std::string& key);

// A button's press: the click sound, a squeeze to 0.9 and back in 0.1 s, then `_action`.
Engine::Sequence ButtonClick(Engine::Object& _tran, std::function<void()> _action = {});

// Four bytes of the system's secure random source read little-endian: a seed that no game state decides.
int32_t GetRandomSpeed();
// The desktop build is never a phone; the tables are read from files.
constexpr bool IsPhone() { return false; }

}  // namespace Lumen::Utils
