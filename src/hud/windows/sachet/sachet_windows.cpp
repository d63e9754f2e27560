/*
 * Runs a game of opening sachets, paid with silver and with plays that come back over time. The
 * functions in Sachets hold the rules and work on the play count and refresh time kept in
 * BeanManager. SachetPanel pays for a play and opens SachetGamePanel, which deals the bags,
 * credits each prize as its bag is opened, and finishes on a final panel where a further round can
 * be paid for. Both windows inherit a once-a-second routine that returns plays and rewrites the
 * counter. The first round must be paid before the game window is shown, as its UpdateUI charges
 * nothing.
 */
#include "hud/windows/sachet/sachet_windows.hpp"

#include <algorithm>
#include <chrono>

#include "bridge/kelm_manager.hpp"
#include "core/res/res.hpp"
#include "core/sound/sound_manager.hpp"
#include "core/tables/data_manager.hpp"
#include "core/tables/rows.hpp"
#include "core/utils/collection_extensions.hpp"
#include "core/utils/countdown.hpp"
#include "core/utils/game_services.hpp"
#include "core/utils/utils.hpp"
#include "core/widgets/language_texts.hpp"
#include "core/widgets/multilingual.hpp"
#include "core/widgets/tips.hpp"
#include "core/windows/ui_managers.hpp"
#include "engine/anim/animation_state.hpp"
#include "engine/anim/skeleton_graphic.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/text.hpp"
#include "hud/window_parts/bag_flight.hpp"
#include "hud/window_parts/shop_section.hpp"
#include "hud/windows/bag/item_pictures.hpp"
#include "state/achieve_manager.hpp"
#include "state/bean_manager.hpp"

