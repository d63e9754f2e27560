/*
 * Runs the egg game: an entry window that spends a play, and a game window where the player opens
 * eggs row by row until cashing out, hitting a bomb or finishing the last row. A pick moves
 * through animation callbacks and timed routines: the egg breaks, the other eggs open, the prize
 * joins the totals, and the next row slides in. IsKnockEgg locks input from the pick until the new
 * row stands still or the run ends. Winnings stay in TotalCoin and TotalGem and reach the player
 * state only through pay, so a run given up pays nothing.
 */
#include "hud/windows/egg/egg_broken.hpp"

#include <algorithm>
#include <chrono>
#include <limits>
#include <sstream>

#include "core/scenes/canvas_m.hpp"
#include "core/scenes/icon_fly_control.hpp"
#include "core/sound/sound_manager.hpp"
#include "core/tables/rows.hpp"
#include "core/utils/collection_extensions.hpp"
#include "core/utils/game_services.hpp"
#include "core/utils/utils.hpp"
#include "core/windows/ui_managers.hpp"
#include "engine/anim/animation_state.hpp"
#include "engine/anim/skeleton_graphic.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/random.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "floor/yard/tip_counter.hpp"
#include "hud/window_parts/advert_choice.hpp"
#include "hud/window_parts/countdown_text.hpp"
#include "state/bean_manager.hpp"

