#pragma once
// The tip box window, opened from the bubble over the consumption counter: it empties the box either plainly (the
// balance raised by the cats' bonus) or doubled after a rewarded advert or for one ad ticket.
//
//   UIManagers::Instance->ShowWindow("", "TipPanel", &controller);   // a XiaoFeiPanelController*
#include <cstdint>
#include <string>

#include "core/windows/windows.hpp"

namespace Lumen::Engine {
class Button;
class Object;
}  // namespace Lumen::Engine

namespace Lumen {

class Multilingual;
class XiaoFeiPanelController;

// What the plain take pays: the balance raised by the cats' bonus, truncated.
int64_t PlainTipTake(int64_t balance, double catBonus);
// The flight's label of the plain take: the amount, and "(30%)" when the bonus is above 0.
std::string PlainTipLabel(int64_t amount, double catBonus);

class TipPanel final : public BasicWindow {
 public:
  static constexpr int kPlainIcons = 15, kAdvertIcons = 20;
  static constexpr int kAdvertTask = 6;
  Engine::Handle<Multilingual> confirmNum, cancelNum;
  Engine::Handle<Engine::Button> confirm, cancel, jumpAd;
  Engine::Handle<XiaoFeiPanelController> xiaoFeiPanelController;

  void Init() override;
  void UpdateUI() override;
  void WindowShowed() override;
  void AdComplete(const std::string&);
  void OnJumpAd();
  void OnCancel();
  void OnConfirm();

 private:
  void fly(Engine::Object& from, const std::string& label, int count);
  void emptied();
};

}  // namespace Lumen
