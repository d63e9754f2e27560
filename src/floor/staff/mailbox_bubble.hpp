#pragma once
// The bubble over the postman on his seat: a parcel when he came back with a letter (a tap collects its rewards and
// opens the letter), or a letter when he is ready to go (a tap opens his bag to pack him off). It stands on its own
// world-space canvas and follows him.
//
//   <Object name="PostmanBubble" scale="0.01,0.01"><Canvas mode="world"/><RectTransform size="150,160"/>
//     <MailboxBubble followTran="../Postman" offset="0,2.3" image="Image" cargo="ui/mail/bubble_cargo"
//                    letter="ui/mail/bubble_letter"/> <Object name="Image"> Image, Button </Object> </Object>
#include <functional>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "floor/staff/employees.hpp"

namespace Lumen::Engine {
class Image;
}

namespace Lumen {

class MailboxBubble : public Engine::Component, public PostmanBubble {
 public:
  static constexpr int kBubbleIcons = 10;

  Engine::Vec2 offset{0, 2.3f};
  Engine::Handle<Engine::Object> followTran;
  Engine::Handle<Engine::Image> image;
  std::string cargo, letter;
  std::function<void()> OnClick;

  void Init(Engine::Object* follow, Engine::Vec2 at);
  void ShowLetter() override;
  void ShowCargo() override;
  // The parcel's tap: draws the letter the pocket brought, pays it and opens it. A draw that finds none changes
  // nothing, and the next tap draws again.
  void Collect();
  void FollowTarget();

  void lateUpdate() override { FollowTarget(); }
  void onEnable() override;
  void load(const Engine::Properties& p) override;

 private:
  void picture(const std::string& sprite);
};

}  // namespace Lumen
