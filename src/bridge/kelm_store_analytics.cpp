/*
 * Each property report looks its name up first and returns from inside the match, so the error
 * line is reached only when no member fits. Every report that gets through ends in one call on the
 * KelmManager given at construction.
 */
#include "bridge/kelm_store_analytics.hpp"

#include "bridge/kelm_manager.hpp"
#include "engine/core/log.hpp"

namespace Lumen {

using Engine::Log;

void KelmStoreAnalytics::UserSet(const std::string& name, int32_t value) {
  if (auto member = userSetNamed(name)) return kelm_.Event_UserSet(*member, value);
  Log::error("analytics: no user property \"{}\" to set", name);
}

void KelmStoreAnalytics::UserAdd(const std::string& name, int32_t amount) {
  if (auto member = userAddNamed(name)) return kelm_.Event_UserAdd(*member, amount);
  Log::error("analytics: no user property \"{}\" to add to", name);
}

void KelmStoreAnalytics::UserSetOnce(const std::string& name) {
  // The store sets only date properties once; the host stamps the date and ignores the value.
  if (auto member = userSetOnceNamed(name)) return kelm_.Event_UserSetOnce(*member, int32_t{0});
  Log::error("analytics: no user property \"{}\" to set once", name);
}

void KelmStoreAnalytics::OnEvent(const std::string& token) {
  // The scan casts each number from 0 to kAdjustTokenCount - 1 to a token and compares names, so
  // it relies on the tokens being numbered from 0 without gaps. The first match ends it, with
  // event name and value left empty.
  for (int i = 0; i < kAdjustTokenCount; ++i) {
    auto member = static_cast<AdjustToken>(i);
    if (adjustTokenName(member) == token) return kelm_.OnEvent("", "", member);
  }
  Log::error("analytics: no attribution event \"{}\"", token);
}

void KelmStoreAnalytics::Event_task(const std::string& id, const std::string& name, const std::string& kind,
                                    const std::string& state) {
  kelm_.Event_task(id, name, kind, state);
}

void KelmStoreAnalytics::Event_starup() { kelm_.Event_starup(); }

}  // namespace Lumen
