#pragma once
// The game's analytics: named events, each sent with seven values of the player's state first, user properties,
// and attribution events. Everything goes to the host's analytics class. A call the host fails is logged and
// forgotten, so a report can never stop the payment or reward that sent it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bridge/bridge_settings.hpp"
#include "bridge/host.hpp"

namespace Lumen {

// User properties the host keeps at their first value.
enum class UserSetOnce : int {
  first_purchase_date = 0,
  first_purchase_dollar = 1,
  first_purchase_id = 2,
  first_purchase_type = 3,
  first_purchase_prestige = 4,
  first_unlock_perfume = 5,
  first_unlock_antihairloss = 6,
  is_debug = 7,
};

// User properties the host adds up.
enum class UserAdd : int {
  total_iap_revenue = 0,
  total_purcharse_count = 1,
  total_complete_ad = 2,
  total_get_coin = 3,
  total_use_coin = 4,
  total_get_gem = 5,
  total_use_gem = 6,
  total_get_capsule = 7,
  total_use_capsule = 8,
  total_get_ticket = 9,
  total_use_ticket = 10,
};

// User properties the host overwrites.
enum class UserSet : int {
  last_purchase_date = 0,
  last_purchase_prestige = 1,
  lase_complete_ad = 2,
  last_bill = 3,
  last_coin = 4,
  last_gem = 5,
  last_time_capsule = 6,
  last_ads_ticket = 7,
  last_start_date = 8,
  last_prestige_value = 9,
  last_version = 10,
  gaid_idfa = 11,
};

// The member of that name; nothing for a name outside the enumeration.
std::optional<UserSetOnce> userSetOnceNamed(std::string_view name);
std::optional<UserAdd> userAddNamed(std::string_view name);
std::optional<UserSet> userSetNamed(std::string_view name);

// The low 32 bits of an amount, as analytics integers carry them.
inline int32_t low32(int64_t value) { return static_cast<int32_t>(static_cast<uint32_t>(value)); }

class KelmManager {
 public:
  static constexpr const char* JAVA_CLASS = "com.vexoplay.player.KelmEvent";
  // Set while an analytics front exists.
  static inline KelmManager* Instance = nullptr;

  KelmManager(Host& host, const BridgeSettings& settings);
  ~KelmManager();
  KelmManager(const KelmManager&) = delete;
  KelmManager& operator=(const KelmManager&) = delete;

  // The seven common values, read from the live player state and the developer switch.
  std::string GetPrestige_value() const;
  int32_t GetBill() const;
  int32_t GetCoin() const;
  int32_t GetGem() const;
  int32_t GetCoupon() const;
  int32_t GetTime_capsule() const;
  int32_t GetIs_debug() const;

  void Event_guidance_click(int32_t steps);
  void Event_login(const std::string& login_id);
  void Event_video_ads(const std::string& event_page, const std::string& ads_platform, const std::string& ads_status);
  void Event_purchase(const std::string& purchase_id, const std::string& purchase_handle, double purchase_price,
                      const std::string& purchase_currency, const std::string& purchase_order_id, double dollar,
                      int32_t purchase_type);
  void Event_starup();
  void Event_bill_get(const std::string& res_type, int32_t number);
  void Event_bill_use(const std::string& res_type, int32_t number);
  void Event_coin_get(const std::string& res_type, int32_t number);
  void Event_coin_use(const std::string& res_type, int32_t number);
  void Event_gem_get(const std::string& res_type, int32_t number);
  void Event_gem_use(const std::string& res_type, int32_t number);
  void Event_capsule_get(const std::string& res_type, int32_t number);
  void Event_capsule_use(const std::string& res_type, int32_t number);
  void Event_ticket_get(const std::string& res_type, int32_t number);
  void Event_ticket_use(const std::string& res_type, int32_t number);
  void Event_task(const std::string& task_id, const std::string& task_name, const std::string& task_type,
                  const std::string& task_state);
  void Event_build_up(const std::string& area, int32_t item_level, const std::string& item);
  void Event_unlock_up(const std::string& class_type, const std::string& res_id, const std::string& up_type,
                       int32_t res_level);
  void Event_npc_game(const std::string& npc_id, const std::string& npc_game_type);
  void Event_turntable(int32_t gem_num, int32_t cat, const std::string& reward_content);

  // The value is converted to the property's kind (a date property ignores it); a member outside its enumeration
  // sends nothing.
  void Event_UserSetOnce(UserSetOnce name, const HostValue& value);
  void Event_UserAdd(UserAdd name, const HostValue& value);
  void Event_UserSet(UserSet name, const HostValue& value);

  // An attribution event; the token never reaches the log.
  void OnEvent(const std::string& eventName, const std::string& eventValue, const std::string& adjustId);
  void OnEvent(const std::string& eventName, const std::string& eventValue, AdjustToken token);

 private:
  // A named event: the common values, then `parameters`.
  void event(const char* method, std::vector<HostValue> parameters);
  // One host call, logged and dropped when it fails.
  void call(const std::string& method, const std::vector<HostValue>& arguments);

  Host& host_;
  const BridgeSettings& settings_;
};

}  // namespace Lumen