namespace Lumen {

using namespace Engine;

// ---------------------------------------------------------------- the rules

namespace Sachets {

// Makes one bag per prize: spices, then silver, gold and empty ones, mixed at the end so that a
// bag's place says nothing about its content. The number of bags follows from the row and the
// draw, and is not fitted to the number of buttons.
std::vector<SachetBag> Deal(const Sachet& row, const std::vector<const Spices*>& pool, Random& random) {
  std::vector<SachetBag> bags;
  // The maximum is widened before 1 is added, so the sum cannot overflow an int.
  const int spices = static_cast<int>(random.range(row.NumSpicesMin, static_cast<int64_t>(row.NumSpicesMax) + 1));
  std::vector<const Spices*> shuffled = pool;
  CollectionExtensions::Shuffle(shuffled, random);
  // An empty pool gives no spice bags, whatever number was drawn.
  for (int i = 0; i < spices && !shuffled.empty(); ++i) {
    const Spices* s = CollectionExtensions::Random(shuffled, random);
    bags.push_back(SachetBag{s->ID, s, 0, 0});
  }
  // The total is split evenly in whole numbers: 1000 silver over 3 bags gives 333 each, and the
  // odd 1 is not dealt. The check on the count avoids dividing by zero.
  const int64_t silver = row.NumSilver > 0 ? row.TotalSilver / row.NumSilver : 0;
  const int gold = row.NumGold > 0 ? row.TotalGold / row.NumGold : 0;
  for (int i = 0; i < row.NumSilver; ++i) bags.push_back(SachetBag{SachetBag::kSilver, nullptr, silver, 0});
  for (int i = 0; i < row.NumGold; ++i) bags.push_back(SachetBag{SachetBag::kGold, nullptr, 0, gold});
  for (int i = 0; i < row.EmptyItem; ++i) bags.push_back(SachetBag{});
  CollectionExtensions::Shuffle(bags, random);
  return bags;
}

int Level(const BeanManager& store) { return store.GetAdornLv(kStall); }

const Sachet& Row(const BeanManager& store) { return DataManager::Require().GetSachetBy(Level(store)); }

// With no stall row for the saved level the answer is 0, so PayPlay refuses.
int MaxPlays(const BeanManager& store) {
  const Adorn* stall = DataManager::Require().GetAdorn(kStall, Level(store));
  return stall ? stall->MiniGameMax : 0;
}

// timesNum counts plays used and not yet recovered. The result is negative when that exceeds the
// maximum, which is why the display code clamps it at 0.
int PlaysLeft(const BeanManager& store) { return MaxPlays(store) - store.timesNum; }

// Takes one play and its silver, or shows a tip and changes nothing. Plays are checked before
// silver is touched, so a player without plays is not charged; the play is counted once the silver
// has gone through.
bool PayPlay(BeanManager& store, int minutes) {
  if (PlaysLeft(store) <= 0) {
    Tips::ShowTips("key_fudaicishu");
    return false;
  }
  if (!store.AddPlayerSilver(-Row(store).CostSilver)) {
    Tips::ShowTips("key_notenoughsilver");
    return false;
  }
  store.AddSachetTimesNum();
  // Starts the countdown only if none is running. With 10 minutes, a play at 12:00 sets 12:10, and
  // a second play at 12:04 leaves 12:10 standing.
  if (store.refreshTime <= store.Now()) {
    store.refreshTime = store.Now() + std::chrono::minutes(minutes);
    store.SaveSachetBean();
  }
  return true;
}

// Gives back at most one play per call and returns whether it did. If used plays remain, the next
// countdown starts from now and not from the moment that had passed. After the last one
// refreshTime stays in the past, which lets the next PayPlay start a new countdown.
bool Recover(BeanManager& store) {
  if (store.timesNum <= 0 || store.Now() < store.refreshTime) return false;
  store.SubSachetTimesNum();
  if (store.timesNum > 0) {
    store.refreshTime = store.Now() + std::chrono::minutes(kRecoveryMinutes);
    store.SaveSachetBean();
  }
  return true;
}

}  // namespace Sachets

namespace {

void play(const char* clip) {
  if (SoundManager* sound = SoundManager::Instance) sound->PlaySound(clip, false);
}

std::string formatted(const char* key, const std::string& value) {
  return Utils::FillPlaceholders(Localise(key), {value});
}

void setText(Engine::Object* o, const std::string& text) {
  if (o) o->require<Text>().setText(text);
}

// Prefers the large picture named by Res and falls back to the plain currency icon when Res is
// missing or its name is empty.
const Sprite* bigPicture(World& world, bool gold) {
  const Res* res = Res::Instance;
  // The conditional yields a temporary string, which the reference keeps alive until the function
  // ends.
  const std::string& name = res ? (gold ? res->bigGold : res->bigSilver) : std::string();
  return &world.system<SpriteLibrary>().get(!name.empty() ? name : (gold ? "ui/icon_gold" : "ui/icon_silver"));
}

}  // namespace

// ---------------------------------------------------------------- the recovery both windows run

void SachetWindow::startRecovery() {
  // UpdateUI may run again while the routine is alive; a second one would recover and redraw twice
  // each second.
  if (recovery_ && isRunning(recovery_)) return;
  recovery_ = startRoutine(recovery());
}

void SachetWindow::stopRecovery() {
  if (recovery_) stopRoutine(recovery_);
  recovery_ = {};
}

// Has no end of its own and runs until stopRecovery. Recover comes before the display, so a play
// that has just returned shows in the same tick. WritePlaysLeft is supplied by the window in
// question.
Routine SachetWindow::recovery() {
  while (true) {
    Sachets::Recover(BeanManager::Require());
    WritePlaysLeft();
    co_await Seconds{1};
  }
}

void SachetWindow::writeTimer(Engine::Object& timer) {
  BeanManager& store = BeanManager::Require();
  // With no used plays there is nothing to wait for, so the timer is hidden.
  if (store.timesNum <= 0) {
    timer.setActive(false);
    return;
  }
  timer.setActive(true);
  timer.require<Text>().setText(
      formatted("key_huifushijian", FormatCountdown(SecondsLeft(store.Now(), store.refreshTime))));
}

// ---------------------------------------------------------------- the stall

void SachetPanel::load(const Properties& p) {
  BasicWindow::load(p);
  // Minutes until a play returns, used when paying from the stall; rounds paid for inside the game
  // use kRecoveryMinutes.
  Interval = p.integer("interval", Interval);
}

void SachetPanel::Init() {
  Engine::Object& o = object();
  cost_ = o.requireAt<Text>("Info/Cost/Number");
  timesNum_ = o.requireAt<Text>("Info/TimesNum");
  timer_ = &o.child("Info/Timer");
  o.child("Info/Enter").require<Button>().onClick.add([this] { OnEnterGame(); }, this);
  o.child("Spices").require<Button>().onClick.add(
      [this] {
        if (UIManagers) UIManagers->ShowWindow(object().name(), "SpicesPanel", {});
      },
      this);
}

void SachetPanel::UpdateUI() {
  BeanManager& store = BeanManager::Require();
  cost_->setText(Utils::BigNumberToString(Sachets::Row(store).CostSilver));
  WritePlaysLeft();
  // The timer shows from the first tick, which comes with the first frame.
  timer_->setActive(false);
  startRecovery();
}

void SachetPanel::WritePlaysLeft() {
  BeanManager& store = BeanManager::Require();
  // Reads as left over maximum: 2 used out of 5 gives "3/5", and 6 used out of 5 gives "0/5".
  timesNum_->setText(formatted("key_shengyucishu", std::to_string(std::max(0, Sachets::PlaysLeft(store))) + "/" +
                                                       std::to_string(Sachets::MaxPlays(store))));
  writeTimer(*timer_);
}

void SachetPanel::OnEnterGame() {
  // PayPlay shows its own tip when it refuses, so there is nothing more to tell the player here.
  if (!Sachets::PayPlay(BeanManager::Require(), Interval)) return;
  if (!UIManagers) return;
  Windows* shown = UIManagers->GetShowedWindow();
  UIManagers->ShowWindow(shown ? shown->object().name() : "", "SachetGamePanel", {});
}

// ---------------------------------------------------------------- the game

void SachetGamePanel::Init() {
  HoldsPopups = true;
  Engine::Object& o = object();
  // The index is captured by value, so each button keeps the number of its own bag. The Prize
  // image is optional in the layout, and later code checks for it.
  for (int i = 0; i < Sachets::kBags; ++i) {
    Engine::Object& bag = o.child("SachetContext/Sachet_" + std::to_string(i));
    BagButton& b = bags_[static_cast<size_t>(i)];
    b.button = &bag.require<Button>();
    b.opened = &bag.child("Opened");
    b.icon = &bag.child("Icon");
    if (Engine::Object* prize = bag.find("Opened/Prize")) b.prize = &prize->require<Image>();
    b.button->onClick.add([this, i] { OnSachetClick(i); }, this);
  }
  clickNum_ = o.requireAt<Multilingual>("ClickNum/Num");
  viewAdNum_ = o.requireAt<Multilingual>("ViewAdNum");
  o.child("ViewAd").require<Button>().onClick.add([this] { OnViewAd(); }, this);
  // Leaving asks first. The panel is looked up further down, which is fine because the lambda
  // reads the member when tapped.
  o.child("Exit").require<Button>().onClick.add([this] { exitPanel_->setActive(true); }, this);

  luckDog_ = &o.child("LuckDog");
  luckSpine_ = o.requireAt<SkeletonGraphic>("LuckDog/LuckDog");
  luckSpine_->setSkin("default");
  luckIcon_ = o.requireAt<Image>("LuckDog/LuckDog/Icon");
  luckNumber_ = &o.child("LuckDog/LuckDog/Number");
  luckNumberText_ = &luckNumber_->require<Text>();
  // The layout may name the spice a sachet held where the coins show their amount.
  luckName_ = o.find("LuckDog/LuckDog/Name");
  o.child("LuckDog/LuckDog").require<Button>().onClick.add([this] { hideLuckDog(); }, this);

  exitPanel_ = &o.child("ExitPanel");
  for (const char* no : {"ExitPanel/Cancel", "ExitPanel/Close"})
    o.child(no).require<Button>().onClick.add([this] { exitPanel_->setActive(false); }, this);
  o.child("ExitPanel/Confirm")
      .require<Button>()
      .onClick.add(
          [this] {
            exitPanel_->setActive(false);
            // Confirming the exit leads to the results and does not close the window; the final
            // panel's Close and Exit do that.
            ShowFinalDialog();
          },
          this);

  finalPanel_ = &o.child("FinalPanel");
  finalPlays_ = o.requireAt<Multilingual>("FinalPanel/Image/ClickNum");
  finalTimer_ = &o.child("FinalPanel/Image/Timer");
  finalCost_ = o.requireAt<Text>("FinalPanel/Image/CostNumGo/CostNum");
  finalSilver_ = o.requireAt<Text>("FinalPanel/Image/Informat/GetCurrency/GetSliver/CostNum");
  finalGold_ = o.requireAt<Text>("FinalPanel/Image/Informat/GetCurrency/GetGold/CostNum");
  nullGet_ = &o.child("FinalPanel/Image/Informat/NullGet");
  spicesGo_ = &o.child("FinalPanel/Image/Informat/SpicesGo");
  for (size_t i = 0; i < slotIcons_.size(); ++i) {
    const std::string slot = "FinalPanel/Image/Informat/SpicesGo/Icon_" + std::to_string(i);
    slotIcons_[i] = o.requireAt<Image>(slot + "/SpicesIcon");
    slotNums_[i] = &o.child(slot + "/Num");
  }
  o.child("FinalPanel/Image/Confirm").require<Button>().onClick.add([this] { OnEnterGame(); }, this);
  for (const char* leave : {"FinalPanel/Image/Close", "FinalPanel/Image/Exit"})
    o.child(leave).require<Button>().onClick.add(
        [this] {
          if (UIManagers) UIManagers->HideAllWindow();
        },
        this);
}

void SachetGamePanel::UpdateUI() {
  // allSpices gathers the spices of all rounds played in one show, for the flight on closing,
  // whereas totalSpices is emptied for each round.
  allSpices.clear();
  newRound();
  WritePlaysLeft();
  startRecovery();
}

// Resets the round's totals, opens and panels before dealing. It charges nothing: the caller must
// have paid.
void SachetGamePanel::newRound() {
  const Sachet& row = Sachets::Row(BeanManager::Require());
  totalSilverNum = 0;
  totalGoldNum = 0;
  openedNum = row.OpenNum;
  viewNum = row.ViewAd;
  writeOpens();
  closeBags();
  luckDog_->setActive(false);
  finalPanel_->setActive(false);
  exitPanel_->setActive(false);
  finalTimer_->setActive(false);
  RefreshItem();
}

void SachetGamePanel::writeOpens() {
  clickNum_->Language(formatted("key_kaiqicishu", std::to_string(openedNum)));
  viewAdNum_->Language(formatted("key_zengjiacisu", std::to_string(viewNum)));
}

void SachetGamePanel::closeBags() {
  auto& tweens = world().system<Tweens>();
  float delay = 0;
  // Undoes what a tap did to a bag: its open look, its disabled button and any scale left by
  // popOpen.
  for (BagButton& b : bags_) {
    b.opened->setActive(false);
    b.icon->setActive(true);
    b.button->interactable = true;
    b.button->object().setLocalScale(1.f);
    // The tied sachets rock gently on the cloth, each a little after its neighbour.
    Engine::Object& icon = *b.icon;
    // The rocking loops without end, so the earlier tween is killed before a new one starts on the
    // same icon. Each turns between -3 and 3, starting after 0, 0.11, 0.22 seconds and so on.
    tweens.kill(icon);
    icon.setRotation(-3);
    tweens.rotate(icon, 3, 0.9f).ease(Ease::InOutSine).loops(-1, LoopType::Yoyo).delay(delay);
    delay += 0.11f;
  }
}

// Deals from the spices that the row's own level allows, so a higher stall level can change both
// the amounts and the pool.
void SachetGamePanel::RefreshItem() {
  sachetBigs.clear();
  totalSpices.clear();
  BeanManager& store = BeanManager::Require();
  const Sachet& row = Sachets::Row(store);
  sachetBigs =
      Sachets::Deal(row, DataManager::Require().GetSpicesBySachetLv(row.Level), world().system<GameServices>().random);
}

// Pays for a further round from the final panel. If PayPlay refuses, the results stay on screen.
void SachetGamePanel::OnEnterGame() {
  BeanManager& store = BeanManager::Require();
  const int64_t cost = Sachets::Row(store).CostSilver;
  if (!Sachets::PayPlay(store, Sachets::kRecoveryMinutes)) return;
  // The event takes a 32-bit amount, so a larger cost is capped in the report.
  if (KelmManager::Instance)
    KelmManager::Instance->Event_bill_use(Sachets::kPlace, static_cast<int32_t>(std::min<int64_t>(cost, INT32_MAX)));
  newRound();
  WritePlaysLeft();
}

void SachetGamePanel::OnSachetClick(int idx) {
  // A button beyond the bags dealt does nothing and costs no open.
  if (idx < 0 || idx >= static_cast<int>(sachetBigs.size())) return;
  if (openedNum <= 0) {
    Tips::ShowTips("key_BuChong_24");
    return;
  }
  // The open is spent before ShowItem, which may ask whether the round is over and needs the new
  // count.
  openedNum -= 1;
  writeOpens();
  BagButton& b = bags_[static_cast<size_t>(idx)];
  world().system<Tweens>().kill(*b.icon);
  b.icon->setActive(false);
  b.opened->setActive(true);
  // Keeps an opened bag from being tapped again; closeBags enables it for the next round.
  b.button->interactable = false;
  ShowItem(idx);
  popOpen(idx);
  AchieveManager::UpdateAchieve("1600", 1);
}

// Credits the prize at once and then shows it, so dismissing the burst or leaving the window early
// loses nothing. The id doubles as the kind: gold, silver and empty have reserved values, and any
// other id is that of a spice.
void SachetGamePanel::ShowItem(int idx) {
  const SachetBag& bag = sachetBigs[static_cast<size_t>(idx)];
  BeanManager& store = BeanManager::Require();
  const Sprite* picture = nullptr;
  // Hidden first, so the name of an earlier spice does not stay beside a coin prize.
  if (luckName_) luckName_->setActive(false);
  switch (bag.id) {
    case SachetBag::kGold:
      totalGoldNum += bag.goldNum;
      store.AddPlayerGold(bag.goldNum);
      if (KelmManager::Instance) KelmManager::Instance->Event_coin_get(Sachets::kPlace, bag.goldNum);
      luckNumberText_->setText("+ " + std::to_string(bag.goldNum));
      luckNumber_->setActive(true);
      picture = bigPicture(world(), true);
      play("Gold");
      break;
    case SachetBag::kSilver:
      totalSilverNum += bag.silverNum;
      store.AddPlayerSilver(bag.silverNum);
      // Only the reported amount is capped; the player has already received the full sum.
      if (KelmManager::Instance)
        KelmManager::Instance->Event_bill_get(Sachets::kPlace,
                                              static_cast<int32_t>(std::min<int64_t>(bag.silverNum, INT32_MAX)));
      luckNumberText_->setText("+ " + Utils::BigNumberToString(bag.silverNum));
      luckNumber_->setActive(true);
      picture = bigPicture(world(), false);
      play("Silver");
      break;
    case SachetBag::kEmpty:
      if (BagButton& b = bags_[static_cast<size_t>(idx)]; b.prize)
        b.prize->setSprite(&world().system<SpriteLibrary>().get("ui/sachet/puff"));
      // An empty bag shows no burst to tap away, so the check that hideLuckDog makes for other
      // prizes is made here.
      if (roundOver()) ShowFinalDialog();
      return;
    default:
      // The spice is noted twice: for this round's results and for the flight when the window
      // closes.
      totalSpices.push_back(bag.spices);
      allSpices.push_back(bag.spices);
      store.AddOneSpices(bag.id);
      luckNumber_->setActive(false);
      if (luckName_) {
        luckName_->setActive(true);
        luckName_->require<Text>().setText(Localise(bag.spices->Name));
      }
      picture = ItemPictures::Spice(bag.id);
      play("AwheelAward");
      break;
  }
  if (BagButton& b = bags_[static_cast<size_t>(idx)]; b.prize) b.prize->setSprite(picture);
  // The burst's picture keeps the layout's box, so a small spice shows as large as a pile of coins.
  luckIcon_->setSprite(picture);
  ShowLuckDog();
}

void SachetGamePanel::popOpen(int idx) {
  BagButton& b = bags_[static_cast<size_t>(idx)];
  auto& tweens = world().system<Tweens>();
  Engine::Object& bag = b.button->object();
  // The sachet bursts: it swells, springs back, and its open look grows out of it.
  tweens.kill(bag);
  // Back to full size, in case the killed tween had left the bag partly swollen.
  bag.setLocalScale(1.f);
  auto pop = tweens.sequence(*this);
  pop.append(tweens.scale(bag, 1.25f, 0.1f).ease(Ease::OutQuad))
      .append(tweens.scale(bag, 1.f, 0.25f).ease(Ease::OutBack));
  // Runs beside the sequence, not after it: the open look grows for 0.3 seconds while the bag
  // swells for 0.1 and settles for 0.25.
  tweens.scale(*b.opened, 0.3f, 0.3f).from().ease(Ease::OutBack);
}

void SachetGamePanel::ShowLuckDog() {
  // Reset before playing, so a new prize starts the looping animation afresh.
  luckSpine_->reset();
  luckSpine_->play("animation", true);
  luckDog_->setActive(true);
  world().system<Tweens>().scale(luckSpine_->object(), 0.4f, 0.3f).from().ease(Ease::OutBack);
}

void SachetGamePanel::hideLuckDog() {
  luckDog_->setActive(false);
  // The results wait until the burst is dismissed, so the last prize can be seen first.
  if (roundOver()) ShowFinalDialog();
}

// Buys one more open with gems, as long as the round's allowance in viewNum lasts. With too few
// gems neither the allowance nor the opens change.
void SachetGamePanel::OnViewAd() {
  if (viewNum <= 0) return;
  BeanManager& store = BeanManager::Require();
  if (store.GetPlayerGems() < Sachets::kGemsPerOpen) {
    // The shop lies over the round, which stays on screen; its close brings the round back as it stands, not the
    // stall window waiting on the stack.
    if (UIManagers) {
      UIManagers->PushWindow(*this);
      UIManagers->ShowWindow("", "ShopPanel", ShopItemEnum::Gems);
    }
    return;
  }
  OnAdComplete();
  store.AddPlayerGems(-Sachets::kGemsPerOpen);
  if (KelmManager::Instance) KelmManager::Instance->Event_gem_use(Sachets::kPlace, Sachets::kGemsPerOpen);
}

void SachetGamePanel::OnAdComplete() {
  // Moves one from the allowance to the opens: 2 and 0 become 1 and 1.
  viewNum -= 1;
  openedNum += 1;
  writeOpens();
}

// Sums up the current round alone. The cost shown is that of the next round, which Confirm starts.
void SachetGamePanel::ShowFinalDialog() {
  const BeanManager& store = BeanManager::Require();
  finalPanel_->setActive(true);
  finalSilver_->setText("+ " + Utils::BigNumberToString(totalSilverNum));
  finalGold_->setText("+ " + std::to_string(totalGoldNum));
  finalCost_->setText(Utils::BigNumberToString(Sachets::Row(store).CostSilver));
  // Written now, since the routine's next tick may be up to a second away.
  WritePlaysLeft();
  nullGet_->setActive(totalSpices.empty());
  spicesGo_->setActive(!totalSpices.empty());
  // Only the slots in use show their tiles, centred; a spice won twice takes two, and the deals hold at most three.
  for (size_t i = 0; i < slotIcons_.size(); ++i) {
    slotIcons_[i]->object().setActive(false);
    // The parent is the slot's tile, so unused tiles vanish whole and not just their icons.
    slotIcons_[i]->object().parent()->setActive(i < totalSpices.size());
    slotNums_[i]->setActive(false);
  }
  for (size_t i = 0; i < totalSpices.size() && i < slotIcons_.size(); ++i) {
    slotIcons_[i]->object().setActive(true);
    slotIcons_[i]->setSprite(ItemPictures::Spice(totalSpices[i]->ID));
    slotNums_[i]->setActive(true);
    // A repeated spice has a tile for each time it was won, so the number is a plain 1.
    setText(slotNums_[i].get(), "1");
  }
  world().system<Tweens>().scale(finalPanel_->child("Image"), 0.6f, 0.25f).from().ease(Ease::OutBack);
}

// Also runs from the routine while the final panel is hidden, so its counter is current when it
// opens.
void SachetGamePanel::WritePlaysLeft() {
  finalPlays_->Language(
      formatted("key_shengyucishu", std::to_string(std::max(0, Sachets::PlaysLeft(BeanManager::Require())))));
  writeTimer(*finalTimer_);
}

// Stops what would otherwise go on without end, the recovery routine and the rocking of the icons.
// The list is cleared after the flight, so a second hide sends nothing.
void SachetGamePanel::WindowHided() {
  stopRecovery();
  for (BagButton& b : bags_) world().system<Tweens>().kill(*b.icon);
  flySpices();
  allSpices.clear();
}

// Purely a picture: ShowItem has already put the spices in stock, so returning early when the
// stall is not in the scene costs the player nothing.
void SachetGamePanel::flySpices() {
  if (allSpices.empty()) return;
  Engine::Object* quarter = world().find("v3_infrastructure");
  Engine::Object* stall = quarter ? quarter->find("FudaiServer/FuDaiService") : nullptr;
  if (!stall) return;
  std::vector<const Sprite*> pictures;
  for (const Spices* s : allSpices) pictures.push_back(ItemPictures::Spice(s->ID));
  FlyToBag(stall->position(), pictures);
}

void registerSachetTypes(Layouts& layouts) {
  layouts.registerType<SachetPanel>("SachetPanel");
  layouts.registerType<SachetGamePanel>("SachetGamePanel");
}

}  // namespace Lumen
