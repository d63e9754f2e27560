#pragma once
// The offer windows of the investor and the film character: each shows what the visitor offers, with an advert
// (or an ad ticket) for the better deal and a button to decline; any answer sends the visitor away, the close button
// only shuts the window. The investor's offer is silver (nothing when declined); the film character's is gold, paid
// once when declined and three times after the advert.
//
//   BorrinADContext ctx{visitor, "", 0};
//   UIManagers::Instance->ShowWindow("", "BorrinADPanel", &ctx);   // or "QuintorADPanel" with a QuintorADContext
#include <cstdint>
#include <string>

#include "bridge/vexo_bridge.hpp"
#include "core/windows/windows.hpp"
#include "engine/core/handle.hpp"

namespace Lumen {

namespace Engine {
class Random;
}

class AdvertChoice;
class BeanManager;
class DataManager;
class ImageText;
class Multilingual;
class SpecialVisitor;
enum class AdvertOutcome : int;

namespace VisitorOffers {
// The kind of main task a completed rewarded advert counts for.
constexpr int kAdvertTask = 6;
// The investor's silver: (the dessert bar's output at its level + the tip rate) x 100.
int64_t BorrinSilver(const DataManager& data, const BeanManager& store, int64_t tipRate);
// The film character's gold, 10 to 29, and its line: key_quintor1 on an odd draw of 0..99, else key_quintor2.
int QuintorGold(Engine::Random& random);
std::string QuintorLine(Engine::Random& random);
}  // namespace VisitorOffers

// What both windows share: the buttons, the advert-or-ticket choice and the visitor to send away.
class VisitorOfferPanel : public BasicWindow {
 public:
  Engine::Handle<Engine::Button> confirm, cancel;
  Engine::Handle<ImageText> info;
  Engine::Handle<Engine::Object> jumpAd;

  void Init() override;
  void WindowShowed() override;

  // The visitor that opened the window, or nullptr once it has gone.
  SpecialVisitor* Visitor() const;
  void OnJumpAd();

 protected:
  virtual AdsPage Page() const = 0;
  virtual const char* TicketPlace() const = 0;
  virtual AdjustToken ShowToken() const = 0;
  virtual AdjustToken ConfirmToken() const = 0;
  // Pays the better deal.
  virtual void AdComplete() = 0;
  // After a ticket (or the no-ads purchase) paid: hide and send away, in the window's order.
  virtual void AfterTicket() = 0;
  virtual void OnCancel() = 0;
  void SendAway();
  // Reads the visitor out of the context of this showing.
  void TakeVisitor();

  Engine::Handle<AdvertChoice> choice_;
  Engine::Handle<SpecialVisitor> visitor_;
};

// The investor's offer: a heap of silver after an advert; declining pays nothing.
class BorrinADPanel : public VisitorOfferPanel {
 public:
  int64_t silver = 0;
  void UpdateUI() override;
  void BorrinAdCompletehandler(const std::string&) { AdComplete(); }

 protected:
  AdsPage Page() const override { return AdsPage::npc_brn; }
  const char* TicketPlace() const override { return "npc_brn"; }
  AdjustToken ShowToken() const override { return AdjustToken::ADJUST_2_BRN_VIDEO_AD_IMP; }
  AdjustToken ConfirmToken() const override { return AdjustToken::ADJUST_2_BRN_VIDEO_AD_CLICK; }
  void AdComplete() override;
  void AfterTicket() override;
  void OnCancel() override;
};

// The film character's offer: its gold once, or three times after an advert.
class QuintorADPanel : public VisitorOfferPanel {
 public:
  Engine::Handle<Multilingual> bibi;
  int32_t gold = 0;
  void Init() override;
  void UpdateUI() override;
  void QuintorAdCompletehandler(const std::string&) { AdComplete(); }

 protected:
  AdsPage Page() const override { return AdsPage::npc_qnr; }
  const char* TicketPlace() const override { return "npc_qnr"; }
  AdjustToken ShowToken() const override { return AdjustToken::ADJUST_2_QNR_VIDEO_AD_IMP; }
  AdjustToken ConfirmToken() const override { return AdjustToken::ADJUST_2_QNR_VIDEO_AD_CLICK; }
  void AdComplete() override;
  void AfterTicket() override;
  void OnCancel() override;
};

}  // namespace Lumen
