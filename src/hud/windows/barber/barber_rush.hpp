#pragma once
// The barber rush: for 90 seconds the player does the stylists' choosing. The window focuses the camera on the
// chairs, brings a promotion's worth of extra guests and runs a ribbon of the researched hairstyles from right to
// left along the bottom; a hairstyle dragged onto a seated customer's bubble gives him a 15-second haircut whose
// price goes into the rush's earnings instead of onto the floor. When the clock runs out the result shows the
// earnings, taken once, or twice after an advert. Taking them or closing the window starts a two-minute cool-down,
// which the HUD's barber icon counts down. The rush state the floor reads is `GameContext::barberRush`.
//
//   UIManagers::Instance->ShowWindow("", "BarBerPanel", {});
#include <cstdint>
#include <string>
#include <vector>

#include "core/windows/windows.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/physics/collider.hpp"
#include "engine/platform/clock.hpp"
#include "engine/ui/ui_events.hpp"
#include "state/saved_records.hpp"

namespace Lumen {

namespace Engine {
class Layouts;
class RectTransform;
class Text;
}  // namespace Engine

class AdvertChoice;
class BarBerHairItem;
struct BarberRush;

// Where the ribbon puts its slots, in the container's space (x from its centre): slot i of width s on a ribbon of
// width w starts at (8 for the first, else 4) + s x i + 0.4 s - w / 2; a slot that has left on the left comes back
// just beyond the right edge, or behind the last slot when the ribbon is longer than the screen.
namespace BarberRibbon {
float SlotX(int index, float slotWidth, float ribbonWidth);
// Whether the slot at x has left the ribbon on the left.
bool HasLeft(float x, float slotWidth, float ribbonWidth);
// Where a slot that has left comes back, given the x of the slot furthest right now.
float ReEntryX(float rightmostX, float slotWidth, float ribbonWidth);
// Moves every x left by `distance` and brings back those that have left, keeping how far they overshot.
void Advance(std::vector<float>& xs, float distance, float slotWidth, float ribbonWidth);
}  // namespace BarberRibbon

// The ribbon's moving background: every frame it lays its first child (a strip whose picture repeats every `period`
// pixels) `Progress` periods to the left, then adds SpeedX x the frame time, starting again at exactly 0 at 1.
//
//   <Object name="Belt"><RectMask/><ScrollX period="30"/><Object name="Strip">...</Object></Object>
class ScrollX : public Engine::Component {
 public:
  float SpeedX = 2;
  float Progress = 0;
  float period = 30;

  void update() override;
  void load(const Engine::Properties& p) override;
};

// The rush window.
class BarBerPanel : public BasicWindow {
 public:
  static constexpr int kRushSeconds = 90;
  static constexpr int kCoolDownSeconds = 120;
  static constexpr float kRibbonUnitsPerSecond = 30;
  static constexpr float kSlotScale = 0.8f;
  // World units the rush's view keeps beside the outermost chairs, for their stylists and bubbles.
  static constexpr float kChairMargin = 1.6f;
  // The preference holding the cool-down's end as decimal ticks; the HUD's barber icon reads it.
  static constexpr const char* kCoolDownKey = "BARBERCDTIME";

  // The window of the main scene, set while it exists.
  static BarBerPanel* Instance;

  // The end of the running rush.
  Engine::LocalTime CDTime;
  std::vector<Engine::Handle<BarBerHairItem>> HairItems;
  // The x of the last slot after the layout.
  float AllWidth = 0;
  // A slot is being dragged: its copy `ThisGo` follows the pointer that pressed it, the slot itself is hidden.
  bool IsDown = false;
  Engine::Handle<Engine::Object> ThisGo;
  Engine::Handle<BarBerHairItem> TmpHairItem;
  int DragPointer = -1;

  // From the layout.
  Engine::Handle<Engine::Text> SilverNum, GoldNum, TimeNum, ResultSilverNum, ResultGoldNum;
  Engine::Handle<ScrollX> scrollX;
  std::string TmpItem = "Prefabs/UI/Barber/BarBerHairItem";
  Engine::Handle<Engine::RectTransform> HairCountext;
  Engine::Handle<Engine::Object> Result;
  Engine::Handle<Engine::Button> Reward;
  Engine::Handle<AdvertChoice> DoubleReward;

  // The rush's running state and earnings, shared with the floor.
  BarberRush& Rush() const;
  bool Running() const;

  void Init() override;
  void UpdateUI() override;
  void WindowShowed() override;
  void WindowHiding() override;
  void HideClick() override;
  void WindowsDestroy() override;
  void update() override;
  void load(const Engine::Properties& p) override;

  void TimeCD();
  void ShowResult();
  void GetReward(int odd);
  void OnADComplete(const std::string&);
  void CalculateLayoutHorizontal();

  // A slot was pressed by `pointer` (the mouse or a finger): its copy starts following that pointer.
  void BeginDrag(BarBerHairItem& slot, int pointer);
  // Where the pointer of the drag is now (screen pixels), and whether it is still down.
  bool DragPointerAt(Engine::Vec2& screen) const;

 private:
  // One slot a researched hairstyle, in the table's order, under the ribbon container.
  void fillSlots();
  void clearSlots();
  float ribbonWidth() const;
  float slotWidth() const;
  void focusChairs();
  // The clock, the ribbon and the close button of the running rush.
  void showPlay(bool shown);
  void sendWaitingAway();
  void stopClock();
  // The slots' objects in ribbon order, which the ribbon moves.
  std::vector<Engine::Handle<Engine::Object>> slots_;
  float laidOutWidth_ = 0;
};

// The press on a slot of the ribbon, which picks its hairstyle up to be dragged; the rush window gives it to the slots
// it makes, so that the same slot elsewhere (the custom order) keeps its own taps.
class BarBerSlotPress : public Engine::Component, public Engine::PointerDownHandler {
 public:
  void onPointerDown(Engine::PointerData& data) override;
};

// The dragged copy of a slot: it follows the pointer until it is let go or touches a customer's bubble, which then
// starts the haircut with its hairstyle; let go anywhere else, the slot comes back.
class BarBerMoveHairItem : public Engine::Component, public Engine::TriggerHandler {
 public:
  // The saved record of the dragged hairstyle.
  Lumen::HairBean::Hair* HairBean = nullptr;

  void update() override;
  void onTriggerEnter(Engine::Collider& other) override;
};

// The rush's components: the offer, the explanation, the rush window, the ribbon's background and the dragged copy.
void registerBarberRushTypes(Engine::Layouts& layouts);

}  // namespace Lumen
