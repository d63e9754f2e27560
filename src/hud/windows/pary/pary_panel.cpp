/*
 * Runs the wishing window: it shows how many wishes are left, takes a free or advert wish, pays
 * the prize and sends its picture to the menu after the window hides. A tap leads to
 * RefreshProduct directly or, through the advert's Granted event, to AdCompletehandler; both end
 * in pay or playWish. The animation's end closes the window, and WindowHided then reports the
 * prize and starts its flight. The prize pointer links these stages, while the wish count lives in
 * BeanManager and is copied into context.
 */
#include "hud/windows/pary/pary_panel.hpp"

#include <fmt/format.h>

#include "bridge/kelm_manager.hpp"
#include "core/scenes/canvas_m.hpp"
#include "core/tables/data_manager.hpp"
#include "core/utils/collection_extensions.hpp"
#include "core/utils/countdown.hpp"
#include "core/utils/utils.hpp"
#include "core/widgets/language_texts.hpp"
#include "core/widgets/multilingual.hpp"
#include "engine/anim/animation_state.hpp"
#include "engine/anim/skeleton_graphic.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "hud/menu_panel.hpp"
#include "hud/window_parts/advert_choice.hpp"
#include "hud/window_parts/bag_flight.hpp"
#include "hud/windows/bag/item_pictures.hpp"
#include "state/achieve_manager.hpp"
#include "state/bean_manager.hpp"
#include "tutorial/guide_manager.hpp"

