/*
 * Reads the whole settings file, parses it as JSON and copies the checked texts into a
 * BridgeSettings. Each refusal is an exception, so a caller gets complete settings or none. The
 * raw text is kept beside the parsed document because the parsed values carry no line numbers;
 * errors find their line by searching that text. One name table ties the enumeration, the JSON
 * keys and the token slots together by position.
 */
#include "bridge/bridge_settings.hpp"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/errors.hpp"

namespace Lumen {

namespace {

// The order must match AdjustToken member for member, as the enumeration value is the index both
// here and in `tokens`. A swapped pair would still load, but each event would then go out with the
// other's token.
constexpr std::array<std::string_view, kAdjustTokenCount> kNames = {
    "ADJUST_1_ALL_PACK_FIRST_PAY",
    "ADJUST_1_REWARD_VIDEO_AD_CLICK_1",
    "ADJUST_1_REWARD_VIDEO_AD_CLICK_3",
    "ADJUST_1_REWARD_VIDEO_AD_CLICK_7",
    "ADJUST_1_COIN_USE_ACT",
    "ADJUST_1_GEM_USE_ACT",
    "ADJUST_1_100_PRESTIGE_ACT",
    "ADJUST_1_500_PRESTIGE_ACT",
    "ADJUST_1_1000_PRESTIGE_ACT",
    "ADJUST_1_2000_PRESTIGE_ACT",
    "ADJUST_2_TIP_VIDEO_AD_IMP",
    "ADJUST_2_TIP_VIDEO_AD_CLICK",
    "ADJUST_2_WEALTH_VIDEO_AD_IMP",
    "ADJUST_2_WEALTH_VIDEO_AD_CLICK",
    "ADJUST_2_DISCOUNT_VIDEO_AD_IMP",
    "ADJUST_2_DISCOUNT_VIDEO_AD_CLICK",
    "ADJUST_2_PRICE_VIDEO_AD_IMP",
    "ADJUST_2_PRICE_VIDEO_AD_CLICK",
    "ADJUST_2_BEAUTY_VIDEO_AD_IMP",
    "ADJUST_2_BEAUTY_VIDEO_AD_CLICK",
    "ADJUST_2_RELAX_VIDEO_AD_IMP",
    "ADJUST_2_RELAX_VIDEO_AD_CLICK",
    "ADJUST_2_CARE_VIDEO_AD_IMP",
    "ADJUST_2_CARE_VIDEO_AD_CLICK",
    "ADJUST_2_BRN_VIDEO_AD_IMP",
    "ADJUST_2_BRN_VIDEO_AD_CLICK",
    "ADJUST_2_QNR_VIDEO_AD_IMP",
    "ADJUST_2_QNR_VIDEO_AD_CLICK",
    "ADJUST_2_MNHG_VIDEO_AD_IMP",
    "ADJUST_2_MNHG_VIDEO_AD_CLICK",
    "ADJUST_2_SIGNIN_VIDEO_AD_IMP",
    "ADJUST_2_SIGNIN_VIDEO_AD_CLICK",
    "ADJUST_2_DIFFERENCE_VIDEO_AD_IMP",
    "ADJUST_2_DIFFERENCE_VIDEO_AD_CLICK",
    "ADJUST_2_ADVERTISING_VIDEO_AD_IMP",
    "ADJUST_2_ADVERTISING_VIDEO_AD_CLICK",
    "ADJUST_2_ORDER_VIDEO_AD_IMP",
    "ADJUST_2_ORDER_VIDEO_AD_CLICK",
    "ADJUST_2_TASK_VIDEO_AD_IMP",
    "ADJUST_2_ACHIEVEMENT_VIDEO_AD_IMP",
    "ADJUST_2_TASK_VIDEO_AD_CLICK",
    "ADJUST_2_ACHIEVEMENT_VIDEO_AD_CLICK",
};

bool isToken(const std::string& t) {
  return t.size() == 6 &&
         std::all_of(t.begin(), t.end(), [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); });
}

// The line on which `needle` first appears, for pointing at a bad entry; 1 when it is not there.
int lineOf(const std::string& text, std::string_view needle) {
  size_t at = text.find(needle);
  if (at == std::string::npos) return 1;
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}

}  // namespace

// A value outside the table makes `at` throw std::out_of_range.
std::string_view adjustTokenName(AdjustToken token) { return kNames.at(static_cast<size_t>(token)); }

BridgeSettings BridgeSettings::load(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw Engine::NotFoundError("settings file " + file.string() + " not found");
  std::stringstream buffer;
  buffer << in.rdbuf();
  const std::string text = buffer.str();
  const std::string name = file.string();

  nlohmann::json doc;
  try {
    doc = nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    // At an unexpected end of input the parser's position can lie past the last byte, so it is
    // capped to keep the count inside the text.
    size_t at = std::min(e.byte, text.size());
    int line = 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
    throw Engine::FileFormatError(name, line, "not JSON");
  }
  if (!doc.is_object()) throw Engine::FileFormatError(name, 1, "the settings are not an object");

  auto text_of = [&](const nlohmann::json& object, const std::string& key) {
    auto it = object.find(key);
    if (it == object.end()) throw Engine::FileFormatError(name, 1, "no entry \"" + key + "\"");
    // The type is tested first because get_ref throws the JSON library's own error on anything but
    // a string.
    if (!it->is_string() || it->get_ref<const std::string&>().empty())
      throw Engine::FileFormatError(name, lineOf(text, '"' + key + '"'), "\"" + key + "\" is not a text");
    return it->get<std::string>();
  };

  BridgeSettings s;
  s.privacyUrl = text_of(doc, "privacyPolicyUrl");
  s.termsUrl = text_of(doc, "termsOfServiceUrl");
  s.analyticsId = text_of(doc, "analyticsId");
  s.attributionId = text_of(doc, "attributionAppToken");
  auto tokens = doc.find("attributionTokens");
  if (tokens == doc.end() || !tokens->is_object())
    throw Engine::FileFormatError(name, lineOf(text, "\"attributionTokens\""), "no object \"attributionTokens\"");
  // Slot i receives the token of the member with value i, which is what `token()` relies on.
  for (size_t i = 0; i < kNames.size(); ++i) {
    const std::string key(kNames[i]);
    s.tokens[i] = text_of(*tokens, key);
    if (!isToken(s.tokens[i]))
      throw Engine::FileFormatError(name, lineOf(text, '"' + key + '"'),
                                    "\"" + key + "\" is not six lowercase letters or digits");
  }
  // Every name in the table was found above and an object's keys are unique, so a different size
  // can only mean extra entries: 43 keys hold one unknown name.
  if (tokens->size() != kNames.size())
    throw Engine::FileFormatError(name, lineOf(text, "\"attributionTokens\""), "an unknown attribution token");
  return s;
}

}  // namespace Lumen
