/*
 * Runs a three-card game from the offer to the payment. MiniGameDialogPanel draws a prize into its
 * own MiniGameResult and passes a pointer to it to MiniGamePanel, which writes Victory into that
 * same object and passes the pointer back; the dialog tells an offer from a result by the type
 * held in its context. GetAward books the prize and sets paid_, which WindowHided needs before it
 * flies the reward. At the table, UpdateUI deals, WindowShowed pulses the winner, and
 * StartAnimator then hides the faces, triggers CardShuffle and deals again before a pick counts.
 */
#include "hud/windows/mini_game/mini_game.hpp"

#include <algorithm>
#include <any>
#include <cmath>
#include <limits>
#include <memory>
#include <numbers>

#include "bridge/kelm_manager.hpp"
#include "bridge/vexo_bridge.hpp"
#include "core/res/res.hpp"
#include "core/scenes/canvas_m.hpp"
#include "core/tables/data_manager.hpp"
#include "core/tables/rows.hpp"
#include "core/utils/collection_extensions.hpp"
#include "core/utils/game_services.hpp"
#include "core/utils/utils.hpp"
#include "core/widgets/multilingual.hpp"
#include "core/windows/ui_managers.hpp"
#include "engine/anim/skeleton_graphic.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/random.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "floor/visitors/special_visitor.hpp"
#include "hud/menu_panel.hpp"
#include "hud/window_parts/advert_choice.hpp"
#include "state/bean_manager.hpp"

namespace Lumen {

using namespace Engine;

namespace MiniGame {

namespace {
// An overflow means neither factor is zero, so comparing their signs gives the sign of the true
// product. For example 3e18 times 4 passes the limit of about 9.2e18 and returns the int64
// maximum; with one factor negative it returns the minimum.
int64_t saturatingMul(int64_t a, int64_t b) {
  int64_t out = 0;
  if (__builtin_mul_overflow(a, b, &out))
    return (a < 0) != (b < 0) ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
  return out;
}
// Narrowing without the clamp would change the value: 3,000,000,000 becomes 2,147,483,647 here and
// does not wrap to a negative number.
int32_t clamp32(int64_t v) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}
}  // namespace

void DrawPrize(MiniGameResult& result, Random& random, int64_t tipBalance) {
  int kind = static_cast<int>(random.range(0, 3));
  int64_t amount = 1;
  if (kind == Silver) {
    // The factor runs from 100 to 200, as the upper bound is left out: a balance of 5,000 and a
    // draw of 150 make 750,000. An empty tip box makes a silver prize of 0.
    amount = saturatingMul(random.range(100, 201), tipBalance);
  } else if (kind == Prestige) {
    amount = random.range(2, 16);
  } else {
    // The amount stays 1 for a product. The other kinds leave MiniGameGroup as it was, so it has a
    // meaning only while the type is Product.
    result.MiniGameGroup = kProductIds[static_cast<size_t>(random.range(0, 4))];
  }
  result.MiniGameType = kind;
  result.MiniGameAward = amount;
}

// Pay and the flying reward both take their number from here, so the amount shown matches the one
// booked.
int64_t Paid(const MiniGameResult& result, int multiple) { return saturatingMul(result.MiniGameAward, multiple); }

int64_t Pay(BeanManager& store, const MiniGameResult& result, int multiple) {
  int64_t paid = Paid(result, multiple);
  switch (result.MiniGameType) {
    case Product:
      store.AddBagBeanNum(result.MiniGameGroup, -1, clamp32(paid), 2);
      break;
    case Prestige:
      store.AddPlayerPrestige(paid);
      break;
    // A type outside the enum is paid as silver too, in line with the defaults of FlyKind and
    // PrizeIcon.
    default:
      store.AddPlayerSilver(paid);
      // The analytics count in 32 bits; a larger payment reports their ceiling.
      if (KelmManager::Instance) KelmManager::Instance->Event_bill_get(kPlace, clamp32(paid));
      break;
  }
  return paid;
}

IconFlyControl::ResType FlyKind(int kind) {
  // A product also yields Silver; FlyReward tests for products before it uses the value.
  return kind == Prestige ? IconFlyControl::ResType::Prestige : IconFlyControl::ResType::Silver;
}

}  // namespace MiniGame

