/*
 * Empties the tip balance in one of two ways: a plain take raised by a percentage, or a take of
 * twice the balance. The doubled one is reached from the advert's callback, from a spent ticket or
 * from the ad-removal check, and all three run AdComplete. Both payouts end in emptied(), which
 * zeroes the stored balance, so each has to read the balance before that call.
 */
#include "hud/windows/tip_box/tip_panel.hpp"

#include <fmt/format.h>

#include "bridge/kelm_manager.hpp"
#include "bridge/vexo_bridge.hpp"
#include "core/scenes/canvas_m.hpp"
#include "core/utils/utils.hpp"
#include "core/widgets/multilingual.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/button.hpp"
#include "floor/yard/tip_counter.hpp"
#include "hud/window_parts/shop_section.hpp"
#include "state/bean_manager.hpp"

namespace Lumen {

using namespace Engine;

namespace {
// Caps the upper end only, for the analytics events; the silver itself is credited in full.
int32_t clamp32(int64_t v) { return v > INT32_MAX ? INT32_MAX : static_cast<int32_t>(v); }
}  // namespace

// A balance of 105 with a bonus of 0.3 gives 136.5 and pays 136. The limit lies just under the
// largest int64_t, because converting a double beyond that range is undefined.
int64_t PlainTipTake(int64_t balance, double catBonus) {
  double raised = (1.0 + catBonus) * static_cast<double>(balance);
  return raised >= 9.2e18 ? INT64_MAX : static_cast<int64_t>(raised);
}

std::string PlainTipLabel(int64_t amount, double catBonus) {
  // Fifteen significant digits hide binary rounding: 0.07 * 100 is slightly above 7 as a double
  // but prints as 7%.
  if (catBonus <= 0) return std::to_string(amount);
  return std::to_string(amount) + fmt::format("({:.15g}%)", catBonus * 100);
}

void TipPanel::Init() {
  auto text = [this](const char* path) { return Handle<Multilingual>(&object().child(path).require<Multilingual>()); };
  confirmNum = text("ConfirmNum/Num");
  cancelNum = text("CancelNum/Num");
  confirm = &object().child("Confirm").require<Button>();
  cancel = &object().child("Cancel").require<Button>();
  jumpAd = &object().child("JumpAd").require<Button>();
  confirm->onClick.add([this] { Utils::ButtonClick(confirm->object(), [this] { OnConfirm(); }); }, this);
  cancel->onClick.add([this] { Utils::ButtonClick(cancel->object(), [this] { OnCancel(); }); }, this);
  jumpAd->onClick.add([this] { OnJumpAd(); }, this);
}

void TipPanel::UpdateUI() {
  // The pointer form of any_cast gives null for another type instead of throwing, and the handle
  // is then cleared, so no controller from an earlier showing stays behind.
  auto** c = std::any_cast<XiaoFeiPanelController*>(&Object);
  xiaoFeiPanelController = c ? *c : nullptr;
  const int64_t balance = BeanManager::Require().TipBalance();
  cancelNum->Language("x " + std::to_string(balance));
  confirmNum->Language("x " + std::to_string(balance * 2));
}

void TipPanel::WindowShowed() {
  if (VexoBridge::Instance) VexoBridge::Instance->EventShowAdsButton(AdsPage::tip_box);
  if (KelmManager::Instance) KelmManager::Instance->OnEvent("", "", AdjustToken::ADJUST_2_TIP_VIDEO_AD_IMP);
}

void TipPanel::fly(Engine::Object& from, const std::string& label, int count) {
  CanvasM* canvas = CanvasM::Instance;
  // Both payouts credit the silver before they call this, so a missing canvas or counter costs
  // only the animation.
  if (!canvas || !canvas->Currency[0]) return;
  canvas->FlyIcon(IconFlyControl::ResType::Silver, from.position(), canvas->Currency[0]->position(), label, count);
}

void TipPanel::emptied() {
  BeanManager& bean = BeanManager::Require();
  bean.SetTipBalance(0);
  bean.SetTipTimestamp(bean.Now());
  close();
}

void TipPanel::OnCancel() {
  BeanManager& bean = BeanManager::Require();
  // Read once, so the amount paid and the percentage on the label agree.
  const double bonus = bean.GetCatInComeAdd();
  const int64_t amount = PlainTipTake(bean.TipBalance(), bonus);
  bean.AddPlayerSilver(amount);
  if (KelmManager::Instance) KelmManager::Instance->Event_bill_get("tip_box", clamp32(amount));
  fly(cancel->object(), PlainTipLabel(amount, bonus), kPlainIcons);
  emptied();
}

void TipPanel::OnConfirm() {
  if (KelmManager::Instance) KelmManager::Instance->OnEvent("", "", AdjustToken::ADJUST_2_TIP_VIDEO_AD_CLICK);
  if (!VexoBridge::Instance) return;
  // The advert can end after the window has gone, so the callback tests this handle before it
  // touches the panel.
  Handle<Component> self(this);
  VexoBridge::Instance->TryPlayRewardAd(AdsPage::tip_box,
                                        [this, self](const std::string& s) {
                                          if (self) AdComplete(s);
                                        },
                                        {});
}

void TipPanel::AdComplete(const std::string&) {
  BeanManager& bean = BeanManager::Require();
  bean.AddMainTaskProgress(1, kAdvertTask);
  // Doubles the bare balance without the cats' bonus: 105 pays 210.
  const int64_t twice = bean.TipBalance() * 2;
  bean.AddPlayerSilver(twice);
  if (KelmManager::Instance) KelmManager::Instance->Event_bill_get("tip_box", clamp32(twice));
  fly(confirm->object(), std::to_string(twice), kAdvertIcons);
  if (XiaoFeiPanelController* c = xiaoFeiPanelController.get()) c->TimeElapsed = 0;
  emptied();
}

void TipPanel::OnJumpAd() {
  BeanManager& bean = BeanManager::Require();
  // Asked before the tickets, so a player without adverts never spends one. A player with no
  // ticket is sent to the shop and the tip stays in the box.
  if (bean.IsCanRemoveAd()) {
    AdComplete("");
    return;
  }
  if (bean.GetPlayerAdRoll() <= 0) {
    OpenShopOn(ShopItemEnum::AdRoll);
    return;
  }
  bean.AddPlayerAdRoll(-1);
  if (KelmManager::Instance) KelmManager::Instance->Event_ticket_use("tip_box", 1);
  AdComplete("");
}

}  // namespace Lumen
