/*
 * Offers to cover a small gap between a price and the player's balance, then runs the window's
 * purchase. Test decides whether the offer appears and remembers price and currency; the
 * AdvertChoice on the same object collects the payment and calls Complete, which measures the gap
 * again. The buttons, badge and shown amount change together through Test and Hide.
 */
#include "hud/window_parts/price_difference.hpp"

#include <fmt/format.h>

#include "bridge/kelm_manager.hpp"
#include "core/widgets/language_texts.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/text.hpp"
#include "hud/window_parts/advert_choice.hpp"
#include "state/bean_manager.hpp"

namespace Lumen {

using namespace Engine;

int64_t Shortfall(int64_t price, int64_t balance) {
  if (balance >= price) return 0;
  // Both are never negative in a sound save; a negative balance still must not overflow the difference.
  if (balance < 0) return price;
  return price - balance;
}

// Both limits are exact: a price of 20000 with 5000 held is offered, with 4999 held it is not, and
// the fifteenth use of a day is allowed but no sixteenth.
bool OffersPriceDifference(int64_t price, int64_t balance, int usedToday) {
  int64_t missing = Shortfall(price, balance);
  return missing > 0 && missing <= kMaxPriceDifference && usedToday < kPriceDifferencesADay;
}

namespace {

int64_t balanceOf(OfferCurrency c) {
  return c == OfferCurrency::Gold ? BeanManager::Require().GetPlayerGold() : BeanManager::Require().GetPlayerSilver();
}

}  // namespace

void PriceDifferenceOffer::awake() {
  if (bound_) return;
  choice_ = Handle<AdvertChoice>(&object().require<AdvertChoice>());
  choice_->page = AdsPage::price_difference;
  choice_->ticketPlace = "price_difference";
  badge_ = Handle<Object>(&object().child("Chajia"));
  badgeNum_ = Handle<Text>(&object().child("Chajia/Num").require<Text>());
  // The label is optional, unlike the badge and its number; Label does nothing without it.
  if (Object* l = object().find("AdViewBtn/MultilingualTxt")) label_ = Handle<Text>(l->get<Text>());
  choice_->BeforeAdvert = [] {
    if (KelmManager::Instance) KelmManager::Instance->OnEvent("", "", AdjustToken::ADJUST_2_DIFFERENCE_VIDEO_AD_CLICK);
  };
  choice_->Granted.add([this](AdvertOutcome o) { Complete(o); }, this);
  // This must be set before Hide, which calls awake again and would otherwise recurse without end.
  bound_ = true;
  Hide();
}

void PriceDifferenceOffer::Label() {
  if (!label_) return;
  std::string word = LanguageTexts::Instance ? LanguageTexts::Instance->GetLanguageTxt("key_guanggaochajia") : "";
  label_->setText(word + fmt::format("({}/{})", BeanManager::Require().GetAdUsedCount(), kPriceDifferencesADay));
}

void PriceDifferenceOffer::Hide() {
  awake();
  choice_->Show(false);
  badge_->setActive(false);
  shown_ = 0;
}

bool PriceDifferenceOffer::Shown() const { return choice_ && choice_->Shown(); }

void PriceDifferenceOffer::Test(int64_t price, OfferCurrency currency) {
  // Hiding first means the early return below leaves no old badge or amount behind, while the
  // daily label is written either way.
  Hide();
  Label();
  price_ = price;
  currency_ = currency;
  int64_t balance = balanceOf(currency);
  if (!OffersPriceDifference(price, balance, BeanManager::Require().GetAdUsedCount())) return;
  shown_ = Shortfall(price, balance);
  choice_->Show(true);
  badge_->setActive(true);
  badgeNum_->setText(std::to_string(shown_));
  if (KelmManager::Instance) KelmManager::Instance->OnEvent("", "", AdjustToken::ADJUST_2_DIFFERENCE_VIDEO_AD_IMP);
}

void PriceDifferenceOffer::Complete(AdvertOutcome) {
  // The advert may have run for half a minute, in which coins kept coming: pay only what is missing now.
  BeanManager& s = BeanManager::Require();
  int64_t missing = Shortfall(price_, balanceOf(currency_));
  if (missing > 0) {
    if (currency_ == OfferCurrency::Gold)
      s.AddPlayerGold(missing);
    else
      s.AddPlayerSilver(missing);
  }
  // A ticket or a no-ads grant uses up one of the day's offers just as an advert does. Counting
  // before Buy lets a Test run from inside the purchase see the new number.
  s.AddAdusedCount();
  if (Buy) Buy();
}

}  // namespace Lumen
