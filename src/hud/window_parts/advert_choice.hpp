#pragma once
// The advert-or-ticket choice of an offer: an advert button and the ad-ticket button beside it, shown and hidden
// together (a ticket button shows exactly when its advert button does). A tap on the advert plays a rewarded advert
// for the placement; a tap on the ticket spends one ad ticket, or opens the shop on its ad-ticket section when none
// is left, or spends nothing with the no-ads purchase. Either way the window hears `Granted` once per success, and
// a success that arrives after the choice was destroyed is dropped.
//
//   choice = &child("Offer").require<AdvertChoice>();
//   choice->Granted.add([this](AdvertOutcome) { AdComplete(); }, this);
//   choice->Show(shortfall > 0 && shortfall <= 15000);
#include <functional>
#include <string>

#include "bridge/vexo_bridge.hpp"
#include "core/channel.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace Lumen::Engine {
class Object;
}

namespace Lumen {

// How the offer was paid for.
enum class AdvertOutcome : int { Advert = 0, Ticket = 1, NoAds = 2 };

class AdvertChoice final : public Engine::Component {
 public:
  // The advert placement played by the advert button.
  AdsPage page = AdsPage::tip_box;
  // The place named in the ticket-use analytics ("price_difference"); empty sends none.
  std::string ticketPlace;
  // Whether the ticket-use event is sent also when the no-ads purchase spent no ticket.
  bool reportWithoutTicket = false;
  // The two buttons: the children "AdViewBtn" and "jumpAd" unless the layout names others.
  Engine::Handle<Engine::Object> advertButton;
  Engine::Handle<Engine::Object> ticketButton;

  // The offer was paid: grant it.
  Channel<AdvertOutcome> Granted;
  // Runs just before the advert is requested (attribution events, a confirmed flag); empty: nothing.
  std::function<void()> BeforeAdvert;

  // Shows or hides both buttons together; a hidden choice ignores taps.
  void Show(bool shown);
  bool Shown() const;

  // What the buttons do; public for windows that bind their own buttons.
  void OnAdvert();
  void OnTicket();

  void load(const Engine::Properties& p) override;
  void awake() override;

 private:
  void Grant(AdvertOutcome outcome);
  // The number of the advert request whose success is still awaited (0: none), so that one advert grants once.
  int pending_ = 0;
  int requests_ = 0;
  bool bound_ = false;
};

}  // namespace Lumen