namespace {

void npcGame(const char* what) {
  if (KelmManager::Instance) KelmManager::Instance->Event_npc_game("800", what);
}

void showAdsButton() {
  if (VexoBridge* ads = VexoBridge::Instance) ads->EventShowAdsButton(AdsPage::npc_mnhg);
}

void setNum(Engine::Object* o, int64_t amount) {
  if (o) o->require<Text>().setText(" x " + std::to_string(amount));
}

AdvertChoice& bindChoice(Engine::Object& on) {
  AdvertChoice& c = on.require<AdvertChoice>();
  c.page = AdsPage::npc_mnhg;
  c.ticketPlace = MiniGame::kPlace;
  return c;
}

}  // namespace

// ---------------------------------------------------------------- the offer and the result

void MiniGameDialogPanel::Init() {
  Engine::Object& o = object();
  award_ = &o.child("Award");
  awardIcon_ = &o.child("Award/Icon").require<Image>();
  awardNum_ = &o.child("Award/Num");
  awardGet_ = &o.child("AwardGet");
  awardGetIcon_ = &o.child("AwardGet/Icon").require<Image>();
  awardGetNum_ = &o.child("AwardGet/Num");
  info_ = o.requireAt<Multilingual>("Info");
  confirm_ = &o.child("Confirm");
  cancel_ = &o.child("Cancel");
  confirmGet_ = &o.child("ConfirmGet");
  cancelGet_ = &o.child("CancelGet");
  // The layout's picture of a lost game, if it has one.
  lost_ = o.find("Lost");
  confirm_->require<Button>().onClick.add(
      [this] {
        // The context is the pointer, not a copy: the table writes Victory straight into this
        // window's result, which therefore has to outlive the game.
        if (UIManagers) UIManagers->ShowWindow(object().name(), "MiniGamePanel", miniGameResult);
      },
      this);
  cancel_->require<Button>().onClick.add([this] { close(); }, this);
  cancelGet_->require<Button>().onClick.add(
      [this] {
        // Payment comes before close(), because WindowHided looks at paid_ and multipleNum to
        // decide whether a reward flies and how large it reads.
        GetAward(1);
        close();
      },
      this);
  // "ConfirmGet" is the advert and "jumpAd" its ticket (the layout's AdvertChoice names them).
  AdvertChoice& c = bindChoice(o);
  choice_ = &c;
  // The outcome is ignored: whichever way the choice was granted, the prize is paid twice.
  c.Granted.add([this](AdvertOutcome) { OnAdComplete(""); }, this);
}

void MiniGameDialogPanel::UpdateUI() {
  multipleNum = 1;
  paid_ = false;
  // The offer is itself a pop-up; a result waiting to be taken is part of the game.
  HoldsPopups = false;
  visitor_.reset();
  // The pointer form of any_cast returns null on another type instead of throwing, so the three
  // kinds of context can be tried in turn; the second test turns away a null visitor.
  if (auto* v = std::any_cast<SpecialVisitor*>(&Object); v && *v) {
    visitor_ = *v;
    // The offer comes back from the window stack when the table closes, by then perhaps after she has gone: the
    // context keeps her only as a checked handle.
    Object = visitor_;
    Offer();
  } else if (std::any_cast<Handle<SpecialVisitor>>(&Object)) {
    // An offer that comes back draws a new prize, even when the handle is empty by now;
    // WindowShowed simply skips an empty one.
    visitor_ = std::any_cast<Handle<SpecialVisitor>>(Object);
    Offer();
  } else if (auto* r = std::any_cast<MiniGameResult*>(&Object); r && *r) {
    miniGameResult = *r;
    HoldsPopups = true;
    Result();
  } else {
    throw std::invalid_argument(object().path() + ": shown with neither the visitor nor a game result");
  }
}

const Sprite* MiniGameDialogPanel::PrizeIcon() {
  switch (miniGameResult->MiniGameType) {
    case MiniGame::Prestige:
      return Utils::GetRes<Sprite>(world(), "ui/icon_prestige");
    case MiniGame::Product: {
      // The group is set whenever DrawPrize picks a product, so the row asked for here belongs to
      // the held prize.
      const Product& row = DataManager::Require().GetProduct(miniGameResult->MiniGameGroup, -1);
      if (Res* res = Res::Instance)
        if (const Sprite* s = res->GetSpriteByName(row.Icon, Res::RESTYPE::Products)) return s;
      // Until the product pictures are listed, the game's own drawings of its gifts stand in.
      return Utils::GetRes<Sprite>(world(), "ui/mini_game/product_" + row.Icon);
    }
    default:
      return Utils::GetRes<Sprite>(world(), "ui/icon_silver");
  }
}

