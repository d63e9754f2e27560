/*
 * Shows one employee's current and next level and sells the step between them, for gold or silver,
 * after which a timed lock holds back the next step. UpdateUI copies the row it was opened with,
 * picks the rows before and after it, and sets the buttons first by balance and then by lock.
 * While a lock runs, update redraws the countdown until it expires or capsules pay it off; both
 * ways go through endLock and then setButtonsByBalance. A purchase charges first, then stores the
 * level, the prestige and the new lock, and closes the window. The saved level and lock end live
 * in the store, while the rows here are copies.
 */
#include "hud/windows/staff/employee_info_panel.hpp"

#include <algorithm>
#include <any>
#include <chrono>

#include "bridge/kelm_manager.hpp"
#include "core/res/res.hpp"
#include "core/scenes/canvas_m.hpp"
#include "core/tables/data_manager.hpp"
#include "core/utils/utils.hpp"
#include "core/widgets/language_texts.hpp"
#include "core/widgets/multilingual.hpp"
#include "core/windows/ui_managers.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/text.hpp"
#include "hud/red_dot_system.hpp"
#include "hud/window_parts/countdown_text.hpp"
#include "hud/window_parts/price_difference.hpp"
#include "hud/window_parts/shop_section.hpp"
#include "hud/windows/staff/staff_common.hpp"
#include "hud/windows/staff/staff_rules.hpp"
#include "state/bean_manager.hpp"
#include "tutorial/guide_manager.hpp"

