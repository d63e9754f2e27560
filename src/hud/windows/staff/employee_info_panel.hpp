#pragma once
// The detail window of one employee: portrait, name, level and whether they work or rest; what they do now and at
// the next level, with the prestige each brings; the hire or upgrade button with its price in silver or gold; the
// upgrade lock with its countdown and its time-capsule finish; and the price-difference offer when a little money is
// missing and no lock runs.
//
//   UIManagers::Instance->ShowWindow("EmployeePanel", "EmployeeInfoPanel", static_cast<const Employee*>(row));
//
// The context is the employee's row at its saved level, as a `const Employee*` into the tables or an `Employee`.
#include <string>

#include "core/tables/rows.hpp"
#include "core/windows/windows.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/platform/clock.hpp"

namespace Lumen::Engine {
class Button;
class Image;
class Object;
class Text;
}  // namespace Lumen::Engine

namespace Lumen {

class ImageText;
class PriceDifferenceOffer;

class EmployeeInfoPanel final : public BasicWindow {
 public:
  Engine::Handle<Engine::Text> TimeSpeedNumber;
  // The shown row, the next one (the shown one again at the top level) and the one below, whose lock length a
  // running lock has.
  Employee CurrEmployee, NextEmployee, LastEmployee;
  bool HasLast = false;
  Engine::Handle<Engine::Object> adViewBtn;
  Engine::Handle<Engine::Text> adviewNum;
  Engine::Handle<Engine::Object> chajia;
  Engine::Handle<Engine::Text> chajiaNum;
  Engine::Handle<Engine::Image> Icon;
  Engine::Handle<Engine::Text> Name;
  Engine::Handle<Engine::Button> UnLockEnable;
  Engine::Handle<Engine::Object> UnLockDisable;
  Engine::Handle<Engine::Button> ViewAD;
  Engine::Handle<ImageText> UnlockCost;
  Engine::Handle<Engine::Text> BtnTxt, LvTxt;
  Engine::Handle<Engine::Object> WorkIcon, RestIcon;
  Engine::Handle<Engine::Text> SkillDescCurr, SkillDescNext;
  Engine::Handle<ImageText> PrestigeAddCurr, PrestigeAddNext;
  Engine::Handle<Engine::Object> CurrGo, NextGo, upgradeGo;
  Engine::Handle<Engine::Image> Progress;
  Engine::Handle<Engine::Text> ProgressTime;
  Engine::Handle<Engine::Object> ProgressTitle;
  Engine::Handle<Engine::Text> level;
  Engine::LocalTime UnLockTime;
  bool ShowTime = false;
  float Delta = 0;
  Engine::Handle<Engine::Object> jumpAd;
  Engine::Handle<PriceDifferenceOffer> offer;
  Engine::Color GrayColor = Engine::Color::rgb(0x6B6B6B);
  Engine::Color GreemColor = Engine::Color::rgb(0x3F7A3A);

  Engine::Button* HideButton() override;
  void Init() override;
  void UpdateUI() override;
  void update() override;
  void load(const Engine::Properties& p) override;

  // The hire or upgrade: charges the price, raises the level, starts the next lock and closes.
  void OnClickUnLock();
  // The time-capsule finish of a running lock.
  void OnClickAD();
  void OnRewardVideoCompleted(const std::string& text);

 private:
  Engine::Object& progressBar() const;
  void setButtonsByBalance();
  void endLock();
};

}  // namespace Lumen
