/*
 * Keeps a building's labels, animation and state in line with one saved value, the end time of its
 * batch. Init derives the state from that time and the building's level; a routine then polls
 * twice a second for the end of the batch or a new level. A tap is handled by state: it opens the
 * production window, offers the bag to speed things up, or collects the product. The store holds
 * the truth and the Show methods only set state and display, so callers write the store before
 * they call them.
 */
#include "floor/backyard/manufactory.hpp"

#include <fmt/format.h>

#include "bridge/kelm_manager.hpp"
#include "core/res/res.hpp"
#include "core/scenes/canvas_m.hpp"
#include "core/sound/sound_manager.hpp"
#include "core/tables/data_manager.hpp"
#include "core/tables/table_errors.hpp"
#include "core/utils/countdown.hpp"
#include "core/utils/utils.hpp"
#include "core/windows/bag_item_context.hpp"
#include "core/windows/dialogs.hpp"
#include "core/windows/ui_managers.hpp"
#include "engine/anim/skeleton.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "floor/backyard/capsule_finish.hpp"
#include "floor/backyard/manufactory_widgets.hpp"
#include "floor/backyard/produce_context.hpp"
#include "floor/game_context.hpp"
#include "floor/pickups/ui_placement.hpp"
#include "floor/yard/yard_windows.hpp"
#include "state/bean_manager.hpp"

