#pragma once
// The player-state store's analytics reports, sent through the game's analytics front: a property name becomes
// the user-property member of that name, a token name the attribution token of that name. A name the front does
// not know is logged and sends nothing, so a report can never stop the store's change that raised it.
#include "state/store_analytics.hpp"

namespace Lumen {

class KelmManager;

class KelmStoreAnalytics final : public StoreAnalytics {
 public:
  explicit KelmStoreAnalytics(KelmManager& kelm) : kelm_(kelm) {}

  void UserSet(const std::string& name, int32_t value) override;
  void UserAdd(const std::string& name, int32_t amount) override;
  void UserSetOnce(const std::string& name) override;
  void OnEvent(const std::string& token) override;
  void Event_task(const std::string& id, const std::string& name, const std::string& kind,
                  const std::string& state) override;
  void Event_starup() override;

 private:
  KelmManager& kelm_;
};

}  // namespace Lumen
