#pragma once
// Where the player-state store reports what the analytics want to hear of the player's wallet, tasks, bag and
// centres. The bridge sits above the store, so the boot hands the store an implementation that forwards to the
// bridge's analytics; with none, the reports are dropped. Amounts are 32-bit, as the analytics take them.
#include <cstdint>
#include <string>

namespace Lumen {

class StoreAnalytics {
 public:
  virtual ~StoreAnalytics() = default;
  // A user property set to a value, raised by an amount, or set once (the first time only).
  virtual void UserSet(const std::string& name, int32_t value) = 0;
  virtual void UserAdd(const std::string& name, int32_t amount) = 0;
  virtual void UserSetOnce(const std::string& name) = 0;
  // A one-time attribution event by its token name ("ADJUST_1_COIN_USE_ACT").
  virtual void OnEvent(const std::string& token) = 0;
  // A task finished: its row id, its name or description, "mainline_task" or "daily_task", and "finish".
  virtual void Event_task(const std::string& id, const std::string& name, const std::string& kind,
                          const std::string& state) = 0;
  // Prestige changed.
  virtual void Event_starup() = 0;
};

}  // namespace Lumen