namespace Lumen {

using namespace Engine;

namespace {
// Product groups from this number up pay currency; lower ones are bag items.
constexpr int kCurrencyPrizes = 2000;
constexpr int kFirstAdvertWishes = 3;
constexpr int kPoolLooks = 6;  // the pool's drawings: one a level, the last for every level after it

struct Prize {
  int group, level;
};
// Indexed by the pool's FirstAdShowCount, so the order is the order of payment and the length must
// match kFirstAdvertWishes.
constexpr Prize kFirstAdvertPrizes[kFirstAdvertWishes] = {{100, 1}, {600, 1}, {1003, -1}};
constexpr int kFourthWishPrizes[] = {1001, 1002, 1003, 1004};

}  // namespace

void ParyPanel::load(const Properties& p) {
  BasicWindow::load(p);
  GreenColor = p.color("greenColor", GreenColor);
  GrayColor = p.color("grayColor", GrayColor);
}

// False is the state in which the tutorial's wish is still due: the callers test for it to show
// the guide, pay the fixed prize and unlock the mail box.
bool ParyPanel::firstUse() const { return BeanManager::Require().GetAdornBean(kPool).FirstUse; }

void ParyPanel::Init() {
  Engine::Object& root = object();
  confirm = root.requireAt<Button>("Confirm");
  freeTxt = Handle<Engine::Object>(&root.child("Confirm/FreeTxt"));
  adTxt = Handle<Engine::Object>(&root.child("Confirm/AdTxt"));
  adTxtText = root.requireAt<Text>("Confirm/AdTxt/Text");
  disable = Handle<Engine::Object>(&root.child("Confirm/Disable"));
  jumpAd = Handle<Engine::Object>(&root.child("JumpAd"));
  cdTime = Handle<Engine::Object>(&root.child("CDTime"));
  cdTimeText = Handle<Text>(&cdTime->require<Text>());
  parySpine = root.requireAt<SkeletonGraphic>("ParySpine");
  advert = Handle<AdvertChoice>(&root.require<AdvertChoice>());
  confirm->onClick.add([this] { OnConfirmClick(); }, this);
  advert->Granted.add(
      [this](AdvertOutcome) {
        AdCompletehandler();
        // The ticket's own tap greys the buttons as the wish button does.
        setButtonsIdle(false);
      },
      this);
}

void ParyPanel::outline(const Color& c) {
  for (Engine::Object* o :
       {freeTxt.get(), adTxtText ? &adTxtText->object() : nullptr, jumpAd ? jumpAd->find("Label") : nullptr})
    if (o)
      if (Text* t = o->get<Text>()) t->style.outlineColor = c;
}

// The argument says whether the button can be tapped, so false is what greys it: the overlay
// appears, taps stop and the outlines change colour.
void ParyPanel::setButtonsIdle(bool tappable) {
  disable->setActive(!tappable);
  confirm->interactable = tappable;
  outline(tappable ? GreenColor : GrayColor);
}

void ParyPanel::UpdateUI() {
  // A payload of another type leaves the earlier callback in place.
  if (const auto* result = std::any_cast<ParyResult>(&Object)) paryResult = *result;
  // The pool as it stands in the yard, at its level (the default skin is level 1).
  const int level = BeanManager::Require().GetAdornLv(kPool);
  // The level is capped at the last drawing: level 4 uses "level_4", and level 9 uses "level_6".
  parySpine->setSkin(level > 1 ? fmt::format("level_{}", std::min(level, kPoolLooks)) : "");
  parySpine->play("daiji", true);
  Refresh();
}

// Reads the context afresh from BeanManager, replacing the local copy. A changed count must
// therefore be stored with SetParyContext before this is called, or it is lost. With wishes left
// it also makes the button tappable again, so greying has to come after it.
void ParyPanel::Refresh() {
  context = BeanManager::Require().GetPrayContext();
  if (!context) return;
  if (context->Count <= 0) {
    freeTxt->require<Multilingual>().SetKey("key_xycdisable");
    freeTxt->setActive(true);
    adTxt->setActive(false);
    jumpAd->setActive(false);
    setButtonsIdle(false);
    return;
  }
  setButtonsIdle(true);
  const std::vector<std::string> counts{std::to_string(context->Count), std::to_string(context->MaxCount)};
  // Type 0 is a free wish; any other value is shown and handled as an advert wish.
  if (context->Type == 0) {
    freeTxt->require<Multilingual>().Language(Utils::FillPlaceholders(Localise("key_xycfree"), counts));
    freeTxt->setActive(true);
    adTxt->setActive(false);
    jumpAd->setActive(false);
  } else {
    adTxtText->setText(Utils::FillPlaceholders(Localise("key_xycshipin"), counts));
    adTxt->setActive(true);
    jumpAd->setActive(true);
    freeTxt->setActive(false);
  }
}

// Picks what accompanies the wish button: the guide while the tutorial's wish is due, otherwise
// the countdown once the free time has been set. It also runs again after a wish's animation and
// after the reset, so it starts by hiding the label.
void ParyPanel::WindowShowed() {
  cdTime->setActive(false);
  if (!firstUse()) {
    if (GuideManager* guide = GuideManager::Instance)
      guide->ShowDialog(confirm->object().get<Image>(), Localise("key_guid_110"), 0, 1, 3, 0, {});
    return;
  }
  if (BeanManager::Require().GetFreeTime()) showCountdown();
}

void ParyPanel::showCountdown() {
  countDown();
  cdTime->setActive(true);
  // Repeated calls while the window is up share one routine instead of starting a second.
  if (timer_ && isRunning(timer_)) return;
  // The window is passed as a parameter because a coroutine copies its parameters into its own
  // frame. A captured pointer would live in the temporary lambda, which is gone by the first
  // resume. Hiding the label ends the loop.
  timer_ = startRoutine([](ParyPanel* self) -> Routine {
    while (self->cdTime && self->cdTime->activeSelf()) {
      co_await Seconds{1};
      self->countDown();
    }
  }(this));
}

void ParyPanel::countDown() {
  BeanManager& store = BeanManager::Require();
  const LocalTime reset = store.GetParyTime();
  // Once the reset time is reached, the stored wishes are renewed first, so that Refresh and
  // WindowShowed read the new state.
  if (store.Now() >= reset) {
    store.ResetParyBean();
    Refresh();
    WindowShowed();
    return;
  }
  const int64_t left = std::chrono::duration_cast<std::chrono::seconds>(reset - store.Now()).count();
  cdTimeText->setText(Localise("key_xyccdtime") + FormatCountdown(left));
}

void ParyPanel::WindowHided() {
  if (timer_) stopRoutine(timer_);
  timer_ = {};
  // Closing without a prize ends here: no callback and no flight.
  if (!product) return;
  // The reference is to the product itself, not to the member pointer, so it stays valid when
  // flyPrize clears that pointer.
  const Product& won = *product;
  if (paryResult.product) paryResult.product(won);
  flyPrize(won);
  if (!firstUse()) invoke("UnlockNextAdorn", 0.5f, [this] { UnlockNextAdorn(); });
}

// The button is greyed before anything else, so the look changes at once on each route: the
// tutorial's fixed wish, a free wish or an advert.
void ParyPanel::OnConfirmClick() {
  disable->setActive(true);
  jumpAd->setActive(false);
  outline(GrayColor);
  if (!firstUse()) {
    // The tutorial's wish pays the stamp the first recipe book asks for, whatever the day's quota says.
    product = &DataManager::Require().GetProduct(kFirstWish, -1);
    // The prize has to be set before this call, because RefreshProduct pays the preset product
    // while firstUse is false and draws one otherwise.
    RefreshProduct();
    close();
    if (GuideManager* guide = GuideManager::Instance) guide->HideDialog();
    return;
  }
  if (!context || context->Count <= 0) return;
  if (context->Type == 0) {
    RefreshProduct();
    return;
  }
  // The choice's advert button is the wish button's advert label: one advert pays once.
  advert->OnAdvert();
}

// Spends one wish and pays for it. The reduced count is stored before Refresh reads it back, and
// paying follows Refresh because playWish must grey the button that Refresh may have enabled.
void ParyPanel::RefreshProduct() {
  BeanManager& store = BeanManager::Require();
  // Set by the first wish and left alone by later ones; WindowShowed relies on it to show the
  // countdown.
  if (!store.GetFreeTime()) store.SetFreeTime();
  if (context) {
    context->Count -= 1;
    store.SetParyContext(*context);
  }
  Refresh();
  const Product* won = firstUse() ? GetProduct() : product;
  product = won;
  // A draw past the table's last row spends the wish and pays nothing, but the pool still wishes and the window
  // still goes: it would otherwise stay up with its button greyed out.
  if (won)
    pay(*won);
  else
    playWish();
  store.SetParyTime();
}

// Type 0 adds silver and type 2 prestige. For bag items, the achievement and the daily task
// advance only if the bag reports success.
void ParyPanel::pay(const Product& won) {
  BeanManager& store = BeanManager::Require();
  if (won.Group >= kCurrencyPrizes) {
    if (won.CurrencyType == 0) store.AddPlayerSilver(won.MakeCurrency);
    if (won.CurrencyType == 2) store.AddPlayerPrestige(won.MakeCurrency);
  } else if (store.AddBagBeanNum(won.Group, won.Level, 1, 0)) {
    AchieveManager::UpdateAchieve("1500", 1);
    store.AddDailyTaskFinishValue(9, 1, -1);
  }
  // WindowHided needs this pointer to report and fly the prize; the fixed advert prizes reach the
  // member through this line.
  product = &won;
  playWish();
}

void ParyPanel::playWish() {
  setButtonsIdle(false);
  jumpAd->setActive(false);
  // The animation can outlast the window, so the callback holds a handle and checks it instead of
  // using this directly.
  Handle<ParyPanel> self(this);
  parySpine->play("xuyuan", false).onComplete = [self](TrackEntry&) {
    if (self) self->ParySpineComplete();
  };
  // Queued behind the wish on the same track, so the pool returns to its idle loop when the wish
  // has played.
  parySpine->state().addAnimation(0, "daiji", true);
}

// Pays for a granted advert. FirstAdShowCount values 0, 1 and 2 pick the three fixed prizes. From
// then on AdVidwCount goes up by one each time: 1, 2 and 3 draw by weight, 4 pays a fixed prize,
// and so on in fours.
void ParyPanel::AdCompletehandler() {
  BeanManager& store = BeanManager::Require();
  DataManager& data = DataManager::Require();
  AdornBean::Adorn& pool = store.GetAdornBean(kPool);
  if (!context) context = store.GetPrayContext();
  if (!context) return;
  if (pool.FirstAdShowCount < kFirstAdvertWishes) {
    const Prize prize = kFirstAdvertPrizes[pool.FirstAdShowCount];
    pay(data.GetProduct(prize.group, prize.level));
    context->Count -= 1;
    store.SetParyContext(*context);
    pool.FirstAdShowCount += 1;
  } else {
    pool.AdVidwCount += 1;
    if (pool.AdVidwCount % 4 != 0) {
      RefreshProduct();
    } else {
      // This branch repeats RefreshProduct's bookkeeping because it pays a picked prize instead of
      // a drawn one.
      if (!store.GetFreeTime()) store.SetFreeTime();
      context->Count -= 1;
      store.SetParyContext(*context);
      Refresh();
      const int pick = static_cast<int>(SharedRandom().range(0, 4));
      pay(data.GetProduct(kFourthWishPrizes[pick], -1));
    }
  }
  // The counters were changed in place through the pool reference, so they are saved once here for
  // both branches.
  store.SaveAdornBean();
}

// Walks the rows, taking each weight off the drawn number until one covers it. PrayOdd counts in
// percent, so 12.5 becomes 1250 of 10000. With weights 3000 and 2000, a draw of 4500 passes the
// first row, leaves 1500 and stops at the second.
const Product* ParyPanel::GetProduct() {
  int64_t r = SharedRandom().range(0, 10000);
  for (const Product& row : DataManager::Require().GetAllProducts()) {
    const int64_t weight = static_cast<int64_t>(row.PrayOdd * 100);
    if (weight < r) {
      r -= weight;
      continue;
    }
    return &row;
  }
  return nullptr;
}

void ParyPanel::UnlockNextAdorn() {
  BeanManager& store = BeanManager::Require();
  // A restart after the wish finds the mail box built already: its level stays, and setting it again still starts
  // the mail box's hint.
  store.SetAdornLv(kMailBox, std::max(1, store.GetAdornLv(kMailBox)));
}

void ParyPanel::ParySpineComplete() {
  invoke("ParyClose", 0.8f, [this] {
    WindowShowed();
    // The window may have been closed during the delay, hence the check. Closing it leads to
    // WindowHided, which sends the prize off.
    if (IsShow()) close();
  });
}

void ParyPanel::flyPrize(const Product& won) {
  MenuPanel* hud = MenuPanel::Instance;
  Handle<ParyPanel> self(this);
  // Without the menu there is no flight to clear the prize at its end, so it is cleared here.
  if (!hud || !hud->Left) {
    product = nullptr;
    return;
  }
  Engine::Object* start = nullptr;
  if (Engine::Object* yard = world().find("v2_backyard")) start = yard->find("xuYuanChi_Server");
  Engine::Object& left = hud->Left->object();
  const bool currency = won.Group >= kCurrencyPrizes;
  Engine::Object* target =
      currency ? (hud->Top ? hud->Top->object().find(won.CurrencyType == 2 ? "Prestige" : "Silver") : nullptr)
               : BagButton();
  const Sprite* picture =
      currency ? &world().system<SpriteLibrary>().get(won.CurrencyType == 2 ? "ui/icon_prestige" : "ui/icon_silver")
               : ItemPictures::Product(world(), won);
  // From the pool on screen.
  Vec3 from = left.position();
  // If the pool's object or the canvas is missing, the flight starts from the menu's left part
  // instead.
  if (start && CanvasM::Instance) from = CanvasM::Instance->FromScene(start->position());
  // A currency prize's amount rises where the flight began once the picture has reached the wallet.
  const int64_t amount = currency ? won.MakeCurrency : 0;
  // The prize is released when the picture lands. The handle covers a window destroyed during the
  // flight.
  HopToTarget(left, from, picture, target, [self, currency, from, amount] {
    if (!self) return;
    self->product = nullptr;
    if (currency) self->riseAmount(from, amount);
  });
}

void ParyPanel::riseAmount(Vec3 at, int64_t amount) {
  CanvasM* canvas = CanvasM::Instance;
  if (!canvas) return;
  // The amount the wallet really got, whichever currency the prize pays in.
  Engine::Object& label = world().system<Layouts>().instantiate("Prefabs/ScenePrefab/incomeText", &canvas->object());
  label.setAsLastSibling();
  label.setLocalScale(1.f);
  label.setPosition(at);
  if (auto* t = label.getInChildren<Text>(true)) t->setText("+" + std::to_string(amount));
  Handle<Engine::Object> l(&label);
  // Waits 0.8 seconds, rises 50 units from its starting place over 3 seconds, then removes the
  // label. The label hangs under the canvas, not this window, so it has to be destroyed here.
  world().system<Tweens>().localMoveY(label, 50, 3.f).relative().delay(0.8f).onComplete([l] {
    if (l) l->destroy();
  });
}

}  // namespace Lumen
