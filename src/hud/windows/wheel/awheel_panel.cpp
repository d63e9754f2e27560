/*
 * Runs a prize wheel whose result is settled before the disc moves. BeginSpin takes the gems or
 * the free turn, draws the sectors, applies the guarantees and lists them in unpaid_. SpinWheel
 * then turns the disc to a known sector, ShowReward fills the reward page and PayRewards credits
 * the cells. Pay strikes a prize off unpaid_ before crediting it, so the timed payout and PayOwed,
 * which runs on refresh, hide and quit, cannot pay it twice. A separate routine counts down to the
 * next free spin.
 */
#include "hud/windows/wheel/awheel_panel.hpp"

#include <algorithm>
#include <limits>

#include "bridge/kelm_manager.hpp"
#include "core/scenes/canvas_m.hpp"
#include "core/sound/sound_manager.hpp"
#include "core/tables/data_manager.hpp"
#include "core/tables/rows.hpp"
#include "core/utils/countdown.hpp"
#include "core/utils/game_services.hpp"
#include "core/utils/utils.hpp"
#include "core/widgets/button_scale.hpp"
#include "core/widgets/language_texts.hpp"
#include "core/widgets/multilingual.hpp"
#include "core/windows/ui_managers.hpp"
#include "core/windows/window_tweens.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/random.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/tween/ease.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/text.hpp"
#include "floor/yard/cats.hpp"
#include "floor/yard/tip_counter.hpp"
#include "hud/window_parts/shop_section.hpp"
#include "state/bean_manager.hpp"

