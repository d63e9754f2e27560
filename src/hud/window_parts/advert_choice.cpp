/*
 * Turns a tap on one of two buttons into a single Granted event. Show switches both buttons, and
 * the tap handlers ignore taps while the choice is hidden. An advert answers later through a
 * callback, so each request gets a number and only the one still held in pending_ may grant; a
 * ticket grants at once and cancels that wait.
 */
#include "hud/window_parts/advert_choice.hpp"

#include "bridge/kelm_manager.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "hud/window_parts/shop_section.hpp"
#include "state/bean_manager.hpp"

namespace Lumen {

using namespace Engine;

namespace {

AdsPage pageNamed(const Properties& p, const std::string& name) {
  // The search runs from 0 through Hair2, so a placement numbered after Hair2 would not be found
  // by its name.
  for (int i = 0; i <= static_cast<int>(AdsPage::Hair2); ++i)
    if (adsPageName(static_cast<AdsPage>(i)) == name) return static_cast<AdsPage>(i);
  p.fail("no advert placement \"" + name + "\"");
}

}  // namespace

void AdvertChoice::load(const Properties& p) {
  if (p.has("page")) page = pageNamed(p, p.text("page"));
  ticketPlace = p.text("ticketPlace");
  reportWithoutTicket = p.flag("reportWithoutTicket");
  if (p.has("advert")) p.reference("advert", [this](Object& o) { advertButton = Handle<Object>(&o); });
  if (p.has("ticket")) p.reference("ticket", [this](Object& o) { ticketButton = Handle<Object>(&o); });
}

void AdvertChoice::awake() {
  if (bound_) return;
  // Buttons named by the layout win; the child names are only the fallback.
  if (!advertButton) advertButton = Handle<Object>(object().find("AdViewBtn"));
  if (!ticketButton) ticketButton = Handle<Object>(object().find("jumpAd"));
  if (!advertButton) throw NotFoundError(object().path() + ": no advert button \"AdViewBtn\"");
  if (!ticketButton) throw NotFoundError(object().path() + ": no ticket button \"jumpAd\"");
  auto bind = [this](Object& button, void (AdvertChoice::*fn)()) {
    Button* b = button.get<Button>();
    if (!b) throw NotFoundError(button.path() + ": no Button");
    b->onClick.add([this, fn] { (this->*fn)(); }, this);
  };
  bind(*advertButton, &AdvertChoice::OnAdvert);
  bind(*ticketButton, &AdvertChoice::OnTicket);
  bound_ = true;
}

void AdvertChoice::Show(bool shown) {
  // Show may be called before the component has awoken, and it needs both button handles; bound_
  // makes the repeat harmless.
  awake();
  advertButton->setActive(shown);
  ticketButton->setActive(shown);
  // An advert already playing still pays when the window hides or refills the offer meanwhile: it was watched.
}

bool AdvertChoice::Shown() const { return advertButton && advertButton->activeSelf(); }

void AdvertChoice::OnAdvert() {
  if (!Shown()) return;
  VexoBridge* ads = VexoBridge::Instance;
  if (!ads) throw NullReferenceError("VexoBridge is NUll");
  if (BeforeAdvert) BeforeAdvert();
  // A newer tap replaces the awaited number: after requests 1 and 2, a success for 1 finds
  // pending_ at 2 and is dropped.
  int request = pending_ = ++requests_;
  // The callback holds a handle, not `this`, because the choice can be destroyed while the advert
  // plays.
  Handle<AdvertChoice> self(this);
  ads->TryPlayRewardAd(page,
                       [self, request](const std::string&) {
                         AdvertChoice* c = self.get();
                         if (!c || c->pending_ != request) return;
                         // Cleared before granting, so a second success for the same request does
                         // nothing.
                         c->pending_ = 0;
                         c->world().guarded(&c->object(), "advert reward", [c] { c->Grant(AdvertOutcome::Advert); });
                       },
                       {});
}

void AdvertChoice::OnTicket() {
  if (!Shown()) return;
  BeanManager* store = BeanManager::Instance;
  if (!store) throw NullReferenceError("BeanManager is NUll");
  bool noAds = store->IsCanRemoveAd();
  if (!noAds) {
    // With no ticket left the tap only leads to the shop; nothing is granted and an awaited advert
    // stays valid.
    if (store->GetPlayerAdRoll() <= 0) {
      OpenShopOn(ShopItemEnum::AdRoll);
      return;
    }
    if (!store->AddPlayerAdRoll(-1)) return;
  }
  // A spent ticket is reported whenever a place is set, a free pass only with reportWithoutTicket.
  if (!ticketPlace.empty() && (!noAds || reportWithoutTicket) && KelmManager::Instance)
    KelmManager::Instance->Event_ticket_use(ticketPlace, 1);
  // An advert still awaited is given up here, or its late success would grant the offer a second
  // time.
  pending_ = 0;
  Grant(noAds ? AdvertOutcome::NoAds : AdvertOutcome::Ticket);
}

void AdvertChoice::Grant(AdvertOutcome outcome) { Granted.raise(outcome); }

}  // namespace Lumen