namespace Lumen {

using namespace Engine;

namespace EggGame {

// Shuffles the level's prizes and lays out as many as fit. With fewer prizes than eggs the
// remaining slots stay empty.
Row DealRow(const DataManager& data, int level, Random& random) {
  std::vector<DataManager::RewardStruct> prizes = data.GetRewardByLevel(level);
  CollectionExtensions::ShuffleEx(prizes, random);
  Row row;
  for (size_t i = 0; i < row.prizes.size() && i < prizes.size(); ++i) row.prizes[i] = prizes[i];
  if (data.GetHasBoom(level)) {
    row.bomb = static_cast<int>(random.range(0, kEggs));
    // The bomb takes the place of the prize dealt to its egg, so that slot is emptied and
    // pickOpened can tell the two apart.
    row.prizes[static_cast<size_t>(row.bomb)].reset();
  }
  return row;
}

// Gems pay their table value, while silver is multiplied by the tip rate: a value of 50 at rate 12
// gives 600. Other types give 0.
int64_t PrizeAmount(const DataManager::RewardStruct& prize, int64_t tipRate) {
  if (prize.Type == Gems) return prize.Value;
  if (prize.Type != Silver) return 0;
  int64_t out = 0;
  // On overflow the signs tell which way the product went: differing signs mean a negative result,
  // which counts as 0, and equal signs cap at the largest int64.
  if (__builtin_mul_overflow(tipRate, static_cast<int64_t>(prize.Value), &out))
    return (tipRate < 0) != (prize.Value < 0) ? 0 : std::numeric_limits<int64_t>::max();
  return std::max<int64_t>(out, 0);
}

// Picks the index into CoinIcon, with the limits belonging to the smaller size: 500 gives 0, 501
// and 1000 give 1, 1001 gives 2.
int CoinSize(int64_t amount) { return amount <= 500 ? 0 : amount <= 1000 ? 1 : 2; }

}  // namespace EggGame

namespace {

void playSound(const char* key) {
  if (SoundManager* s = SoundManager::Instance) s->PlaySound(key, false);
}

void setText(const Handle<Text>& t, const std::string& s) {
  if (t) t->setText(s);
}

// Caps at the largest value on overflow, which fits the running total because silver amounts from
// PrizeAmount are never negative.
int64_t saturatingAdd(int64_t a, int64_t b) {
  int64_t out = 0;
  return __builtin_add_overflow(a, b, &out) ? std::numeric_limits<int64_t>::max() : out;
}

// Tweens only the anchored x. The handle is tested at every read and write, so a row destroyed
// during the slide is not touched.
Tween anchoredX(Tweens& tweens, Object& o, float x, float duration) {
  Handle<RectTransform> h(&RectTransform::of(o));
  return tweens.to(
      TweenTarget(o), [h] { return h ? h->anchoredPosition.x : 0.f; },
      [h](float v) {
        if (h) h->anchoredPosition.x = v;
      },
      x, duration);
}

}  // namespace

// ---------------------------------------------------------------- the entry window

void EggBrokenPanel::Init() {
  Engine::Object& o = object();
  start_ = &o.child("Start");
  start_->require<Button>().onClick.add([this] { OnStarGame(); }, this);
  startTime_ = &o.child("StartTime");
  countdown_ = o.requireAt<CountdownText>("StartTime");
  countdown_->Now = [] { return BeanManager::Require().Now(); };
  // The countdown's end and UpdateUI share coolDownEnded, so the start button opens without the
  // window being filled again.
  countdown_->Finished.add([this] { coolDownEnded(); }, this);
  if (DataManager::Instance) countdown_->format = DataManager::Instance->GetLanguageTxt("key_egg_freein");
  useCount_ = o.requireAt<Text>("UseCount");
  // "StartNow" is the advert start and "JumpAd" its ticket (the layout's AdvertChoice names them).
  choice_ = &o.require<AdvertChoice>();
  choice_->page = AdsPage::egg;
  choice_->Granted.add([this](AdvertOutcome) { OnRewardVideoCompleted(""); }, this);
}

void EggBrokenPanel::UpdateUI() {
  BeanManager& store = BeanManager::Require();
  const int plays = store.GetEggBrokenCount();
  // The advert start is offered once a play has been used.
  choice_->Show(plays < EggGame::kPlays);
  const LocalTime end = store.GetEggBrokenCDTime();
  // Compares the stored end with the store's clock: a later end shows the countdown, anything else
  // goes through the same path as a countdown that has just run out.
  if (end > store.Now()) {
    startTime_->setActive(true);
    countdown_->SetEnd(end);
  } else {
    coolDownEnded();
  }
  const std::string& line = DataManager::Instance ? DataManager::Instance->GetLanguageTxt("key_jrcs") : "{0}";
  useCount_->setText(Utils::FillPlaceholders(line, {std::to_string(plays)}));
  start_->require<Button>().interactable = plays > 0 && !(end > store.Now());
}

void EggBrokenPanel::coolDownEnded() {
  BeanManager& store = BeanManager::Require();
  countdown_->Stop();
  startTime_->setActive(false);
  // The stored end is cleared only if one is set and it has passed, so repeated calls write
  // nothing more.
  if (!store.GetEggBrokenCDTime().isZero() && !(store.GetEggBrokenCDTime() > store.Now()))
    store.SetEggBrokenCDTime(LocalTime());
  start_->require<Button>().interactable = store.GetEggBrokenCount() > 0;
}

void EggBrokenPanel::OnStarGame() {
  BeanManager& store = BeanManager::Require();
  const int plays = store.GetEggBrokenCount();
  // Checked again here because the button's state dates from the last fill.
  if (plays <= 0 || store.GetEggBrokenCDTime() > store.Now()) return;
  // The play and the cool-down are stored before the game opens, so leaving the run early gives
  // neither back.
  store.SetEggBrokenCount(plays - 1);
  store.SetEggBrokenCDTime(store.Now() +
                           std::chrono::duration_cast<Ticks>(std::chrono::minutes(EggGame::kCoolDownMinutes)));
  startGame();
}

void EggBrokenPanel::OnRewardVideoCompleted(const std::string&) {
  BeanManager& store = BeanManager::Require();
  // An advert start uses up a play too, but may run with none left, hence the floor at 0. It
  // neither checks nor restarts the cool-down.
  store.SetEggBrokenCount(std::max(0, store.GetEggBrokenCount() - 1));
  startGame();
}

void EggBrokenPanel::startGame() {
  close();
  if (UIManagers) UIManagers->ShowWindow("", "EggBrokenGamePanel", {});
}

// ---------------------------------------------------------------- the game window

void EggBrokenGamePanel::load(const Properties& p) {
  BasicWindow::load(p);
  std::istringstream coins(p.text("coinIcons"));
  // The names are separated by whitespace and their order matters, since CoinSize indexes this
  // array directly.
  for (std::string& name : CoinIcon)
    if (!(coins >> name)) p.fail("coinIcons needs the three silver pictures, small to large");
  GemIcon = p.text("gemIcon");
  if (GemIcon.empty()) p.fail("gemIcon names the gem picture");
}

void EggBrokenGamePanel::Init() {
  // A paid run: pop-ups nobody asked for wait until it has closed.
  HoldsPopups = true;
  Engine::Object& o = object();
  for (int i = 0; i < EggGame::kEggs; ++i) {
    const size_t k = static_cast<size_t>(i);
    const std::string path = "Row/EggGroup/Egg_" + std::to_string(i);
    Box[k] = &o.child(path).require<Button>();
    Box[k]->onClick.add([this, i] { OnBoxClick(i); }, this);
    EggAnimation[k] = &o.child(path + "/Egg").require<SkeletonGraphic>();
    Reward[k] = &o.child(path + "/Reward");
    RewardValue[k] = o.requireAt<Text>(path + "/Reward/Value");
    RewardIcon[k] = o.requireAt<Image>(path + "/Reward/Icon");
    BoomIcon[k] = &o.child(path + "/Reward/Boom").require<SkeletonGraphic>();
    // The bomb's resting place and scale are kept because OnBoomBooming moves and resizes it;
    // Reset puts it back from these.
    boomHome_[k] = BoomIcon[k]->object().localPosition();
    boomScale_[k] = BoomIcon[k]->object().localScale().x;
  }
  for (int i = 0; i < EggGame::kLevels; ++i) {
    Engine::Object& marker = o.child("Levels/Lv_" + std::to_string(i + 1));
    LevelTransform[static_cast<size_t>(i)] = &marker;
    if (Engine::Object* n = marker.find("Num")) n->require<Text>().setText(std::to_string(i + 1));
    // A level that may hide a bomb carries its mark.
    if (Engine::Object* mark = marker.find("Bomb"))
      mark->setActive(DataManager::Instance && DataManager::Instance->GetHasBoom(i + 1));
  }
  CurrentLVTag = &o.child("Levels/Tag");
  EggGroup = &o.child("Row/EggGroup");
  rowMask_ = &o.child("Row").require<RectMask>();
  // The mask is on only while slideIn moves the row; left on, it would also clip what reaches
  // beyond the row at rest.
  rowMask_->setEnabled(false);
  RewardGroup = &o.child("RewardGroup");
  GetRewardTo = &o.child("GetRewardTo");
  GetRewardTo->require<Button>().onClick.add([this] { ShowResultSuccess(); }, this);
  Description = &o.child("Description");
  o.child("AboutBtn").require<Button>().onClick.add([this] { ShowAbout(); }, this);
  o.child("Description/AboutConfirm")
      .require<Button>()
      .onClick.add(
          [this] {
            Handle<Engine::Object> d = Description;
            world().system<Tweens>().scale(*Description, 0.f, 0.3f).onComplete([d] {
              if (d) d->setActive(false);
            });
          },
          this);
  RewardCoin = o.requireAt<Text>("Totals/Coin/Num");
  RewardGem = o.requireAt<Text>("Totals/Gem/Num");
  Result = &o.child("Result");
  Failer = &o.child("Result/Failer");
  Success = &o.child("Result/Success");
  FailerCoinNum = o.requireAt<Text>("Result/Failer/Coin/Num");
  FailerGemNum = o.requireAt<Text>("Result/Failer/Gem/Num");
  SuccessCoinNum = o.requireAt<Text>("Result/Success/Coin/Num");
  SuccessGemNum = o.requireAt<Text>("Result/Success/Gem/Num");
  SuccessPSLGo = &o.child("Result/Success/PSL");
  SuccessPSRGo = &o.child("Result/Success/PSR");
  o.child("Result/Success/SuccessGetReward").require<Button>().onClick.add([this] { OnSuccessGetReward(); }, this);
  o.child("Result/Failer/FailerCancel").require<Button>().onClick.add([this] { OnFailerCancel(); }, this);
  // Both advert buttons stand beside a ticket button, as everywhere in the game.
  failChoice_ = &o.child("Result/Failer").require<AdvertChoice>();
  failChoice_->page = AdsPage::egg;
  failChoice_->Granted.add(
      [this](AdvertOutcome) {
        // Another pick on the same row: the totals stay, the bomb's egg stays open.
        Handle<Engine::Object> r = Result;
        world().system<Tweens>().scale(*Result, 0.f, 0.3f).onComplete([r] {
          if (r) r->setActive(false);
        });
        // Clearing the lock makes the row playable again. CurrentLv and BoxValue are untouched, so
        // the next pick is from the same deal.
        IsKnockEgg = IsPlayOtherEgg = IsFailer = false;
      },
      this);
  doubleChoice_ = &o.child("Result/Success").require<AdvertChoice>();
  doubleChoice_->page = AdsPage::egg;
  doubleChoice_->Granted.add([this](AdvertOutcome) { pay(2); }, this);
}

void EggBrokenGamePanel::shown(Handle<Engine::Object>& o, bool on) {
  if (o) o->setActive(on);
}

void EggBrokenGamePanel::WindowHiding() {
  // Hidden under a window it opened (the shop, for want of tickets): the run waits. The mark is kept as the window's
  // context, which every showing by name replaces, so only the way back from that window finds it.
  if (UIManagers)
    for (const auto& w : UIManagers->WindowStack)
      if (w.get() == this) Object = Waiting{};
}

void EggBrokenGamePanel::UpdateUI() {
  const bool back = std::any_cast<Waiting>(&Object) != nullptr;
  // The mark is used up here, so a later fill without a new one starts a fresh run.
  Object.reset();
  if (back) return;  // the cards and the winnings are as they were
  // A run left while it played (every window hidden at once) ends here, its row's slide too.
  if (step_) stopRoutine(step_);
  step_ = {};
  slide_.kill();
  IsKnockEgg = IsPlayOtherEgg = IsFailer = false;
  TotalGem = 0;
  TotalCoin = 0;
  CurrentLv = 1;
  setText(RewardCoin, "0");
  setText(RewardGem, "0");
  markLevel(1);
  if (CurrentLVTag) {
    // The tag rides above the markers: only its x follows them.
    world().system<Tweens>().kill(*CurrentLVTag);
    Vec3 at = CurrentLVTag->position();
    at.x = LevelTransform[0]->position().x;
    CurrentLVTag->setPosition(at);
  }
  Reset();
}

void EggBrokenGamePanel::markLevel(int level) {
  for (int i = 0; i < EggGame::kLevels; ++i)
    if (Engine::Object* on = LevelTransform[static_cast<size_t>(i)]->find("CurrentLv")) on->setActive(i + 1 == level);
}

// Deals the row for CurrentLv and returns its eggs, cards and cash-out button to their unopened
// state. CurrentLv therefore has to be advanced before the call.
void EggBrokenGamePanel::Reset() {
  auto& services = world().system<GameServices>();
  BoxValue = EggGame::DealRow(DataManager::Require(), CurrentLv, services.random);
  const int64_t rate = XiaoFeiPanelController::GetTipEaringRate();
  auto& tweens = world().system<Tweens>();
  for (size_t i = 0; i < EggGame::kEggs; ++i) {
    const auto& prize = BoxValue.prizes[i];
    const bool bomb = static_cast<int>(i) == BoxValue.bomb;
    RewardValue[i]->object().setActive(!bomb);
    RewardIcon[i]->object().setActive(!bomb);
    Engine::Object& boom = BoomIcon[i]->object();
    // A tween still running on the bomb would overwrite the position and scale restored below.
    tweens.kill(boom);
    boom.setActive(bomb);
    boom.setLocalPosition(boomHome_[i]);
    boom.setLocalScale(boomScale_[i]);
    // An empty slot or another prize type leaves the text and picture as they were.
    if (prize && (prize->Type == EggGame::Gems || prize->Type == EggGame::Silver)) {
      const int64_t amount = EggGame::PrizeAmount(*prize, rate);
      if (prize->Type == EggGame::Gems) {
        RewardValue[i]->setText(std::to_string(amount));
        RewardIcon[i]->setSprite(GemIcon);
      } else {
        RewardValue[i]->setText(Utils::BigNumberToString(amount));
        RewardIcon[i]->setSprite(CoinIcon[static_cast<size_t>(EggGame::CoinSize(amount))]);
      }
    }
    EggAnimation[i]->play("daiji", true);
    BoomIcon[i]->play("jingzhi", true);
    // An inactive Reward doubles as the record that the egg is closed: OnBoxClick,
    // PlayOtherEggAnimation and othersOpened all test it.
    Reward[i]->setActive(false);
    missed(static_cast<int>(i), false);
  }
  RectTransform::of(*EggGroup).anchoredPosition.x = 0;
  // OnBoxClick may have left a shrinking tween here that would work against the growth started
  // below.
  tweens.kill(*GetRewardTo);
  GetRewardTo->setLocalScale(0.f);
  GetRewardTo->setActive(true);
  tweens.scale(*GetRewardTo, 1.f, 0.5f);
  Description->setActive(false);
  Result->setActive(false);
}

void EggBrokenGamePanel::ShowAbout() {
  if (IsKnockEgg) return;
  Description->setLocalScale(0.f);
  Description->setActive(true);
  Description->setAsLastSibling();
  world().system<Tweens>().scale(*Description, 1.f, 0.3f);
}

void EggBrokenGamePanel::HideClick() {
  // While a pick plays out or a result card is up the window ignores this way of closing. pay and
  // OnFailerCancel clear the flag before they close.
  if (IsKnockEgg) return;
  BasicWindow::HideClick();
}

void EggBrokenGamePanel::OnBoxClick(int idx) {
  if (IsKnockEgg || idx < 0 || idx >= EggGame::kEggs) return;
  const size_t k = static_cast<size_t>(idx);
  // An egg already broken on this row (the bomb's, after a continue) is no pick.
  if (Reward[k]->activeSelf()) return;
  // Set before any animation starts, so a second tap on this or another egg is refused at once.
  IsKnockEgg = true;
  SelectIdx = idx;
  playSound("Attack");
  // The run goes on only from this callback; the prize or bomb is looked up once the egg has
  // broken.
  EggAnimation[k]->play("zajindan", false).onComplete = [this](TrackEntry&) { pickOpened(); };
  Handle<Engine::Object> cash = GetRewardTo;
  world().system<Tweens>().scale(*GetRewardTo, 0.f, 0.5f).onComplete([cash] {
    if (cash) cash->setActive(false);
  });
}

void EggBrokenGamePanel::popPrize(int idx) {
  const size_t k = static_cast<size_t>(idx);
  EggAnimation[k]->play("kai", true);
  Engine::Object& r = *Reward[k];
  r.setLocalScale(0.f);
  r.setActive(true);
  world().system<Tweens>().scale(r, 1.f, 0.8f).ease(Ease::OutBounce);
}

// Sets the card's opacity, adding the CanvasGroup on first use. Reset passes false for every egg,
// so the paleness of one row does not carry over to the next.
void EggBrokenGamePanel::missed(int idx, bool on) {
  Engine::Object& r = *Reward[static_cast<size_t>(idx)];
  auto* group = r.get<CanvasGroup>();
  if (!group) group = &r.add<CanvasGroup>();
  group->alpha = on ? 0.6f : 1.f;
}

void EggBrokenGamePanel::pickOpened() {
  popPrize(SelectIdx);
  if (step_) stopRoutine(step_);
  // An empty slot leads to the bomb, a filled one to the reveal of the other eggs.
  if (BoxValue.prizes[static_cast<size_t>(SelectIdx)])
    step_ = startRoutine(PlayOtherEggAnimation());
  else
    step_ = startRoutine(OnBoomBooming());
}

Routine EggBrokenGamePanel::PlayOtherEggAnimation() {
  co_await Seconds{1.5f};
  // Raised before the animations start: each egg's callback lands in othersOpened, and only the
  // first one finds the flag set.
  IsPlayOtherEgg = true;
  for (size_t i = 0; i < EggGame::kEggs; ++i) {
    // Skips the pick and eggs already open, such as the bomb's after a continue.
    if (static_cast<int>(i) == SelectIdx || Reward[i]->activeSelf()) continue;
    EggAnimation[i]->play("zajindan", false).onComplete = [this](TrackEntry&) { othersOpened(); };
  }
  // Advanced while BoxValue still holds the row just played, so credit can read its prize. After
  // the tenth row it is 11, which is how the end of the run is recognised.
  CurrentLv += 1;
}

void EggBrokenGamePanel::othersOpened() {
  // The first of the other eggs to break shows them all.
  if (!IsPlayOtherEgg) return;
  IsPlayOtherEgg = false;
  for (int i = 0; i < EggGame::kEggs; ++i)
    if (i != SelectIdx && !Reward[static_cast<size_t>(i)]->activeSelf()) {
      popPrize(i);
      // What was missed shows paler than what was won.
      missed(i, true);
    }
  if (step_) stopRoutine(step_);
  step_ = startRoutine(OnNextEggGroup());
}

// Adds the picked prize to the run's totals, not to the player's purse. The total changes at once;
// the flying icons and the counting text only catch up with it.
void EggBrokenGamePanel::credit(const DataManager::RewardStruct& prize) {
  CanvasM* canvas = CanvasM::Instance;
  const Vec3 from = Reward[static_cast<size_t>(SelectIdx)]->position();
  auto& tweens = world().system<Tweens>();
  playSound("Silver");
  if (prize.Type == EggGame::Gems) {
    const int32_t before = TotalGem;
    // The sum is formed in 64 bits and capped before it is narrowed to int32.
    TotalGem =
        static_cast<int32_t>(std::min<int64_t>(int64_t{TotalGem} + prize.Value, std::numeric_limits<int32_t>::max()));
    if (canvas)
      canvas->FlyIcon(IconFlyControl::ResType::Gems, from, RewardGem->object().position(), std::to_string(prize.Value),
                      10);
    Handle<Text> t = RewardGem;
    tweens.count(
        TweenTarget(RewardGem->object()), [t](const std::string& s) { setText(t, s); }, before, TotalGem, 0.3f);
  } else if (prize.Type == EggGame::Silver) {
    const int64_t amount = EggGame::PrizeAmount(prize, XiaoFeiPanelController::GetTipEaringRate());
    const int64_t before = TotalCoin;
    TotalCoin = saturatingAdd(TotalCoin, amount);
    if (canvas)
      canvas->FlyIcon(IconFlyControl::ResType::Silver, from, RewardCoin->object().position(), std::to_string(amount),
                      10);
    Handle<Text> t = RewardCoin;
    tweens.count(
        TweenTarget(RewardCoin->object()), [t](const std::string& s) { setText(t, s); }, static_cast<double>(before),
        static_cast<double>(TotalCoin), 0.3f,
        [end = TotalCoin](double v) {
          // The last step returns the exact integer, because a double cannot hold every int64. A
          // total capped at 9223372036854775807 becomes 9223372036854775808 as a double, and
          // casting that back would be out of range.
          return Utils::BigNumberToString(v >= static_cast<double>(end) ? end : static_cast<int64_t>(v));
        });
  }
}

Routine EggBrokenGamePanel::OnNextEggGroup() {
  co_await Seconds{1.2f};
  // The credit must come before slideIn, whose Reset replaces BoxValue.
  if (const auto& prize = BoxValue.prizes[static_cast<size_t>(SelectIdx)]) credit(*prize);
  if (CurrentLv > EggGame::kLevels) {
    // The tenth row's prize counts too: the card opens once it is in the totals.
    co_await Seconds{1.f};
    ShowResultSuccess();
    co_return;
  }
  co_await Seconds{2.5f};
  slideIn();
}

void EggBrokenGamePanel::slideIn() {
  auto& tweens = world().system<Tweens>();
  // Far enough that the row leaves the screen whole on either side.
  float screen = 1080;
  if (Engine::Object* parent = object().parent()) screen = RectTransform::of(*parent).size().x;
  // Half the row plus half the screen: a 900 wide row on a 1080 screen gives 990. Moved by -990
  // from the centre, its right edge lies at -990 + 450 = -540, the screen's left edge.
  const float offset = (RectTransform::of(*EggGroup).size().x + screen) / 2;
  Engine::Object& row = *EggGroup;
  rowMask_->setEnabled(true);
  slide_.kill();
  slide_ = tweens.sequence(*this);
  Sequence& s = slide_;
  // The old row leaves to the left, the new one is dealt while out of sight, and after half a
  // second it comes in from the right.
  s.append(anchoredX(tweens, row, -offset, 0.3f).ease(Ease::Linear))
      .appendCallback([this, offset] {
        // Reset has to run first, because it centres the row and shows the cash-out button; the
        // two lines after it undo both until the slide ends.
        Reset();
        GetRewardTo->setActive(false);
        RectTransform::of(*EggGroup).anchoredPosition.x = offset;
      })
      .appendInterval(0.5f)
      .append(anchoredX(tweens, row, 0, 0.6f).ease(Ease::OutBounce))
      .appendCallback([this] {
        rowMask_->setEnabled(false);
        // Picks are accepted again only once the row has come to rest.
        IsKnockEgg = false;
        GetRewardTo->setLocalScale(0.f);
        GetRewardTo->setActive(true);
        world().system<Tweens>().scale(*GetRewardTo, 1.f, 0.3f);
      });
  const int level = CurrentLv;
  // CurrentLv already names the new row and levels count from 1, so level 2 uses index 1.
  // OnNextEggGroup has ruled out a level past the last.
  Engine::Object& target = *LevelTransform[static_cast<size_t>(level - 1)];
  tweens.moveX(*CurrentLVTag, target.position().x, 1.2f).onComplete([this, level] { markLevel(level); });
}

Routine EggBrokenGamePanel::OnBoomBooming() {
  co_await Seconds{0.5f};
  Engine::Object& boom = BoomIcon[static_cast<size_t>(SelectIdx)]->object();
  // The bomb is drawn over the other eggs while it goes off.
  Reward[static_cast<size_t>(SelectIdx)]->parent()->setAsLastSibling();
  auto& tweens = world().system<Tweens>();
  // Flies the bomb to RewardGroup, which serves as the target for both place and size. The
  // explosion starts when the scaling ends, and the failure card waits for the explosion.
  tweens.move(boom, RewardGroup->position(), 0.5f).ease(Ease::OutQuad);
  tweens.scale(boom, RewardGroup->localScale().x, 0.5f).ease(Ease::OutBack).onComplete([this] {
    playSound("Yanhua");
    BoomIcon[static_cast<size_t>(SelectIdx)]->play("zha", false).onComplete = [this](TrackEntry&) {
      ShowResultFaile();
    };
  });
}

void EggBrokenGamePanel::showCard(bool success) {
  // The button's tween is ended first, so that it does not go on scaling under the card.
  world().system<Tweens>().kill(*GetRewardTo);
  GetRewardTo->setActive(false);
  Result->setLocalScale(0.f);
  Failer->setActive(!success);
  Success->setActive(success);
  shown(SuccessPSLGo, false);
  shown(SuccessPSRGo, false);
  Result->setActive(true);
  Result->setAsLastSibling();
  Handle<Engine::Object> l = SuccessPSLGo, r = SuccessPSRGo;
  world().system<Tweens>().scale(*Result, 1.f, 0.3f).onComplete([l, r, success] {
    if (!success) return;
    for (const auto& fx : {l, r})
      if (fx) {
        // The confetti bursts out, then keeps twinkling while the card is up.
        auto& tweens = fx->world().system<Tweens>();
        // The twinkle below loops without end, so one left from an earlier card is stopped before
        // the burst starts again.
        tweens.kill(*fx);
        fx->setActive(true);
        fx->setLocalScale(0.2f);
        Handle<Engine::Object> h = fx;
        tweens.scale(*fx, 1.f, 0.5f).ease(Ease::OutBack).onComplete([h] {
          if (h) h->world().system<Tweens>().scale(*h, 1.1f, 0.7f).ease(Ease::InOutSine).loops(-1, LoopType::Yoyo);
        });
      }
  });
}

// IsKnockEgg is still set from the pick, so the eggs and the window's closing stay locked behind
// the card until the player continues or gives up.
void EggBrokenGamePanel::ShowResultFaile() {
  setText(FailerCoinNum, Utils::BigNumberToString(TotalCoin));
  setText(FailerGemNum, std::to_string(TotalGem));
  IsFailer = true;
  failChoice_->Show(true);
  showCard(false);
}

void EggBrokenGamePanel::ShowResultSuccess() {
  // The cash-out button is refused while a pick plays out; the tenth row's end comes here with it set.
  if (IsKnockEgg && CurrentLv <= EggGame::kLevels) return;
  // Locks the eggs and makes a second cash-out tap return at the check above while the card is up.
  IsKnockEgg = true;
  setText(SuccessCoinNum, Utils::BigNumberToString(TotalCoin));
  setText(SuccessGemNum, std::to_string(TotalGem));
  IsFailer = false;
  doubleChoice_->Show(true);
  showCard(true);
}

// Credits the totals times multiple, which must be positive because the overflow test divides by
// it. The callers pass 1 for the plain claim and 2 for the granted advert.
void EggBrokenGamePanel::pay(int multiple) {
  if (!Success->activeInHierarchy()) return;
  // Compares before multiplying: with multiple 2, a total above 4611686018427387903 would overflow
  // and is capped instead.
  const int64_t coin = TotalCoin > std::numeric_limits<int64_t>::max() / multiple ? std::numeric_limits<int64_t>::max()
                                                                                  : TotalCoin * multiple;
  const int64_t gem = int64_t{TotalGem} * multiple;
  BeanManager& store = BeanManager::Require();
  store.AddPlayerCurrency(0, coin);
  store.AddPlayerCurrency(3, gem);
  // Paid once: the card goes, and a second tap finds nothing to pay.
  Success->setActive(false);
  CanvasM* canvas = CanvasM::Instance;
  const Vec3 from = Result->position();
  // The flight is only for show: the currency has already been added, so a missing canvas or
  // counter costs the player nothing.
  if (canvas && coin != 0)
    if (Engine::Object* to = canvas->Currency[0].get())
      canvas->FlyIcon(IconFlyControl::ResType::Silver, from, to->position(), std::to_string(coin), 10);
  if (canvas && gem != 0)
    if (Engine::Object* to = canvas->Currency[3].get())
      canvas->FlyIcon(IconFlyControl::ResType::Gems, from, to->position(), std::to_string(gem), 10);
  IsKnockEgg = false;
  close();
}

void EggBrokenGamePanel::OnSuccessGetReward() { pay(1); }

void EggBrokenGamePanel::OnFailerCancel() {
  // Giving up loses the run's winnings.
  IsKnockEgg = false;
  close();
}

// The layouts create the windows by these names, so the second has to match the one startGame
// passes to ShowWindow.
void registerEggTypes(Layouts& layouts) {
  layouts.registerType<EggBrokenPanel>("EggBrokenPanel");
  layouts.registerType<EggBrokenGamePanel>("EggBrokenGamePanel");
}

}  // namespace Lumen
