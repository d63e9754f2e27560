/*
 * Turns game events into static calls on the host's analytics class, named by their Java method.
 * The Event_ methods for game actions pass through `event`, which puts seven values of the current
 * player state in front of their own parameters; user properties and OnEvent go straight to
 * `call`. Failures of the host are logged there and go no further, so a lost report does not
 * interrupt the game. The type of each value matters as much as its order, because JavaHost builds
 * the Java signature from it.
 */
#include "bridge/kelm_manager.hpp"

#include <fmt/format.h>

#include <cmath>

#include "core/game_manager.hpp"
#include "core/player_view.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/log.hpp"

namespace Lumen {

using Engine::Log;

namespace {

// Throws when no player exists; `event` catches this and drops the report.
const PlayerView& player() {
  if (!PlayerView::Instance) throw Engine::NullReferenceError("analytics: no player state");
  return *PlayerView::Instance;
}

std::string asText(const HostValue& v) {
  if (auto* s = std::get_if<std::string>(&v)) return *s;
  if (auto* i = std::get_if<int32_t>(&v)) return std::to_string(*i);
  // A double is written in its shortest exact form, so 4.99 becomes "4.99".
  return fmt::format("{}", std::get<double>(v));
}

int32_t asInt(const HostValue& v) {
  if (auto* i = std::get_if<int32_t>(&v)) return *i;
  if (auto* d = std::get_if<double>(&v)) {
    // NaN and infinity have no integer value and converting them is undefined, so they are refused
    // first.
    if (!std::isfinite(*d)) throw std::invalid_argument("not a finite number");
    // The fraction is cut off towards zero: 4.99 gives 4 and -4.99 gives -4.
    return low32(static_cast<int64_t>(*d));
  }
  throw std::invalid_argument("the text \"" + std::get<std::string>(v) + "\" is not a number");
}

// An integer widens to a double without loss. A text is refused even if it holds digits.
double asDouble(const HostValue& v) {
  if (auto* d = std::get_if<double>(&v)) return *d;
  if (auto* i = std::get_if<int32_t>(&v)) return *i;
  throw std::invalid_argument("the text \"" + std::get<std::string>(v) + "\" is not a number");
}

}  // namespace

KelmManager::KelmManager(Host& host, const BridgeSettings& settings) : host_(host), settings_(settings) {
  if (Instance) Log::error("a second KelmManager was created");
  // The newest manager takes the place, even after the error above.
  Instance = this;
}

KelmManager::~KelmManager() {
  // Only the current holder clears the pointer, so destroying an older manager leaves a newer one
  // in place.
  if (Instance == this) Instance = nullptr;
}

// 42 becomes "00042", 123456 stays as it is and -42 becomes "-00042". Formatting the negative
// number directly would count the sign as one of the five places and give "-0042".
std::string KelmManager::GetPrestige_value() const {
  int64_t prestige = player().GetPlayerPrestige();
  // At least five digits, the sign in front of them.
  return prestige < 0 ? fmt::format("-{:05d}", -prestige) : fmt::format("{:05d}", prestige);
}
// The totals are brought down to 32 bits, the only integer width a HostValue carries.
int32_t KelmManager::GetBill() const { return low32(player().GetPlayerSilver()); }
int32_t KelmManager::GetCoin() const { return low32(player().GetPlayerGold()); }
int32_t KelmManager::GetGem() const { return low32(player().GetPlayerGems()); }
int32_t KelmManager::GetCoupon() const { return low32(player().GetPlayerAdRoll()); }
int32_t KelmManager::GetTime_capsule() const { return low32(player().GetBagNumber(1005, -1)); }
// Without a game manager the answer is 0.
int32_t KelmManager::GetIs_debug() const { return GameManager::Instance && GameManager::Instance->IsDebug ? 1 : 0; }

// The one way out to the host. Any std::exception, a HostError included, ends here in the log, and
// the caller cannot tell that the report was lost.
void KelmManager::call(const std::string& method, const std::vector<HostValue>& arguments) {
  try {
    host_.analytics(method, arguments);
  } catch (const std::exception& e) {
    Log::error("analytics {} failed: {}", method, e.what());
  }
}

void KelmManager::event(const char* method, std::vector<HostValue> parameters) {
  std::vector<HostValue> arguments;
  try {
    // The prestige goes as text and the other six as integers, in the order the Java methods
    // expect. Event_guidance_click(3) thus sends eight arguments: the text, the six integers and
    // 3. If one value cannot be read, the whole event is dropped, not sent in part.
    arguments = {GetPrestige_value(), GetBill(), GetCoin(), GetGem(), GetCoupon(), GetTime_capsule(), GetIs_debug()};
  } catch (const std::exception& e) {
    Log::error("analytics {} failed: {}", method, e.what());
    return;
  }
  arguments.insert(arguments.end(), std::make_move_iterator(parameters.begin()),
                   std::make_move_iterator(parameters.end()));
  call(method, arguments);
}

// The text given to `event` is the Java method's name and has to match it letter for letter; the
// C++ name has no influence on the call.
void KelmManager::Event_guidance_click(int32_t steps) { event("Event_guidance_click", {steps}); }
void KelmManager::Event_login(const std::string& login_id) { event("Event_login", {login_id}); }
void KelmManager::Event_video_ads(const std::string& event_page, const std::string& ads_platform,
                                  const std::string& ads_status) {
  event("Event_video_ads", {event_page, ads_platform, ads_status});
}
// The price and the dollar amount travel as doubles and the type as an integer, which makes them
// part of the signature looked up in Java.
void KelmManager::Event_purchase(const std::string& purchase_id, const std::string& purchase_handle,
                                 double purchase_price, const std::string& purchase_currency,
                                 const std::string& purchase_order_id, double dollar, int32_t purchase_type) {
  event("Event_purchase",
        {purchase_id, purchase_handle, purchase_price, purchase_currency, purchase_order_id, dollar, purchase_type});
}
// With no parameters of its own, it still sends the seven state values.
void KelmManager::Event_starup() { event("Event_starup", {}); }
// From here to Event_ticket_use, the get and use methods send the same two parameters and differ
// only in the method name. `number` is passed on with its sign unchanged.
void KelmManager::Event_bill_get(const std::string& res_type, int32_t number) {
  event("Event_bill_get", {res_type, number});
}
void KelmManager::Event_bill_use(const std::string& res_type, int32_t number) {
  event("Event_bill_use", {res_type, number});
}
void KelmManager::Event_coin_get(const std::string& res_type, int32_t number) {
  event("Event_coin_get", {res_type, number});
}
void KelmManager::Event_coin_use(const std::string& res_type, int32_t number) {
  event("Event_coin_use", {res_type, number});
}
void KelmManager::Event_gem_get(const std::string& res_type, int32_t number) {
  event("Event_gem_get", {res_type, number});
}
void KelmManager::Event_gem_use(const std::string& res_type, int32_t number) {
  event("Event_gem_use", {res_type, number});
}
void KelmManager::Event_capsule_get(const std::string& res_type, int32_t number) {
  event("Event_capsule_get", {res_type, number});
}
void KelmManager::Event_capsule_use(const std::string& res_type, int32_t number) {
  event("Event_capsule_use", {res_type, number});
}
void KelmManager::Event_ticket_get(const std::string& res_type, int32_t number) {
  event("Event_ticket_get", {res_type, number});
}
void KelmManager::Event_ticket_use(const std::string& res_type, int32_t number) {
  event("Event_ticket_use", {res_type, number});
}
void KelmManager::Event_task(const std::string& task_id, const std::string& task_name, const std::string& task_type,
                             const std::string& task_state) {
  event("Event_task", {task_id, task_name, task_type, task_state});
}
// The level sits between the two texts; moving it would change the Java signature.
void KelmManager::Event_build_up(const std::string& area, int32_t item_level, const std::string& item) {
  event("Event_build_up", {area, item_level, item});
}
void KelmManager::Event_unlock_up(const std::string& class_type, const std::string& res_id, const std::string& up_type,
                                  int32_t res_level) {
  event("Event_unlock_up", {class_type, res_id, up_type, res_level});
}
void KelmManager::Event_npc_game(const std::string& npc_id, const std::string& npc_game_type) {
  event("Event_npc_game", {npc_id, npc_game_type});
}
void KelmManager::Event_turntable(int32_t gem_num, int32_t cat, const std::string& reward_content) {
  event("Event_turntable", {gem_num, cat, reward_content});
}

namespace {

// The enumeration member's name, or empty for a value outside it.
template <class E, size_t N>
std::string nameOf(E value, const std::array<const char*, N>& names) {
  // An enumeration can hold any integer, so the range is tested before indexing. The empty result
  // makes the Event_User methods return without sending.
  auto i = static_cast<int>(value);
  return i >= 0 && static_cast<size_t>(i) < N ? names[static_cast<size_t>(i)] : "";
}

// In this table and the two below, a name's position is its enumeration value, so the order must
// follow the enumerations. The spellings are the property keys sent to the host, and correcting
// one would start a different property.
constexpr std::array<const char*, 8> kSetOnce = {
    "first_purchase_date",     "first_purchase_dollar", "first_purchase_id",         "first_purchase_type",
    "first_purchase_prestige", "first_unlock_perfume",  "first_unlock_antihairloss", "is_debug"};
constexpr std::array<const char*, 11> kAdd = {"total_iap_revenue", "total_purcharse_count", "total_complete_ad",
                                              "total_get_coin",    "total_use_coin",        "total_get_gem",
                                              "total_use_gem",     "total_get_capsule",     "total_use_capsule",
                                              "total_get_ticket",  "total_use_ticket"};
constexpr std::array<const char*, 12> kSet = {"last_purchase_date", "last_purchase_prestige",
                                              "lase_complete_ad",   "last_bill",
                                              "last_coin",          "last_gem",
                                              "last_time_capsule",  "last_ads_ticket",
                                              "last_start_date",    "last_prestige_value",
                                              "last_version",       "gaid_idfa"};

// The member whose name is `name`.
template <class E, size_t N>
std::optional<E> named(std::string_view name, const std::array<const char*, N>& names) {
  // The reverse of nameOf: the index of an exact, case-sensitive match becomes the member. An
  // unknown name gives nullopt.
  for (size_t i = 0; i < N; ++i)
    if (name == names[i]) return static_cast<E>(i);
  return std::nullopt;
}

}  // namespace

std::optional<UserSetOnce> userSetOnceNamed(std::string_view name) { return named<UserSetOnce>(name, kSetOnce); }
std::optional<UserAdd> userAddNamed(std::string_view name) { return named<UserAdd>(name, kAdd); }
std::optional<UserSet> userSetNamed(std::string_view name) { return named<UserSet>(name, kSet); }

void KelmManager::Event_UserSetOnce(UserSetOnce name, const HostValue& value) {
  const std::string key = nameOf(name, kSetOnce);
  if (key.empty()) return;
  try {
    switch (name) {
      case UserSetOnce::first_purchase_date:
      case UserSetOnce::first_unlock_perfume:
      case UserSetOnce::first_unlock_antihairloss:
        // Only the key is sent for a date; `value` is ignored.
        return call("Event_UserSetOnceDate", {key});
      case UserSetOnce::first_purchase_dollar:
        // Sent as a double, so 4.99 keeps its cents.
        return call("Event_UserSetOnce", {key, asDouble(value)});
      case UserSetOnce::first_purchase_id:
      case UserSetOnce::first_purchase_type:
        return call("Event_UserSetOnce", {key, asText(value)});
      case UserSetOnce::first_purchase_prestige:
      case UserSetOnce::is_debug:
        return call("Event_UserSetOnce", {key, asInt(value)});
    }
  } catch (const std::exception& e) {
    // Only a failed conversion arrives here, such as a text given for a number, because `call`
    // deals with the host's errors itself.
    Log::error("analytics user property {} failed: {}", key, e.what());
  }
}

void KelmManager::Event_UserAdd(UserAdd name, const HostValue& value) {
  const std::string key = nameOf(name, kAdd);
  if (key.empty()) return;
  try {
    // Revenue alone is added as a double. The other totals go through asInt, where a fraction
    // would be lost.
    if (name == UserAdd::total_iap_revenue) return call("Event_UserAdd", {key, asDouble(value)});
    call("Event_UserAdd", {key, asInt(value)});
  } catch (const std::exception& e) {
    Log::error("analytics user property {} failed: {}", key, e.what());
  }
}

void KelmManager::Event_UserSet(UserSet name, const HostValue& value) {
  const std::string key = nameOf(name, kSet);
  if (key.empty()) return;
  try {
    switch (name) {
      case UserSet::last_purchase_date:
      case UserSet::lase_complete_ad:
      case UserSet::last_start_date:
        return call("Event_UserSetDate", {key});
      case UserSet::last_version:
      case UserSet::gaid_idfa:
        return call("Event_UserSet", {key, asText(value)});
      // The remaining properties are whole numbers, and a member added to the enumeration and
      // table lands here unless it gets its own case. The text "12" is not parsed but logged as an
      // error.
      default:
        return call("Event_UserSet", {key, asInt(value)});
    }
  } catch (const std::exception& e) {
    Log::error("analytics user property {} failed: {}", key, e.what());
  }
}

void KelmManager::OnEvent(const std::string& eventName, const std::string& eventValue, const std::string& adjustId) {
  // The token must stay the last argument, as DesktopHost leaves out the last argument of OnEvent
  // to keep it from the log.
  call("OnEvent", {eventName, eventValue, adjustId});
  Log::info("adjustId: ");
}

void KelmManager::OnEvent(const std::string& eventName, const std::string& eventValue, AdjustToken token) {
  // The member's value selects the token from the settings, and the overload above sends it, so
  // both forms reach the host as the same three texts.
  OnEvent(eventName, eventValue, settings_.token(token));
}

}  // namespace Lumen
