#pragma once
// The custom order at the top of the hairstyle catalogue: three of the salon's researched hairstyles, drawn by rarity
// and drawn again every quarter of an hour. For an advert (or an ad ticket) the player places an order: for three
// minutes every customer in a barber chair asks for one of the three, and the chair's bubble confirms itself. For
// gems the player picks the three by hand from the catalogue instead, which keeps them until an order has run.
//
//   <Object name="CustomHairstyle" template="Prefabs/UI/Hair/CustomHairstyle"/>   (inside HairPanel)
//   panel.require<CustomHairstyle>().SetData();   (the catalogue, on every show)
#include <array>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/platform/clock.hpp"

namespace Lumen::Engine {
class Button;
class Object;
class Random;
}  // namespace Lumen::Engine

namespace Lumen {

class AdvertChoice;
class BarBerHairItem;
class HairItem;
class HairPanel;
class Multilingual;
struct Hair;

class CustomHairstyle final : public Engine::Component {
 public:
  static constexpr int kSlots = 3;
  // How often each rarity (green, blue, purple, gold) is drawn, out of 100.
  static constexpr std::array<int, 4> kRarityWeights{20, 40, 30, 10};
  // The rarity (1 green to 4 gold) that a roll of 0 to 99 draws.
  static int RarityOf(int roll);
  // Three groups drawn from `researched`: a rarity for each, then any style of that rarity, or of any rarity when
  // the salon knows none of it. Empty when nothing is researched.
  static std::vector<int> Draw(const std::vector<const Hair*>& researched, Engine::Random& random);

  Engine::Handle<Engine::Object> CustomHairTitleGo, ChangeTitleGo, InfoGo, AboutGo;
  Engine::Handle<Multilingual> RefreshTimeTxt, GemsNum, TimeNum;
  Engine::Handle<Engine::Button> Close, SaveBtn, ReviseBtn, AboutBtn;
  // The advert button and the ticket button of an order, and the choice between them.
  Engine::Handle<Engine::Button> ConfirmBtn, JumpAd;
  Engine::Handle<AdvertChoice> Order;
  std::array<Engine::Handle<Engine::Button>, kSlots> HairStyle;
  std::array<Engine::Handle<BarBerHairItem>, kSlots> HairItems;

  // The row at its saved level of every researched hairstyle, in the table's order.
  std::vector<const Hair*> UnLockHairList;
  // The order's groups by slot; 0 marks a slot emptied during the choice by hand.
  std::vector<int> HairGroup;
  Engine::LocalTime RefreshTime;
  int NeedGems = 10;
  int CustomHairTime = 3;                 // minutes an order lasts
  int CDCustomHairTime = 15;              // minutes between draws
  Engine::LocalTime CustomHairBeginTime;  // the end of the running order

  // Refills the researched list and shows the normal state; the catalogue calls it on every show.
  void SetData();
  void RandomHairGroup();
  // 0 the normal state, 1 the choice by hand.
  void SetState(int state);
  void CustomHairBegin();
  void AdCompleteHandler();

  void OnRevise();
  void OnClose();
  void OnSave();
  void OnAboutBtn();
  void OnHairStyle(int slot);
  // A catalogue row tapped while the three are picked by hand.
  void OnPick(HairItem& item);
  // Hands the order's styles at their saved levels to the catalogue and the barber chairs.
  void PublishReserve();

  void load(const Engine::Properties& p) override;
  void awake() override;
  void start() override;

 private:
  HairPanel& catalogue() const;
  void OnRefreshTime();
  void RefreshTimeFun();
  // Slot i shows group i at its saved level; an empty group hides the slot.
  void ShowSlot(int slot);
  void PublishOrder();
  HairItem* RowOf(int group) const;
  Engine::LocalTime now() const;
  bool bound_ = false;
};

}  // namespace Lumen