namespace Lumen {

using namespace Engine;
using namespace StaffWindows;

namespace {

constexpr const char* kName = "EmployeeInfoPanel";

// The capsule price for a wait in seconds, shared by the label and the actual charge so that both
// follow the same rule.
int capsulesFor(int64_t seconds) { return Utils::NeedTimeSpeed(std::chrono::seconds(seconds)); }

}  // namespace

void EmployeeInfoPanel::load(const Properties& p) {
  BasicWindow::load(p);
  // The colour already in the field is passed as the default, so a layout that leaves it out keeps
  // it.
  GreemColor = p.color("green", GreemColor);
  GrayColor = p.color("gray", GrayColor);
}

Button* EmployeeInfoPanel::HideButton() { return object().child("Image/Close").get<Button>(); }

// The fill's parent also holds the time text, so switching this object shows or hides the bar, its
// fill and the text together.
Engine::Object& EmployeeInfoPanel::progressBar() const { return *Progress->object().parent(); }

void EmployeeInfoPanel::Init() {
  Engine::Object& o = object();
  TimeSpeedNumber = o.requireAt<Text>("Image/ViewAD/Num");
  Icon = o.requireAt<Image>("Image/ItemIcon/Icon");
  Name = o.requireAt<Text>("Image/ItemName");
  UnLockEnable = o.requireAt<Button>("Image/Button/Enable");
  UnLockDisable = Handle<Engine::Object>(&o.child("Image/Button/Disable"));
  ViewAD = o.requireAt<Button>("Image/ViewAD");
  UnlockCost = o.requireAt<ImageText>("Image/Button/ImgTxt");
  BtnTxt = o.requireAt<Text>("Image/Button/ImgTxt/LoctTxt");
  LvTxt = o.requireAt<Text>("Image/Button/MultilingualTxtFull");
  WorkIcon = Handle<Engine::Object>(&o.child("Image/ItemIcon/Work"));
  RestIcon = Handle<Engine::Object>(&o.child("Image/ItemIcon/Rest"));
  SkillDescCurr = o.requireAt<Text>("Image/Information/Current/Info/Skill");
  PrestigeAddCurr = o.requireAt<ImageText>("Image/Information/Current/Info/ImgTxt");
  SkillDescNext = o.requireAt<Text>("Image/Information/Next/Info/Skill");
  PrestigeAddNext = o.requireAt<ImageText>("Image/Information/Next/Info/ImgTxt");
  CurrGo = Handle<Engine::Object>(&o.child("Image/Information/Current"));
  NextGo = Handle<Engine::Object>(&o.child("Image/Information/Next"));
  upgradeGo = Handle<Engine::Object>(&o.child("Image/Button"));
  Progress = o.requireAt<Image>("Image/ProgressBg/Progress");
  ProgressTime = o.requireAt<Text>("Image/ProgressBg/ProgressTxt");
  ProgressTitle = Handle<Engine::Object>(&o.child("Image/ProgressTitle"));
  level = o.requireAt<Text>("Image/ItemIcon/Level/LevelTxt");

  // The offer's advert and ticket buttons are its own; the badge, label and ticket are found for the fills.
  offer = o.requireAt<PriceDifferenceOffer>("Image/Offer");
  offer->Hide();
  Engine::Object& offerRoot = offer->object();
  adViewBtn = Handle<Engine::Object>(&offerRoot.child("AdViewBtn"));
  adviewNum = offerRoot.requireAt<Text>("AdViewBtn/MultilingualTxt");
  chajia = Handle<Engine::Object>(&offerRoot.child("Chajia"));
  chajiaNum = offerRoot.requireAt<Text>("Chajia/Num");
  jumpAd = Handle<Engine::Object>(&offerRoot.child("jumpAd"));
  // The offer's purchase ends in the same method as the plain button, so the level check, the
  // charge and the lock apply to both.
  offer->Buy = [this] { OnClickUnLock(); };

  ViewAD->onClick.add([this] { OnClickAD(); }, this);
  UnLockEnable->onClick.add([this] { OnClickUnLock(); }, this);
}

void EmployeeInfoPanel::UpdateUI() {
  // The window's argument may be a pointer to a row or a row by value. A null pointer fails the
  // first test, doesn't match the second type and ends in the throw. Either form is copied, so
  // later steps don't depend on the opener's object.
  if (const Employee* const* row = std::any_cast<const Employee*>(&Object); row && *row)
    CurrEmployee = **row;
  else if (const Employee* value = std::any_cast<Employee>(&Object))
    CurrEmployee = *value;
  else
    throw NullReferenceError("EmployeeInfoPanel opened without an employee");
  BeanManager& store = BeanManager::Require();
  DataManager& data = DataManager::Require();
  const int group = CurrEmployee.Group;
  const std::vector<Employee>* rows = data.GetEmployees(group);
  if (!rows || rows->empty()) throw NotFoundError("no employee rows for group " + std::to_string(group));
  const int count = static_cast<int>(rows->size());
  const int saved = store.GetEmployeeLv(group);

  // Level is used as an index into the group's rows. With 5 rows, level 3 has a next row because 4
  // < 5, while level 4 is the last.
  const bool hasNext = CurrEmployee.Level + 1 < count;
  NextGo->setActive(hasNext);
  upgradeGo->setActive(hasNext);
  // Without a next row the current one stands in, so the texts below have valid data and the
  // prestige step in OnClickUnLock sees no difference to pay.
  NextEmployee = hasNext ? (*rows)[CurrEmployee.Level + 1] : CurrEmployee;
  level->setText("LV" + std::to_string(saved));
  HasLast = CurrEmployee.Level > 0;
  // A purchase sets its lock from the row it leaves, so once the level has moved up, the row
  // before holds the length of the lock that may still be running.
  if (HasLast) LastEmployee = (*rows)[CurrEmployee.Level - 1];

  // The offer and the three buttons start hidden because the window can be refreshed in place; the
  // price and lock blocks below turn on what applies.
  offer->Hide();
  UnLockEnable->object().setActive(false);
  UnLockDisable->setActive(false);
  ViewAD->object().setActive(false);

  const bool working = store.GetEmployeeState(group) == 1;
  WorkIcon->setActive(working);
  RestIcon->setActive(!working);
  Icon->setSprite(Portrait(world(), CurrEmployee.Icon, CurrEmployee.DialogHead));
  Icon->object().setActive(Icon->sprite() != nullptr);
  Name->setText(Localise(CurrEmployee.Name));

  const Sprite* prestige = ResourceSprite(world(), "Prestige");
  PrestigeAddCurr->SetInfo(std::to_string(CurrEmployee.PrestigeAddition), prestige, false);
  PrestigeAddNext->SetInfo(std::to_string(NextEmployee.PrestigeAddition), prestige, false);
  SkillDescCurr->setText(SkillValues(CurrEmployee, Localise(CurrEmployee.SkillDesc)));
  SkillDescNext->setText(SkillValues(NextEmployee, Localise(NextEmployee.SkillDesc)));

  const EmployeePrice price = EmployeePriceOf(data, group, CurrEmployee.Level);
  if (price.payable())
    UnlockCost->SetInfo(Utils::BigNumberToString(price.amount),
                        ResourceSprite(world(), price.type == kEmployeeGold ? "Gold" : "Silver"), true);

  const bool hired = saved > 0;
  const std::string action = hired ? "key_upgrade" : "key_unlock";
  LvTxt->setText(Localise(action));
  BtnTxt->setText(Localise(action));
  NextGo->setActive(hasNext);
  CurrGo->setActive(true);
  progressBar().setActive(hired);
  ProgressTitle->setActive(hired);
  // Someone not yet hired is neither working nor resting, so this overrides the icons set from the
  // stored state above.
  if (!hired) {
    WorkIcon->setActive(false);
    RestIcon->setActive(false);
  }

  const LocalTime now = StaffWindows::Now();
  UnLockTime = store.GetEmployeeUnlockCD(group);
  const bool lockRunning = UnLockTime > now;
  if (price.payable()) {
    // A balance equal to the price is enough: 500 held against 500 enables the button, 499 greys
    // it. The offer to cover the gap also needs a next level, a price above zero and no running
    // lock.
    const bool shortOf = BalanceFor(store, price) < price.amount;
    UnLockDisable->setActive(shortOf);
    UnLockEnable->object().setActive(!shortOf);
    LvTxt->style.outlineColor = shortOf ? GrayColor : GreemColor;
    if (shortOf && hasNext && price.amount > 0 && !lockRunning)
      offer->Test(price.amount, price.type == kEmployeeGold ? OfferCurrency::Gold : OfferCurrency::Silver);
  }
  // The badge names the currency that is short.
  if (Engine::Object* badgeIcon = chajia->find("Icon"); badgeIcon && price.payable())
    if (Image* picture = badgeIcon->get<Image>())
      if (const Sprite* sprite = ResourceSprite(world(), price.type == kEmployeeGold ? "Gold" : "Silver"))
        picture->setSprite(sprite);

  // This must come after the price block: a running lock overrides a sufficient balance, greys the
  // button and withdraws any offer.
  if (lockRunning) {
    ShowTime = true;
    progressBar().setActive(true);
    ProgressTitle->setActive(true);
    ViewAD->object().setActive(true);
    UnLockEnable->object().setActive(false);
    offer->Hide();
    UnLockDisable->setActive(true);
    LvTxt->style.outlineColor = GrayColor;
    const int64_t left = SecondsLeft(now, UnLockTime);
    // The fill needs the lock's full length as well as the time left; with no row before, 0 is
    // passed as the length.
    Progress->fillAmount = LockFill(left, HasLast ? LastEmployee.UpdateTime : 0);
    ProgressTime->setText(FormatCountdown(left));
    TimeSpeedNumber->setText(std::to_string(capsulesFor(left)));
  } else {
    ShowTime = false;
    progressBar().setActive(false);
    ProgressTitle->setActive(false);
  }
  // A hidden offer takes no room in the growing sheet.
  offer->object().setActive(offer->Shown());
}

void EmployeeInfoPanel::update() {
  // ShowTime is true only while a lock is being counted down, so the window does no timer work
  // otherwise. The time left is read from the clock on each redraw, so the gathered delta sets
  // just the pace.
  if (!IsShow() || !ShowTime) return;
  Delta += world().time().delta;
  if (Delta <= 1.f) return;
  Delta = 0;
  const int64_t left = SecondsLeft(StaffWindows::Now(), UnLockTime);
  if (left <= 0) {
    // The lock must be cleared in the store first, because setButtonsByBalance may call UpdateUI,
    // which reads it back from there.
    endLock();
    setButtonsByBalance();
    return;
  }
  TimeSpeedNumber->setText(std::to_string(capsulesFor(left)));
  ProgressTime->setText(FormatCountdown(left));
  if (HasLast) Progress->fillAmount = LockFill(left, LastEmployee.UpdateTime);
}

// Clears the lock both here and in the store, with a default LocalTime meaning none, and hides the
// countdown. It leaves the buy buttons alone, so callers follow it with setButtonsByBalance.
void EmployeeInfoPanel::endLock() {
  ShowTime = false;
  Delta = 0;
  UnLockTime = LocalTime();
  BeanManager::Require().SetEmployeeUnlockCD(CurrEmployee.Group, LocalTime());
  progressBar().setActive(false);
  ProgressTitle->setActive(false);
  ViewAD->object().setActive(false);
}

void EmployeeInfoPanel::setButtonsByBalance() {
  BeanManager& store = BeanManager::Require();
  const EmployeePrice price = EmployeePriceOf(DataManager::Require(), CurrEmployee.Group, CurrEmployee.Level);
  // With nothing payable for this level the buttons stay as they are.
  if (!price.payable()) return;
  if (BalanceFor(store, price) < price.amount) {
    UnLockEnable->object().setActive(false);
    UnLockDisable->setActive(true);
    // Being short calls for the full refresh, since that is where the price-difference offer is
    // tested; the lock is already cleared, so it no longer blocks the offer. With enough money,
    // switching the buttons will do.
    UpdateUI();
  } else {
    UnLockEnable->object().setActive(true);
    UnLockDisable->setActive(false);
    LvTxt->style.outlineColor = GreemColor;
  }
}

// Goes straight to the completion handler, which takes capsules as payment; no video is played on
// this path.
void EmployeeInfoPanel::OnClickAD() { OnRewardVideoCompleted(""); }

void EmployeeInfoPanel::OnRewardVideoCompleted(const std::string&) {
  BeanManager& store = BeanManager::Require();
  // Measured again at the tap and held at zero or above, so a lock that ran out between two ticks
  // can't give a negative wait.
  const int64_t left = std::max<int64_t>(0, SecondsLeft(StaffWindows::Now(), UnLockTime));
  const int n = capsulesFor(left);
  // Too few capsules opens the shop at its capsule section and leaves the lock running, with
  // nothing taken.
  if (store.GetBagBeanNum(kTimeCapsuleItem, -1) < n) {
    if (!UIManagers) throw NullReferenceError("UIManagers is NUll");
    UIManagers->ShowWindow(kName, "ShopPanel", std::any(ShopItemEnum::TimeSpeed));
    return;
  }
  store.AddBagBeanNumByProduct(kTimeCapsuleItem, -1, -n);
  if (KelmManager::Instance) KelmManager::Instance->Event_capsule_use("employee", n);
  endLock();
  setButtonsByBalance();
}

void EmployeeInfoPanel::OnClickUnLock() {
  BeanManager& store = BeanManager::Require();
  DataManager& data = DataManager::Require();
  const int group = CurrEmployee.Group;
  // The level is read from the store again, so the limit and the price follow what is saved now,
  // not the row the window was opened with. With 5 rows, a saved level of 4 stops here because 5
  // >= 5.
  const int L = store.GetEmployeeLv(group);
  const std::vector<Employee>* rows = data.GetEmployees(group);
  // A level past the table has nothing more to buy, whatever pressed the button.
  if (!rows || L + 1 >= static_cast<int>(rows->size())) return;
  const EmployeePrice price = EmployeePriceOf(data, group, L);
  // Nothing has been changed before this point, so a refused charge leaves the level, prestige and
  // lock as they were.
  if (!ChargeEmployeeLevel(store, price)) return;

  store.SetEmployeeLv(group, L + 1);
  if (KelmManager::Instance)
    KelmManager::Instance->Event_unlock_up("employee", std::to_string(group), L > 0 ? "upgrade" : "unlock", L + 1);

  if (NextEmployee.ID != CurrEmployee.ID || NextEmployee.Level != CurrEmployee.Level) {
    // PrestigeAddition is a total for the level, so just the step is paid: going from 10 to 15
    // adds 5.
    const int d = NextEmployee.PrestigeAddition - CurrEmployee.PrestigeAddition;
    store.AddPlayerPrestige(d);
    // The flying icon is for show; the prestige is already added, so a missing canvas or target
    // loses nothing.
    if (CanvasM* canvas = CanvasM::Instance; canvas && canvas->Currency[2])
      canvas->FlyIcon(IconFlyControl::ResType::Prestige, UnLockEnable->object().position(),
                      canvas->Currency[2]->position(), std::to_string(d), 10);
  }

  // The lock is part of the purchase and is stored before the greeting, which only shows.
  UnLockTime = StaffWindows::Now() + std::chrono::minutes(CurrEmployee.UpdateTime);
  // The length is CurrEmployee's UpdateTime in minutes: 30 puts the end half an hour from now.
  // Storing the end, not the time left, lets the lock run on while the window is closed.
  store.SetEmployeeUnlockCD(group, UnLockTime);
  TimeSpeedNumber->setText(std::to_string(capsulesFor(SecondsLeft(StaffWindows::Now(), UnLockTime))));
  ShowTime = true;
  // The greeting belongs to the first hire, when the saved level goes from 0 to 1. Other windows
  // are closed for it, and the postman's group gets no dialog.
  if (L == 0 && store.GetEmployeeLv(group) == 1) {
    if (UIManagers) UIManagers->HideAllWindow();
    GuideManager* guide = GuideManager::Instance;
    if (group != kPostmanGroup && guide) {
      const Sprite* head = Res::Instance
                               ? Res::Instance->GetSpriteByName(CurrEmployee.DialogHead, Res::RESTYPE::EmployeeHeads)
                               : nullptr;
      // The closing callback captures the guide, not this window, because the window is hidden
      // while the dialog is still up.
      guide->ShowDialog(
          nullptr, CurrEmployee.Dialog, 2, 0, 1, 0, [guide] { guide->HideDialog(); }, head);
    }
  }

  HideWindow(kName);
}

}  // namespace Lumen
