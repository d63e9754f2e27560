#pragma once
// A balance on the HUD's top bar: its text child "MultilingualTxt" shows the player's silver, gold, prestige, gems
// or time capsules, read when it starts and again on every data change; its "Image" child shows the kind's icon.
#include <cstdint>

#include "core/scenes/icon_fly_control.hpp"
#include "engine/core/component.hpp"

namespace Lumen {

class CurrencyCounter : public Engine::Component {
 public:
  IconFlyControl::ResType kind = IconFlyControl::ResType::Silver;

  // The balance of a kind; 0 while there is no player state.
  static int64_t Balance(IconFlyControl::ResType kind);
  void Refresh();

  void start() override;
  void onDestroy() override;
  void load(const Engine::Properties& p) override;

 private:
  int handler_ = -1;
};

}  // namespace Lumen
