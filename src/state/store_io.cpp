// Reading and writing single stored values: the typed reads that set aside what cannot be read, and the small writers.
#include <algorithm>
#include <limits>

#include "engine/core/log.hpp"
#include "engine/platform/clock.hpp"
#include "engine/prefs/preferences.hpp"
#include "state/bean_manager.hpp"
#include "state/store_codec.hpp"

namespace Lumen {

LocalTime BeanBaseManager::now() const { return clock_->now(); }

void BeanBaseManager::setAside(std::string_view key, const std::string& text, std::string_view why) {
  const std::string side = std::string(key) + kUnreadableSuffix;
  prefs_->setText(side, text);
  // Its default takes its place (absent reads as the same default; the records of a map or list that did read are
  // written back by the load's full save), so the next start finds nothing to tell.
  prefs_->remove(key);
  if (std::find(unreadable_.begin(), unreadable_.end(), key) == unreadable_.end()) unreadable_.emplace_back(key);
  Engine::Log::warning("the saved \"{}\" could not be read ({}): kept as \"{}\", what it lost starts afresh", key, why,
                       side);
}

namespace {

// The stored value as text, whatever kind it was written as; none when absent.
std::optional<std::string> storedText(const Engine::Preferences& prefs, std::string_view key) {
  if (!prefs.has(key)) return std::nullopt;
  static constexpr std::string_view kNone = "\x01\x02";
  std::string t = prefs.getText(key, kNone);
  if (t != kNone) return t;
  const int64_t a = prefs.getInt(key, std::numeric_limits<int64_t>::min());
  const int64_t b = prefs.getInt(key, std::numeric_limits<int64_t>::max());
  if (a == b) return std::to_string(a);
  return std::to_string(prefs.getFloat(key));
}

}  // namespace

int BeanBaseManager::readInt(std::string_view key, int fallback) {
  if (!prefs_->has(key)) return fallback;
  const int64_t a = prefs_->getInt(key, std::numeric_limits<int64_t>::min());
  const int64_t b = prefs_->getInt(key, std::numeric_limits<int64_t>::max());
  std::optional<int64_t> v;
  if (a == b) v = a;
  const std::string text = storedText(*prefs_, key).value_or("");
  if (!v) {
    if (text.empty()) return fallback;
    v = StoredForm::parseDecimal(text);
  }
  if (!v || *v < std::numeric_limits<int>::min() || *v > std::numeric_limits<int>::max()) {
    setAside(key, text, "not a whole number");
    return fallback;
  }
  return static_cast<int>(*v);
}

int64_t BeanBaseManager::readDecimal(std::string_view key, int64_t fallback) {
  auto text = storedText(*prefs_, key);
  if (!text || text->empty()) return fallback;
  if (auto v = StoredForm::parseDecimal(*text)) return *v;
  setAside(key, *text, "not a whole number");
  return fallback;
}

bool BeanBaseManager::readFlag(std::string_view key, bool fallback) {
  auto text = storedText(*prefs_, key);
  if (!text || text->empty()) return fallback;
  if (auto v = StoredForm::parseFlag(*text)) return *v;
  setAside(key, *text, "not True or False");
  return fallback;
}

LocalTime BeanBaseManager::readTime(std::string_view key) {
  auto text = storedText(*prefs_, key);
  if (!text || text->empty()) return {};
  if (auto t = LocalTime::parse(*text)) return *t;
  setAside(key, *text, "not a date");
  return {};
}

std::string BeanBaseManager::readText(std::string_view key, std::string_view fallback) {
  auto text = storedText(*prefs_, key);
  return text ? *text : std::string(fallback);
}

std::optional<std::string> BeanBaseManager::readJson(std::string_view key) {
  auto text = storedText(*prefs_, key);
  if (!text || text->empty()) return std::nullopt;
  return text;
}

void BeanBaseManager::writeFlag(std::string_view key, bool value) { prefs_->setText(key, StoredForm::flag(value)); }
void BeanBaseManager::writeTime(std::string_view key, LocalTime value) { prefs_->setText(key, value.text()); }
void BeanBaseManager::writeDecimal(std::string_view key, int64_t value) {
  prefs_->setText(key, StoredForm::decimal(value));
}

}  // namespace Lumen