void MiniGameDialogPanel::Offer() {
  if (Button* close = HideButton()) close->object().setActive(true);
  MiniGameResult& r = *miniGameResult;
  // DrawPrize leaves Victory alone, so a win from an earlier game has to be cleared here.
  // Otherwise WindowHided would count a declined offer as a success.
  r.Victory = false;
  // The tip balance is read once, at the offer. The amount is then stored in the result, so tips
  // that change during the game don't alter the prize.
  MiniGame::DrawPrize(r, world().system<GameServices>().random, BeanManager::Require().TipBalance());
  resType = MiniGame::FlyKind(r.MiniGameType);
  setNum(awardNum_.get(), r.MiniGameAward);
  awardIcon_->setSprite(PrizeIcon());
  info_->SetKey("key_minigame_offer");
  award_->setActive(true);
  awardGet_->setActive(false);
  confirm_->setActive(true);
  cancel_->setActive(true);
  cancelGet_->setActive(false);
  choice_->Show(false);
  if (lost_) lost_->setActive(false);
}

void MiniGameDialogPanel::Result() {
  MiniGameResult& r = *miniGameResult;
  if (r.Victory) {
    // On a win the close button goes away, which leaves the player the buttons that pay first.
    if (Button* close = HideButton()) close->object().setActive(false);
    resType = MiniGame::FlyKind(r.MiniGameType);
    info_->SetKey("key_minigameok");
    setNum(awardGetNum_.get(), r.MiniGameAward);
    awardGetIcon_->setSprite(PrizeIcon());
    awardGet_->setActive(true);
    cancelGet_->setActive(true);
    choice_->Show(true);
  } else {
    if (Button* close = HideButton()) close->object().setActive(true);
    info_->SetKey("key_minigamefail");
    awardGet_->setActive(false);
    cancelGet_->setActive(false);
    choice_->Show(false);
  }
  // These belong to the offer and go away for a win and a loss alike, since the same window object
  // shows both stages.
  award_->setActive(false);
  confirm_->setActive(false);
  cancel_->setActive(false);
  if (lost_) lost_->setActive(!r.Victory);
  // Closing the result goes back to the salon, not to the table or the offer underneath.
  if (UIManagers) UIManagers->HideAllWindow();
}

// UpdateUI resets visitor_ when the context is a result, so the call to Leave happens for an offer
// and not again afterwards.
void MiniGameDialogPanel::WindowShowed() {
  // She has made her offer: she goes whatever the answer.
  if (SpecialVisitor* v = visitor_.get()) v->Leave();
  showAdsButton();
}

void MiniGameDialogPanel::GetAward(int multiple) {
  // The multiple is kept because FlyReward works out the shown amount later, when the window
  // hides.
  multipleNum = multiple;
  BeanManager& store = BeanManager::Require();
  MiniGame::Pay(store, *miniGameResult, multiple);
  paid_ = true;
  npcGame("npc_success");
  // Saving follows the payment so that the saved state contains it.
  store.SaveBean();
}

void MiniGameDialogPanel::OnAdComplete(const std::string&) {
  GetAward(2);
  if (UIManagers) UIManagers->HideAllWindow();
}

void MiniGameDialogPanel::OnJumpAd() {
  if (AdvertChoice* c = choice_.get()) c->OnTicket();
}

void MiniGameDialogPanel::WindowHided() {
  if (!miniGameResult->Victory) {
    npcGame("npc_fail");
    return;
  }
  npcGame("npc_success");
  // Only a paid prize flies: the result also hides while the shop sells tickets, with nothing taken yet.
  if (paid_) FlyReward();
  // Cleared so that a later hide doesn't fly the same reward again.
  paid_ = false;
}

