#pragma once
// Perfume compounding: three spices from stock go into three slots, one by one or all at once by tapping a known
// recipe, and the purify button turns them into a perfume. The three spices in slot order make the recipe; one that
// matches no perfume gives the happy accident. A short animation shows the bottle, and when the window closes the
// perfumes made fly from the perfume workshop to the bag. Spices left in the slots go back to stock on closing.
//
//   UIManagers::Instance->ShowWindow("", "CompoundPanel", {});
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/windows/windows.hpp"
#include "engine/core/routine.hpp"
#include "hud/windows/spices/compound_context.hpp"

namespace Lumen::Engine {
class Button;
class Image;
class Object;
class SkeletonGraphic;
class Text;
struct Sprite;
struct EventKey;
class TrackEntry;
}  // namespace Lumen::Engine

namespace Lumen {

struct Perfume;
struct PerfumeBean;
struct Spices;
struct SpicesBean;
class Multilingual;

using CompoundSlots = std::array<CompoundContext, 3>;

// The spice's picture, normal or desaturated (a recipe's spice the player lacks).
void ShowSpiceIn(Engine::Image& icon, const Spices& spice, bool grey);

// One spice of the stock list: a tap puts one in the first free slot.
class CompoundSpicesItem : public Engine::Component {
 public:
  const Spices* currentSpices = nullptr;
  int spicesId = -1;
  CompoundSlots* compoundContexts = nullptr;
  std::function<void()> Refresh;

  void SetData(const SpicesBean& bean, CompoundSlots& slots, std::function<void()> refresh);
  void RefreshData();
  void OnConfirm();
  void start() override;
};

// One recipe of the recipe list: a tap on a known one fills the three slots with its spices.
class CompoundPerfumeItem : public Engine::Component {
 public:
  static constexpr float kFillDelay = 0.1f;
  const Perfume* currentPerfume = nullptr;
  int perfumeId = -1;
  CompoundSlots* compoundContexts = nullptr;
  std::function<void()> Refresh;

  void SetData(const PerfumeBean& bean, CompoundSlots& slots, std::function<void()> refresh);
  void RefreshData();
  void OnConfirm();
  // Frees every slot, giving back the spices that were placed.
  void ResetItem();
  void start() override;

 private:
  Engine::Routine AddItem();
  bool filling_ = false;
};

class CompoundPanel : public BasicWindow {
 public:
  static constexpr const char* kDefaultEvent = "bianxiangshui";
  static constexpr const char* kFinishClip = "hecheng";
  // The heading of the list of perfumes made.
  static constexpr const char* kMadeKey = "key_compound_made";
  static constexpr float kRevealDelay = 0.2f, kResetDelay = 2.5f, kJumpHeight = 40;

  std::string EventName = kDefaultEvent;
  std::string SpicesItem = "Prefabs/UI/Perfume/CompoundSpicesItem";
  std::string PerfumeItem = "Prefabs/UI/Perfume/CompoundPerfumeItem";

  Engine::Handle<Engine::Object> shield, perfumeGo, bagIcon, history, itemPanel, perfumeContent, spicesContent, noItem;
  Engine::Handle<Multilingual> perfumeName;
  Engine::Handle<Engine::SkeletonGraphic> finishAnimation, lightAnimation;
  std::array<Engine::Handle<Engine::Object>, 3> tmpItem, orgItem;
  Engine::Handle<Engine::Button> perfumePanelBtn, confirm;
  Engine::Handle<Engine::Object> confirmDisable;

  CompoundSlots compoundContexts;
  const Perfume* gettedPerfume = nullptr;
  // The perfumes made since the window opened, in order.
  std::vector<const Perfume*> perfumes;

  void Init() override;
  void UpdateUI() override;
  void WindowHiding() override;
  void WindowHided() override;
  // Spices still in the slots went out of stock when they were placed: they go back before the last save.
  void onQuit() override;

  void OnConfirm();
  void OnClick(int idx);
  void RefreshAll();
  void RefreshSpicesItem();
  void RefreshPerfumeItem();
  void UpdatePerfumeItem();
  void UpdateSpicesItem();
  void ShowFinishAnimation();
  void FinishCompund(const std::string& event);
  void ResetAnimation();
  void load(const Engine::Properties& p) override;

 private:
  void clearSlot(CompoundContext& slot);
};

}  // namespace Lumen
