#pragma once
// What the lower layers may read of the player's saved state: the language, the sound switch, the five balances,
// levels, bag counts, the login day and the no-ads purchase. The player-state store implements it and sets
// `Instance` while it exists; the bridge and the core read through it and never change the player with it, apart
// from `Save`, which writes everything and flushes it to disk.
#include <cstdint>
#include <string>

namespace Lumen {

class PlayerView {
 public:
  // Set by the player-state store while it exists, null otherwise.
  static inline PlayerView* Instance = nullptr;

  virtual ~PlayerView() = default;

  // The platform's system-language value (10 English, 40 Chinese simplified ...).
  virtual int Language() const = 0;
  // True when the player switched the sound off.
  virtual bool IsMute() const = 0;

  virtual int64_t GetPlayerSilver() const = 0;
  virtual int64_t GetPlayerGold() const = 0;
  virtual int64_t GetPlayerPrestige() const = 0;
  virtual int64_t GetPlayerGems() const = 0;
  virtual int64_t GetPlayerAdRoll() const = 0;

  // Levels by group id ("100"); 0 while locked. A group the store does not know is a NotFoundKeyException.
  virtual int GetAdornLevel(const std::string& group) const = 0;
  virtual int GetHairLevel(const std::string& group) const = 0;
  virtual int GetEmployeeLevel(const std::string& group) const = 0;
  // How many of an item the bag holds (group 1005 level -1 is the time capsule); 0 for an item never held.
  virtual int64_t GetBagNumber(int group, int level) const = 0;

  // Calendar days since the first start, counted from 1.
  virtual int GetPlayerLoginDays() const = 0;
  // The no-ads purchase is owned: adverts are skipped and their rewards granted at once.
  virtual bool IsCanRemoveAd() const = 0;

  // Writes every part of the player's state and flushes the preferences, so what was just granted survives a crash.
  virtual void Save() = 0;
};

}  // namespace Lumen
