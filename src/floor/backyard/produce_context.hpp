#pragma once
// What the production window is opened with: the manufactory's building row at its level, and what to do once an
// order is placed (the manufactory starts working).
//
//   UIManagers::Instance->ShowWindow("", "ProducePanel", ProduceContext{row, [this](const Product&) { work(); }});
#include <functional>

namespace Lumen {

struct Adorn;
struct Product;

struct ProduceContext {
  const Adorn* adorn = nullptr;
  // Called with the product being made once the order is paid; may be empty.
  std::function<void(const Product&)> produced;
};

}  // namespace Lumen
