#pragma once
// The barber rush's offer and its explanation. The HUD's barber icon opens the offer, which starts the rush for a
// rewarded advert or an ad ticket: the customers waiting at the chairs are sent away, the rush window opens and the
// offer closes. Its "?" opens the explanation over it.
//
//   UIManagers::Instance->ShowWindow("Barber", "ADBarberPanel", {});
#include <string>

#include "core/windows/windows.hpp"
#include "engine/core/handle.hpp"

namespace Lumen {

class AdvertChoice;

class ADBarberPanel : public BasicWindow {
 public:
  // "WatchAD" is the advert and "JumpAD" its ticket (the layout's AdvertChoice names them).
  Engine::Handle<AdvertChoice> choice;

  void Init() override;

  void OnWatchAd();
  void OnJumpAD();
  // The advert or the ticket paid: the rush starts.
  void OnADComplete(const std::string&);
  void OnAboutBtn();
};

// How the rush is played; its texts are in its layout. "Image/Close" and the button "Image/Close_1" both close it.
class BarberAboutPanel : public BasicWindow {
 public:
  Engine::Button* HideButton() override;
  void Init() override;
  // `title`: the key its frame "Image" shows.
  void load(const Engine::Properties& p) override;
};

}  // namespace Lumen