void MiniGameDialogPanel::FlyReward() {
  const MiniGameResult& r = *miniGameResult;
  // A prestige prize of 12 taken after an advert reads "24", since multipleNum is 2 by then.
  const std::string amount = std::to_string(MiniGame::Paid(r, multipleNum));
  CanvasM* canvas = CanvasM::Instance;
  // The start point is the icon in the result view, read now because the callbacks below run after
  // this window has hidden.
  Vec3 from = awardGetIcon_->object().position();
  if (r.MiniGameType != MiniGame::Product) {
    // resType doubles as the index into the canvas counters. Without a canvas or a counter nothing
    // flies, but the prize is already in the store.
    Engine::Object* counter = canvas ? canvas->Currency[static_cast<size_t>(resType)].get() : nullptr;
    if (counter) canvas->FlyIcon(resType, from, counter->position(), amount, 10);
    return;
  }
  MenuPanel* hud = MenuPanel::Instance;
  if (!hud || !hud->Left || !canvas) return;
  Engine::Object& left = hud->Left->object();
  // The exact path is tried first, then a search by name through the whole left menu; if both
  // fail, the flight is dropped.
  Engine::Object* bag = left.find("SubLeftMenu/BigIcon");
  if (!bag) bag = left.findDeep("BigIcon");
  if (!bag) return;
  auto& layouts = world().system<Layouts>();
  // The flying gift is this window's own small template.
  Engine::Object& item = layouts.instantiate("Prefabs/UI/MiniGame/ItemImage", &left);
  item.setLocalScale(1.f);
  item.setPosition(from);
  item.require<Image>().setSprite(PrizeIcon());
  // The flight takes half a second, in which the canvas or the gift may be destroyed. The callback
  // therefore holds handles and copies, and no pointer to this window.
  Handle<Engine::Object> canvasObject(&canvas->object());
  Handle<Engine::Object> self(&item);
  auto& tweens = world().system<Tweens>();
  tweens.move(item, bag->position(), 0.5f).onComplete([self, canvasObject, from, amount] {
    if (!self) return;
    // The world is fetched before the gift is destroyed, since the label is made through it
    // afterwards.
    World& w = self->world();
    self->destroy();
    if (!canvasObject) return;
    Engine::Object& label = w.system<Layouts>().instantiate("Prefabs/ScenePrefab/incomeText", canvasObject.get());
    label.setAsLastSibling();
    label.setLocalScale(1.f);
    label.setPosition(from);
    if (auto* t = label.getInChildren<Text>(true)) t->setText("+" + amount);
    Handle<Engine::Object> l(&label);
    // The label waits 0.8 seconds, moves by 50 over 3 seconds relative to where it stands, and is
    // then removed, so it lives for about 3.8 seconds.
    w.system<Tweens>().localMoveY(label, 50, 3.f).relative().delay(0.8f).onComplete([l] {
      if (l) l->destroy();
    });
  });
}

// ---------------------------------------------------------------- the shuffle

void CardShuffle::load(const Properties& p) {
  duration = p.number("duration", duration);
  height = p.number("height", height);
  // The paths bind one by one, in order, each through its own copy of the binder: the count is shared.
  auto next = std::make_shared<size_t>(0);
  // References past the third are ignored. A missing one leaves an empty handle, which SetTrigger
  // reports when the shuffle is asked for.
  p.references("cards", [this, next](Engine::Object& o) {
    if (*next < cards.size()) cards[(*next)++] = Handle<Engine::Object>(&o);
  });
  if (p.has("keepOver")) p.reference("keepOver", [this](Engine::Object& o) { keepOver = Handle<Engine::Object>(&o); });
}

namespace {
// The places each card passes through, one row a step: every step two or three cards trade places, and the last
// brings every card home.
constexpr std::array<std::array<int, 3>, 5> kSteps{{{1, 0, 2}, {1, 2, 0}, {2, 1, 0}, {0, 2, 1}, {0, 1, 2}}};
}  // namespace

