#pragma once
// The spa tub: the customer steps into the tub for 10 s, the tub's front drawn over him, then steps out beside it.
//
//   <Object name="SpaServer"><SPAServer serviceType="SPA" queue="SpaServerQueue"/>
//     <Object name="spayugang">...</Object></Object>
#include "floor/stations/beauty_station.hpp"

namespace Lumen {

class SPAServer : public BeautyStation {
 public:
  static constexpr float kDuration = 10;
  static constexpr const char* kTubChild = "spayugang";

  // The tub, which the bar follows; looked up again at every job start.
  Engine::Handle<Engine::Object> spayugang;

 protected:
  float Duration() const override { return kDuration; }
  Callback WorkOf(Service& service, Tourist& guest) override;
  Callback FinishOf(Service& service, Tourist& guest) override;
};

}  // namespace Lumen
