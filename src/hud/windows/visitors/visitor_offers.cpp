/*
 * Runs two visitor deals on one shared base window. Init ties the advert-or-ticket choice to
 * virtual hooks, so a derived window decides only what it shows, what it pays and in which order
 * it closes and sends the visitor off. UpdateUI takes the visitor from the context of the showing,
 * and SendAway depends on that later. On the advert path BeforeAdvert closes and sends away before
 * the reward; on the other paths AfterTicket does so after it.
 */
#include "hud/windows/visitors/visitor_offers.hpp"

#include <any>

#include "bridge/kelm_manager.hpp"
#include "core/tables/data_manager.hpp"
#include "core/tables/rows.hpp"
#include "core/utils/game_services.hpp"
#include "core/utils/utils.hpp"
#include "core/widgets/multilingual.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/random.hpp"
#include "engine/ui/button.hpp"
#include "floor/visitors/special_visitor.hpp"
#include "floor/visitors/special_visitors.hpp"
#include "floor/visitors/visitor_offer_context.hpp"
#include "floor/yard/tip_counter.hpp"
#include "hud/window_parts/advert_choice.hpp"
#include "state/bean_manager.hpp"

namespace Lumen {

using namespace Engine;

namespace VisitorOffers {

constexpr int kDessertBar = 2200;

// An output of 50 and a tip rate of 7 give (50 + 7) * 100 = 5700. A missing table row counts as an
// output of 0, which leaves the tip rate alone.
int64_t BorrinSilver(const DataManager& data, const BeanManager& store, int64_t tipRate) {
  const Adorn* bar = data.GetAdorn(kDessertBar, store.GetAdornLv(kDessertBar));
  return ((bar ? bar->OutputAllVal : 0) + tipRate) * 100;
}

int QuintorGold(Random& random) { return static_cast<int>(random.range(10, 30)); }

std::string QuintorLine(Random& random) { return random.range(0, 100) % 2 == 1 ? "key_quintor1" : "key_quintor2"; }

}  // namespace VisitorOffers

void VisitorOfferPanel::Init() {
  confirm = object().requireAt<Button>("Confirm");
  cancel = object().requireAt<Button>("Cancel");
  info = object().requireAt<ImageText>("Image/ImgTxt");
  jumpAd = &object().child("jumpAd");
  // The confirm is the advert button and "jumpAd" the ticket of one advert-or-ticket choice (the layout names them).
  AdvertChoice& c = object().require<AdvertChoice>();
  // These virtual calls reach the derived window because Init runs on the finished object; from
  // the base constructor they could not.
  c.page = Page();
  c.ticketPlace = TicketPlace();
  choice_ = &c;
  // Accepting answers the deal: the visitor leaves whether or not an advert turns out to be ready, so a tap on him
  // never offers the same deal again (nor a fresh draw of it).
  c.BeforeAdvert = [this] {
    close();
    if (KelmManager::Instance) KelmManager::Instance->OnEvent("", "", ConfirmToken());
    SendAway();
  };
  c.Granted.add(
      [this](AdvertOutcome how) {
        AdComplete();
        // After an advert the window was already closed and the visitor sent off by BeforeAdvert,
        // so only the other outcomes still need this step.
        if (how != AdvertOutcome::Advert) AfterTicket();
      },
      this);
  cancel->onClick.add([this] { OnCancel(); }, this);
}

void VisitorOfferPanel::TakeVisitor() {
  // Cleared first, so a context of some other type leaves no visitor from an earlier showing. The
  // context may arrive as a pointer or as a value, and a null pointer is skipped.
  visitor_.reset();
  if (auto* b = std::any_cast<BorrinADContext*>(&Object); b && *b) visitor_ = (*b)->borrin;
  if (auto* q = std::any_cast<QuintorADContext*>(&Object); q && *q) visitor_ = (*q)->borrin;
  if (auto* b = std::any_cast<BorrinADContext>(&Object)) visitor_ = b->borrin;
  if (auto* q = std::any_cast<QuintorADContext>(&Object)) visitor_ = q->borrin;
}

SpecialVisitor* VisitorOfferPanel::Visitor() const { return visitor_.get(); }

void VisitorOfferPanel::SendAway() {
  // Does nothing once the visitor has gone, so an answer given late is harmless to him.
  if (SpecialVisitor* v = visitor_.get()) v->Leave();
}

void VisitorOfferPanel::WindowShowed() {
  if (VexoBridge* ads = VexoBridge::Instance) ads->EventShowAdsButton(Page());
  if (KelmManager::Instance) KelmManager::Instance->OnEvent("", "", ShowToken());
}

void VisitorOfferPanel::OnJumpAd() {
  if (AdvertChoice* c = choice_.get()) c->OnTicket();
}

// ---------------------------------------------------------------- the investor

void BorrinADPanel::UpdateUI() {
  TakeVisitor();
  DataManager& data = DataManager::Require();
  BeanManager& store = BeanManager::Require();
  // The tip rate the investor's payout reads too, so that the deal pays what it shows.
  silver = VisitorOffers::BorrinSilver(data, store, XiaoFeiPanelController::GetTipEaringRate());
  info->SetInfo(std::to_string(silver), Utils::GetRes<Sprite>(world(), "ui/icon_silver"), false);
}

void BorrinADPanel::AdComplete() {
  BeanManager::Require().AddMainTaskProgress(1, VisitorOffers::kAdvertTask);
  // The amount is not passed along: the silver member only feeds the label, so both sums must keep
  // using the same inputs.
  if (SpecialVisitors* s = SpecialVisitors::Instance) s->BorrinReward();
  if (KelmManager::Instance) KelmManager::Instance->Event_npc_game("600", "npc_success");
}

void BorrinADPanel::AfterTicket() {
  close();
  SendAway();
}

void BorrinADPanel::OnCancel() {
  // Pays nothing, unlike the film character's refusal.
  SendAway();
  close();
}

// ---------------------------------------------------------------- the film character

void QuintorADPanel::Init() {
  VisitorOfferPanel::Init();
  bibi = object().requireAt<Multilingual>("Info");
}

void QuintorADPanel::UpdateUI() {
  TakeVisitor();
  Random& random = world().system<GameServices>().random;
  // Drawn at each refresh and kept, since both answers pay from it: a draw of 17 pays 17 when
  // declined and 51 for the better deal.
  gold = VisitorOffers::QuintorGold(random);
  bibi->SetKey(VisitorOffers::QuintorLine(random));
  info->SetInfo(std::to_string(gold), Utils::GetRes<Sprite>(world(), "ui/icon_gold"), false);
}

void QuintorADPanel::AdComplete() {
  BeanManager::Require().AddMainTaskProgress(1, VisitorOffers::kAdvertTask);
  if (SpecialVisitors* s = SpecialVisitors::Instance) s->QuintorReward(gold * 3);
  if (KelmManager::Instance) KelmManager::Instance->Event_npc_game("700", "npc_success");
}

void QuintorADPanel::AfterTicket() {
  // The visitor leaves before the window closes here, the reverse of the investor's order.
  SendAway();
  close();
}

void QuintorADPanel::OnCancel() {
  close();
  // Refusing still pays the single amount, and it is paid before the visitor is told to leave.
  if (SpecialVisitors* s = SpecialVisitors::Instance) s->QuintorReward(gold);
  SendAway();
}

}  // namespace Lumen
