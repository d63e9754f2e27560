#pragma once
// The three advert icons of the main screen. The first two always offer the same buff (walking boost 700 and rise in
// price 300); the third offers one of five buffs, drawn again every five minutes and after each use, and hides while
// every one of them is already running. A tap opens the buff window on the buff's row at its saved level.
//
//   <Object name="MenuAdIcon_1"><Image .../><Button/><MenuAdIcon_1/></Object>
//   <Object name="MenuAdIcon_3"><MenuAdIcon_3 sprites="ui/adverts/buff_100 ... ui/adverts/buff_600"/>
//     <Object name="Button"><Image .../><Button/><Object name="Glyph"><Image .../></Object></Object></Object>
#include <any>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/platform/random.hpp"

namespace Lumen::Engine {
class Button;
class Image;
class Layouts;
}  // namespace Lumen::Engine

namespace Lumen {

class BeanManager;
struct Advertising;

// Registers the advert icons and the buff timers with the layouts.
void registerAdIconTypes(Engine::Layouts& layouts);

// Whether the saved state knows the buff group (every group of the tables has a record).
bool KnownBuff(const BeanManager& store, int group);
// The row of a buff group at the group's saved level.
const Advertising& BuffRowAtLevel(int group);
// Opens the buff window from `calling` with the context; a missing window is a warning.
void OpenBuffWindow(const std::string& calling, std::any context);

// An icon that always offers one buff; the tap of its own button opens it.
class FixedAdIcon : public Engine::Component {
 public:
  Engine::Handle<Engine::Button> button;
  void awake() override;

 protected:
  explicit FixedAdIcon(int group) : group_(group) {}

 private:
  int group_;
};

class MenuAdIcon_1 final : public FixedAdIcon {
 public:
  static constexpr int kGroup = 700;
  MenuAdIcon_1() : FixedAdIcon(kGroup) {}
};

class MenuAdIcon_2 final : public FixedAdIcon {
 public:
  static constexpr int kGroup = 300;
  MenuAdIcon_2() : FixedAdIcon(kGroup) {}
};

// The groups the third icon may offer now, in their order: those known and not running, and care (600) only while
// the dessert bar (2200) or the shoe shine (2300) is built.
std::vector<int> OfferableBuffs(BeanManager& store, const std::vector<int>& groups);

class MenuAdIcon_3 final : public Engine::Component {
 public:
  static constexpr float kRedrawPeriod = 300;
  // How often a hidden icon looks again for something to offer.
  static constexpr float kHiddenCheckPeriod = 1;

  // The icon's picture (child "Button/Glyph") and its button (child "Button").
  Engine::Handle<Engine::Image> icon;
  Engine::Handle<Engine::Button> button;
  std::vector<int> advertisingGroupList{100, 200, 400, 500, 600};
  // One picture per entry of advertisingGroupList.
  std::vector<std::string> AdIcon;
  int currentId = 0;

  // Draws the offered buff now and restarts the five-minute period; the buff window calls it once a buff is taken.
  void CallFunc();
  // Draws the offered buff among the groups that qualify; with none the icon hides until one does.
  void ShowAdIcon();
  // Whether the icon offers something now.
  bool Offering() const;

  void load(const Engine::Properties& p) override;
  void awake() override;
  void start() override;

 private:
  void onTap();
  // The icon's own draws, seeded from the salon's clock when it wakes: the offer changes from one session to the
  // next, and drawing it leaves the game's own sequence of chances as it was.
  std::optional<Engine::Random> random_;
};

}  // namespace Lumen