// Works from its arguments alone, so a pose depends on t and not on earlier frames. At t = 0.5 the
// third of the five steps is half done: card 0 is midway from place 1 to 2, lifted by the full
// height and tilted by -14; card 1 crosses from 2 to 1 as its mirror image; card 2 stays at place
// 0 and sways by a fifth of the height.
std::array<CardShuffle::Pose, 3> CardShuffle::PoseAt(float t, const std::array<Vec2, 3>& homes, float height) {
  t = std::clamp(t, 0.f, 1.f);
  const float steps = static_cast<float>(kSteps.size());
  // At t = 1 the product is 5, one past the last step. The min keeps step 4, and s becomes 1,
  // which is the end of that step.
  int step = std::min(static_cast<int>(t * steps), static_cast<int>(kSteps.size()) - 1);
  float s = t * steps - static_cast<float>(step);
  // Smoothstep: 0.25 becomes about 0.16 and 0.5 stays 0.5, so the cards start and stop gently in
  // each step. The arc is 0 at both ends and 1 in the middle, so the lift and tilt join up between
  // steps.
  float eased = s * s * (3 - 2 * s);
  float arc = std::sin(std::numbers::pi_v<float> * s);
  std::array<Pose, 3> out{};
  for (size_t c = 0; c < 3; ++c) {
    // A step starts where the previous row left the card; the first step starts from the card's
    // own place.
    int from = step == 0 ? static_cast<int>(c) : kSteps[static_cast<size_t>(step - 1)][c];
    int to = kSteps[static_cast<size_t>(step)][c];
    Vec2 a = homes[static_cast<size_t>(from)], b = homes[static_cast<size_t>(to)];
    // A card moving right rises over, one moving left dips under; one staying put only sways.
    float dir = to > from ? 1.f : (to < from ? -1.f : 0.f);
    out[c].offset = a + (b - a) * eased;
    out[c].lift = dir * arc * height + (dir == 0 ? arc * height * 0.2f : 0);
    out[c].tilt = -dir * arc * 14;
  }
  return out;
}

void CardShuffle::apply(float t) {
  auto poses = PoseAt(t, homes_, height);
  const int step = std::min(static_cast<int>(t * kSteps.size()), static_cast<int>(kSteps.size()) - 1);
  for (size_t c = 0; c < 3; ++c) {
    Engine::Object* o = cards[c].get();
    if (!o) continue;
    auto& rect = RectTransform::of(*o);
    // The position is set afresh from the stored homes on each call, so no error adds up over the
    // frames.
    rect.anchoredPosition = poses[c].offset + Vec2{0, poses[c].lift};
    // The scale stays the cards' own: they turn over (narrow and widen) while they start to move.
    o->setRotation(poses[c].tilt);
  }
  // The drawing order changes once per step, not on each frame.
  if (step != step_) {
    step_ = step;
    // The card going over is drawn over the others.
    for (size_t c = 0; c < 3; ++c)
      if (Engine::Object* o = cards[c].get(); o && poses[c].lift > 0) {
        // This has to be tested before the card is raised, because raising it takes the last place
        // away from the shield. A shield that lies under the cards is left there.
        bool shieldOnTop = keepOver && keepOver->parent() == o->parent() &&
                           keepOver->siblingIndex() == static_cast<int>(o->parent()->childCount()) - 1;
        o->setAsLastSibling();
        if (shieldOnTop) keepOver->setAsLastSibling();
      }
  }
}

void CardShuffle::SetTrigger(const std::string& name) {
  // A trigger during play is ignored: the homes would otherwise be read from cards in mid-flight,
  // and the cards would land in the wrong places.
  if (name != "Open" || playing_) return;
  for (size_t c = 0; c < 3; ++c) {
    // A missing card throws before playing_ is set, so the component isn't left marked as playing.
    if (!cards[c]) throw NotFoundError(object().path() + ": the shuffle has no card " + std::to_string(c));
    homes_[c] = RectTransform::of(*cards[c]).anchoredPosition;
  }
  playing_ = true;
  // No real step is -1, so the first call of apply counts as a new step.
  step_ = -1;
  // Shared between the getter and the setter, which both outlive this function.
  auto progress = std::make_shared<float>(0.f);
  // The time runs linearly because PoseAt eases each step by itself. With the default 1.5 seconds
  // each of the five steps takes 0.3 seconds.
  world()
      .system<Tweens>()
      .to(
          *this, [progress] { return *progress; },
          [this, progress](float v) {
            *progress = v;
            apply(v);
          },
          1.f, duration)
      .ease(Ease::Linear)
      .onComplete([this] {
        // Puts the cards exactly on their homes; the rotation is then zeroed outright, because the
        // sine of a rounded pi is not quite 0.
        apply(1);
        for (auto& c : cards)
          if (c) c->setRotation(0);
        playing_ = false;
      });
}

// ---------------------------------------------------------------- the card table

void MiniGamePanel::load(const Properties& p) {
  BasicWindow::load(p);
  std::string list = p.text("cardSprites");
  size_t at = 0;
  while (at < list.size()) {
    size_t end = list.find(' ', at);
    if (end == std::string::npos) end = list.size();
    // Several spaces in a row give empty pieces, which are skipped: "a  b" makes two names.
    if (end > at) cardSprites.push_back(list.substr(at, end - at));
    at = end + 1;
  }
  // The values in cards, 0 to 2, index this list, so a different count would leave a card without
  // a picture or a picture without a card.
  if (cardSprites.size() != 3) p.fail("cardSprites needs the three face pictures, the winner's first");
}

