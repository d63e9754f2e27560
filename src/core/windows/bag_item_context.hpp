#pragma once
// What a pick from the bag hands to the one who asked for it: the picked product, a way to take what was used out
// of the bag, and where the bag's last change of that item came from.
//
//   UIManagers::Instance->ShowMiniBig([](const BagItemContext& pick) {
//     if (fits(*pick.Product)) pick.Used(true, 1);
//   });
#include <functional>

namespace Lumen {

struct Product;

struct BagItemContext {
  const ::Lumen::Product* Product = nullptr;
  // Called by the receiver with true and a count once it has used that many; false changes nothing.
  std::function<void(bool, int)> Used;
  int ProducingArea = 0;
};

// A picker's callback, called afresh for each tap on a row.
using BagPick = std::function<void(const BagItemContext&)>;

}  // namespace Lumen
