// The store's saving: every key in its stored form.
#include "engine/core/log.hpp"
#include "engine/prefs/preferences.hpp"
#include "state/bean_manager.hpp"
#include "state/bean_store_detail.hpp"
#include "state/store_codec.hpp"

namespace Lumen {
using namespace bean_store;

// ---------------------------------------------------------------------------------------------------------- save

void BeanBaseManager::SaveBean() {
  // Each step writes its own keys. The steps up to SaveProductBean do not call flush themselves,
  // so a new step of that kind has to stay above the closing flush.
  SaveSystemCfg();
  SavePlayerCurrency();
  SaveGuideBean();
  SaveAdornBean();
  SaveHairBean();
  SaveEmployeeBean();
  SaveCustomerBean();
  SaveMainTaskBean();
  SaveDailyTaskBean();
  SaveAdvertiseBean();
  SaveAdvertisingBean();
  SaveAppointmentBean();
  SaveBagBean();
  SaveProductBean();
  SaveSachetBean();
  SavePackageBean();
  SaveGrowingPackageBean();
  SaveNoAdsPackageBean();
  // The last four saves have already flushed on their own; this call keeps SaveBean ending in a
  // flush whichever step comes last.
  prefs().flush();
}

// The match is exact and case-sensitive, with no fallback from a longer code to a shorter one:
// "zh-Hant" gives 41, but "fr-CA" does not match "fr" and gives 10.
int LanguageValueOfCode(std::string_view code) {
  // These numbers have to agree with the cases in languageName, and SaveSystemCfg stores language_
  // as such a number, so renumbering would change the meaning of existing saves.
  static constexpr std::pair<std::string_view, int> kValues[] = {
      {"fr", 14}, {"de", 15}, {"id", 20}, {"pt", 28},      {"ru", 30},     {"es", 34},
      {"th", 36}, {"tr", 37}, {"vi", 39}, {"zh-Hans", 40}, {"zh-Hant", 41}};
  for (const auto& [c, value] : kValues)
    if (c == code) return value;
  // 10 is the number languageName calls English, so "en" needs no entry.
  return 10;
}

namespace {
// Serves only the log line in SaveSystemCfg. The views point at string literals, so they stay
// valid after the call.
std::string_view languageName(int language) {
  switch (language) {
    case 6:
      return "Chinese";
    case 10:
      return "English";
    case 14:
      return "French";
    case 15:
      return "German";
    case 20:
      return "Indonesian";
    case 22:
      return "Japanese";
    case 28:
      return "Portuguese";
    case 30:
      return "Russian";
    case 34:
      return "Spanish";
    case 36:
      return "Thai";
    case 37:
      return "Turkish";
    case 39:
      return "Vietnamese";
    case 40:
      return "ChineseSimplified";
    case 41:
      return "ChineseTraditional";
    // 42 has the same name as a number without a case.
    case 42:
      return "Unknown";
  }
  return "Unknown";
}
}  // namespace

void BeanBaseManager::SaveSystemCfg() {
  // The number is what gets stored; the name never reaches the preferences.
  prefs().setInt("Language", language_);
  writeFlag("Sound", isMute_);
  writeFlag("RestoreBuy", IsRestoreBuy);
  writeDecimal("PlayerTotalAdNum", PlayerTotalAdNum);
  writeFlag("CanRemoveAd", isCanRemoveAd_);
  Engine::Log::info("当前语言为：{}", languageName(language_));
}

void BeanBaseManager::SavePlayerCurrency() {
  // Amounts, login day and login time use three different writers, so a key moved from one to
  // another must be read back in the matching form.
  writeDecimal("PlayerGold", Currency.PlayerGold());
  writeDecimal("PlayerPrestige", Currency.PlayerPrestige());
  writeDecimal("PlayerSilver", Currency.PlayerSilver());
  writeDecimal("PlayerGems", Currency.PlayerGems());
  writeDecimal("PlayerAdRoll", Currency.PlayerAdRoll());
  prefs().setInt("PlayerLoginDay", Currency.PlayerLoginDay);
  writeTime("PlayerLoginTime", Currency.PlayerLoginTime);
}

void BeanBaseManager::SaveGuideBean() {
  prefs().setInt("Guide", GuideStep);
  prefs().setInt("Guidead009", FirstAD15);
}
// The whole collection becomes one JSON text under one key, so changing a single record still
// rewrites all of them. The other collection saves work the same way.
void BeanBaseManager::SaveAdornBean() { prefs().setText("Adorn", StoredForm::json(AdornBeans)); }
void BeanBaseManager::SaveHairBean() { prefs().setText("Hair", StoredForm::json(HairBeans)); }
void BeanBaseManager::SaveEmployeeBean() { prefs().setText("Employee", StoredForm::json(employeeBeans)); }
void BeanBaseManager::SaveCustomerBean() { prefs().setText("Customer", StoredForm::json(Customers)); }
void BeanBaseManager::SaveMainTaskBean() {
  prefs().setText("MainTask", StoredForm::json(mainTaskBeans));
  // Written together with the records, which is why SetCurrentMainTask can store a new id just by
  // calling this method.
  prefs().setInt("CurrentMainTask", CurrentTask);
}
void BeanBaseManager::SaveDailyTaskBean() {
  prefs().setText("DailyTask", StoredForm::json(dailyTaskBeans));
  // AddDailyTaskFinishValue saves through here too, so the time is rewritten with each counted
  // step.
  writeTime("DailyTaskTime", DailyTaskTime);
}
void BeanBaseManager::SaveAdvertiseBean() {
  // Only the level and the time are kept, as two plain keys without JSON.
  prefs().setInt("Advertise", advertise.AdvertiseLv());
  writeTime("AdvertiseCdTime", advertise.CDTime);
}
void BeanBaseManager::SaveAdvertisingBean() { prefs().setText("ADLevel", StoredForm::json(AdvertisingBeans)); }
void BeanBaseManager::SaveAppointmentBean() {
  prefs().setText("AppointmentTask", StoredForm::json(appointmentTaskBeans));
}
void BeanBaseManager::SaveBagBean() { prefs().setText("Bag", StoredForm::json(bagBeans)); }
void BeanBaseManager::SaveProductBean() {
  prefs().setText("ProductBean", StoredForm::json(productBeans));
  prefs().setInt("PlatformNum", platformNum);
}
void BeanBaseManager::SaveSachetBean() {
  writeTime("SachetTime", refreshTime);
  prefs().setInt("SachetNumber", timesNum);
  // Flushes here because this save can also be called outside SaveBean, where no closing flush
  // follows.
  prefs().flush();
}
void BeanBaseManager::SavePackageBean() {
  prefs().setText("ShopPackage", StoredForm::json(ShopPackage));
  // The flush is not limited to this key: values set earlier by saves that do not flush go out
  // with it.
  prefs().flush();
}
void BeanBaseManager::SaveGrowingPackageBean() {
  prefs().setText("GrowingPackage", StoredForm::json(GrowingPackageBean));
  prefs().flush();
}
void BeanBaseManager::SaveNoAdsPackageBean() {
  prefs().setText("NoAdsPackage", StoredForm::json(NoAdsPackageBean));
  prefs().flush();
}

}  // namespace Lumen
