/*
 * Runs the buttons of the HUD with one class that chooses its behaviour by the name of its object.
 * awake() collects the optional children and enters the icon in a registry by name, start() sets
 * the lock, badge and cooldown, and update() keeps them current. A tap goes through dispatch() to
 * a window or to the promotion. There two icons work together: "Advertise" starts the cooldown and
 * gives "AdvertiseClick" a number of automatic rounds, which that icon's update() plays through
 * OnAdvertiseClick(). Each filled round brings one bonus guest.
 */
#include "hud/menu_icon.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

#include "bridge/bridge_settings.hpp"
#include "bridge/kelm_manager.hpp"
#include "bridge/vexo_bridge.hpp"
#include "core/game_manager.hpp"
#include "core/notify.hpp"
#include "core/tables/data_manager.hpp"
#include "core/utils/game_services.hpp"
#include "core/utils/utils.hpp"
#include "core/widgets/language_texts.hpp"
#include "core/widgets/tips.hpp"
#include "core/windows/ui_managers.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "floor/game_context.hpp"
#include "floor/guests/guest_queue.hpp"
#include "floor/guests/tourists_manager.hpp"
#include "floor/stations/server.hpp"
#include "floor/yard/decorations.hpp"
#include "hud/red_dot_system.hpp"
#include "state/achieve_manager.hpp"
#include "state/bean_manager.hpp"
#include "tutorial/guide_manager.hpp"

