#pragma once
// One perfume or spice in stock as the auction picker lists it: its picture, name and count; a tap picks it and
// takes one from stock, and the row goes 0.3 s after the last one has been taken.
//
// The bag's own rows take this place once they are in the game; until then the picker fills this one.
#include <functional>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace Lumen {

struct Perfume;
struct Spices;
struct PerfumeBean;
struct SpicesBean;

class StockRow : public Engine::Component {
 public:
  static constexpr float kGoneDelay = 0.3f;

  std::function<void(const Perfume&)> perfumeConfirm;
  std::function<void(const Spices&)> spicesConfirm;

  void SetData(const PerfumeBean& bean);
  void SetData(const SpicesBean& bean);
  void OnClick();
  void start() override;

 private:
  void Redraw();
  int id_ = -1;
  bool perfume_ = true;
};

}  // namespace Lumen
