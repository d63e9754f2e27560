#pragma once
// The rules behind the red dots: whether a hairstyle, building, employee or customer can be unlocked, upgraded or
// claimed right now, and whether a task waits to be claimed. List items register their badge here when they are
// filled; their windows run the rule for them, and the HUD buttons re-run the rules of their kind every frame.
//
//   RedDotSystem::Instance->AddRedDot(node);
//   RedDotSystem::Instance->ShowHair(node, node.Group);
#include <vector>

#include "core/widgets/red_dot_node.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/platform/clock.hpp"

namespace Lumen {

class RedDotSystem final : public Engine::Component {
 public:
  // Set while the component lives (the boot puts it on the game manager for the whole run).
  static RedDotSystem* Instance;
  // The clock cool-downs are read against; set by whoever makes the component. Without one nothing is cooling down.
  const Engine::Clock* clock = nullptr;

  RedDotSystem() = default;
  explicit RedDotSystem(const Engine::Clock* c) : clock(c) {}

  std::vector<Engine::Handle<RedDotNode>> redDots;

  void AddRedDot(RedDotNode& node);
  std::vector<Engine::Handle<RedDotNode>>& GetRedDots() { return redDots; }

  void ShowHair(RedDotNode& rd, int hairGroup);
  void ShowAdron(RedDotNode& rd, int adornGroup);
  void ShowEmployee(RedDotNode& rd, int employeeGroup);
  void ShowCustomer(RedDotNode& rd, int group);
  // `witch` 1: an achievement can be claimed; 0: a daily task can be claimed.
  void ShowTask(RedDotNode& rd, int witch);

  // Re-runs the rule of every registered badge of this kind; true as soon as one shows.
  bool AnyShowing(RedDot kind);
  Engine::LocalTime Now() const { return clock ? clock->now() : Engine::LocalTime(); }

  void awake() override;
  void onDestroy() override;
};

}  // namespace Lumen