namespace Lumen {

using namespace Engine;

namespace {

constexpr float kFlySeconds = 0.3f;
// The working building swells this much upwards and back, every so many seconds.
constexpr float kHumScale = 1.035f;
constexpr float kHumSeconds = 0.3f;
constexpr const char* kBagButton = "MenuPanel/LeftMenu/SubLeftMenu/BigIcon";

// Product groups and bag items that cannot finish a batch: the goods (below 1000) and the mail items 1001-1004.
bool SpeedsUp(const Product& p) { return p.Group == 1000 || p.Group >= kCapsuleGroup; }

}  // namespace

const char* manufactoryServerComponent::Place(int group) {
  switch (group) {
    case 2700:
      return "hair_lotion";
    case 2800:
      return "wig";
    case 2900:
      return "hair_transplant";
    case 3000:
      return "anti_hair_loss";
    default:
      return "";
  }
}

// For example, 754.9 seconds left becomes 754 and shows as 00:12:34.
std::string manufactoryServerComponent::TimeLeftText(Ticks left) {
  // Whole seconds, rounded down.
  return FormatCountdown(std::chrono::duration_cast<std::chrono::seconds>(left).count());
}

void manufactoryServerComponent::load(const Properties& p) {
  bubblePrefab = p.text("bubblePrefab", bubblePrefab);
  countDownprefab = p.text("countDownprefab", countDownprefab);
  groupId = p.integer("groupId", groupId);
  ItemGroup = p.integer("ItemGroup", ItemGroup);
  daiji = p.text("daiji", daiji);
  shengchan = p.text("shengchan", shengchan);
  if (p.has("skAnimation")) p.reference("skAnimation", [this](Object& o) { skAnimation = &o.require<Skeleton>(); });
  if (p.has("mainUIRectTransform")) p.reference("mainUIRectTransform", [this](Object& o) { mainUIRectTransform = &o; });
  if (p.has("bagImage")) p.reference("bagImage", [this](Object& o) { bagImage = &o; });
}

void manufactoryServerComponent::awake() {
  onMessage("Init", [this] { Init(); });
  onMessage("OnTargetClick", [this] { OnTargetClick(); });
}

// Init comes first: it creates the labels and records the level, so the routine starts from a
// display that is already in line.
void manufactoryServerComponent::start() {
  Init();
  startRoutine(refresh());
}

int manufactoryServerComponent::Level() const { return BeanManager::Require().GetAdornLv(groupId); }
LocalTime manufactoryServerComponent::ProductTime() const {
  return BeanManager::Require().GetAdornProductTime(groupId);
}
LocalTime manufactoryServerComponent::Now() const { return BeanManager::Require().Now(); }

// A level with no product row, which the table reports by throwing, becomes null here so that
// callers can simply skip the picture.
const Product* manufactoryServerComponent::CurrentProduct() const {
  try {
    return &DataManager::Require().GetProduct(ItemGroup, Level());
  } catch (const NotFoundKeyException&) {
    return nullptr;
  }
}

// Runs on each Init but creates a label only when its handle is empty, so repeated level changes
// reuse the same pair. With both present it returns before it needs the UI layer.
void manufactoryServerComponent::makeLabels() {
  if (manuBubble && countDown) return;
  GameContext& ctx = GameContext::Require();
  Object* panel = ctx.sceneUIPanel.get();
  if (!panel) throw NullReferenceError("the floor has no world-space UI layer for the manufactory labels");
  Layouts& layouts = world().system<Layouts>();
  if (!manuBubble) manuBubble = &layouts.instantiate(bubblePrefab, panel).require<ManuFactoryBuildBubble>();
  if (!countDown) countDown = &layouts.instantiate(countDownprefab, panel).require<ManuFactoryCountDown>();
  manuBubble->object().setName(object().name() + "Bubble");
  countDown->object().setName(object().name() + "CountDown");
}

void manufactoryServerComponent::Init() {
  makeLabels();
  // Both labels are hidden before the level test, so an unbuilt building shows neither.
  manuBubble->object().setActive(false);
  countDown->object().setActive(false);
  int level = Level();
  shownLevel_ = level;
  if (level <= 0) return;
  LocalTime end = ProductTime();
  // A default LocalTime means no batch was ordered. With an end of 12:00, 11:59 is still working
  // and 12:00 itself is complete.
  if (end == LocalTime{})
    ShowManuFactureBubble();
  else if (Now() >= end)
    ShowManuFactureComplete();
  else
    ShowManuFacturing();
}

void manufactoryServerComponent::play(const std::string& prefix) {
  Skeleton* s = skAnimation.get();
  if (!s) return;
  s->play(prefix + std::to_string(Level()), true, 0);
  // The building itself hums while it works: its drawing (the rig's parent) swells a little and back.
  Object* art = s->object().parent();
  if (!art) return;
  Tweens& tweens = world().system<Tweens>();
  // The hum loops without end, so it is stopped before the scale is reset; otherwise it would go
  // on writing the scale of an idle building.
  tweens.kill(*art);
  art->setLocalScale(1.f);
  if (prefix == shengchan)
    tweens.scale(*art, Vec3{1.f, kHumScale, 1.f}, kHumSeconds).ease(Ease::InOutSine).loops(-1, LoopType::Yoyo);
}

void manufactoryServerComponent::ShowManuFactureBubble() {
  currentState = ManuState::Waiting;
  countDown->object().setActive(false);
  manuBubble->object().setActive(true);
  manuBubble->Init(object(), {0, ManuFactoryBuildBubble::kHeight});
  play(daiji);
}

void manufactoryServerComponent::ShowManuFactureComplete() {
  currentState = ManuState::Completed;
  countDown->object().setActive(false);
  manuBubble->object().setActive(true);
  manuBubble->Init(object(), {0, ManuFactoryBuildBubble::kHeight});
  if (const Product* p = CurrentProduct()) {
    const Sprite* sp =
        Res::Instance ? Res::Instance->GetSpriteByName(p->Icon + "_" + std::to_string(p->Level), Res::RESTYPE::Products)
                      : nullptr;
    if (!sp) Log::warning("no product picture {}_{}", p->Icon, p->Level);
    manuBubble->SetProduct(sp);
  }
  play(daiji);
}

// Shows the time from the store, so the end of the batch has to be saved before this is called;
// the product passed in plays no part.
void manufactoryServerComponent::ShowManuFacturing(const Product*) {
  currentState = ManuState::Working;
  manuBubble->object().setActive(false);
  countDown->object().setActive(true);
  countDown->Init(object(), {0, 2});
  if (Text* t = countDown->timeText.get()) t->setText(TimeLeftText(ProductTime() - Now()));
  play(shengchan);
}

Routine manufactoryServerComponent::refresh() {
  for (;;) {
    co_await Seconds{kRefreshSeconds};
    // Catches a level change even when no Init message came. Init updates shownLevel_, so the next
    // round does not repeat it.
    if (Level() != shownLevel_) {
      Init();
      continue;
    }
    if (currentState != ManuState::Working || !countDown) continue;
    LocalTime end = ProductTime();
    LocalTime now = Now();
    // The end is noticed on a tick, so completion can show about half a second late.
    if (now >= end) {
      ShowManuFactureComplete();
      continue;
    }
    std::string text = TimeLeftText(end - now);
    if (Text* t = countDown->timeText.get()) t->setText(text);
    // One dialog serves several buildings, so its time is written only while it is open for this
    // one, told by the name OfferFinish gave it. Otherwise two working buildings would overwrite
    // each other's time.
    if (Dialog3Panel* d = Dialog3Panel::Instance; d && d->IsShow() && d->AdornName == object().name() && d->time)
      d->time->setText(text);
  }
}

void manufactoryServerComponent::OnTargetClick() {
  switch (currentState) {
    case ManuState::Completed:
      Collect();
      break;
    case ManuState::Working: {
      Log::info("产品制造中，请等待");
      UIManagers* ui = UIManagers::Instance;
      Handle<manufactoryServerComponent> self(this);
      if (ui && ui->MiniBigSheet)
        ui->ShowMiniBig([self](const BagItemContext& pick) {
          if (self && pick.Product) self->PickWhileWorking(*pick.Product, pick.Used);
        });
      break;
    }
    case ManuState::Waiting: {
      const Adorn* row = DataManager::Require().GetAdorn(groupId, Level());
      if (!row) throw NotFoundError(fmt::format("no building row {} at level {}", groupId, Level()));
      Handle<manufactoryServerComponent> self(this);
      OpenYardWindow("ProducePanel", ProduceContext{row, [self](const Product& p) {
                                                      if (self) self->ShowManuFacturing(&p);
                                                    }});
      break;
    }
  }
}

// The order matters. The product is stored first, then its picture is copied from the bubble while
// the bubble still shows it, and the saved time is cleared before the display changes. If the time
// stayed, the next Init would show the batch as complete again and it could be collected twice.
void manufactoryServerComponent::Collect() {
  BeanManager& store = BeanManager::Require();
  store.AddBagBeanNumByProduct(ItemGroup, Level(), 1);
  FlyToBag();
  store.SetAdornProductTime(groupId, LocalTime{});
  ShowManuFactureBubble();
}

void manufactoryServerComponent::FlyToBag() {
  if (SoundManager* sound = SoundManager::Instance) sound->PlaySound("Silver", false);
  Image* picture = manuBubble ? manuBubble->image.get() : nullptr;
  Object* layer = mainUIRectTransform ? mainUIRectTransform.get()
                  : CanvasM::Instance ? &CanvasM::Instance->object()
                                      : nullptr;
  // Only the show is lost here; Collect has already put the product into the bag.
  if (!picture || !layer) return;
  Object* bag = bagImage ? bagImage.get() : layer->find(kBagButton);
  Object& icon = world().create("ProductFlying", layer);
  icon.add<RectTransform>();
  Image& copy = icon.add<Image>();
  copy.setSprite(picture->sprite());
  copy.setNativeSize();
  // The flying copy must not catch taps meant for what lies under it.
  copy.raycastTarget = false;
  icon.setLocalScale(1.f);
  Vec2 from = WorldPointInLayer(world(), picture->object().position(), *layer);
  PlaceUi(icon, from);
  // With no bag button found, the picture stays where it is until the tween ends and removes it.
  Vec2 to = bag ? UiPointInLayer(*bag, *layer) : from;
  Handle<Object> goner(&icon);
  world().system<Tweens>().localMove(icon, {to.x, to.y, 0}, kFlySeconds).ease(Ease::InQuad).onComplete([goner] {
    if (goner) goner->destroy();
  });
}

void manufactoryServerComponent::OfferFinish(std::function<bool(int)> take) {
  if (currentState != ManuState::Working) return;
  LocalTime end = ProductTime();
  CapsuleFinish offer;
  offer.needed = Utils::NeedTimeSpeed(end - Now());
  // Prefers the text on the label, so that dialog and countdown agree.
  offer.timeText = countDown && countDown->timeText ? countDown->timeText->text() : TimeLeftText(end - Now());
  offer.adornName = object().name();
  int group = groupId;
  // The callbacks capture the group number, not this, and ask the store afresh, so they work even
  // if the component is gone. A cleared time counts as not running, as does one already reached.
  offer.running = [group] {
    BeanManager& store = BeanManager::Require();
    LocalTime t = store.GetAdornProductTime(group);
    return t != LocalTime{} && store.Now() < t;
  };
  offer.take = std::move(take);
  offer.finish = [group, n = offer.needed] {
    BeanManager& store = BeanManager::Require();
    // Moving the end to now, rather than clearing it, keeps the batch: the next refresh finds the
    // end reached and shows the product to collect.
    store.SetAdornProductTime(group, store.Now());
    if (KelmManager::Instance && *Place(group)) KelmManager::Instance->Event_capsule_use(Place(group), n);
    if (group == 2900) Log::info("直发器消耗时间胶囊");
    if (group == 3000) Log::info("防脱发水制造消耗时间胶囊");
  };
  OfferCapsuleFinish(std::move(offer));
}

void manufactoryServerComponent::PickWhileWorking(const Product& product, std::function<void(bool, int)> used) {
  if (!SpeedsUp(product)) {
    const DataManager& data = DataManager::Require();
    OpenYardWindow("DialogPanel", data.GetLanguageTxt("key_information") + "," + data.GetLanguageTxt(product.Name) +
                                      data.GetLanguageTxt("key_wufafangzhi"));
    return;
  }
  // The bag callback does the removal, and its success is judged by the count: with 12 held and n
  // 5, at most 7 may remain. With no callback nothing is removed, so a batch that costs capsules
  // is not finished.
  OfferFinish([used](int n) {
    int before = CapsulesHeld();
    if (used) used(true, n);
    return CapsulesHeld() <= before - n;
  });
}

}  // namespace Lumen
