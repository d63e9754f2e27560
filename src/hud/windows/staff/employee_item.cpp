/*
 * Fills one entry of the staff list from an employee's table row and the saved state, and answers
 * its tap. `find` looks up the children once and has to come before any use of them, so `awake`
 * and `SetData` both start with it. `SetData` reads level, lock and end time from the store on
 * each call, so handing it the same row again is enough to refresh the entry. The tap relies on
 * what the last `SetData` left behind: the row pointer and whether the `Lock` child is active.
 */
#include "hud/windows/staff/employee_item.hpp"

#include <algorithm>

#include "core/tables/data_manager.hpp"
#include "core/utils/utils.hpp"
#include "core/widgets/language_texts.hpp"
#include "core/widgets/multilingual.hpp"
#include "core/widgets/red_dot_node.hpp"
#include "core/widgets/tips.hpp"
#include "core/windows/ui_managers.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/text.hpp"
#include "hud/red_dot_system.hpp"
#include "hud/window_parts/countdown_text.hpp"
#include "hud/windows/staff/staff_common.hpp"
#include "hud/windows/staff/staff_rules.hpp"
#include "state/bean_manager.hpp"

namespace Lumen {

using namespace Engine;
using namespace StaffWindows;

// `SetData` can get here before `awake` does, so `found_` lets only the first call through; a
// second pass would add the click handler twice and hide state that is already filled in.
void EmployeeItem::find() {
  if (found_) return;
  Engine::Object& o = object();
  ItemBtn = Handle<Button>(&o.require<Button>());
  Icon = o.requireAt<Image>("Icon");
  Name = o.requireAt<Text>("Name");
  Costcost = Handle<Engine::Object>(&o.child("Costcost"));
  cost_ = o.requireAt<ImageText>("Costcost/Cost");
  Unlock = o.requireAt<Text>("Unlock");
  Lock = Handle<Engine::Object>(&o.child("Lock"));
  Rest = Handle<Engine::Object>(&o.child("Rest"));
  Work = Handle<Engine::Object>(&o.child("Work"));
  ProgressBg = Handle<Engine::Object>(&o.child("ProgressBg"));
  Progress = o.requireAt<Image>("ProgressBg/Progress");
  UpdateTime = o.requireAt<Text>("ProgressBg/Time");
  level = o.requireAt<Text>("Level/LevelTxt");
  redDotNode = o.requireAt<RedDotNode>("RedDotNode");
  found_ = true;
  // The list fills its items while it is still hidden, before they wake.
  Rest->setActive(false);
  Work->setActive(false);
  ProgressBg->setActive(false);
  ItemBtn->onClick.add([this] { Utils::ButtonClick(object(), [this] { OnTap(); }); }, this);
}

void EmployeeItem::awake() { find(); }

void EmployeeItem::SetData(const Employee& row) {
  find();
  BeanManager& store = BeanManager::Require();
  DataManager& data = DataManager::Require();
  const std::vector<Employee>* rows = data.GetEmployees(row.Group);
  if (!rows || rows->empty()) throw NotFoundError("no employee rows for group " + std::to_string(row.Group));
  const int count = static_cast<int>(rows->size());
  const int L = store.GetEmployeeLv(row.Group);
  CurrEmployee = &row;
  // A level doubles as an index into the group's rows. With 11 rows, level 9 takes row 10 as the
  // next one, while level 10 fails 11 < 11 and points at itself. The pointers lead into the
  // table's vector; the item owns none of them.
  NextEmployee = row.Level + 1 < count ? &(*rows)[row.Level + 1] : &row;
  LastEmployee = nullptr;
  redDotNode->RedDotType = RedDot::Employee;
  redDotNode->Group = row.Group;
  if (RedDotSystem::Instance) RedDotSystem::Instance->AddRedDot(*redDotNode);
  // The check on `row.Level` keeps the index from becoming -1. If the pointer stays null, the bar
  // below gets a lock length of 0 and shows full.
  if (L > 0 && row.Level >= 1) LastEmployee = &(*rows)[row.Level - 1];

  // The path is remembered before the lookup, so a portrait that can't be found is not searched
  // for again at every refresh, only when the path changes.
  if (portraitWanted_ && portrait_ != row.Icon) {
    portrait_ = row.Icon;
    Icon->setSprite(Portrait(world(), row.Icon, row.DialogHead));
  }
  Icon->object().setActive(Icon->sprite() != nullptr);
  level->setText("LV" + std::to_string(L));
  Name->setText(Localise(row.Name));
  Lock->setActive(false);

  bool lockRunning = false;
  if (L <= 0) {
    bool locked = store.GetEmployeeADLock(row.Group);
    // An employee not yet hired is locked by the saved advert lock or by a required building below
    // level 1; an `Unlock` of 0 requires no building.
    if (row.Unlock > 0 && store.GetAdornLv(row.Unlock) < 1) locked = true;
    Lock->setActive(locked);
    Rest->setActive(false);
    Work->setActive(false);
    ProgressBg->setActive(false);
    Unlock->setText(Localise("key_kjs"));
  } else {
    Unlock->setText(Localise("key_ksj"));
    const bool working = store.GetEmployeeState(row.Group) == 1;
    Work->setActive(working);
    Rest->setActive(!working);
    const LocalTime end = store.GetEmployeeUnlockCD(row.Group);
    const LocalTime now = StaffWindows::Now();
    if (!(end > now)) {
      ProgressBg->setActive(false);
    } else {
      lockRunning = true;
      ProgressBg->setActive(true);
      const int64_t left = SecondsLeft(now, end);
      Progress->fillAmount = LockFill(left, LastEmployee ? LastEmployee->UpdateTime : 0);
      UpdateTime->setText(FormatCountdown(left));
    }
  }

  // The price belongs to the saved level, held within the table so that a level past its end reads
  // the last row.
  const EmployeePrice price = EmployeePriceOf(data, row.Group, std::clamp(L, 0, count - 1));
  const ItemPriceView view = ItemPriceOf(price, BalanceFor(store, price), lockRunning);
  Costcost->setActive(view.cost);
  Unlock->object().setActive(view.ready);
  if (price.payable())
    cost_->SetInfo(Utils::BigNumberToString(price.amount),
                   ResourceSprite(world(), price.type == kEmployeeGold ? "Gold" : "Silver"), false);

  // This has to follow the price view, which may just have switched both children on. With 11
  // rows, level 10 gives 11 >= 11: nothing is left to buy, so neither price nor label stays.
  if (L + 1 >= count) {
    Unlock->object().setActive(false);
    Costcost->setActive(false);
    LastEmployee = &(*rows)[std::clamp(L, 0, count - 1)];
  }
}

// The flag alone loads nothing; the portrait is fetched inside `SetData`, so the current row is
// filled again. Without a row yet, the next `SetData` picks the flag up.
void EmployeeItem::ShowPortrait() {
  if (portraitWanted_) return;
  portraitWanted_ = true;
  if (CurrEmployee) SetData(*CurrEmployee);
}

void EmployeeItem::OnTap() {
  if (!CurrEmployee) return;
  BeanManager& store = BeanManager::Require();
  UIManagers* ui = UIManagers::Instance;
  if (!ui) throw NullReferenceError("UIManagers is NUll");
  const int group = CurrEmployee->Group;
  if (!store.GetUnlockTherapeuticCentre() && NeedsTreatmentCentre(group)) {
    ui->ShowWindow("EmployeePanel", "DialogPanel", Localise("key_unlocktupfa2"));
    return;
  }
  if (Lock->activeSelf()) {
    // With no building required, only the advert lock can have closed the employee, so the advert
    // dialog is opened instead of a tip.
    if (CurrEmployee->Unlock > 0) {
      const Adorn* building = DataManager::Require().GetAdorn(CurrEmployee->Unlock, 1);
      Tips::ShowTips(
          Utils::FillPlaceholders(Localise("key_ygjstj"), {building ? Localise(building->Name) : std::string()}));
    } else {
      OpenIfThere("EmployeePanel", "ADDialogPanel", CurrEmployee);
    }
    return;
  }
  ui->ShowWindow("EmployeePanel", "EmployeeInfoPanel", CurrEmployee);
}

}  // namespace Lumen
