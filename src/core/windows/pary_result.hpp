#pragma once
// The context the wish window is opened with: what to do with the product a wish won (the wishing pool plays its
// wish animation; the developer panel only logs it).
//
//   UIManagers::Instance->ShowWindow("", "ParyPanel", ParyResult{[](const Product& won) { ... }});
#include <functional>

namespace Lumen {

struct Product;

struct ParyResult {
  std::function<void(const Product&)> product;
};

}  // namespace Lumen
