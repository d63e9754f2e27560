#pragma once
// The taps on two buildings of the back yard: the wishing pool opens the wish window (and plays its wish when a
// wish is won), the mail box opens the mail box window. Before they are built a tap opens their building window,
// as on every placeholder. Each sits beside its building's Service with a collider over the drawing.
//
//   <Object name="xuYuanChi_Server"> <Service serviceId="2500" .../> <BoxCollider size="2.6,1.8" offset="0,0.9"/>
//     <XuyuanchiServerComponent groupId="2500" art="../../Floor/AreaArt/xuYuanChi_Server"/> </Object>
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/physics/collider.hpp"

namespace Lumen {

struct Product;
class Service;

class XuyuanchiServerComponent : public Engine::Component, public Engine::Pressable {
 public:
  static constexpr const char* daiji = "daiji";
  static constexpr const char* xuyuan = "xuyuan";
  int groupId = 2800;
  // The pool's drawing, which the wish sets bobbing; its "Sparkles" children burst over the water.
  Engine::Handle<Engine::Object> art;

  void OnTargetClick();
  // Logs the won product and plays the wish.
  void OnWon(const Product& won);
  void MakeAWish();

  void onTapped() override;
  void load(const Engine::Properties& p) override;
};

class MailBoxClickable : public Engine::Component, public Engine::Pressable {
 public:
  Engine::Handle<Service> mailbox;

  void start() override;
  void onTapped() override;
};

}  // namespace Lumen
