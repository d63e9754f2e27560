#pragma once
// The film character, the celebrity's co-star: it walks to its stand and waits with a pointing finger; a tap on it
// (or its finger) hides the finger and opens its advert deal "QuintorADPanel", whose answer sends it off a second
// later. The gold its deal pays is `CharacterQuintor::QuintorReward(gold)`, the
// schedule's `quintorReward`.
//
//   <Object name="FilmCharacter"><PathAgent speed="1.8"/><Skeleton data="visitors/film_character"
//     animation="daiji"/><SpineCharacter/><AbstractCharacter/><BoxCollider size="1,1.8" offset="0,0.9"/>
//     <CharacterQuintor groupId="700"/></Object>
#include <cstdint>

#include "engine/core/handle.hpp"
#include "engine/core/object.hpp"
#include "floor/visitors/special_visitor.hpp"
#include "floor/visitors/visitor_offer_context.hpp"

namespace Lumen {

class CharacterQuintor : public SpecialVisitor {
 public:
  static constexpr float kLeaveDelay = 1;
  static constexpr const char* kWindow = "QuintorADPanel";

  Engine::Handle<Engine::Object> posTran;

  void Leave() override;
  void Exit();
  void OnFingerClick();
  void onTap() override;

  // Adds the gold at once, with its floating text and icons at the film character's stand, and reports it.
  static void QuintorReward(int64_t gold);

  void Init(SpecialVisitors& schedule) override;
  void start() override;

 private:
  void OnArrived();
  void open();
  QuintorADContext context_;
  bool exited_ = false;
};

}  // namespace Lumen
