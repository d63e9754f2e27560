#pragma once
// The investor: he walks to his stand and waits there with a pointing finger until the player hears his advert
// deal; a tap on him (or on his finger) opens "BorrinADPanel", and whichever answer the window gets sends him off a
// second later. The silver his deal pays is `CharacterEntrepreneur::BorrinReward()`, which he hands the schedule as
// its `borrinReward`.
//
//   <Object name="Investor"><PathAgent speed="1.8"/><Skeleton data="visitors/investor" animation="daiji"/>
//     <SpineCharacter/><AbstractCharacter/><BoxCollider size="1,1.8" offset="0,0.9"/>
//     <CharacterEntrepreneur groupId="600"/></Object>
#include <any>
#include <string>

#include "engine/core/handle.hpp"
#include "engine/core/object.hpp"
#include "floor/visitors/special_visitor.hpp"
#include "floor/visitors/visitor_offer_context.hpp"

namespace Lumen {

// Opens a visitor's window by name; with no such window (another part of the game brings it) a warning, and false.
bool ShowVisitorWindow(const std::string& calling, const std::string& called, std::any context);

class CharacterEntrepreneur : public SpecialVisitor {
 public:
  static constexpr float kLeaveDelay = 1;
  static constexpr const char* kWindow = "BorrinADPanel";
  // Building whose output, with the tip rate, makes the deal's silver.
  static constexpr int kRewardAdorn = 2200;
  static constexpr int kRewardTimes = 100;

  Engine::Handle<Engine::Object> posTran;

  // The window's answer: leaving, with his delayed calls cancelled, and off the floor a second later.
  void Leave() override;
  void Exit();
  void OnFingerClick();
  void onTap() override;

  // The deal's silver: (output of the building 2200 at its level + the tip rate) x 100, paid at once with its
  // floating text and icons at the investor's stand. The stand is the schedule's, so it pays after he has gone.
  static int64_t BorrinRewardAmount();
  static void BorrinReward();

  void Init(SpecialVisitors& schedule) override;
  void start() override;

 private:
  void OnArrived();
  void open();
  // What his window reads while it is open; it lives as long as he does.
  BorrinADContext context_;
  bool exited_ = false;
};

}  // namespace Lumen
