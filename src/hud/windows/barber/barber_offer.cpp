#include "hud/windows/barber/barber_offer.hpp"

#include "core/widgets/multilingual.hpp"
#include "core/windows/ui_managers.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/button.hpp"
#include "floor/stations/haircut_server.hpp"
#include "hud/window_parts/advert_choice.hpp"

namespace Lumen {

using namespace Engine;

void ADBarberPanel::Init() {
  AdvertChoice& c = object().require<AdvertChoice>();
  choice = &c;
  // The ticket is spent without a ticket-use event; with the no-ads purchase nothing is spent.
  c.page = AdsPage::Hair2;
  c.ticketPlace.clear();
  c.Granted.add([this](AdvertOutcome) { OnADComplete(""); }, this);
  object().child("AboutBtn").require<Button>().onClick.add([this] { OnAboutBtn(); }, this);
}

void ADBarberPanel::OnWatchAd() { choice->OnAdvert(); }

void ADBarberPanel::OnJumpAD() { choice->OnTicket(); }

void ADBarberPanel::OnADComplete(const std::string&) {
  // The chairs are cleared of customers still choosing, so that every seat of the rush is the player's to fill.
  if (HaircutServer* barber = HaircutServer::Instance) barber->BeginTouristLeave();
  if (UIManagers) UIManagers->ShowWindow("", "BarBerPanel", {});
  close();
}

void ADBarberPanel::OnAboutBtn() {
  // No calling window: the offer stays open beneath the explanation.
  if (UIManagers) UIManagers->ShowWindow("", "BarberAboutPanel", {});
}

Button* BarberAboutPanel::HideButton() {
  Engine::Object* close = object().find("Image/Close");
  return close ? close->get<Button>() : nullptr;
}

void BarberAboutPanel::load(const Properties& p) {
  std::string key = p.text("title");
  p.layouts().defer([this, key] { object().child("Image/TitleBG/Title").require<Multilingual>().SetKey(key); });
}

void BarberAboutPanel::Init() {
  object().child("Image/Close_1").require<Button>().onClick.add([this] { close(); }, this);
}

}  // namespace Lumen
