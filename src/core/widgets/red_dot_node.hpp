#pragma once
// The badge on a menu button that says something waits there: a dot, or an upgrade arrow. The red-dot rules decide
// when; the badge only shows what it is told.
#include <cstdint>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace Lumen {

// What a badge stands for, read by the red-dot rules.
enum class RedDot : int {
  Hair = 0,
  Adorn = 1,
  Employee = 2,
  Task = 3,
  Achieve = 4,
  DailyTasks = 5,
  MainTask = 6,
  Customer = 7,
  advertise = 8,
  Shop = 9,
};

class RedDotNode : public Engine::Component {
 public:
  RedDot RedDotType = RedDot::Hair;
  int32_t Group = 0;
  bool isShow = false;

  // `update` shows the upgrade arrow instead of the dot; `showNumber` changes nothing.
  void ShowRedDot(bool update, bool showNumber = false);
  void HideRedDot(bool update = false);
  // Finds the three marks; lists that use a badge before it woke call it themselves.
  void Create();

  void awake() override { Create(); }
  void start() override;
  void load(const Engine::Properties& p) override;

 private:
  void set(bool main, bool sub, bool update);
  Engine::Handle<Engine::Object> main_, sub_, update_;
};

}  // namespace Lumen