void MiniGamePanel::Init() {
  HoldsPopups = true;
  Engine::Object& o = object();
  for (int i = 0; i < 3; ++i) {
    std::string path = "Bg/Card_" + std::to_string(i);
    card[static_cast<size_t>(i)] = &o.child(path).require<Button>();
    cardF[static_cast<size_t>(i)] = &o.child(path + "/Card").require<Image>();
    // The index is captured by value, so each button keeps its own number after the loop ends.
    card[static_cast<size_t>(i)]->onClick.add([this, i] { OnCardClick(i); }, this);
  }
  sheild = &o.child("Bg/sheild");
  dialog = o.requireAt<Multilingual>("Serelle/Dialog/Txt");
  auto& dealer = o.child("Serelle").require<SkeletonGraphic>();
  dealer.setSkin("default");
  dealer.play("daiji", true);
  btnGroup = &o.child("BtnGroup");
  btnGroup->setActive(false);
  o.child("BtnGroup/Exit").require<Button>().onClick.add([this] { OnExit(); }, this);
  // "BtnGroup/ViewAd" is the advert and "BtnGroup/jumpAd" its ticket.
  AdvertChoice& c = bindChoice(*btnGroup);
  choice_ = &c;
  c.BeforeAdvert = [] {
    if (KelmManager::Instance) KelmManager::Instance->OnEvent("", "", std::string(MiniGame::kRetryToken));
  };
  // Showing the window again with the same result asks for a new deal for the same prize; a prize
  // is drawn in the dialog's offer, not here.
  c.Granted.add(
      [this](AdvertOutcome) {
        OnAdComplete("");
        if (UIManagers) UIManagers->ShowWindow(object().name(), object().name(), miniGameResult);
      },
      this);
  shuffle_ = &o.require<CardShuffle>();
  if (Engine::Object* scale = o.find("ScaleButton"))
    scale->require<Button>().onClick.add([this] { OnAnimationFinish(); }, this);
}

// With cards {2, 0, 1} the winner is at position 1. This relies on cards holding 0, 1 and 2 once
// each; without a 0 it would return 3, which is no position.
int MiniGamePanel::WinnerAt() const {
  return static_cast<int>(std::find(cards.begin(), cards.end(), 0) - cards.begin());
}

// As the last sibling the shield is drawn over the cards and keeps taps from them; as the first it
// lies beneath them.
void MiniGamePanel::shieldOver(bool over) {
  if (over)
    sheild->setAsLastSibling();
  else
    sheild->setAsFirstSibling();
}

void MiniGamePanel::tappable(bool on) {
  for (auto& b : card) b->interactable = on;
}

void MiniGamePanel::faces(bool shown) {
  for (size_t i = 0; i < 3; ++i) {
    cardF[i]->object().setActive(shown);
    flip(static_cast<int>(i));
  }
}

void MiniGamePanel::flip(int idx) {
  // A turn: the card narrows to its edge and widens again showing its other side.
  Engine::Object& c = card[static_cast<size_t>(idx)]->object();
  world().system<Tweens>().scale(c, Vec3{0.05f, 1, 1}, 0.14f).from().ease(Ease::OutQuad);
}

void MiniGamePanel::UpdateUI() {
  // Another kind of context keeps the result from the previous showing; the throw below is for a
  // table that has never had one.
  if (auto* r = std::any_cast<MiniGameResult*>(&Object); r && *r) miniGameResult = *r;
  if (!miniGameResult) throw std::invalid_argument(object().path() + ": shown without a game result");
  // A deal still running from the last showing would turn and reshuffle the new cards in the
  // middle of their display, so the routine and the pulse are ended first.
  if (deal_) stopRoutine(deal_);
  deal_ = {};
  pulse_.kill();
  btnGroup->setActive(false);
  CollectionExtensions::ShuffleEx(cards, world().system<GameServices>().random);
  for (size_t i = 0; i < 3; ++i) {
    // cards[i] is the face lying at position i, and face 0 is the winner's picture.
    cardF[i]->setSprite(cardSprites[static_cast<size_t>(cards[i])]);
    cardF[i]->object().setActive(true);
    // A pulse that was cut short can leave its card enlarged.
    card[i]->object().setLocalScale(1.f);
  }
  // Nothing is picked while the cards are shown and moved.
  shieldOver(true);
  tappable(false);
  dialog->SetKey("key_minigamebegan");
}

