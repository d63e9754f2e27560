#pragma once
// The two windows that sell a fenced area of the salon: "NewFuncPanel" the back yard with the treatment centre,
// "NewFuncPanel_2" the perfume research centre. Each shows the price and the prestige the area asks; its confirm pays,
// records the centre, opens the area through the fence that opened the window (an `AreaLock*` context, see
// floor/floor_links.hpp) and shows a closing dialog whose tap hands over the area's first building at level 1.
//
//   UIManagers::Instance->ShowWindow("", "NewFuncPanel", static_cast<AreaLock*>(&backYardFence));
#include <string>

#include "core/windows/windows.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"

namespace Lumen::Engine {
class Button;
class Image;
class Text;
class Object;
}  // namespace Lumen::Engine

namespace Lumen {

class AreaLock;
class Multilingual;
struct UnlockFunc;

// What the window shows for an unlock row and the player's purse.
struct CentreOffer {
  bool payable = false;
  bool gold = false;  // the price is in gold (else silver)
  std::string need;   // the first requirement's value, as the row writes it
  std::string price;  // the price, shortened
};
// Requirements are paired by position; a pair of type "0" asks for prestige of at least its value, any other type
// is never met.
CentreOffer ReadCentreOffer(const UnlockFunc& row, int64_t prestige, int64_t silver, int64_t gold);

// What tells the twins apart.
struct CentreKind {
  int unlockId;           // the UnlockFunc row
  const char* window;     // its own name
  const char* dialogKey;  // the closing dialog
  int firstBuilding;      // given at level 1 when the dialog is tapped
  bool colourPrice;       // the price's outline tells whether it is payable
  bool reportGold;        // a gold payment is reported as "perfume_unlock"
};

class CentreUnlockPanel : public BasicWindow {
 public:
  Engine::Handle<Engine::Button> confirm;
  Engine::Handle<Multilingual> confirmTxt;
  Engine::Handle<Engine::Image> confirmImg;
  Engine::Handle<Engine::Object> confirmDisable;
  Engine::Handle<Engine::Object> unlockNeed;
  Engine::Handle<Multilingual> unlockNeedNum;
  AreaLock* backYardLock = nullptr;
  Engine::Color GreenColor = Engine::Color::rgb(0x3E8A34);
  Engine::Color GrayColor = Engine::Color::rgb(0x7A7A7A);

  void Init() override;
  void UpdateUI() override;
  void OnConfirm();
  // The closing dialog's tap: the first building at level 1, once, never lowering a level already reached.
  void GiveFirstBuilding();
  void load(const Engine::Properties& p) override;

 protected:
  explicit CentreUnlockPanel(const CentreKind& kind) : kind_(kind) {}

 private:
  const CentreKind& kind_;
};

class NewFuncPanel final : public CentreUnlockPanel {
 public:
  static constexpr int BALDNESS = 0;
  NewFuncPanel();
};

class NewFuncPanel_2 final : public CentreUnlockPanel {
 public:
  static constexpr int BALDNESS = 1;
  NewFuncPanel_2();
};

}  // namespace Lumen
