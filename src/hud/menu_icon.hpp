#pragma once
// One HUD button. What it does, which badge it shows and whether it counts down is chosen by its object's name
// ("AdornIcon", "HairIcon", "Advertise" ...): a tap opens the window behind it through the gates that protect the
// tutorial, its badge follows the red-dot rules of its kind every frame, and the two promotion buttons carry the
// promotion: "Advertise" plays the promotion advert and cools down, "AdvertiseClick" counts taps, and every
// ClickNum-th tap brings one bonus guest.
//
//   <Object name="HairIcon"><Image sprite="ui/hud/round"/><Button/><MenuIcon/> ... </Object>
//   MenuIcon::Find("Advertise")->OnAdvertiseADClick("");
#include <any>
#include <array>
#include <string>
#include <unordered_map>

#include "core/bean.hpp"
#include "core/widgets/red_dot_node.hpp"
#include "engine/anim/skeleton_graphic.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/platform/clock.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/text.hpp"

namespace Lumen {

class MenuIcon final : public Engine::Component {
 public:
  // The icons by object name; the first live icon of a name holds it (a name whose icon is gone is taken anew, so
  // the next main scene registers its own).
  static std::unordered_map<std::string, Engine::Handle<MenuIcon>> Instance;
  static MenuIcon* Find(const std::string& name);

  float ClickNum = 1;
  float Clicked = 0;
  float Delta = 1;
  float AutoDelta = 0;
  // Bonus guests still to come from automatic clicks (on the "AdvertiseClick" icon).
  int AutoTotalNum = 0;
  Engine::LocalTime CDTime;
  Engine::Handle<Engine::Image> ClickProgress, ClickProgressBg;
  Engine::Handle<Engine::Text> CDTimeTxt;
  Engine::Handle<Engine::Button> button;
  Engine::Handle<RedDotNode> redDotNode;
  Engine::Handle<Engine::Image> lockImage;
  Engine::Handle<Engine::Object> MainTaskSign;
  // The click button's pictures: its own idle loop, the burst of its child "ClickFinish" when a bonus guest is
  // earned and the one of "ClickSpine" on each click. Each plays its clip "animation".
  Engine::Handle<Engine::SkeletonGraphic> AdvertiseClickIconSpine, AdvertiseClickFinishSpine, AdvertiseClickSpine;
  // The click burst has finished its last play, so the next click may start it again.
  bool complete = true;
  // The skin of each promotion level from 1 to 4 (layout attribute skins="a,b,c,d").
  std::array<std::string, 4> AdvertiseSkin{"chuandan", "zhaopai", "dianshi", "wangluo"};
  bool InCd = false;

  void ButtonClick();
  void OnAdvertiseClick();
  static void AdvertiseADClick();
  void OnAdvertiseADClick(const std::string& str);
  void DatasModify(Bean bean, const std::string& value);

  // The remaining time of a countdown in whole hours, minutes and seconds, never below zero ("30:00:00").
  static std::string Countdown(Engine::Ticks remaining);

  // The skin of a promotion level; a level outside 1..4 takes the nearest one.
  const std::string& SkinOf(int level) const;

  void load(const Engine::Properties& p) override;
  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;

 private:
  void dispatch();
  void advertise();
  // Opens a window by name, or logs that it is not there yet.
  void open(const std::string& window, std::any context = {});
  void needDialog(const std::string& nameKey);
  void setGrey(bool grey);
  // The skin of a promotion level on a skeleton, from its setup pose; loops "animation" when `loop`, else hides it.
  void reskin(Engine::SkeletonGraphic& spine, int level, bool loop) const;
  void setBadge(bool on);
  void siblingsInteractable(const std::string& name, bool on);
  Engine::LocalTime now() const;
  int dataHandler_ = -1;
  // What start decided for the badge: the badge clears itself as it starts, so it is set again at the first frame.
  int startBadge_ = -1;
};

}  // namespace Lumen