void MiniGamePanel::WindowShowed() {
  Engine::Object& winner = card[static_cast<size_t>(WinnerAt())]->object();
  // The growing winner is drawn over its neighbours, the shield over all.
  winner.setAsLastSibling();
  shieldOver(true);
  Handle<Engine::Object> w(&winner);
  auto& tweens = world().system<Tweens>();
  pulse_.kill();
  pulse_ = tweens.sequence(*this);
  // Growing and shrinking take 0.4 seconds each, so the deal starts 0.8 seconds after the window
  // shows.
  pulse_.append(tweens.scale(winner, 1.5f, 0.4f).ease(Ease::OutQuad))
      .append(tweens.scale(winner, 1.f, 0.4f).ease(Ease::InQuad))
      .appendCallback([this, w] {
        // The card may be gone by the time the sequence gets here, hence the handle.
        if (w) w->setLocalScale(1.f);
        if (deal_) stopRoutine(deal_);
        deal_ = startRoutine(StartAnimator());
      });
  showAdsButton();
}

// The waits add up to 5 seconds, and with the pulse before them about 5.8 seconds pass before a
// card can be picked.
Routine MiniGamePanel::StartAnimator() {
  co_await Seconds{2};
  // The faces are hidden before the order changes in OnAnimationFinish, so the swap of pictures
  // isn't seen.
  faces(false);
  shuffle_->SetTrigger("Open");
  // This equals the default duration of CardShuffle but is a separate number. If a layout sets a
  // longer shuffle, raise this too, or the cards are redealt while they still move.
  co_await Seconds{1.5f};
  OnAnimationFinish();
  // The buttons already respond by now, but the shield stays over them until this wait ends.
  co_await Seconds{1.5f};
  shieldOver(false);
}

void MiniGamePanel::OnAnimationFinish() {
  // A fresh order, unrelated to the one shown and to the animation: following the cards is no help.
  CollectionExtensions::ShuffleEx(cards, world().system<GameServices>().random);
  // The pictures have to follow the new order, because OnCardClick judges a pick by cards and not
  // by the picture shown.
  for (size_t i = 0; i < 3; ++i) cardF[i]->setSprite(cardSprites[static_cast<size_t>(cards[i])]);
  tappable(true);
}

void MiniGamePanel::OnCardClick(int idx) {
  if (idx < 0 || idx > 2) return;
  cardF[static_cast<size_t>(idx)]->object().setActive(true);
  flip(idx);
  // The shield and the disabled buttons both go on at once, so one deal takes one pick.
  shieldOver(true);
  tappable(false);
  if (cards[static_cast<size_t>(idx)] == 0) {
    // Written through the shared pointer, so the dialog opened next reads the win and shows the
    // prize.
    miniGameResult->Victory = true;
    if (UIManagers) UIManagers->ShowWindow(object().name(), "MiniGameDialogPanel", miniGameResult);
    return;
  }
  miniGameResult->Victory = false;
  dialog->SetKey("key_minigameerror");
  // After a miss the table stays open, and the player leaves it through the exit or a new deal.
  btnGroup->setActive(true);
  choice_->Show(true);
  if (KelmManager::Instance) KelmManager::Instance->OnEvent("", "", std::string(MiniGame::kMissToken));
}

// Exit sits in a button group that appears after a miss, when Victory is false, so the dialog
// shows the lost result.
void MiniGamePanel::OnExit() {
  if (UIManagers) UIManagers->ShowWindow(object().name(), "MiniGameDialogPanel", miniGameResult);
}

// Just clears away the signs of the miss; the new order comes from UpdateUI when the table is
// shown again.
void MiniGamePanel::OnAdComplete(const std::string&) {
  btnGroup->setActive(false);
  dialog->SetKey("key_minigamebegan");
}

void MiniGamePanel::OnJumpAd() {
  if (AdvertChoice* c = choice_.get()) c->OnTicket();
}

void registerMiniGameTypes(Layouts& layouts) {
  layouts.registerType<MiniGameDialogPanel>("MiniGameDialogPanel");
  layouts.registerType<MiniGamePanel>("MiniGamePanel");
  layouts.registerType<CardShuffle>("CardShuffle");
}

}  // namespace Lumen
