/*
 * Handles purchases in two separate paths. OnPay() sends a request to the host, or grants at once
 * when the SDK is not in use; granting runs through SuccessCallBack(), which tells the listeners,
 * saves the player and records the first payment. OnPurchaseSuccess() takes the host's text
 * report, checks it and passes it to analytics, granting nothing itself. Malformed reports end in
 * a MalformedHostMessage before anything is sent.
 */
#include "bridge/billing_manager.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

#include "bridge/kelm_manager.hpp"
#include "core/game_manager.hpp"
#include "core/player_view.hpp"
#include "engine/core/log.hpp"
#include "engine/prefs/preferences.hpp"

namespace Lumen {

using Engine::Log;

// Each product id maps to a name and a list price. A report naming an id that is absent here is
// refused, so a new product needs its entry first. The transparent comparator allows lookup by
// string_view without building a string.
const std::map<std::string, PurchaseData, std::less<>> BillingManager::InAppSKUS = {
    {"vt_tovr120584002.specialpack.399", {"首充礼包", 3.99}}, {"vt_tovr120584002.150gems.099", {"钻石礼包1", 0.99}},
    {"vt_tovr120584002.800gems.499", {"钻石礼包2", 4.99}},    {"vt_tovr120584002.1800gems.999", {"钻石礼包3", 9.99}},
    {"vt_tovr120584002.4000gems.1999", {"钻石礼包4", 19.99}}, {"vt_tovr120584002.12000gems.4999", {"钻石礼包5", 49.99}},
    {"vt_tovr120584002.15coupons.199", {"广告券1", 1.99}},    {"vt_tovr120584002.60coupons.699", {"广告券2", 6.99}},
    {"vt_tovr120584002.120coupons.1299", {"广告券3", 12.99}}, {"vt_tovr120584002.noadspack.1599", {"广告券4", 15.99}},
    {"vt_tovr120584002.vip.999", {"VIP成长礼包", 9.99}},
};

// A code without a name is passed on as its digits, so 7 becomes "7" and is not lost from the
// report.
std::string purchaseStateName(int state) {
  switch (state) {
    case 0:
      return "success";
    case 1:
      return "failed";
    case 2:
      return "quit";
    default:
      return std::to_string(state);
  }
}

namespace {

// The entire field has to be a number: "12a", " 3", an empty field and a value too large for int
// are all refused, while "-1" is accepted.
int wholeNumber(std::string_view field, const char* what) {
  int value = 0;
  auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
  if (field.empty() || error != std::errc() || end != field.data() + field.size())
    throw MalformedHostMessage(std::string("the ") + what + " \"" + std::string(field) + "\" is not a whole number");
  return value;
}

// A price as a host of any region writes it: digits with one decimal point or comma, no grouping.
double readPrice(std::string_view field) {
  std::string text(field);
  // With both marks the later one is the decimal mark and the other groups thousands.
  size_t comma = text.rfind(','), point = text.rfind('.');
  // "1.234,56" has its comma later, so the point is removed and the result is 1234.56; "1,234.56"
  // gives the same. A single mark is taken as the decimal one, so "3,99" is 3.99.
  if (comma != std::string::npos && point != std::string::npos) {
    char grouping = comma > point ? '.' : ',';
    std::erase(text, grouping);
  }
  std::replace(text.begin(), text.end(), ',', '.');
  double value = 0;
  // from_chars ignores the locale, so the point works everywhere. The fixed format stops at an
  // exponent, and the end check then refuses "1e3"; a repeated mark such as "1,234,567" fails in
  // the same way.
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
  // from_chars also reads "nan" and "inf", which no price is.
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < 0)
    throw MalformedHostMessage("the price \"" + std::string(field) + "\" is not a number");
  return value;
}

}  // namespace

// Splits on bars into state, product, price, currency, order id and type. Empty pieces count as
// fields: "0|sku|3.99|USD||1" has six and yields an empty order id, while a bar at the end makes a
// seventh and is refused. The pieces are views into the argument, so what the message keeps is
// copied into strings.
PurchaseMessage PurchaseMessage::parse(std::string_view text) {
  std::vector<std::string_view> fields;
  size_t from = 0;
  while (true) {
    size_t bar = text.find('|', from);
    fields.push_back(text.substr(from, bar == std::string_view::npos ? std::string_view::npos : bar - from));
    if (bar == std::string_view::npos) break;
    from = bar + 1;
  }
  if (fields.size() != 6)
    throw MalformedHostMessage("a purchase report has six fields, not " + std::to_string(fields.size()));
  PurchaseMessage m;
  m.state = wholeNumber(fields[0], "state");
  m.sku = std::string(fields[1]);
  if (m.sku.empty()) throw MalformedHostMessage("the purchase report names no product");
  m.price = readPrice(fields[2]);
  m.currency = std::string(fields[3]);
  m.orderId = std::string(fields[4]);
  m.type = wholeNumber(fields[5], "type");
  return m;
}

BillingManager::BillingManager(Host& host, Engine::Preferences& prefs, KelmManager& analytics)
    : host_(host), prefs_(prefs), analytics_(analytics) {
  // A second instance is logged and takes over as the current one.
  if (Instance) Log::error("a second BillingManager was created");
  Instance = this;
}

BillingManager::~BillingManager() {
  // Only the current instance clears the pointer, so destroying a replaced one leaves its
  // successor reachable.
  if (Instance == this) Instance = nullptr;
}

void BillingManager::OnPay(const std::string& sku) {
  // With no game manager or the SDK off there is no host to ask, and the purchase counts as
  // successful right away. Otherwise only the request goes out here.
  if (!GameManager::Instance || !GameManager::Instance->IsUseSdk) {
    SuccessCallBack(sku);
    return;
  }
  Log::info("OnPay: {}", sku);
  host_.onPay(sku);
}

void BillingManager::SuccessCallBack(const std::string& sku) {
  // What the listeners granted is on disk before anyone hears of the success, even when one of them fails.
  auto save = [] {
    if (PlayerView::Instance)
      PlayerView::Instance->Save();
    else
      Log::error("a purchase was granted with no player state to save it");
  };
  try {
    PaySuccessCallBack.raise(sku);
  } catch (...) {
    // A listener's exception still reaches the caller after the save. The first-payment step below
    // is then skipped, so its key stays 0 and a later success can report it.
    save();
    throw;
  }
  save();
  // The key lives in the save, so the event goes out once per save and not once per run; the flush
  // writes the mark to disk immediately.
  if (prefs_.getInt(kFirstPayKey, 0) == 0) {
    analytics_.OnEvent("", "", AdjustToken::ADJUST_1_ALL_PACK_FIRST_PAY);
    prefs_.setInt(kFirstPayKey, 1);
    prefs_.flush();
  }
}

void BillingManager::OnPurchaseSuccess(const std::string& msg) {
  PurchaseMessage m = PurchaseMessage::parse(msg);
  // The lookup comes before the analytics call because the list price is sent beside the price the
  // host reported. The state is not filtered: a report with state 2 is passed on as "quit".
  auto product = InAppSKUS.find(m.sku);
  if (product == InAppSKUS.end()) throw MalformedHostMessage("the product \"" + m.sku + "\" is not sold here");
  analytics_.Event_purchase(m.sku, purchaseStateName(m.state), m.price, m.currency, m.orderId, product->second.price,
                            m.type);
}

}  // namespace Lumen
