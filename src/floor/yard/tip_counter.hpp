#pragma once
// The tip box over the salon's consumption counter (building 800): tips pile up at the salon's tip rate, also while
// the game is closed, up to the counter's cap. Once a minute the balance is brought up to date from the whole minutes
// since the last update; at 5 or more a bubble with the balance floats over the counter, and a tap on it opens the
// tip window. `GetTipEaringRate` is also the money unit of many rewards.
//
//   <Object name="TipBubble"><XiaoFeiPanelController xiaofeiTaiTran="../Floor/SalonFittings/TipCounter800"
//     contents="Bubble" incomeText="Bubble/Amount" offset="0,1.9"/></Object>
#include <cstdint>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/platform/clock.hpp"

namespace Lumen {

namespace Engine {
class Text;
}

// The whole minutes from `from` to `to`; a clock set back before `from` counts none.
int64_t TipMinutes(Engine::LocalTime from, Engine::LocalTime to);
// The balance after `minutes` at `rate`, held to [0, cap].
int64_t TipBalanceAfter(int64_t balance, int64_t rate, int64_t minutes, int64_t cap);

class XiaoFeiPanelController : public Engine::Component {
 public:
  static constexpr int kTipBoxGroup = 800;
  static constexpr int kRateEmployeeGroup = 300;
  static constexpr float kFirstUpdateDelay = 5;

  float refreshInterval = 60;
  int64_t minIncome = 5;
  Engine::Handle<Engine::Text> incomeText;
  std::vector<Engine::Handle<Engine::Object>> contents;
  Engine::Handle<Engine::Object> xiaofeiTaiTran;
  Engine::Vec2 offset{0, 0};
  float TimeElapsed = 60;

  static int64_t GetTipEaringRate();
  int64_t GetMaxTip() const;
  int64_t RefreshOfflineIncome();
  void OnXiaofeiCollect();
  void CleanTipBalance();
  void SetVisible(bool b);
  bool Visible() const { return visible_; }

  void start() override;
  void update() override;
  void load(const Engine::Properties& p) override;

 private:
  void follow();
  bool visible_ = false;
};

}  // namespace Lumen
