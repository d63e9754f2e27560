/*
 * Formats amounts, waits and colour text, and reaches sprites, layouts, tweens and sound through
 * the world or the singleton managers. Nothing is kept between calls. The path lookups test for
 * existence before they fetch, so a missing resource comes back as null; GetResSprite puts a table
 * step in front of them, from key to path.
 */
#include "core/utils/utils.hpp"

#include <fmt/format.h>

#include <random>
#include <stdexcept>

#include "core/sound/sound_manager.hpp"
#include "core/tables/data_manager.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/world.hpp"
#include "engine/render/sprite_library.hpp"

namespace Lumen::Utils {

using namespace Engine;

std::string FillPlaceholders(std::string text, const std::vector<std::string>& values) {
  for (size_t i = 0; i < values.size(); ++i) {
    const std::string mark = "{" + std::to_string(i) + "}";
    // The search resumes behind the inserted value, so a value that holds its own mark is not
    // replaced again without end.
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + values[i].size()))
      text.replace(at, mark.size(), values[i]);
  }
  return text;
}

std::string BigNumberToString(int64_t _num) {
  std::string text = std::to_string(_num);
  size_t length = text.size();
  if (length <= 5) return text;
  struct Tier {
    size_t upTo;
    float divisor;
    const char* suffix;
  };
  // Single precision on purpose: the HUD has always shown these figures rounded as floats are.
  static constexpr Tier tiers[] = {{6, 1e3f, "K"},   {9, 1e6f, "M"},   {12, 1e9f, "B"},
                                   {15, 1e12f, "T"}, {18, 1e15f, "q"}, {SIZE_MAX, 1e18f, "Q"}};
  // The first tier wide enough wins, so the tiers must stay in ascending order: 123456 has six
  // characters and reads 123.46K, 1234567 has seven and reads 1.23M.
  for (const Tier& t : tiers)
    if (length <= t.upTo)
      return fmt::format("{:.2f}{}", static_cast<double>(static_cast<float>(_num) / t.divisor), t.suffix);
  return text;
}

int NeedTimeSpeed(std::chrono::duration<double> _time) {
  double minutes = _time.count() / 60.0;
  // Bounds are inclusive: exactly 15 minutes costs 1, a second more costs 2. Zero and negative
  // waits also cost 1.
  if (minutes <= 15) return 1;
  if (minutes <= 30) return 2;
  if (minutes <= 60) return 3;
  if (minutes <= 120) return 5;
  return 10;
}

Color HexToColor(std::string_view hex) {
  // Empty text skips substr(1), which would throw std::out_of_range, and fails in byte() as
  // std::invalid_argument like other short input.
  std::string_view rest = hex.empty() ? hex : hex.substr(1);
  auto byte = [&](size_t at) -> float {
    if (rest.size() < at + 2) throw std::invalid_argument(fmt::format("colour \"{}\" needs six hex digits", hex));
    int value = 0;
    for (char c : rest.substr(at, 2)) {
      int digit = c >= '0' && c <= '9'   ? c - '0'
                  : c >= 'a' && c <= 'f' ? c - 'a' + 10
                  : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                         : -1;
      if (digit < 0) throw std::invalid_argument(fmt::format("colour \"{}\" has a character that is not hex", hex));
      // "80" gives 8 * 16 + 0 = 128, about 0.502 after the division.
      value = value * 16 + digit;
    }
    return static_cast<float>(value) / 255.f;
  };
  Color c{byte(0), byte(2), byte(4), 1};
  // A seventh digit calls for a whole alpha pair: seven digits throw, eight set the alpha, six
  // leave it at 1.
  if (rest.size() > 6) c.a = byte(6);
  return c;
}

std::string_view nameOf(Bean key) { return key == Bean::Min ? "Min" : beanName(key); }

template <>
const Sprite* GetRes<Sprite>(World& world, const std::string& _path) {
  auto* sprites = world.findSystem<SpriteLibrary>();
  if (!sprites || !sprites->exists(_path)) return nullptr;
  return &sprites->get(_path);
}

template <>
const LayoutDocument* GetRes<LayoutDocument>(World& world, const std::string& _path) {
  auto* layouts = world.findSystem<Layouts>();
  if (!layouts) return nullptr;
  std::error_code ec;
  // The error_code overload turns a file system error into "no such file" instead of an exception.
  if (!std::filesystem::is_regular_file(layouts->directory() / (_path + ".xml"), ec)) return nullptr;
  return layouts->document(_path).get();
}

const Sprite* GetResSprite(World& world, const std::string& key) {
  if (!DataManager::Instance) return nullptr;
  try {
    return GetRes<Sprite>(world, DataManager::Instance->GetResPath(key));
  } catch (const NotFoundError&) {
    return nullptr;
  }
}

Sequence ButtonClick(Object& _tran, std::function<void()> _action) {
  if (SoundManager::Instance) SoundManager::Instance->PlaySound("BtnClick", false);
  auto& tweens = _tran.world().system<Tweens>();
  auto s = tweens.sequence(_tran);
  // The steps run one after the other, 0.05 s each, and the action waits for the end of both.
  s.append(tweens.scale(_tran, 0.9f, 0.05f)).append(tweens.scale(_tran, 1.f, 0.05f));
  if (_action) s.onComplete(std::move(_action));
  return s;
}

int32_t GetRandomSpeed() {
  std::random_device secure;
  uint32_t bytes = 0;
  // Each draw gives its low byte, shifted by 0, 8, 16 and 24 bits. The result may be negative:
  // four 0xFF bytes make -1.
  for (int i = 0; i < 4; ++i) bytes |= (static_cast<uint32_t>(secure()) & 0xFFu) << (8 * i);
  return static_cast<int32_t>(bytes);
}

}  // namespace Lumen::Utils
