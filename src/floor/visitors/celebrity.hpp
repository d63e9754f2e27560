#pragma once
// The celebrity: once the treatment centre is open she walks to her stand and waits with a pointing finger; a tap on
// her (or her finger) opens the card game "MiniGameDialogPanel" (its context: her, as a SpecialVisitor*), which sends
// her off a second after it shows. Her departure schedules her own next visit.
//
//   <Object name="Celebrity"><PathAgent speed="1.6"/><Skeleton data="visitors/celebrity" animation="daiji"/>
//     <SpineCharacter/><AbstractCharacter/><BoxCollider size="1,1.8" offset="0,0.9"/>
//     <characterSerelle groupId="800"/></Object>
#include "engine/core/handle.hpp"
#include "engine/core/object.hpp"
#include "floor/visitors/special_visitor.hpp"

namespace Lumen {

class characterSerelle : public SpecialVisitor {
 public:
  static constexpr float kLeaveDelay = 1;
  static constexpr const char* kWindow = "MiniGameDialogPanel";

  Engine::Handle<Engine::Object> posTran;

  // The card game calls it when it shows: leaving, her delayed calls cancelled, off the floor a second later.
  void Leave() override;
  void Exit();
  void OnFingerClick();
  void onTap() override;

  void Init(SpecialVisitors& schedule) override;
  void start() override;

 private:
  void OnArrived();
  void open();
  bool exited_ = false;
};

}  // namespace Lumen
