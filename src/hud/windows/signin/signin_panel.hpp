#pragma once
// The seven-day sign-in: one gift a day for seven days, taken once, or twice over after an advert or an ad ticket
// (a decoration is given once either way). The HUD's sign-in button opens it.
//
//   UIManagers::Instance->ShowWindow("", "SigninPanel", {});
#include <vector>

#include "core/windows/windows.hpp"

namespace Lumen::Engine {
class Object;
}

namespace Lumen {

class AdvertChoice;
class SigninItem;

class SigninPanel : public BasicWindow {
 public:
  std::vector<Engine::Handle<SigninItem>> items;
  Engine::Handle<Engine::Button> getBtn;
  // The advert and ticket buttons; on a decoration day their stand-ins "Double/NoDouble" show instead.
  Engine::Handle<AdvertChoice> doubleChoice;
  Engine::Handle<Engine::Object> noDouble, geted;

  void Init() override;
  void UpdateUI() override;
  void WindowShowed() override;

  void OnGetAward();
  // The double button: the advert, or on a decoration day only the toast that it cannot be doubled.
  void OnGetDoubleAward();
  void AdComplete();
  // Pays today's gift `odd` times, at most once a day; hides the HUD's sign-in button and closes.
  void GetAward(int odd);
  // Today's row is a decoration gift.
  bool DecorationDay() const;
};

}  // namespace Lumen