namespace Lumen {

using namespace Engine;

AwheelPanel* AwheelPanel::Instance = nullptr;

namespace {

// Bounds both ends, so a negative amount becomes 0. Besides the analytics it also limits the
// capsules actually put in the bag.
int32_t clamp32(int64_t v) {
  return static_cast<int32_t>(std::clamp<int64_t>(v, 0, std::numeric_limits<int32_t>::max()));
}

// Splits at spaces and drops empty pieces, so doubled, leading or trailing spaces do no harm: "a
// b" gives two words.
std::vector<std::string> words(const std::string& list) {
  std::vector<std::string> out;
  size_t at = 0;
  while (at < list.size()) {
    size_t end = list.find(' ', at);
    if (end == std::string::npos) end = list.size();
    if (end > at) out.push_back(list.substr(at, end - at));
    at = end + 1;
  }
  return out;
}

const char* analyticsPrefix(int kind) {
  switch (kind) {
    case Wheel::Silver:
      return "bill_";
    case Wheel::Gems:
      return "gem_";
    case Wheel::TimeCapsules:
      return "capsule_";
    default:
      return "cat_";
  }
}

// Entry i belongs to row i of the cat table, not to cat ID i. Wheel::CatShown answers with a
// position in this list, which Pay turns back into an ID.
std::vector<bool> catsOwned() {
  BeanManager& store = BeanManager::Require();
  std::vector<bool> owned;
  for (const Cats& row : DataManager::Require().GetAllCats()) owned.push_back(store.GetCatsIsHave(row.ID));
  return owned;
}

void playSound(const char* key) {
  if (SoundManager::Instance) SoundManager::Instance->PlaySound(key, false);
}

}  // namespace

// ---------------------------------------------------------------- a sector's face

void WhellItem::awake() {
  Icon = object().requireAt<Image>("Icon");
  Number = object().requireAt<Text>("Number");
}

// A null sprite leaves the present picture in place, which fillSectors relies on. The exact number
// is kept beside the shortened text, because payment and analytics read it from here.
void WhellItem::SetData(int idx, int64_t num, const Sprite* sprite, int type) {
  Index = idx;
  number = num;
  Type = type;
  Number->setText("x " + Utils::BigNumberToString(num));
  if (sprite) Icon->setSprite(sprite);
}

// ---------------------------------------------------------------- a reward cell

void RewardItems::load(const Properties& p) {
  QualityS = words(p.text("frames"));
  // SetData picks the frames by position, 0 for the usual one and 1 for a cat, so any other count
  // is refused at load.
  if (QualityS.size() != 2) p.fail("frames needs the usual frame and a cat's");
}

// The count says how many cats came earlier in the same result. The sector is kept by address, so
// it has to outlive the cell's use.
void RewardItems::SetData(int idx, int count, const WhellItem& whellItem, AwheelPanel& panel) {
  // Bound here: the page lies hidden until its first prize, so the cell may not have woken yet.
  if (!Icon) {
    Icon = object().requireAt<Image>("Icon");
    Quality = Handle<Image>(&object().require<Image>());
    Number = object().requireAt<Text>("Number");
  }
  Index = idx;
  Item = &whellItem;
  // Cells are reused from spin to spin, so the usual frame and full scale are restored first;
  // otherwise a cell that last held a cat would keep the cat's look.
  Quality->setSprite(QualityS[0]);
  Number->setText("x " + Utils::BigNumberToString(whellItem.number));
  Icon->setSprite(whellItem.Icon->sprite());
  Icon->object().setLocalScale(1.f);
  if (whellItem.Type != Wheel::Cat) return;
  // The cat this result brings: a second cat of the same ten spins shows the next one.
  const int cat = Wheel::CatShown(catsOwned(), count);
  // A negative answer means there is no cat left to win. The cell then falls back on the first
  // picture, and Pay turns the prize into gems.
  const size_t shown = cat < 0 ? 0 : static_cast<size_t>(cat);
  if (shown < panel.CatSprites.size()) Icon->setSprite(panel.CatSprites[shown]);
  Quality->setSprite(QualityS[1]);
  Icon->object().setLocalScale(0.85f);
}

// ---------------------------------------------------------------- the wheel

void AwheelPanel::load(const Properties& p) {
  BasicWindow::load(p);
  // The member's own value serves as the default, so a layout may leave this out.
  rotateDuration = p.number("rotateDuration", rotateDuration);
  extraSpins = p.integer("extraSpins", extraSpins);
  if (p.has("odds")) {
    auto list = words(p.text("odds"));
    if (list.size() != Wheel::kSectors) p.fail("odds needs six weights");
    int total = 0;
    for (size_t i = 0; i < list.size(); ++i) {
      Odds[i] = std::stoi(list[i]);
      // Checked weight by weight, because 120 and -20 would still add up to 100.
      if (Odds[i] < 0) p.fail("odds are never negative");
      total += Odds[i];
    }
    // A draw runs from 0 to 99: other totals would favour the first sector or never reach the last.
    if (total != 100) p.fail("odds must add up to 100");
  }
  CatSprites = words(p.text("catSprites"));
}

void AwheelPanel::Init() {
  Instance = this;
  HoldsPopups = true;
  Engine::Object& o = object();
  wheel_ = &o.child("Wheel/Disc");
  pointer_ = &o.child("Wheel/Pointer");
  // Kept so that SpinWheel can hide the way out while the disc turns and WindowHided can bring it
  // back.
  closeButton_ = &HideButton()->object();
  for (int i = 0; i < Wheel::kSectors; ++i)
    WhellItems[static_cast<size_t>(i)] = o.requireAt<WhellItem>("Wheel/Disc/Item_" + std::to_string(i));
  o.child("Spin/ClickOne").require<Button>().onClick.add([this] { BeginSpin(1); }, this);
  o.child("Spin/ClickTen").require<Button>().onClick.add([this] { BeginSpin(10); }, this);
  gemSpin_ = &o.child("Spin/ClickOne/GemSpin");
  freeSpin_ = &o.child("Spin/ClickOne/FreeSpin");
  freeTime_ = &o.child("Spin/FreeTime");
  cdTime_ = o.requireAt<Text>("Spin/FreeTime/Countdown/Time");

  rewardPanel_ = &o.child("RewardPanel");
  getAllCats_ = &o.child("RewardPanel/Card/GetAllCats");
  o.child("RewardPanel/Card/RewardClose").require<Button>().onClick.add([this] { HideRewardPanel(); }, this);
  // Cells are collected by counting up to the first missing number, so they must be numbered
  // without gaps: Cell_0 to Cell_8 followed by Cell_10 yields nine and is refused below.
  for (size_t i = 0;; ++i) {
    Engine::Object* cell = o.find("RewardPanel/Card/Grid/Cell_" + std::to_string(i));
    if (!cell) break;
    Rewards.emplace_back(&cell->require<RewardItems>());
  }
  // A ten-spin fills one cell for each result, and PayRewards pays through the cells.
  if (Rewards.size() < 10) throw NotFoundError(o.path() + ": the reward page needs ten cells");

  catNumber_ = o.requireAt<Text>("Cats/CatNumber");
  inComeAdd_ = o.requireAt<Text>("Cats/InComeAdd");
  const auto& cats = DataManager::Require().GetAllCats();
  for (size_t i = 0; i < cats.size(); ++i) {
    Engine::Object* button = o.find("Cats/Grid/Cat_" + std::to_string(i));
    // Button i stands for row i of the table, and ReflushCats pairs them the same way, so a cat
    // without a button stops the window here.
    if (!button) throw NotFoundError(o.path() + ": no button for cat " + std::to_string(i));
    catsBtn_.emplace_back(&button->require<Button>());
    catsIcon_.push_back(button->requireAt<Image>("Icon"));
    // Copied into the handler by value; the loop index would name the position, while ShowCat
    // looks the row up by ID.
    const int id = cats[i].ID;
    catsBtn_.back()->onClick.add([this, id] { ShowCat(id); }, this);
  }
  if (CatSprites.size() < cats.size()) throw NotFoundError(o.path() + ": catSprites lacks a picture per cat");

  catPanel_ = &o.child("CatPanel");
  catIcon_ = o.requireAt<Image>("CatPanel/Card/CatIcon");
  catName_ = o.requireAt<Multilingual>("CatPanel/Card/TitleBG/CatName");
  catFood_ = o.requireAt<Multilingual>("CatPanel/Card/FoodRow/CatFood");
  catDesc_ = o.requireAt<Multilingual>("CatPanel/Card/CatDesc");
  o.child("CatPanel/Card/CatClose").require<Button>().onClick.add([this] { HideCatPanel(); }, this);
  // A tap beside the card closes it too.
  o.child("CatPanel").require<Button>().onClick.add([this] { HideCatPanel(); }, this);
  Free = false;
}

void AwheelPanel::onDestroy() {
  // Cleared only while it still points here, so destroying an older panel does not unregister a
  // newer one.
  if (Instance == this) Instance = nullptr;
  Windows::onDestroy();
}

void AwheelPanel::fillSectors() {
  // The rate is read once per filling. Reward cells, payment and analytics then use the stored
  // numbers, so a rate that changes during a spin does not alter the prize.
  const int64_t rate = XiaoFeiPanelController::GetTipEaringRate();
  for (int i = 0; i < Wheel::kSectors; ++i)
    WhellItems[static_cast<size_t>(i)]->SetData(i, Wheel::Amount(i, rate), nullptr,
                                                Wheel::kKinds[static_cast<size_t>(i)]);
}

void AwheelPanel::UpdateUI() {
  // What an earlier show left owed (its disc still turning when it closed) is paid before anything else.
  PayOwed();
  rewardPanel_->setActive(false);
  catPanel_->setActive(false);
  // During a spin the angle belongs to SpinWheel. Otherwise the return tween is stopped first, or
  // it would go on writing over the zero.
  if (!IsStart) {
    back_.kill();
    wheel_->setRotation(0);
  }
  // Must follow PayOwed, which pays from the numbers of the earlier filling; the other way round,
  // an old prize would be paid at the new rate.
  fillSectors();
  ReflushCats();
  ReflushSpinFreeTime();
  showCountdown();
}

void AwheelPanel::WindowShowed() {
  // Any earlier countdown is stopped, so that just one routine updates the label.
  if (countdown_) stopRoutine(countdown_);
  countdown_ = startRoutine(TimeLoss());
}

void AwheelPanel::WindowHided() {
  if (countdown_) stopRoutine(countdown_);
  countdown_ = {};
  // Closed (or closed for it) before the prizes were paid: they are paid now, once.
  PayOwed();
  if (spin_) stopRoutine(spin_);
  if (payout_) stopRoutine(payout_);
  spin_ = payout_ = {};
  // The stopped routines would have reset these flags and shown the close button at their end, so
  // it is done by hand; otherwise the next show would refuse to spin or to close its reward page.
  IsStart = false;
  CanCloseRewardPanel = true;
  closeButton_->setActive(true);
}

void AwheelPanel::onQuit() { PayOwed(); }

// Only checks the balance and takes nothing. On false it has already tried to open the shop at the
// gems, and the caller has to return before it changes any stored value.
bool AwheelPanel::enoughGems(int price) {
  if (BeanManager::Require().GetPlayerGems() >= price) return true;
  // The wheel stays up beneath the shop.
  if (UIManagers) UIManagers->ShowWindow(object().name(), "ShopPanel", ShopItemEnum::Gems);
  return false;
}

void AwheelPanel::BeginSpin(int count) {
  // IsStart alone is not enough: it falls half a second after the reward page opens, while the
  // prizes are paid after a full second. The unpaid list covers that gap, and overwriting it would
  // lose prizes.
  if (IsStart || !unpaid_.empty()) return;
  BeanManager& store = BeanManager::Require();
  Random& random = world().system<GameServices>().random;
  // A working copy: the guarantees adjust it and it is stored again after the draw.
  Wheel::Counters c{store.GetGuaranteesNumber(0), store.GetGuaranteesNumber(1)};
  SpinCount = count;
  if (count == 10) {
    if (!enoughGems(Wheel::SpinTenPrice)) return;
    store.AddPlayerGems(-Wheel::SpinTenPrice);
    if (KelmManager::Instance) KelmManager::Instance->Event_gem_use(Wheel::kPlace, Wheel::SpinTenPrice);
    Indexs.clear();
    // The draws run from 0 to 99, which matches weights that add up to 100.
    for (int i = 0; i < 10; ++i) Indexs.push_back(Wheel::Pick(Odds, random.range(0, 100)));
    Wheel::GuaranteeTen(Indexs, c);
    // Copied after the guarantees, which may replace drawn sectors, so that what is owed is the
    // final result.
    unpaid_ = Indexs;
  } else {
    const LocalTime freeAt = store.GetWhellFreeTime();
    // A free time equal to the present moment already counts as free.
    if (freeAt <= store.Now()) {
      Free = true;
      store.SetWhellFreeTime(Wheel::FreeTimeLimit);
      ReflushSpinFreeTime();
      if (countdown_) stopRoutine(countdown_);
      // The former countdown ended when the free spin came back, so a new one is needed for the
      // new waiting time.
      countdown_ = startRoutine(TimeLoss());
    } else {
      if (!enoughGems(Wheel::SpinOnePrice)) return;
      Free = false;
      store.AddPlayerGems(-Wheel::SpinOnePrice);
      if (KelmManager::Instance) KelmManager::Instance->Event_gem_use(Wheel::kPlace, Wheel::SpinOnePrice);
    }
    const int64_t roll = random.range(0, 100);
    Index = Wheel::GuaranteeOne(Wheel::Pick(Odds, roll), c);
    Log::info("---- {} {} ----", roll, Index);
    unpaid_ = {Index};
  }
  // Reached only by a spin that went ahead, so one refused for lack of gems leaves the guarantee
  // counters untouched.
  store.SetGuaranteesNumber(0, c.cat);
  store.SetGuaranteesNumber(1, c.capsules);
  // The disc stops on one of the ten results, any one.
  const int shown =
      count == 10 ? Indexs[static_cast<size_t>(random.range(0, static_cast<int64_t>(Indexs.size())))] : Index;
  if (spin_) stopRoutine(spin_);
  spin_ = startRoutine(SpinWheel(shown));
}

// Only presents a result that is already fixed. Input stays locked through IsStart and the hidden
// close button until half a second after the reward page appears.
Routine AwheelPanel::SpinWheel(int id) {
  IsStart = true;
  closeButton_->setActive(false);
  back_.kill();
  playSound("Awheel");
  Random& random = world().system<GameServices>().random;
  // Maps a unit draw to the range from -1 to 1, so 0.25 becomes -0.5; TargetAngle takes it along
  // with the sector.
  const float r = random.unit() * 2.f - 1.f;
  // Each spin starts from where the last one was brought back to.
  const float start = wheel_->rotation();
  const float target = Wheel::TargetAngle(id, extraSpins, r);
  float remaining = rotateDuration;
  while (remaining > 0) {
    co_await NextFrame{};
    remaining = std::max(remaining - world().time().delta, 0.f);
    // With a duration of 4 seconds and 1 left, t is 0.75 and OutQuart gives 1 - 0.25^4, about
    // 0.996: the disc is nearly home and creeps through the last quarter.
    const float t = rotateDuration > 0 ? (rotateDuration - remaining) / rotateDuration : 1.f;
    wheel_->setRotation(start + (target - start) * evaluateEase(Ease::OutQuart, t));
  }
  // Sets the exact angle, which also serves a duration of 0, where the loop never runs.
  wheel_->setRotation(target);
  // The pointer's flap springs back as the disc settles.
  world().system<Tweens>().rotate(*pointer_, -12.f, 0.12f).from().ease(Ease::OutBack);
  ShowReward();
  co_await Seconds{0.5f};
  ResetWheel();
  IsStart = false;
  closeButton_->setActive(true);
}

void AwheelPanel::ResetWheel() {
  back_.kill();
  // Waits 1.5 seconds and then turns back in half a second. The handle is kept because SpinWheel
  // and UpdateUI must kill this tween before they move the disc themselves.
  back_ = world().system<Tweens>().rotate(*wheel_, 0.f, 0.5f).delay(1.5f).ease(Ease::InOutQuad);
}

float AwheelPanel::WheelAngle() const { return wheel_->rotation(); }

void AwheelPanel::ShowReward() {
  playSound("AwheelAward");
  for (auto& cell : Rewards) {
    // All cells are hidden first, since a single spin fills only the first one and PayRewards
    // takes every active cell as a prize.
    cell->object().setActive(false);
    cell->object().setLocalScale(1.f);
  }
  getAllCats_->setActive(false);
  BeanManager& store = BeanManager::Require();
  if (SpinCount == 10) {
    std::string content;
    int cats = 0;
    for (size_t i = 0; i < Indexs.size() && i < Rewards.size(); ++i) {
      const WhellItem& item = *WhellItems[static_cast<size_t>(Indexs[i])];
      Rewards[i]->object().setActive(true);
      // Passes the number of cats before this cell: for cat, silver, cat the cells get 0, 1 and 1,
      // so the two cat cells show different cats. The count is raised only afterwards.
      Rewards[i]->SetData(Indexs[i], cats, item, *this);
      if (item.Type == Wheel::Cat) ++cats;
      content += analyticsPrefix(item.Type) + std::to_string(item.number);
    }
    if (KelmManager::Instance) KelmManager::Instance->Event_turntable(Wheel::SpinTenPrice, store.GetCatNum(), content);
  } else {
    const WhellItem& item = *WhellItems[static_cast<size_t>(Index)];
    Rewards[0]->object().setActive(true);
    Rewards[0]->SetData(Index, 0, item, *this);
    if (KelmManager::Instance)
      KelmManager::Instance->Event_turntable(Free ? 0 : Wheel::SpinOnePrice, store.GetCatNum(),
                                             analyticsPrefix(item.Type) + std::to_string(item.number));
  }
  ShowRewardPanel();
}

void AwheelPanel::ShowRewardPanel() {
  Engine::Object& card = rewardPanel_->child("Card");
  rewardPanel_->setActive(true);
  card.setLocalScale(0.f);
  // One handle serves the reward page and the cat page, so opening either stops the pop animation
  // still running on the other.
  pop_.kill();
  pop_ = Utils::PopShowWindow(card, {});
  // Locked until PayRewards ends, so the player cannot dismiss the page before the prizes are
  // paid.
  CanCloseRewardPanel = false;
  if (payout_) stopRoutine(payout_);
  payout_ = startRoutine(PayRewards());
}

// Waits a second with the page on view, pays, and waits another before the page may be closed. If
// the window hides meanwhile, the routine is stopped and PayOwed has already settled the rest.
Routine AwheelPanel::PayRewards() {
  co_await Seconds{1};
  // One cell after the other in the same frame: each cat paid is seen by the next cat cell.
  for (auto& cell : Rewards)
    if (cell && cell->object().activeSelf() && cell->Item) Pay(cell->Index, &cell->object());
  co_await Seconds{1};
  CanCloseRewardPanel = true;
  // Cats won just now change the owned count, the bonus text and the greyed pictures.
  ReflushCats();
}

void AwheelPanel::HideRewardPanel() {
  if (!CanCloseRewardPanel) return;
  pop_.kill();
  // The callback holds its own handle and tests it, because the page may be gone by the time the
  // animation ends.
  Handle<Engine::Object> page = rewardPanel_;
  pop_ = Utils::PopHideWindow(rewardPanel_->child("Card"), [page] {
    if (page) page->setActive(false);
  });
}

void AwheelPanel::PayOwed() {
  while (!unpaid_.empty()) Pay(unpaid_.front(), nullptr);
}

// The source object is only where the icons fly from; null pays silently, with no flight and no
// note.
void AwheelPanel::Pay(int sector, Engine::Object* from) {
  // Matched by sector, one entry per call: with 3, 3, 1 owed, paying 3 leaves 3, 1. A sector not
  // on the list is ignored, which is what stops a second payment.
  auto owed = std::find(unpaid_.begin(), unpaid_.end(), sector);
  if (owed == unpaid_.end()) return;
  // Struck off before crediting; PayOwed also needs this, as its loop ends only when the list is
  // empty.
  unpaid_.erase(owed);
  BeanManager& store = BeanManager::Require();
  KelmManager* kelm = KelmManager::Instance;
  const WhellItem& item = *WhellItems[static_cast<size_t>(sector)];
  const int64_t amount = item.number;
  switch (item.Type) {
    case Wheel::Silver:
      store.AddPlayerSilver(amount);
      if (kelm) kelm->Event_bill_get(Wheel::kPlace, clamp32(amount));
      flyFrom(from, Wheel::Silver, amount);
      break;
    case Wheel::Gems:
      store.AddPlayerGems(amount);
      if (kelm) kelm->Event_gem_get(Wheel::kPlace, clamp32(amount));
      flyFrom(from, Wheel::Gems, amount);
      break;
    case Wheel::TimeCapsules:
      store.AddBagBeanNumByProduct(Wheel::kCapsuleItem, -1, clamp32(amount));
      if (kelm) kelm->Event_capsule_get(Wheel::kPlace, clamp32(amount));
      break;
    default: {
      // Ownership is read afresh with a count of 0, so the cat stored by the previous payment is
      // skipped and the next one follows, in step with the counts the cells were drawn with.
      const int cat = Wheel::CatShown(catsOwned(), 0);
      if (cat >= 0) {
        const int id = DataManager::Require().GetAllCats()[static_cast<size_t>(cat)].ID;
        store.SetCatsIsHave(id, true);
        if (CatsManager* cats = CatsManager::CatsManagerInstance) cats->UpdateCats(id);
      } else {
        Log::info("没猫了");
        // With no cat left the prize becomes a fixed sum in gems, and the note appears only when a
        // cell on the page is being paid.
        store.AddPlayerGems(Wheel::CatPrice);
        if (kelm) kelm->Event_gem_get(Wheel::kPlace, Wheel::CatPrice);
        if (from) note("key_getallcats", Wheel::CatPrice);
      }
    }
  }
}

void AwheelPanel::note(const std::string& key, int64_t amount) {
  getAllCats_->setActive(true);
  getAllCats_->require<Multilingual>().Language(Utils::FillPlaceholders(Localise(key), {std::to_string(amount)}));
}

void AwheelPanel::flyFrom(Engine::Object* from, int type, int64_t amount) {
  CanvasM* canvas = CanvasM::Instance;
  // No source means the prize is being settled without the page, so nothing flies.
  if (!from || !canvas) return;
  const auto kind = type == Wheel::Gems ? IconFlyControl::ResType::Gems : IconFlyControl::ResType::Silver;
  Engine::Object* counter = canvas->Currency[static_cast<size_t>(kind)].get();
  if (counter) canvas->FlyIcon(kind, from->position(), counter->position(), std::to_string(amount), 10);
}

void AwheelPanel::ReflushCats() {
  BeanManager& store = BeanManager::Require();
  const auto& cats = DataManager::Require().GetAllCats();
  const int owned = store.GetCatNum();
  catNumber_->setText(
      Utils::FillPlaceholders(Localise("key_hascat"), {std::to_string(owned) + "/" + std::to_string(cats.size())}));
  // Worked out here as ten percent a cat: 3 cats show 30%.
  inComeAdd_->setText(Utils::FillPlaceholders(Localise("key_addincome"), {std::to_string(owned * 10) + "%"}));
  auto& sprites = world().system<SpriteLibrary>();
  for (size_t i = 0; i < catsBtn_.size() && i < cats.size(); ++i) {
    const bool has = store.GetCatsIsHave(cats[i].ID);
    // A cat not owned cannot be tapped, so its details stay closed until it is won.
    catsBtn_[i]->interactable = has;
    const Sprite* picture = Utils::GetRes<Sprite>(world(), CatSprites[static_cast<size_t>(cats[i].ID)]);
    // A missing picture is passed on as it is, because the grey version is made from a real
    // sprite.
    catsIcon_[i]->setSprite(has || !picture ? picture : &sprites.greyOf(*picture));
    catsIcon_[i]->color = has ? Color{1, 1, 1, 1} : Color{1, 1, 1, 0.55f};
  }
}

// The argument is a cat's ID, not a table position. Without a matching row the texts get empty
// keys, and an ID outside the picture list keeps the previous picture.
void AwheelPanel::ShowCat(int idx) {
  const Cats* cat = nullptr;
  for (const Cats& row : DataManager::Require().GetAllCats())
    if (row.ID == idx) cat = &row;
  if (idx >= 0 && static_cast<size_t>(idx) < CatSprites.size())
    catIcon_->setSprite(CatSprites[static_cast<size_t>(idx)]);
  catName_->SetKey(cat ? cat->Name : "");
  catFood_->SetKey(cat ? cat->Food : "");
  catDesc_->SetKey(cat ? cat->Info : "");
  Engine::Object& card = catPanel_->child("Card");
  catPanel_->setActive(true);
  // Shrunk to nothing before the pop starts, so the card does not flash at full size.
  card.setLocalScale(0.f);
  pop_.kill();
  pop_ = Utils::PopShowWindow(card, {});
}

void AwheelPanel::HideCatPanel() {
  pop_.kill();
  Handle<Engine::Object> page = catPanel_;
  pop_ = Utils::PopHideWindow(catPanel_->child("Card"), [page] {
    if (page) page->setActive(false);
  });
}

void AwheelPanel::ReflushSpinFreeTime() {
  BeanManager& store = BeanManager::Require();
  // Uses the same comparison as BeginSpin, so the button promises a free spin exactly when one
  // would be granted. One of the two faces is shown at a time.
  const bool free = store.GetWhellFreeTime() <= store.Now();
  freeSpin_->setActive(free);
  gemSpin_->setActive(!free);
}

// Refreshes the label and also tells TimeLoss whether to go on; at 0 the whole row is hidden.
bool AwheelPanel::showCountdown() {
  BeanManager& store = BeanManager::Require();
  const int64_t left = SecondsLeft(store.Now(), store.GetWhellFreeTime());
  freeTime_->setActive(left > 0);
  if (left > 0) cdTime_->setText(FormatCountdown(left));
  return left > 0;
}

// Updates before its first wait, so the label is right as soon as the routine starts. It ends by
// itself once no time is left.
Routine AwheelPanel::TimeLoss() {
  while (showCountdown()) co_await Seconds{1};
  // The free spin has come back: the button shows it at once.
  ReflushSpinFreeTime();
}

// ---------------------------------------------------------------- the cat notice

Button* ADCatPanel::HideButton() { return &object().child("Confirm").require<Button>(); }

// The names are plain strings, so renaming a class does not change them.
void registerWheelTypes(Layouts& layouts) {
  layouts.registerType<AwheelPanel>("AwheelPanel");
  layouts.registerType<WhellItem>("WhellItem");
  layouts.registerType<RewardItems>("RewardItems");
  layouts.registerType<ADCatPanel>("ADCatPanel");
}

}  // namespace Lumen
