#pragma once
// The spice garden's window: the seedlings the player owns, up to three planting slots (as many as the garden's
// level opens), and by the garden's state the plant button, the capsule finish with the countdown and progress, or
// the harvest. A seedling tapped goes into the first free slot and leaves stock; a slot tapped while idle gives its
// spice back, and so does closing the window (or quitting the game) before planting. The garden's saved state is
// the store's (BeanManager's spice-garden block); the scene's garden object opens this window.
//
//   UIManagers::Instance->ShowWindow("", "XiangliaoyuanPanel", {});
#include <array>
#include <string>
#include <vector>

#include "core/windows/windows.hpp"
#include "engine/core/handle.hpp"
#include "hud/windows/spices/compound_context.hpp"

namespace Lumen::Engine {
class Image;
class Object;
class Text;
}  // namespace Lumen::Engine

namespace Lumen {

class ButtonScale;
class Multilingual;
class XiangliaoyuanPanel;

// One seedling of the list: its picture and name; greyed and not tappable until the spice was ever owned.
class SpicesGardenBagItem : public Engine::Component {
 public:
  Engine::Handle<Engine::Image> icon, iBack;
  Engine::Handle<Multilingual> spicesName;
  Engine::Handle<Engine::Object> selected;
  Engine::Handle<ButtonScale> confirm;
  const Spices* currentSpicesData = nullptr;
  std::string sprUnlock, sprLock;

  void SetData(const Spices& row, XiangliaoyuanPanel& panel);
  // The owned look or the locked one.
  void RefreshUI();
  // RefreshUI, and the mark when a slot holds this spice.
  void RefreshState();
  // Puts one of this spice from stock into the first free open slot.
  void OnClick();
  int GetItemId() const;
  bool Owned() const;

  void load(const Engine::Properties& p) override;

 private:
  Engine::Handle<XiangliaoyuanPanel> panel_;
};

class XiangliaoyuanPanel : public BasicWindow {
 public:
  std::array<CompoundContext, 3> compoundContexts;
  std::array<Engine::Handle<Engine::Button>, 3> slotButtons;
  std::vector<Engine::Handle<SpicesGardenBagItem>> bagItems;
  Engine::Handle<Engine::Text> tLv, tTimer, tCellNum;
  Engine::Handle<Multilingual> tInfo;
  Engine::Handle<Engine::Image> iProgree;
  Engine::Handle<Engine::Button> btPeiyu, btShouhuo, btConfirm;
  Engine::Handle<Engine::Object> btPeiyuGray;
  // Capsules a finish costs now.
  int subtCellNum = 0;
  // The tutorial's finger points at the plant button.
  bool plantHinted = false;

  void Init() override;
  void UpdateUI() override;
  void WindowShowed() override;
  void WindowHided() override;
  // The countdown, once a second while shown.
  void update() override;
  // Spices placed but not planted go back to stock before the last save.
  void onQuit() override;

  // Rebuilds the slots from the level and the saved yields; placed, unplanted spices go back to stock first.
  void UpdateItemSlot();
  void RefreshProgress();
  void RefreshSpicesItem();
  void OnClick(int idx);
  void OnPlantClick();
  void OnSpeedUpClick();
  void GetRewarde();
  // The way on to perfume compounding.
  void ClickJinglian();
  // The first free open slot, or null.
  CompoundContext* FreeSlot();
  // Shows `row` in slot `slot` as placed.
  void Place(CompoundContext& slot, const Spices& row);
  int GetLv() const;
  int OpenSlots() const;

 private:
  void returnPlaced();
  // The tutorial's finger on the first seedling owned.
  void pointAtSeedling();
  void showSlot(size_t i, const Spices* row);
  void flyHome(size_t slot, int spiceId, int count);
  float tick_ = 0;
};

}  // namespace Lumen
