#pragma once
// The foot-massage chair: the customer sits back with his feet in the basin for 4 s while the masseur works; the
// masseur stands by the chair while it is built.
//
//   <Object name="FootServer"><zuliaoServer serviceType="ZuLiao" queue="FootServerQueue"
//     worker="FootMassage1300/Worker/Masseur"/></Object>
#include "floor/stations/beauty_station.hpp"

namespace Lumen {

class zuliaoServer : public BeautyStation {
 public:
  static constexpr float kDuration = 4;

  void SetLevel(Service& service, int level) override;

 protected:
  float Duration() const override { return kDuration; }
  Callback WorkOf(Service& service, Tourist& guest) override;
  Callback FinishOf(Service& service, Tourist& guest) override;
};

}  // namespace Lumen
