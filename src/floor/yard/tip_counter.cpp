/*
 * Keeps the tip balance up to date and shows it in a bubble over the counter. Balance and
 * timestamp live in BeanManager, so RefreshOfflineIncome handles a minute of play and a long
 * absence alike: it takes the minutes since the stamp, applies the current rate and cap, and
 * stores both values again. The update loop triggers it at each interval and keeps the bubble on
 * the counter, while a click on the bubble hides it and opens the window.
 */
#include "floor/yard/tip_counter.hpp"

#include <algorithm>
#include <cmath>

#include "core/tables/data_manager.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "floor/game_context.hpp"
#include "floor/pickups/ui_placement.hpp"
#include "floor/stations/service.hpp"
#include "floor/yard/yard_windows.hpp"
#include "state/bean_manager.hpp"

namespace Lumen {

using namespace Engine;

int64_t TipMinutes(LocalTime from, LocalTime to) {
  if (to <= from) return 0;
  // The cast cuts off towards zero: 90 seconds count as one minute.
  return std::chrono::duration_cast<std::chrono::minutes>(to - from).count();
}

int64_t TipBalanceAfter(int64_t balance, int64_t rate, int64_t minutes, int64_t cap) {
  balance = std::max<int64_t>(balance, 0);
  // Worked out in double because a large rate times many minutes could overflow 64-bit integers;
  // the cap is applied before casting back. A balance of 100 at rate 20 over 30 minutes grows to
  // 700, and a cap of 500 makes it 500.
  double grown =
      static_cast<double>(balance) + static_cast<double>(std::max<int64_t>(rate, 0)) * static_cast<double>(minutes);
  if (grown >= static_cast<double>(cap)) return std::max<int64_t>(cap, 0);
  return static_cast<int64_t>(grown);
}

void XiaoFeiPanelController::load(const Properties& p) {
  refreshInterval = p.number("refreshInterval", refreshInterval);
  minIncome = p.integer("minIncome", static_cast<int>(minIncome));
  offset = p.vec2("offset", offset);
  p.references("contents", [this](Object& o) { contents.emplace_back(&o); });
  p.reference("xiaofeiTaiTran", [this](Object& o) { xiaofeiTaiTran = &o; });
  if (p.has("incomeText")) p.reference("incomeText", [this](Object& o) { incomeText = &o.require<Text>(); });
}

int64_t XiaoFeiPanelController::GetTipEaringRate() {
  const DataManager& data = DataManager::Require();
  BeanManager& bean = BeanManager::Require();
  // Summed as double and cut to a whole number once at the end, so fractions of several stations
  // can add up. Without a game context only the employee's share counts.
  double sum = 0;
  if (GameContext* ctx = GameContext::ctx)
    for (auto& s : ctx->services) {
      if (!s) continue;
      int group = std::atoi(s->serviceId.c_str());
      if (const Adorn* row = data.GetAdorn(group, bean.GetAdornLv(group))) sum += row->TipAdditionAllVal;
    }
  if (const Employee* e = data.GetEmployee(kRateEmployeeGroup, bean.GetEmployeeLv(kRateEmployeeGroup)))
    sum += e->SkillVal1;
  return static_cast<int64_t>(sum);
}

int64_t XiaoFeiPanelController::GetMaxTip() const {
  BeanManager& bean = BeanManager::Require();
  const Adorn* row = DataManager::Require().GetAdorn(kTipBoxGroup, bean.GetAdornLv(kTipBoxGroup));
  // Without a row the cap is 0, which makes the next refresh set the balance to 0.
  return row ? row->TipMaxAllVal : 0;
}

int64_t XiaoFeiPanelController::RefreshOfflineIncome() {
  BeanManager& bean = BeanManager::Require();
  const LocalTime now = bean.Now();
  const int64_t minutes = TipMinutes(bean.TipTimestamp(), now);
  const int64_t balance = TipBalanceAfter(bean.TipBalance(), GetTipEaringRate(), minutes, GetMaxTip());
  bean.SetTipBalance(balance);
  // Balance and stamp must move together: with the old stamp left in place, the next refresh would
  // pay the same minutes again.
  bean.SetTipTimestamp(now);
  if (balance >= minIncome) {
    if (Text* t = incomeText.get()) t->setText(std::to_string(balance));
    SetVisible(true);
  } else {
    SetVisible(false);
  }
  return balance;
}

void XiaoFeiPanelController::SetVisible(bool b) {
  visible_ = b;
  for (auto& c : contents)
    if (Object* o = c.get()) o->setActive(b);
}

void XiaoFeiPanelController::follow() {
  Object* counter = xiaofeiTaiTran.get();
  if (!counter) return;
  Vec3 at = counter->position();
  // Keeps the bubble's own depth and takes only x and y from the counter.
  Vec3 to{at.x + offset.x, at.y + offset.y, object().position().z};
  if (object().get<RectTransform>())
    PlaceUiAt(object(), to);
  else
    object().setPosition(to);
}

void XiaoFeiPanelController::start() {
  follow();
  SetVisible(false);
  for (auto& c : contents)
    if (Object* o = c.get())
      if (auto* button = o->getInChildren<Button>(true)) button->onClick.add([this] { OnXiaofeiCollect(); }, this);
  invoke("first tips", kFirstUpdateDelay, [this] { RefreshOfflineIncome(); });
}

void XiaoFeiPanelController::update() {
  if (BeanManager::Require().GetAdornLv(kTipBoxGroup) <= 0) {
    if (visible_) SetVisible(false);
    return;
  }
  follow();
  // Starts at 60, the same as the default interval, so the first update with a tip box refreshes
  // without waiting.
  TimeElapsed += world().time().delta;
  if (TimeElapsed >= refreshInterval) {
    TimeElapsed = 0;
    RefreshOfflineIncome();
  }
}

// Leaves the balance alone; if it is still high enough at the next refresh, the bubble comes back.
void XiaoFeiPanelController::OnXiaofeiCollect() {
  SetVisible(false);
  OpenYardWindow("TipPanel", this);
}

void XiaoFeiPanelController::CleanTipBalance() {
  BeanManager& bean = BeanManager::Require();
  bean.SetTipBalance(0);
  // The new stamp makes tips count from this moment, so time before the emptying is not paid
  // afterwards.
  bean.SetTipTimestamp(bean.Now());
}

}  // namespace Lumen
