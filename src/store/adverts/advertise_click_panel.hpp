#pragma once
// "AdvertiseClickPanel", the promotion offer the HUD's promotion button opens: what the current promotion brings, an
// advert that starts it and the ad-ticket button beside it.
//
//   UIManagers::Instance->ShowWindow("Advertise", "AdvertiseClickPanel", {});
#include "core/windows/windows.hpp"
#include "engine/core/handle.hpp"

namespace Lumen {

class Multilingual;

class AdvertiseClickPanel final : public BasicWindow {
 public:
  Engine::Handle<Multilingual> information;
  Engine::Handle<Engine::Object> confirm, jumpAd;

  void Init() override;
  void UpdateUI() override;
  void WindowShowed() override;

  // The advert button: the promotion's advert, played by the HUD's promotion button.
  void OnConfirm();
  // The ticket button: the promotion at once for one ad ticket (none with the no-ads purchase).
  void OnJumpAd();
};

}  // namespace Lumen
