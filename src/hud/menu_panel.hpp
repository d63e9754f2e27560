#pragma once
// The main screen's heads-up display: the menu groups along the bottom, left and right edges that hold the HUD
// buttons, the rotating advert-buff icons, the sign-in, no-ads, growth-fund and shop icons and the one-time rating
// request. It keeps its icons' visibility in step with the player state, slides its menus off screen while any
// window is open, and offers one buff icon at a time from a shuffled pool. Other windows show or hide its groups
// and use them as targets, so its fields are public.
//
//   MenuPanel::Instance->ShopIcon->object().setActive(true);
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/bean.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/rect_transform.hpp"

namespace Lumen {

class MenuPanel final : public Engine::Component {
 public:
  static MenuPanel* Instance;
  // The prestige from which the advert buffs rotate through the right column and the barber rush is offered.
  static constexpr int64_t kOffersPrestige = 50;

  Engine::Handle<Engine::Object> MainTask;
  Engine::Handle<Engine::RectTransform> Top, Bottom, Left, Right, Right2;
  Engine::Handle<Engine::RectTransform> ShopIcon, PlayEggIcon, WhellIcon;
  Engine::Handle<Engine::Object> BulletBubble;
  Engine::Handle<Engine::Object> playerSliver, playerGold, playerPrestige, playerGems, playerTimeSpeed;
  Engine::Handle<Engine::Object> signin, NoAdsPackageIcon, VipIcon, newYearAdorn;
  // The egg icon's time left until its free start and its plays left; the timer's parent is the icon's badge.
  Engine::Handle<Engine::Object> EggCDtime, EggCount;
  Engine::Handle<Engine::Object> MuchRich, XianShi, GaoFeng, MeiRong, FangSong, WuWei, Barber;
  std::vector<Engine::Handle<Engine::Object>> ADIcon, ADIconTmp;
  std::unordered_map<const Engine::Object*, int> ADIconDic;
  Engine::Handle<Engine::Object> First, Seccond, Threed;
  bool isOut = false;
  int delayed = 0;

  void CurrencyChange(Bean bean, const std::string& value);
  void IsShowWindow(bool isShow, const std::string& name);
  void MoveOut();
  void MoveIn();
  void Init();
  void Shuffle();
  bool BuffShow(Engine::Object& icon) const;
  void ShowFirst();
  void ShowSecond();
  void ShowThreed();
  void GrowingPackageFlushed();
  void DelayShowRate();

  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;

 private:
  void ADIconShow(bool firstPass);
  void BarberIconShow();
  void EggBrokenIconShow();
  void showSlot(Engine::Handle<Engine::Object>& slot, bool last);
  void slide(Engine::RectTransform* rect, float x, float y, bool in);
  void setCounter(Engine::Handle<Engine::Object>& label, const std::string& text);

  struct Hiding {
    Engine::Handle<Engine::Object> icon;
    double at;
  };
  std::vector<Hiding> hiding_;
  double nextSecond_ = 0;
  double rateAt_ = -1;
  bool hideAllFlag_ = false;
  int dataHandler_ = -1, windowHandler_ = -1;
};

}  // namespace Lumen
