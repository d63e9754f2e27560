#pragma once
// The game's purchase front: a shop window hands it a product identifier, it asks the host to run the purchase (or,
// with the store SDK off, grants at once) and tells every listener of the success. The host's purchase report
// goes on to analytics.
#include <map>
#include <string>
#include <string_view>

#include "bridge/host.hpp"
#include "core/channel.hpp"

namespace Lumen {

namespace Engine {
class Preferences;
}

class KelmManager;

struct PurchaseData {
  std::string name;  // the display name
  double price;      // US dollars
};

enum class PurchaseState : int { success = 0, failed = 1, quit = 2 };
enum class PurchaserType : int { Once = 0, Persistent = 1 };

// The state's member name, or its digits for a value outside the enumeration.
std::string purchaseStateName(int state);

// The host's purchase report: six fields joined by vertical bars.
struct PurchaseMessage {
  int state = 0;
  std::string sku;
  double price = 0;
  std::string currency;
  std::string orderId;
  int type = 0;

  // Reads a report; the price may be written with a decimal point or a decimal comma. Anything else than six
  // fields with whole numbers for the state and the type, a number for the price and an identifier is a
  // MalformedHostMessage.
  static PurchaseMessage parse(std::string_view text);
};

class BillingManager {
 public:
  static constexpr const char* kFirstPayKey = "firstPay";
  // The store's products by identifier.
  static const std::map<std::string, PurchaseData, std::less<>> InAppSKUS;
  // Set while a billing manager exists.
  static inline BillingManager* Instance = nullptr;

  BillingManager(Host& host, Engine::Preferences& prefs, KelmManager& analytics);
  ~BillingManager();
  BillingManager(const BillingManager&) = delete;
  BillingManager& operator=(const BillingManager&) = delete;

  // Every completed purchase, by product identifier; each listener acts on its own product only.
  Channel<const std::string&> PaySuccessCallBack;

  void OnPay(const std::string& sku);
  // The purchase of `sku` went through: the listeners grant it, the player's state is saved and flushed, and the
  // first purchase of the install is reported once.
  void SuccessCallBack(const std::string& sku);
  // The host's purchase report, sent on to analytics. Grants nothing.
  void OnPurchaseSuccess(const std::string& msg);

 private:
  Host& host_;
  Engine::Preferences& prefs_;
  KelmManager& analytics_;
};

}  // namespace Lumen
