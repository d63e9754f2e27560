#pragma once
// The nail-art desk: the customer sits at the desk for 4 s while the manicurist paints his nails.
//
//   <Object name="NailServer"><NailArtServer serviceType="NailArt" queue="NailServerQueue"
//     worker="NailDesk700/Worker/Manicurist"/></Object>
#include "floor/stations/beauty_station.hpp"

namespace Lumen {

class NailArtServer : public BeautyStation {
 public:
  static constexpr float kDuration = 4;

 protected:
  float Duration() const override { return kDuration; }
  Callback WorkOf(Service& service, Tourist& guest) override;
  Callback FinishOf(Service& service, Tourist& guest) override;
};

}  // namespace Lumen
