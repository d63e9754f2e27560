#pragma once
// What the buff window is opened with when its opener wants to hear that the buff was taken: the buff's row at its
// level and the opener's callback, run after the grant. An opener with nothing to hear hands the row alone.
//
//   UIManagers::Instance->ShowWindow("MenuAdIcon_3", "ADPanel", BuffOffer{&row, [this] { CallFunc(); }});
#include <functional>

namespace Lumen {

struct Advertising;

struct BuffOffer {
  const Advertising* advertising = nullptr;
  std::function<void()> CallFunc;
};

}  // namespace Lumen
