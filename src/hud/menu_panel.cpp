/*
 * Drives the HUD's menu groups, counters and timed icons from the player state. start finds the
 * layout objects by path, subscribes to window and data events and calls Init, which sets the
 * first visibility and fills the pool of offer icons. From then on data events refresh the
 * counters, window events slide the menus out and in, and update runs a one-second tick that
 * rotates offers and refreshes the sign-in, barber and egg icons. Offer icons move between the
 * pool ADIconTmp and the timed list hiding_, so an icon on screen cannot be drawn again until its
 * time is up.
 */
#include "hud/menu_panel.hpp"

#include <algorithm>

#include "core/game_manager.hpp"
#include "core/tables/data_manager.hpp"
#include "core/utils/collection_extensions.hpp"
#include "core/utils/countdown.hpp"
#include "core/utils/game_services.hpp"
#include "core/utils/utils.hpp"
#include "core/windows/ui_managers.hpp"
#include "core/windows/windows.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "hud/red_dot_system.hpp"
#include "state/bean_manager.hpp"
#include "tutorial/guide_manager.hpp"

namespace Lumen {

using namespace Engine;

MenuPanel* MenuPanel::Instance = nullptr;

namespace {

bool tutorialRuns() { return GuideManager::Instance && GuideManager::Instance->RunGuide; }
// Without a guide manager the step reads 0, but callers test tutorialRuns first, so that 0 is not
// taken for an early tutorial step.
int tutorialStep() { return GuideManager::Instance ? GuideManager::Instance->GuideStep() : 0; }
// Level of an adorn group, whose key in the store is the number as text. It is 0 when the store is
// absent, so whatever depends on the group stays locked.
int adornLevel(int group) {
  return BeanManager::Instance ? BeanManager::Instance->GetAdornLevel(std::to_string(group)) : 0;
}
void setShown(const Handle<Object>& o, bool on) {
  if (o) o->setActive(on);
}
// For handles to components: switches the whole object that owns the component, not just the
// component. Handles to objects pick the plain overload above.
template <class T>
void setShown(const Handle<T>& c, bool on) {
  if (c) c->object().setActive(on);
}
// A path missing from the layout gives an empty handle, which setShown and setCounter skip, so a
// layout may leave out icons.
Handle<Object> child(Object& root, const std::string& path) { return Handle<Object>(root.find(path)); }
Handle<RectTransform> rect(Object& root, const std::string& path) {
  Object* o = root.find(path);
  return Handle<RectTransform>(o ? o->get<RectTransform>() : nullptr);
}

}  // namespace

void MenuPanel::awake() { Instance = this; }

// Both subscriptions capture this panel, so they must be removed before it goes. An id of -1 means
// start never subscribed. Instance is cleared only if it still points here, so a newer panel that
// has already taken it over stays registered.
void MenuPanel::onDestroy() {
  if (UIManagers::Instance && windowHandler_ >= 0) UIManagers::Instance->IsShowWindowHandel.remove(windowHandler_);
  if (GameManager::Instance && dataHandler_ >= 0) GameManager::Instance->DataModifyHandle.remove(dataHandler_);
  if (Instance == this) Instance = nullptr;
}

void MenuPanel::start() {
  Object& self = object();
  // Developer buttons: one opens the developer panel, the other hides and shows the whole UI.
  const bool debug = GameManager::Instance && GameManager::Instance->IsDebug;
  Object* debugButton = self.find("Debug");
  // This button sits beside the panel, not inside it, so it remains reachable after its own
  // handler has deactivated the panel.
  Object* hideAll = self.parent() ? self.parent()->find("HideAllUI") : nullptr;
  if (debugButton) {
    debugButton->setActive(debug);
    if (auto* b = debugButton->get<Button>(); b && debug)
      b->onClick.add([this] {
        if (UIManagers::Instance && UIManagers::Instance->GetWindow("DebugPanel"))
          UIManagers::Instance->ShowWindow(object().name(), "DebugPanel", {});
        else
          Log::warning("the developer panel is not there yet");
      });
  }
  if (hideAll) {
    hideAll->setActive(debug);
    if (auto* b = hideAll->get<Button>(); b && debug)
      b->onClick.add([this] {
        // The first tap leaves everything shown, the second hides it, and so on.
        object().setActive(!hideAllFlag_);
        setShown(BulletBubble, !hideAllFlag_);
        // The counters across the top belong to the HUD, though the canvas holds them beside it.
        if (Object* counters = object().parent() ? object().parent()->find("TopBar") : nullptr)
          counters->setActive(!hideAllFlag_);
        if (Object* console = GameManager::Instance ? GameManager::Instance->console() : nullptr)
          console->setActive(!hideAllFlag_);
        hideAllFlag_ = !hideAllFlag_;
      });
  }

  MainTask = child(self, "LeftMenu/MainTask");
  Top = rect(self, "TopMenu");
  Bottom = rect(self, "BottomMenu");
  Left = rect(self, "LeftMenu");
  Right = rect(self, "RightMenu");
  Right2 = rect(self, "RightMenu2");
  ShopIcon = rect(self, "RightMenu2/ShopIcon");
  PlayEggIcon = rect(self, "LeftMenu/SubLeftMenu/PlayEggIcon");
  WhellIcon = rect(self, "LeftMenu/SubLeftMenu/WhellIcon");
  // A bubble that is already assigned is kept; otherwise it is looked up next to the panel.
  if (!BulletBubble && self.parent()) BulletBubble = child(*self.parent(), "BulletBubble");
  playerSliver = child(self, "TopMenu/Silver/Number");
  playerGold = child(self, "TopMenu/Gold/Number");
  playerPrestige = child(self, "TopMenu/Prestige/Number");
  playerGems = child(self, "TopMenu/Gems/Number");
  playerTimeSpeed = child(self, "TopMenu/TimeSpeed/Number");
  signin = child(self, "RightMenu/Signin");
  NoAdsPackageIcon = child(self, "RightMenu2/NoAds");
  VipIcon = child(self, "RightMenu2/Vip");
  newYearAdorn = child(self, "LeftMenu/SubLeftMenu/NewYearAdorn");
  EggCDtime = child(self, "LeftMenu/SubLeftMenu/PlayEggIcon/Badge/CDtime");
  EggCount = child(self, "LeftMenu/SubLeftMenu/PlayEggIcon/Badge/Count/Txt");
  MuchRich = child(self, "RightMenu/Offers/MuchRich");
  XianShi = child(self, "RightMenu/Offers/XianShi");
  GaoFeng = child(self, "RightMenu/Offers/GaoFeng");
  MeiRong = child(self, "RightMenu/Offers/MeiRong");
  FangSong = child(self, "RightMenu/Offers/FangSong");
  WuWei = child(self, "RightMenu/Offers/WuWei");
  Barber = child(self, "RightMenu/Barber");
  isOut = false;

  ADIcon.clear();
  ADIconTmp.clear();
  ADIconDic.clear();
  // Each offer's group number follows its place in this list: MuchRich 100, XianShi 200, up to
  // WuWei 600. The number advances even when an icon is missing, so the rest keep theirs. BuffShow
  // depends on these numbers, so reordering the list changes its rules.
  int group = 100;
  for (Handle<Object>* icon : {&MuchRich, &XianShi, &GaoFeng, &MeiRong, &FangSong, &WuWei}) {
    if (*icon) {
      ADIcon.push_back(*icon);
      ADIconDic[icon->get()] = group;
    }
    group += 100;
  }

  setShown(MainTask, adornLevel(200) > 0);

  if (UIManagers::Instance)
    windowHandler_ = UIManagers::Instance->IsShowWindowHandel.add(
        [this](bool isShow, const std::string& name) { IsShowWindow(isShow, name); }, this);
  if (GameManager::Instance)
    dataHandler_ = GameManager::Instance->DataModifyHandle.add(
        [this](Bean bean, const std::string& value) { CurrencyChange(bean, value); }, this);
  // Runs last because it uses the handles and the ADIcon list filled above.
  Init();
}

void MenuPanel::setCounter(Handle<Object>& label, const std::string& text) {
  if (label)
    if (auto* t = label->get<Text>()) t->setText(text);
}

void MenuPanel::Init() {
  BeanManager* bean = BeanManager::Instance;
  if (bean) {
    setCounter(playerSliver, Utils::BigNumberToString(bean->GetPlayerSilver()));
    setCounter(playerGold, Utils::BigNumberToString(bean->GetPlayerGold()));
    setCounter(playerPrestige, Utils::BigNumberToString(bean->GetPlayerPrestige()));
    setCounter(playerGems, Utils::BigNumberToString(bean->GetPlayerGems()));
    setCounter(playerTimeSpeed, std::to_string(bean->GetBagBeanNum(1005, -1)));
  }
  // Before step 22 the side menus and the shop stay hidden. From step 22 on the shop appears, but
  // ADIconShow further down has the last word on Left and Right and keeps both hidden while the
  // tutorial runs.
  if (tutorialRuns() && tutorialStep() < 22) {
    setShown(Left, false);
    setShown(Right, false);
    setShown(ShopIcon, false);
  } else {
    setShown(Left, true);
    setShown(Right, true);
    setShown(ShopIcon, true);
    if (bean && DataManager::Instance) {
      // The limit is stored first, because the next line reads it back to decide whether the offer
      // still has time left.
      bean->SetNoAdsPackageLimitTime(DataManager::Instance->GetLimitTime(0));
      setShown(NoAdsPackageIcon, bean->GetNoAdsPackageLimitTime() >
                                     (RedDotSystem::Instance ? RedDotSystem::Instance->Now() : LocalTime()));
      // The growth-fund icon stays until the reward of the last package in the table has been
      // taken.
      const int last = static_cast<int>(DataManager::Instance->GrowingPackages().size()) - 1;
      setShown(VipIcon, !bean->GetGrowingPackageIsGetReward(last));
    }
  }
  // Offers start hidden; only the one-second tick brings them out, through showSlot.
  for (auto& icon : ADIcon) setShown(icon, false);
  setShown(Barber, false);
  if (adornLevel(900) > 0) {
    setShown(signin, true);
    // Sign-in disappears once the day count passes 6 or today's reward is taken. BarberIconShow
    // repeats this test on each tick, so the icon also follows later changes.
    if (bean && (bean->GetSigninDay() > 6 || bean->GetSigninToday())) setShown(signin, false);
  }
  Shuffle();
  // The first pass sets only the side menus and leaves the offer counter alone.
  ADIconShow(true);
  BarberIconShow();
  EggBrokenIconShow();
  nextSecond_ = world().time().time + 1;
}

// Counters are read afresh from the store rather than from the value passed in; only the Adorn
// case looks at that value.
void MenuPanel::CurrencyChange(Bean bean, const std::string& value) {
  BeanManager* store = BeanManager::Instance;
  if (!store) return;
  switch (bean) {
    case Bean::PlayerSilver:
      setCounter(playerSliver, Utils::BigNumberToString(store->GetPlayerSilver()));
      break;
    case Bean::PlayerGold:
      setCounter(playerGold, Utils::BigNumberToString(store->GetPlayerGold()));
      break;
    case Bean::PlayerGems:
      setCounter(playerGems, Utils::BigNumberToString(store->GetPlayerGems()));
      break;
    case Bean::PlayerPrestige: {
      const int64_t prestige = store->GetPlayerPrestige();
      setCounter(playerPrestige, Utils::BigNumberToString(prestige));
      store->AddMainTaskProgress(prestige, 8);
      GrowingPackageFlushed();
      if (auto* services = world().findSystem<GameServices>())
        if (services->prefs.getInt("FirstRate", 0) == 0 && prestige >= 70) {
          services->prefs.setInt("FirstRate", 1);
          services->prefs.flush();
          rateAt_ = world().time().time + 0.2;
        }
      break;
    }
    case Bean::Adorn: {
      // The value has the form "group,level": "900,1" shows the sign-in icon, while "900,0",
      // another group or a text without a comma changes nothing.
      const auto comma = value.find(',');
      if (comma != std::string::npos && value.substr(0, comma) == "900" && std::atoi(value.c_str() + comma + 1) > 0)
        setShown(signin, true);
      break;
    }
    case Bean::Bag:
      setCounter(playerTimeSpeed, std::to_string(store->GetBagBeanNum(1005, -1)));
      break;
    default:
      break;
  }
}

void MenuPanel::GrowingPackageFlushed() {
  BeanManager* bean = BeanManager::Instance;
  if (!bean || !DataManager::Instance) return;
  const int64_t prestige = bean->GetPlayerPrestige();
  // Marks every package whose prestige claim is reached. Several can finish in one jump, those
  // already finished are not written again, and a later drop in prestige does not undo the mark.
  for (const GrowingPackage& row : DataManager::Instance->GrowingPackages())
    if (row.PrestigeClaim <= prestige && !bean->GetGrowingPackageIsFinish(row.ID))
      bean->SetGrowingPackageIsFinish(row.ID, true);
}

void MenuPanel::DelayShowRate() {
  UIManagers* ui = UIManagers::Instance;
  if (!ui) return;
  if (!ui->GetWindow("PraisePanel")) {
    Log::warning("the HUD asks for the rating window, which is not there");
    return;
  }
  // The callback captures nothing and looks the manager up again, so it depends neither on this
  // panel nor on the pointer checked above. The window shown at that moment, if there is one, is
  // named as the opener.
  ui->ShowUnasked([] {
    UIManagers* now = UIManagers::Instance;
    if (!now) return;
    Windows* shown = now->GetShowedWindow();
    now->ShowWindow(shown ? shown->object().name() : "", "PraisePanel", {});
  });
}

void MenuPanel::IsShowWindow(bool isShow, const std::string&) {
  if (isShow)
    MoveOut();
  else
    MoveIn();
}

// Moves a menu to an anchored position in 0.2 seconds. The running tween is killed first, so a
// quick open and close cannot leave two tweens pulling the same menu. The tween holds a handle
// rather than the raw pointer, so it does nothing once the menu is gone.
void MenuPanel::slide(RectTransform* r, float x, float y, bool in) {
  if (!r) return;
  auto& tweens = world().system<Tweens>();
  tweens.kill(r->object());
  Handle<RectTransform> h(r);
  tweens
      .to(
          TweenTarget(r), [h] { return h ? h->anchoredPosition : Vec2{}; },
          [h](Vec2 v) {
            if (h) h->anchoredPosition = v;
          },
          Vec2{x, y}, 0.2f)
      .ease(in ? Ease::OutBack : Ease::InBack);
}

// Each group moves by its full size along one axis and keeps the other coordinate. A Left menu 200
// wide goes to x = -200. The isOut guard ignores a second window opening while the menus are
// already out.
void MenuPanel::MoveOut() {
  if (isOut) return;
  isOut = true;
  if (Bottom) slide(Bottom.get(), Bottom->anchoredPosition.x, -Bottom->size().y, false);
  if (Left) slide(Left.get(), -Left->size().x, Left->anchoredPosition.y, false);
  if (Right) slide(Right.get(), Right->size().x, Right->anchoredPosition.y, false);
  if (Right2) slide(Right2.get(), Right2->size().x, Right2->anchoredPosition.y, false);
}

// Resting places are computed as half the size from the edge, not remembered: the 200 wide Left
// menu returns to x = 100 and a Right menu of that width to x = -100. The layout has to place the
// groups the same way, or they settle somewhere else after the first window.
void MenuPanel::MoveIn() {
  if (!isOut) return;
  isOut = false;
  if (Bottom) slide(Bottom.get(), Bottom->anchoredPosition.x, Bottom->size().y * 0.5f, true);
  if (Left) slide(Left.get(), Left->size().x * 0.5f, Left->anchoredPosition.y, true);
  if (Right) slide(Right.get(), -Right->size().x * 0.5f, Right->anchoredPosition.y, true);
  if (Right2) slide(Right2.get(), -Right2->size().x * 0.5f, Right2->anchoredPosition.y, true);
}

// Rebuilds the pool from all offers in random order, or in list order without the game services.
// FangSong and WuWei are then taken out unless every adorn group they need has a level above 0.
void MenuPanel::Shuffle() {
  ADIconTmp = ADIcon;
  if (auto* services = world().findSystem<GameServices>()) CollectionExtensions::Shuffle(ADIconTmp, services->random);
  auto drop = [this](const Handle<Object>& icon) {
    std::erase_if(ADIconTmp, [&](const Handle<Object>& h) { return h.get() == icon.get(); });
  };
  if (!(adornLevel(700) > 0 && adornLevel(2000) > 0 && adornLevel(1200) > 0 && adornLevel(1300) > 0)) drop(FangSong);
  if (!(adornLevel(2200) > 0 && adornLevel(2300) > 0)) drop(WuWei);
}

// An offer may appear only while its own buff is not showing. Groups 200 and 400 also block each
// other: with 400 showing, XianShi is held back too. An icon that is not in ADIconDic is refused.
bool MenuPanel::BuffShow(Object& icon) const {
  BeanManager* bean = BeanManager::Instance;
  auto it = ADIconDic.find(&icon);
  if (!bean || it == ADIconDic.end()) return false;
  const int g = it->second;
  if (g == 200) return !bean->GetAdvertisingShow(400) && !bean->GetAdvertisingShow(200);
  if (g == 400) return !bean->GetAdvertisingShow(200) && !bean->GetAdvertisingShow(400);
  return !bean->GetAdvertisingShow(g);
}

void MenuPanel::showSlot(Handle<Object>& slot, bool last) {
  if (ADIconTmp.empty()) return;
  // The slot remembers the drawn icon even if BuffShow then refuses it. In that case the icon
  // stays in the pool and this turn shows nothing.
  slot = last ? ADIconTmp.back() : ADIconTmp.front();
  Object* icon = slot.get();
  if (!icon || !BuffShow(*icon)) return;
  icon->setAsLastSibling();
  icon->setActive(true);
  std::erase_if(ADIconTmp, [icon](const Handle<Object>& h) { return h.get() == icon; });
  // Leaving the pool and entering hiding_ belong together: update uses this entry to hide the icon
  // after 25 seconds and return it to the pool.
  hiding_.push_back({slot, world().time().time + 25});
}

void MenuPanel::ShowFirst() { showSlot(First, true); }
void MenuPanel::ShowSecond() { showSlot(Seccond, false); }
void MenuPanel::ShowThreed() { showSlot(Threed, true); }

void MenuPanel::ADIconShow(bool firstPass) {
  if (!firstPass && BeanManager::Instance && BeanManager::Instance->GetPlayerPrestige() >= kOffersPrestige) {
    // The counter moves once a second and only from the required prestige on. Offers come on the
    // 60th, 70th and 80th tick, then the count restarts. With 25 seconds each, up to three
    // overlap, and the last is gone long before the next round's first.
    const int v = delayed++;
    if (v == 59) ShowFirst();
    if (v == 69) ShowSecond();
    if (v == 79) {
      ShowThreed();
      delayed = 0;
    }
  }
  // Set again on every tick, so a change made elsewhere to the visibility of these two groups
  // lasts a second at most.
  setShown(Left, !tutorialRuns());
  setShown(Right, !tutorialRuns());
}

void MenuPanel::BarberIconShow() {
  BeanManager* bean = BeanManager::Instance;
  if (bean && adornLevel(900) > 0) setShown(signin, bean->GetSigninDay() <= 6 && !bean->GetSigninToday());
  // The barber rush is offered together with the advert buffs.
  setShown(Barber, bean && !tutorialRuns() && bean->GetPlayerPrestige() >= kOffersPrestige);
}

void MenuPanel::EggBrokenIconShow() {
  BeanManager* bean = BeanManager::Instance;
  if (!bean) return;
  const int plays = bean->GetEggBrokenCount();
  setCounter(EggCount, std::to_string(plays));
  if (EggCDtime) {
    const int64_t left = SecondsLeft(bean->Now(), bean->GetEggBrokenCDTime());
    EggCDtime->setActive(left > 0);
    if (left > 0)
      if (auto* t = EggCDtime->getInChildren<Text>(true)) t->setText(FormatCountdown(left));
    // The timer's parent is the whole badge, so without plays left both the count and the timer
    // disappear. During the tutorial the badge is left as it is.
    if (!tutorialRuns() && EggCDtime->parent()) EggCDtime->parent()->setActive(plays > 0);
  }
}

void MenuPanel::update() {
  const double now = world().time().time;
  if (rateAt_ >= 0 && now >= rateAt_) {
    rateAt_ = -1;
    DelayShowRate();
  }
  // The index advances only past entries that are still waiting, since erasing moves the next
  // entry into the current place. The handle is copied out before its entry is erased.
  for (std::size_t i = 0; i < hiding_.size();) {
    if (now < hiding_[i].at) {
      ++i;
      continue;
    }
    Handle<Object> icon = hiding_[i].icon;
    hiding_.erase(hiding_.begin() + static_cast<std::ptrdiff_t>(i));
    if (!icon) continue;
    icon->setActive(false);
    ADIconTmp.push_back(icon);
    if (auto* services = world().findSystem<GameServices>()) CollectionExtensions::Shuffle(ADIconTmp, services->random);
  }
  // Catches up after a slow frame: with nextSecond_ at 10 and now at 12.4 it runs three times and
  // ends at 13. ADIconShow compares its counter with exact values, so ticks are made up one by
  // one, not skipped.
  while (now >= nextSecond_) {
    nextSecond_ += 1;
    ADIconShow(false);
    BarberIconShow();
    EggBrokenIconShow();
  }
}

}  // namespace Lumen
