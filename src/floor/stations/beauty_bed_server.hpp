#pragma once
// The beauty bed: the customer lies down on it under a blanket for 10 s while the beautician works, then gets up
// beside it. The blanket is the second piece of the bed's service; it shows only while the bed works, 0.8 s into a
// job (once he lies there). The beautician stands by the bed while it is built.
//
//   <Object name="BeautyServer"><MeiRongServer serviceType="Facial" queue="BeautyServerQueue"
//     worker="meirongchuang/BeauticianSpot/Beautician"/> <Object name="meirongchuang">...</Object></Object>
#include "engine/core/math.hpp"
#include "floor/stations/beauty_station.hpp"

namespace Lumen {

class MeiRongServer : public BeautyStation {
 public:
  static constexpr float kDuration = 10;
  static constexpr float kBlanketDelay = 0.8f;
  static constexpr const char* kBedChild = "meirongchuang";
  // Where a lying customer's feet are from the bed's worker spot, and how he is turned to lie on the mattress.
  static constexpr Engine::Vec2 kLieOffset{-0.8f, 0.66f};
  static constexpr float kLieRotation = -90;

  // The bed, which the bar follows; found among the children when the station starts.
  Engine::Handle<Engine::Object> meirongBed;

  void SetLevel(Service& service, int level) override;
  void start() override;

 protected:
  float Duration() const override { return kDuration; }
  Callback WorkOf(Service& service, Tourist& guest) override;
  Callback FinishOf(Service& service, Tourist& guest) override;

 private:
  static void ShowBlanket(Service* service, bool shown);
};

}  // namespace Lumen