namespace Lumen {

using namespace Engine;

// Keyed by object name. The handles don't own the icons, so an entry can outlive its icon and read
// as null.
std::unordered_map<std::string, Handle<MenuIcon>> MenuIcon::Instance;

namespace {

const Color kGrey{0.55f, 0.55f, 0.55f, 1};

bool tutorialRuns() { return GuideManager::Instance && GuideManager::Instance->RunGuide; }
int tutorialStep() { return GuideManager::Instance ? GuideManager::Instance->GuideStep() : 0; }
int adornLevel(int group) {
  return BeanManager::Instance ? BeanManager::Instance->GetAdornLevel(std::to_string(group)) : 0;
}
int hairLevel(int group) {
  return BeanManager::Instance ? BeanManager::Instance->GetHairLevel(std::to_string(group)) : 0;
}
// Without a store the level is 1, the lowest that SkinOf() accepts unclamped.
int promotionLevel() { return BeanManager::Instance ? BeanManager::Instance->GetAdvertiseLV() : 1; }
// Null when the tables are not there or no row has the current level; callers then keep their old
// value or use 0.
const Advertise* promotionRow() {
  if (!DataManager::Instance) return nullptr;
  for (const Advertise& row : DataManager::Instance->Advertises())
    if (row.Level == promotionLevel()) return &row;
  return nullptr;
}
// Any missing link on the way to the queue counts as an empty queue, so the limit of ten doesn't
// block a tap.
int barberQueue() {
  GameContext* ctx = GameContext::ctx;
  return ctx && ctx->barberServer && ctx->barberServer->queue ? ctx->barberServer->queue->QueueCount() : 0;
}
// The current main task's goal is of this kind.
bool mainTaskOfType(int type) {
  BeanManager* bean = BeanManager::Instance;
  DataManager* data = DataManager::Instance;
  if (!bean || !data) return false;
  const int id = bean->GetCurrentMainTask();
  // The id is an index into the list; one past the end, as after the last task, matches no type.
  if (id < 0 || id >= static_cast<int>(data->MainTasks().size())) return false;
  return std::atoi(data->GetMainTask(id).FinishedType.c_str()) == type;
}

}  // namespace

MenuIcon* MenuIcon::Find(const std::string& name) {
  auto it = Instance.find(name);
  return it == Instance.end() ? nullptr : it->second.get();
}

// Hours are not wrapped into days: 90061 seconds give 25:01:01. Parts of a second are cut off, and
// a negative rest shows 00:00:00.
std::string MenuIcon::Countdown(Ticks remaining) {
  const int64_t total = std::max<int64_t>(0, remaining.count() / LocalTime::kTicksPerSecond);
  return fmt::format("{:02}:{:02}:{:02}", total / 3600, total / 60 % 60, total % 60);
}

// Levels count from 1, the array from 0. With four skins, level 0 is clamped to index 0 and level
// 9 to index 3, so a bad level can't read outside the array.
const std::string& MenuIcon::SkinOf(int level) const {
  return AdvertiseSkin[static_cast<size_t>(std::clamp(level, 1, static_cast<int>(AdvertiseSkin.size())) - 1)];
}

// A looping spine starts at once in its new skin. The other kind is hidden and waits for
// OnAdvertiseClick() to show and play it.
void MenuIcon::reskin(SkeletonGraphic& spine, int level, bool loop) const {
  if (!spine.hasData()) return;
  spine.setSkin(SkinOf(level));
  spine.reset();
  if (loop)
    spine.play("animation", true);
  else
    spine.object().setActive(false);
}

void MenuIcon::load(const Properties& p) {
  if (!p.has("skins")) return;
  // Splits at commas without trimming, so a space after a comma becomes part of the skin name.
  // Names after the fourth are ignored; fewer than four fail.
  std::stringstream list(p.text("skins"));
  size_t n = 0;
  for (std::string skin; std::getline(list, skin, ',');)
    if (n < AdvertiseSkin.size()) AdvertiseSkin[n++] = skin;
  if (n != AdvertiseSkin.size()) p.fail("skins needs one skin for each of the 4 promotion levels");
}

// Uses the clock of the red dots; without it the result is the default time.
LocalTime MenuIcon::now() const { return RedDotSystem::Instance ? RedDotSystem::Instance->Now() : LocalTime(); }

void MenuIcon::awake() {
  const std::string& name = object().name();
  // The listener is added for this one name, so other icons don't react to the same data change.
  // Its id is kept for onDestroy() to remove.
  if (name == "Advertise" && GameManager::Instance)
    dataHandler_ = GameManager::Instance->DataModifyHandle.add(
        [this](Bean bean, const std::string& value) { DatasModify(bean, value); }, this);
  auto it = Instance.find(name);
  // The first live icon of a name keeps the entry; a later one takes it over just when the old
  // handle is dead.
  if (it == Instance.end() || !it->second) Instance[name] = Handle<MenuIcon>(this);

  // The lookups below may find nothing. They leave an empty handle then, which each later use has
  // to check.
  Object& self = object();
  auto image = [&self](const char* path) {
    Object* o = self.find(path);
    return Handle<Image>(o ? o->get<Image>() : nullptr);
  };
  ClickProgress = image("FilledImgBg/FilledImg");
  ClickProgressBg = image("FilledImgBg");
  if (Object* t = self.find("Timer")) CDTimeTxt = Handle<Text>(t->get<Text>());
  button = Handle<Button>(self.get<Button>());
  if (Object* r = self.find("RedDotNode")) redDotNode = Handle<RedDotNode>(r->get<RedDotNode>());
  lockImage = image("Lock");
  MainTaskSign = Handle<Object>(self.find("MainTaskSign"));
  if (button) button->onClick.add([this] { ButtonClick(); }, this);

  auto spine = [&self](const char* path) {
    Object* o = self.find(path);
    return Handle<SkeletonGraphic>(o ? o->get<SkeletonGraphic>() : nullptr);
  };
  AdvertiseClickIconSpine = Handle<SkeletonGraphic>(self.get<SkeletonGraphic>());
  AdvertiseClickFinishSpine = spine("ClickFinish");
  AdvertiseClickSpine = spine("ClickSpine");
  // Hidden until the first filled round shows it.
  if (AdvertiseClickFinishSpine) AdvertiseClickFinishSpine->object().setActive(false);
  if (AdvertiseClickIconSpine) reskin(*AdvertiseClickIconSpine, promotionLevel(), true);
  if (AdvertiseClickSpine && AdvertiseClickSpine->hasData()) {
    AdvertiseClickSpine->reset();
    // The burst belongs to its child, which dies with this icon; the handle keeps a late pass harmless.
    AdvertiseClickSpine->state().onComplete([icon = Handle<MenuIcon>(this)](TrackEntry&) {
      if (icon) icon->complete = true;
    });
  }
}

void MenuIcon::onDestroy() {
  if (GameManager::Instance && dataHandler_ >= 0) GameManager::Instance->DataModifyHandle.remove(dataHandler_);
  auto it = Instance.find(object().name());
  // Erased only if the entry is this icon's own: a second icon of the same name must not remove
  // the first.
  if (it != Instance.end() && it->second.get() == this) Instance.erase(it);
}

void MenuIcon::setBadge(bool on) {
  if (!redDotNode) return;
  if (on)
    redDotNode->ShowRedDot(false);
  else
    redDotNode->HideRedDot();
}

void MenuIcon::setGrey(bool grey) {
  if (auto* img = object().get<Image>()) img->tint = grey ? kGrey : Color{1, 1, 1, 1};
}

// Looks through the children of this icon's parent, so the icon itself is included when the name
// is its own. Icons of that name under another parent are not touched.
void MenuIcon::siblingsInteractable(const std::string& name, bool on) {
  Object* parent = object().parent();
  if (!parent) return;
  for (Object* sibling : parent->children())
    if (sibling->name() == name)
      if (auto* b = sibling->get<Button>()) b->interactable = on;
}

void MenuIcon::start() {
  const std::string& name = object().name();
  // At least 1, because update() and OnAdvertiseClick() divide by it.
  if (const Advertise* row = promotionRow()) ClickNum = static_cast<float>(std::max(1, row->ClickNum));
  if (Clicked <= 0 && ClickProgress && ClickProgressBg) ClickProgressBg->object().setActive(false);
  if (name == "Advertise") {
    CDTime = BeanManager::Instance ? BeanManager::Instance->GetAdvertiseCDTime() : LocalTime();
    // An end time equal to now already counts as over, and so does the default time that update()
    // stores when a cooldown ends.
    if (CDTime <= now()) {
      InCd = false;
      if (CDTimeTxt) CDTimeTxt->object().setActive(false);
      setBadge(true);
    } else {
      InCd = true;
      if (CDTimeTxt) {
        CDTimeTxt->setText(Countdown(CDTime - now()));
        CDTimeTxt->object().setActive(true);
      }
      setGrey(true);
      setBadge(false);
      // Blocks the tap for the length of the cooldown; update() gives it back.
      siblingsInteractable("Advertise", false);
    }
  }
  if (lockImage) {
    // Locked first, then opened if the level allows it. Both named icons need level 1 or more of
    // their group, 300 or 900; any other icon with a lock stays locked here.
    lockImage->object().setActive(true);
    setBadge(false);
    if ((name == "Advertise" && adornLevel(300) > 0) || (name == "EmployeeIcon" && hairLevel(900) > 0)) {
      lockImage->object().setActive(false);
      setBadge(true);
    }
  }
  if (name == "NoAds" && BeanManager::Instance) object().setActive(!BeanManager::Instance->GetPackageIsBuy(0));
  // Remembers the badge as start() leaves it. The first update() applies it again, over any change
  // made in between, and sets the field to -1 so that this happens once.
  if (redDotNode) startBadge_ = redDotNode->isShow ? 1 : 0;
}

void MenuIcon::update() {
  const std::string& name = object().name();
  const float dt = world().time().delta;
  if (startBadge_ >= 0) {
    setBadge(startBadge_ == 1);
    startBadge_ = -1;
  }
  if (name == "Advertise" && InCd) {
    Delta += dt;
    // The clock is read about once a second rather than each frame.
    if (Delta > 1) {
      Delta = 0;
      const Ticks remaining = CDTime - now();
      if (remaining.count() < 1) {
        InCd = false;
        CDTime = LocalTime();
        // Clears the end time in the store as well, so that an icon started later does not find
        // the old cooldown.
        if (BeanManager::Instance) BeanManager::Instance->SetAdvertiseCDTime(CDTime);
        if (CDTimeTxt) CDTimeTxt->object().setActive(false);
        siblingsInteractable("Advertise", true);
        setGrey(false);
        setBadge(true);
        return;
      }
      if (CDTimeTxt) {
        CDTimeTxt->object().setActive(true);
        CDTimeTxt->setText(Countdown(remaining));
      }
      setGrey(true);
      setBadge(false);
    }
  }
  if (name == "AdvertiseClick" && AutoTotalNum > 0) {
    AutoDelta += dt;
    // One click each 1/ClickNum seconds makes a round last about one second whatever the level:
    // with ClickNum 5 a click comes every 0.2 seconds.
    if (AutoDelta > 1 / ClickNum) {
      AutoDelta = 0;
      OnAdvertiseClick();
    }
    // Checked after the click, since that click may have filled the last round. The button and its
    // colour then come back in the same frame.
    if (AutoTotalNum < 1) {
      AutoDelta = 0;
      AutoTotalNum = 0;
      siblingsInteractable("AdvertiseClick", true);
      if (AdvertiseClickIconSpine) AdvertiseClickIconSpine->grey = false;
    } else if (AdvertiseClickIconSpine) {
      AdvertiseClickIconSpine->grey = true;
    }
  }
  BeanManager* bean = BeanManager::Instance;
  if (name == "MainTask" && bean && DataManager::Instance) {
    const int id = bean->GetCurrentMainTask();
    // An id past the end of the list means no main task is left, so the whole icon goes.
    if (id >= static_cast<int>(DataManager::Instance->MainTasks().size())) {
      object().setActive(false);
      return;
    }
    // Finished but not yet collected: the badge replaces the task sign until the reward is taken.
    const bool claim = bean->GetMainTaskFinish(id) && !bean->GetMainTaskGetReward(id);
    if (MainTaskSign) MainTaskSign->setActive(!claim);
    setBadge(claim);
  }
  if (name == "TaskIcon" && redDotNode) {
    bool any = false;
    if (bean)
      for (auto& entry : bean->GetToadyDailyTaskBeans()) any = any || (entry.second.Finished && !entry.second.Geted);
    // Achievements are looked at only when no daily task already lights the badge.
    if (AchieveManager* achieve = AchieveManager::Instance; achieve && !any)
      for (auto& entry : achieve->GetAchieveBeans())
        if (achieve->CanGetReward(std::atoi(entry.first.c_str()))) {
          any = true;
          break;
        }
    setBadge(any);
  }
  if (name == "HairIcon" || name == "AdornIcon" || name == "EmployeeIcon" || name == "Custom") {
    if (name == "EmployeeIcon") {
      // Below level 1 the badge stays as start() set it, and the red dot system is not asked.
      if (hairLevel(900) < 1) return;
      if (lockImage) lockImage->object().setActive(false);
    }
    RedDot kind = name == "HairIcon"       ? RedDot::Hair
                  : name == "AdornIcon"    ? RedDot::Adorn
                  : name == "EmployeeIcon" ? RedDot::Employee
                                           : RedDot::Customer;
    if (RedDotSystem::Instance) setBadge(RedDotSystem::Instance->AnyShowing(kind));
  }
  if (name == "Advertise" && lockImage && adornLevel(300) > 0) lockImage->object().setActive(false);
  if (name == "Barber" && CDTimeTxt) {
    auto* services = world().findSystem<GameServices>();
    std::string text = services ? services->prefs.getText("BARBERCDTIME", "0") : "0";
    // Text that is not a tick count becomes the default time, which hides the timer like a
    // cooldown that is over.
    LocalTime end = LocalTime::parseTicks(text).value_or(LocalTime());
    const Ticks remaining = end - now();
    if (remaining.count() < 1) {
      CDTimeTxt->object().setActive(false);
      CDTimeTxt->setText(Countdown(Ticks(0)));
    } else {
      CDTimeTxt->object().setActive(true);
      CDTimeTxt->setText(Countdown(remaining));
    }
  }
}

void MenuIcon::ButtonClick() {
  Utils::ButtonClick(object());
  dispatch();
}

void MenuIcon::open(const std::string& window, std::any context) {
  UIManagers* ui = UIManagers::Instance;
  // Checked here so that a button whose window is missing logs a warning and leaves the shown
  // window as it is.
  if (!ui || !ui->GetWindow(window)) {
    Log::warning("the HUD button {} opens the window {}, which is not there yet", object().name(), window);
    return;
  }
  ui->ShowWindow(object().name(), window, std::move(context));
}

// Puts the localised name in place of the first "{0}", three characters long: "Build {0} first"
// with "Sofa" becomes "Build Sofa first". The result goes to the dialog in the same two-part form,
// joined by a comma, as its other calls here.
void MenuIcon::needDialog(const std::string& nameKey) {
  std::string message = Localise("key_ygjstj");
  const auto at = message.find("{0}");
  if (at != std::string::npos) message.replace(at, 3, Localise(nameKey));
  open("DialogPanel", Localise("key_need") + "," + message);
}

// While the tutorial runs, its step decides which buttons answer; without it those limits don't
// apply. A name that matches neither a branch nor one of the two maps does nothing.
void MenuIcon::dispatch() {
  const std::string& name = object().name();
  const bool runs = tutorialRuns();
  const int step = tutorialStep();
  if (name == "Signin") {
    // The tint doubles as the locked state: any red below 1, such as grey's 0.55, shows the tip
    // instead of the window.
    if (auto* img = object().get<Image>(); img && img->tint.r < 1)
      Tips::ShowTips("key_signlocked");
    else
      open("SigninPanel");
  } else if (name == "HelpIcon") {
    open("HelpPanel");
  } else if (name == "Advertise") {
    if (!runs) advertise();
  } else if (name == "AdvertiseClick") {
    // During the tutorial the tap counts from step 14 on.
    if (runs && step <= 13) return;
    if (GuideManager::Instance) GuideManager::Instance->HideFigner();
    if (barberQueue() < 10)
      OnAdvertiseClick();
    else
      open("DialogPanel", std::string("key_dialogtitle,key_paiduiman"));
  } else if (name == "ShopIcon") {
    if (!(runs && step < 19)) open("ShopPanel");
  } else if (name == "TaskIcon") {
    if (!(runs && step < 19)) open("TaskPanel");
  } else if (name == "HairIcon") {
    // Hair opens from step 11 of the tutorial, while the next branch opens decorations only up to
    // step 1.
    if (!runs || step > 10) open("HairPanel");
  } else if (name == "AdornIcon") {
    if (!runs || step <= 1) open("AdornPanel");
  } else if (name == "EmployeeIcon") {
    if (runs) return;
    if (hairLevel(900) > 0) {
      open("EmployeePanel");
    } else if (const Hair* hair = DataManager::Instance ? DataManager::Instance->GetHair(900, 0) : nullptr) {
      // Row 0 of the group is used just for the name in the message about what has to be built.
      needDialog(hair->Name);
    }
  } else {
    static const std::unordered_map<std::string, std::string> plain = {
        {"Custom", "CustomPanel"},      {"NewYearAdorn", "NewYearAdornPanel"},
        {"MainTask", "MainTaskPanel"},  {"PlayEggIcon", "EggBrokenPanel"},
        {"WhellIcon", "AwheelPanel"},   {"BigIcon", "BagBigPanel"},
        {"Setting", "SettingPanel"},    {"AdvertiseIcon", "AdvertisePanel"},
        {"Vip", "GrowingPackagePanel"}, {"NoAds", "NoAdsPanel"},
        {"Barber", "ADBarberPanel"}};
    static const std::unordered_map<std::string, int> buffs = {{"MuchRich", 100}, {"XianShi", 200},  {"GaoFeng", 300},
                                                               {"MeiRong", 400},  {"FangSong", 500}, {"WuWei", 600}};
    if (auto it = plain.find(name); it != plain.end()) {
      open(it->second);
    } else if (auto buff = buffs.find(name); buff != buffs.end()) {
      const Advertising* row = nullptr;
      if (DataManager::Instance && BeanManager::Instance)
        row =
            &DataManager::Instance->GetAdvertising(buff->second, BeanManager::Instance->GetAdvertisingLV(buff->second));
      // The context holds a const Advertising*, as the fixed advert icons pass it. std::any gives
      // a value back only under its exact type, so the two must stay alike.
      if (row) open("ADPanel", row);
      object().setActive(false);
    }
  }
}

// The order of the checks matters: a locked icon must not use up the first free promotion, and
// that one is given even when the queue is full.
void MenuIcon::advertise() {
  if (GuideManager::Instance) GuideManager::Instance->HideFigner();
  BeanManager* bean = BeanManager::Instance;
  if (lockImage && lockImage->object().activeSelf()) {
    if (const Adorn* row = DataManager::Instance ? DataManager::Instance->GetAdorn(300, 1) : nullptr)
      needDialog(row->Name);
    return;
  }
  if (bean && bean->FirstAD15 == 0) {
    // Marked and saved before the promotion starts, so later taps go on to the queue check and the
    // panel. The reward handler is called directly, without an advert.
    bean->FirstAD15 = 100;
    bean->SaveBean();
    if (GuideManager::Instance) GuideManager::Instance->HideDialog();
    OnAdvertiseADClick("");
    return;
  }
  // The same limit as for hand clicks: ten waiting guests bring the dialog.
  if (barberQueue() > 9) {
    open("DialogPanel", std::string("key_dialogtitle,key_paiduiman"));
    return;
  }
  open("AdvertiseClickPanel");
}

// One click of a round, from a tap or from update(). With ClickNum 5 the ring fills by 0.2 each
// time; the fifth click empties it, brings the guest and takes one off the automatic rounds.
void MenuIcon::OnAdvertiseClick() {
  if (!ClickProgress) return;
  // Read anew on each click, so a promotion level gained in the middle of a round changes its
  // length at once. The test for a full round is therefore "at least", not "equal".
  if (const Advertise* row = promotionRow()) ClickNum = static_cast<float>(std::max(1, row->ClickNum));
  if (ClickProgressBg) ClickProgressBg->object().setActive(true);
  Clicked += 1;
  ClickProgress->fillAmount = Clicked / ClickNum;
  BeanManager* bean = BeanManager::Instance;
  if (bean && mainTaskOfType(3)) bean->AddMainTaskProgress(1, 3);
  if (GameManager::Instance) {
    NotifyBody body("AdvertiseClick", 1);
    GameManager::Instance->OnNotify(Notify::ClickAdvertise, &body);
  }
  if (AdvertiseClickSpine && AdvertiseClickSpine->hasData() && complete) {
    // A click during a running burst does not restart it: the flag comes back through the callback
    // set in awake().
    complete = false;
    AdvertiseClickSpine->play("animation", false);
  }
  if (Clicked >= ClickNum) {
    // Rounds filled by hand are counted too, so the number can fall below 0; update() acts on it
    // only above 0.
    AutoTotalNum -= 1;
    if (ClickProgressBg) ClickProgressBg->object().setActive(false);
    Clicked = 0;
    ClickProgress->fillAmount = 0;
    if (AdvertiseClickFinishSpine && AdvertiseClickFinishSpine->hasData()) {
      AdvertiseClickFinishSpine->object().setActive(true);
      AdvertiseClickFinishSpine->setSkin(SkinOf(promotionLevel()));
      AdvertiseClickFinishSpine->reset();
      AdvertiseClickFinishSpine->play("animation", false);
    }
    if (TouristsManager::Instance) TouristsManager::Instance->AddBonusGuest(1);
    GuideManager* guide = GuideManager::Instance;
    // The first full round at step 17 ends that lesson and moves the tutorial on to 18, so the
    // hint further down is not drawn again for this click.
    if (guide && guide->RunGuide && guide->GuideStep() == 17) {
      guide->StopGuide();
      guide->GuideStep(18);
      if (KelmManager::Instance) KelmManager::Instance->Event_guidance_click(18);
    }
  }
  GuideManager* guide = GuideManager::Instance;
  if (guide && guide->RunGuide && guide->GuideStep() == 17) {
    // Shows the clicks still to do: 5 needed and 2 done leave 3.
    guide->SetClickNum(static_cast<int>(ClickNum - Clicked));
    Object* target = object().find("GuideImg");
    guide->DoGuide(target ? target->get<Image>() : nullptr, "key_guid_15", 1, 2, 3, {});
  }
}

void MenuIcon::AdvertiseADClick() {
  if (KelmManager::Instance) KelmManager::Instance->OnEvent("", "", AdjustToken::ADJUST_2_ADVERTISING_VIDEO_AD_CLICK);
  if (!VexoBridge::Instance) return;
  VexoBridge::Instance->TryPlayRewardAd(AdsPage::advertising,
                                        [](const std::string& str) {
                                          // Looked up by name when the reward arrives, since the
                                          // icon that started the advert may be gone by then.
                                          if (MenuIcon* icon = Find("Advertise")) icon->OnAdvertiseADClick(str);
                                        },
                                        {});
}

// Starts the promotion, after an advert or for the free first time: cooldown, automatic rounds,
// task progress and notice. The text argument is not used.
void MenuIcon::OnAdvertiseADClick(const std::string&) {
  siblingsInteractable("Advertise", false);
  // Hand clicks are off while the automatic rounds run; update() of the click icon turns them on
  // again after the last one.
  siblingsInteractable("AdvertiseClick", false);
  const Advertise* row = promotionRow();
  BeanManager* bean = BeanManager::Instance;
  InCd = true;
  // CdTime is in seconds. The end is stored as a point in time, not as a remaining length, so
  // nothing has to be counted down in the store.
  CDTime = now() + std::chrono::seconds(row ? row->CdTime : 0);
  if (bean) bean->SetAdvertiseCDTime(CDTime);
  if (CDTimeTxt) {
    CDTimeTxt->setText(Countdown(CDTime - now()));
    CDTimeTxt->object().setActive(true);
  }
  setGrey(true);
  setBadge(false);
  if (bean) bean->SaveAdvertiseBean();
  // Sets the count rather than adding to it. A Number of 10 means ten rounds and ten bonus guests,
  // at about one a second.
  if (MenuIcon* click = Find("AdvertiseClick")) click->AutoTotalNum = row ? row->Number : 0;
  if (bean) {
    if (mainTaskOfType(5)) bean->AddMainTaskProgress(1, 5);
    bean->AddMainTaskProgress(1, 6);
  }
  if (GameManager::Instance) {
    NotifyBody body("LookAD", 1);
    GameManager::Instance->OnNotify(Notify::LookAD, &body);
  }
  // The promotion clowns come on the sidewalk for the advert's promotion.
  if (XuanchuanQiQiuRen::Instance) XuanchuanQiQiuRen::Instance->Show(15);
}

// Handles two changes: a new promotion level, whose value picks the skins of the click icon, and
// new prestige, which may raise that level.
void MenuIcon::DatasModify(Bean bean, const std::string& value) {
  if (bean == Bean::Advertise) {
    MenuIcon* click = Find("AdvertiseClick");
    if (!click) return;
    const int level = std::atoi(value.c_str());
    if (click->AdvertiseClickIconSpine) reskin(*click->AdvertiseClickIconSpine, level, true);
    if (click->AdvertiseClickFinishSpine) reskin(*click->AdvertiseClickFinishSpine, level, false);
    return;
  }
  BeanManager* store = BeanManager::Instance;
  DataManager* data = DataManager::Instance;
  if (bean != Bean::PlayerPrestige || !store || !data) return;
  const int64_t prestige = store->GetPlayerPrestige();
  for (const Advertise& row : data->Advertises()) {
    // Read again for each row because the level may just have risen. From level 1, with rows
    // sorted by level and prestige enough for 2 and 3 but not 4, row 2 raises it to 2, row 3 to 3,
    // and row 4 changes nothing.
    const int a = store->GetAdvertiseLV();
    // The number of rows is the top level, so nothing is raised beyond it.
    if (a >= static_cast<int>(data->Advertises().size())) break;
    if (row.Level > a && row.PrestigeClaim <= prestige) {
      store->SetAdvertiseLV(a + 1);
      store->SaveAdvertiseBean();
    }
  }
}

}  // namespace Lumen
