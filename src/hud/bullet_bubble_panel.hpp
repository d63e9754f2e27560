#pragma once
// Customers' comments that scroll across the upper screen from right to left, like live comments over a video.
// Gameplay reactions ask for them by a building group or a bubble id; the panel draws a text from the comment table
// and sends one or two bubbles across, each at its own height and speed.
//
//   static_cast<BulletBubblePanel*>(UIManagers::Instance->BulletBubblePanel.get())->SpawnBubbleAdron(600);
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/routine.hpp"

namespace Lumen {

class BulletBubblePanel final : public Engine::Component {
 public:
  static constexpr const char* kItemPrefab = "Prefabs/UI/Bubbles/BulletBubbleItem";

  // -1 sends nothing. A group that some row targets uses that row's bubble id, any other value is the id itself; an
  // id without a row is skipped with a log line, so the purchase or event that asked goes on.
  void SpawnBubbleAdron(int group);
  // One bubble with this text (a key or plain text).
  void SpawnBubble(const std::string& info);
  // One bubble with the generic comment.
  void CreateBubble();

  void awake() override;
  void onDestroy() override;

 private:
  Engine::Routine Cross(std::string info);
};

// One comment: its text child "BulletBubbleTxt" and a frame sized to the text.
class BulletBubbleItem final : public Engine::Component {
 public:
  void SetInfo(const std::string& info);
  // A text drawn from the row with this bubble id (empty when the draw gives none).
  void SetInfo(int odds);
};

}  // namespace Lumen
