#pragma once
// The addresses and ids that belong to the build rather than to the code: the privacy and terms pages, the
// analytics and attribution ids, and the attribution service's six-character tokens. They are read at start from
// one settings file.
#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace Lumen {

// The attribution events, by the name under which each token is set.
enum class AdjustToken : int {
  ADJUST_1_ALL_PACK_FIRST_PAY,
  ADJUST_1_REWARD_VIDEO_AD_CLICK_1,
  ADJUST_1_REWARD_VIDEO_AD_CLICK_3,
  ADJUST_1_REWARD_VIDEO_AD_CLICK_7,
  ADJUST_1_COIN_USE_ACT,
  ADJUST_1_GEM_USE_ACT,
  ADJUST_1_100_PRESTIGE_ACT,
  ADJUST_1_500_PRESTIGE_ACT,
  ADJUST_1_1000_PRESTIGE_ACT,
  ADJUST_1_2000_PRESTIGE_ACT,
  ADJUST_2_TIP_VIDEO_AD_IMP,
  ADJUST_2_TIP_VIDEO_AD_CLICK,
  ADJUST_2_WEALTH_VIDEO_AD_IMP,
  ADJUST_2_WEALTH_VIDEO_AD_CLICK,
  ADJUST_2_DISCOUNT_VIDEO_AD_IMP,
  ADJUST_2_DISCOUNT_VIDEO_AD_CLICK,
  ADJUST_2_PRICE_VIDEO_AD_IMP,
  ADJUST_2_PRICE_VIDEO_AD_CLICK,
  ADJUST_2_BEAUTY_VIDEO_AD_IMP,
  ADJUST_2_BEAUTY_VIDEO_AD_CLICK,
  ADJUST_2_RELAX_VIDEO_AD_IMP,
  ADJUST_2_RELAX_VIDEO_AD_CLICK,
  ADJUST_2_CARE_VIDEO_AD_IMP,
  ADJUST_2_CARE_VIDEO_AD_CLICK,
  ADJUST_2_BRN_VIDEO_AD_IMP,
  ADJUST_2_BRN_VIDEO_AD_CLICK,
  ADJUST_2_QNR_VIDEO_AD_IMP,
  ADJUST_2_QNR_VIDEO_AD_CLICK,
  ADJUST_2_MNHG_VIDEO_AD_IMP,
  ADJUST_2_MNHG_VIDEO_AD_CLICK,
  ADJUST_2_SIGNIN_VIDEO_AD_IMP,
  ADJUST_2_SIGNIN_VIDEO_AD_CLICK,
  ADJUST_2_DIFFERENCE_VIDEO_AD_IMP,
  ADJUST_2_DIFFERENCE_VIDEO_AD_CLICK,
  ADJUST_2_ADVERTISING_VIDEO_AD_IMP,
  ADJUST_2_ADVERTISING_VIDEO_AD_CLICK,
  ADJUST_2_ORDER_VIDEO_AD_IMP,
  ADJUST_2_ORDER_VIDEO_AD_CLICK,
  ADJUST_2_TASK_VIDEO_AD_IMP,
  ADJUST_2_ACHIEVEMENT_VIDEO_AD_IMP,
  ADJUST_2_TASK_VIDEO_AD_CLICK,
  ADJUST_2_ACHIEVEMENT_VIDEO_AD_CLICK,
};
inline constexpr int kAdjustTokenCount = 42;

std::string_view adjustTokenName(AdjustToken token);

struct BridgeSettings {
  std::string privacyUrl;
  std::string termsUrl;
  std::string analyticsId;
  std::string attributionId;
  std::array<std::string, kAdjustTokenCount> tokens;

  const std::string& token(AdjustToken t) const { return tokens.at(static_cast<size_t>(t)); }

  // Reads the settings file. A missing file is a NotFoundError; a file that is not JSON, lacks an entry, or holds a
  // token that is not six lowercase letters or digits is a FileFormatError naming the entry.
  static BridgeSettings load(const std::filesystem::path& file);
};

}  // namespace Lumen
