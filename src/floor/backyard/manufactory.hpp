#pragma once
// A manufactory of the back yard (lotion, wigs, transplant kits, tonic): idle until the player orders a batch in the
// production window, then working for the building's make time under a countdown, then showing the product in a
// bubble until a tap puts it into the bag. The end of the batch is the building's saved product time, so a batch
// runs on while the game is closed. It sits on the building's object beside its SpineService-free Service and hears
// "Init" (every level change) and "OnTargetClick" (a tap on the built building).
//
//   <Object name="shengFaYe_2700_Server"><Service serviceId="2700" .../><manufactoryServerComponent groupId="2700"
//     ItemGroup="100" bubblePrefab="Prefabs/Floor/Backyard/ManufactoryBubble"
//     countDownprefab="Prefabs/Floor/Backyard/ManufactoryCountDown" skAnimation="Anim"/></Object>
#include <functional>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"
#include "engine/platform/clock.hpp"
#include "floor/staff/staff_links.hpp"

namespace Lumen::Engine {
class Skeleton;
}

namespace Lumen {

struct Product;
class ManuFactoryBuildBubble;
class ManuFactoryCountDown;

class manufactoryServerComponent : public Engine::Component, public ManufactoryState {
 public:
  enum class ManuState { Waiting = 0, Working = 1, Completed = 2 };
  // How often the countdown is written and the end is checked.
  static constexpr float kRefreshSeconds = 0.5f;

  std::string bubblePrefab = "Prefabs/Floor/Backyard/ManufactoryBubble";
  std::string countDownprefab = "Prefabs/Floor/Backyard/ManufactoryCountDown";
  Engine::Handle<ManuFactoryBuildBubble> manuBubble;
  Engine::Handle<ManuFactoryCountDown> countDown;
  int groupId = 2800;
  // The product group it makes.
  int ItemGroup = 0;
  // The building's animation: "daiji" + level while idle or done, "shengchan" + level while working.
  Engine::Handle<Engine::Skeleton> skAnimation;
  std::string daiji = "daiji", shengchan = "shengchan";
  ManuState currentState = ManuState::Waiting;
  // The layer the collected product's picture flies over and the bag button it flies to; the main canvas and the
  // HUD's bag button when not set.
  Engine::Handle<Engine::Object> mainUIRectTransform, bagImage;

  // The analytics place of this building's silver and capsule spending; empty for a group that sends none.
  static const char* Place(int group);
  // "HH:MM:SS" of a span, as the countdown shows it.
  static std::string TimeLeftText(Engine::Ticks left);

  // Brings the labels and the animation in line with the saved product time.
  void Init();
  void OnTargetClick();
  // Enters Working (the production window's completion callback).
  void ShowManuFacturing(const Product* product = nullptr);
  // A bag item picked while working: time capsules finish the batch; anything else cannot be used here.
  void PickWhileWorking(const Product& product, std::function<void(bool, int)> used);
  // Offers to finish the running batch for `needed` capsules taken by `take` (the countdown and the bag pick).
  void OfferFinish(std::function<bool(int)> take);
  // The product of this building at its level, or null.
  const Product* CurrentProduct() const;
  int Level() const;
  Engine::LocalTime ProductTime() const;
  Engine::LocalTime Now() const;

  bool IsWorkingState() const override { return currentState == ManuState::Working; }

  void awake() override;
  void start() override;
  void load(const Engine::Properties& p) override;

 private:
  void ShowManuFactureBubble();
  void ShowManuFactureComplete();
  void Collect();
  void FlyToBag();
  void play(const std::string& prefix);
  void makeLabels();
  Engine::Routine refresh();
  // The level the display was last brought in line with.
  int shownLevel_ = -1;
};

}  // namespace Lumen
