/*
 * Stores the few saved values whose changes other parts of the game listen for, and passes each
 * change on as text through GameManager. Setters write the member first and then announce it; for
 * buildings, hairstyles and employees the announcing half is a separate method, so that loading
 * can run it without going through the setter.
 */
#include "state/saved_records.hpp"

#include <string>

#include "core/game_manager.hpp"

namespace Lumen {
namespace {

void announce(Bean key, const std::string& text) {
  // With no GameManager the announcement is dropped and not queued, while the value itself stays
  // stored.
  if (GameManager::Instance) GameManager::Instance->OnDataModify(key, text);
}
const char* flagText(bool b) { return b ? "True" : "False"; }

}  // namespace

void AdornBean::Adorn::SetAdornLevel(int lv) {
  AdornLevel_ = lv;
  announceLevel();
}
void AdornBean::Adorn::announceLevel() const {
  announce(Bean::Adorn, std::to_string(AdornGroup) + "," + std::to_string(AdornLevel_));
}
AdornBean::AdornBean(int group, int lv) {
  // The group has to be set before the level, because the level's announcement carries it: group
  // 2500 at level 3 sends "2500,3", and in the other order it would send "0,3".
  AdornEntity.AdornGroup = group;
  AdornEntity.SetAdornLevel(lv);
}

void HairBean::Hair::SetHairLevel(int lv) {
  HairLevel_ = lv;
  announceLevel();
}
void HairBean::Hair::announceLevel() const {
  announce(Bean::Hair, std::to_string(HairGroup) + "," + std::to_string(HairLevel_));
}
HairBean::HairBean(int group, int lv) {
  HairEntity.HairGroup = group;
  HairEntity.SetHairLevel(lv);
}

void EmployeeBean::Employee::SetShowADLock(bool on) {
  ShowADLock_ = on;
  announceLock();
}
void EmployeeBean::Employee::announceLock() const {
  announce(Bean::EmployeeADLock, std::to_string(EmployeeGroup) + "," + flagText(ShowADLock_));
}
void EmployeeBean::Employee::SetEmployeeLevel(int lv) {
  EmployeeLevel_ = lv;
  announceLevel();
}
void EmployeeBean::Employee::announceLevel() const {
  announce(Bean::Employee, std::to_string(EmployeeGroup) + "," + std::to_string(EmployeeLevel_));
}
EmployeeBean::EmployeeBean(int group, int lv, bool showADLock) {
  EmployeeEntity.EmployeeGroup = group;
  // Creating an employee sends two announcements, first the level and then the lock.
  EmployeeEntity.SetEmployeeLevel(lv);
  EmployeeEntity.SetShowADLock(showADLock);
}

void Currency::SetPlayerGold(int64_t v) {
  gold_ = v;
  announce(Bean::PlayerGold, std::to_string(v));
}
void Currency::SetPlayerPrestige(int64_t v) {
  prestige_ = v;
  announce(Bean::PlayerPrestige, std::to_string(v));
}
void Currency::SetPlayerSilver(int64_t v) {
  silver_ = v;
  announce(Bean::PlayerSilver, std::to_string(v));
}
void Currency::SetPlayerGems(int64_t v) {
  gems_ = v;
  announce(Bean::PlayerGems, std::to_string(v));
}
void Currency::SetPlayerAdRoll(int64_t v) {
  adRoll_ = v;
  announce(Bean::PlayerAdRoll, std::to_string(v));
}

void AdvertiseBean::SetAdvertiseLv(int lv) {
  lv_ = lv;
  announce(Bean::Advertise, std::to_string(lv));
}

}  // namespace Lumen
