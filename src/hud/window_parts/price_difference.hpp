#pragma once
// The price-difference offer of the detail windows: when the player is a little short of a price (at most 15000 of
// its currency, at most 15 offers a day), an advert or an ad ticket pays what is missing and the window's purchase
// runs. What is missing is measured again at the moment the offer is paid, so a balance that grew meanwhile gets
// only the rest, and one that reached the price gets nothing.
//
// The object carries an `AdvertChoice` (its "AdViewBtn" and "jumpAd"), the shortfall badge "Chajia" with its number
// "Chajia/Num", and the label "AdViewBtn/MultilingualTxt".
//
//   offer = &child("Offer").require<PriceDifferenceOffer>();
//   offer->Buy = [this] { OnConfirmClick(); };
//   offer->Test(price, OfferCurrency::Silver);          // on every fill of the window
#include <cstdint>
#include <functional>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace Lumen::Engine {
class Object;
class Text;
}  // namespace Lumen::Engine

namespace Lumen {

class AdvertChoice;
enum class AdvertOutcome : int;

enum class OfferCurrency : int { Silver = 0, Gold = 1 };

inline constexpr int64_t kMaxPriceDifference = 15000;
inline constexpr int kPriceDifferencesADay = 15;

// What is still missing of `price` with `balance` held: 0 when the balance covers it.
int64_t Shortfall(int64_t price, int64_t balance);
// Whether the offer is made: something missing, at most kMaxPriceDifference, and an offer left today.
bool OffersPriceDifference(int64_t price, int64_t balance, int usedToday);

class PriceDifferenceOffer final : public Engine::Component {
 public:
  // The window's purchase, run after the top-up (it charges the price as the confirm does).
  std::function<void()> Buy;

  // Hides the offer, writes the daily label, and shows the offer when `price` in `currency` is just short. A window
  // that may not offer now (a lock runs, another requirement is missing) calls Hide.
  void Test(int64_t price, OfferCurrency currency);
  void Hide();
  bool Shown() const;
  // The shortfall the badge shows.
  int64_t ShownShortfall() const { return shown_; }

  void awake() override;

 private:
  void Complete(AdvertOutcome outcome);
  void Label();
  Engine::Handle<AdvertChoice> choice_;
  Engine::Handle<Engine::Object> badge_;
  Engine::Handle<Engine::Text> badgeNum_;
  Engine::Handle<Engine::Text> label_;
  int64_t price_ = 0;
  OfferCurrency currency_ = OfferCurrency::Silver;
  int64_t shown_ = 0;
  bool bound_ = false;
};

}  // namespace Lumen
