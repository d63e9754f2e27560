/*
 * Shows one sign-in day's gift on a tile and pays it. The tile looks its table row up once when it
 * wakes and takes the picture and amount from it; after that the store's day count decides which
 * background it wears and whether a click pays. A paying click moves the day count first, then
 * credits the currency, bag item or decoration, and finishes with flying icons or a camera move
 * that the payment does not depend on.
 */
#include "hud/windows/signin/signin_item.hpp"

#include <cstdlib>

#include "bridge/kelm_manager.hpp"
#include "core/res/res.hpp"
#include "core/scenes/canvas_m.hpp"
#include "core/utils/utils.hpp"
#include "core/widgets/language_texts.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/text.hpp"
#include "floor/camera/zoom_in_zoom_out.hpp"
#include "floor/yard/decorations.hpp"
#include "hud/menu_panel.hpp"
#include "hud/window_parts/bag_flight.hpp"
#include "state/bean_manager.hpp"

namespace Lumen {

using namespace Engine;

namespace {

// The picture of a bag item that hops from the tile into the bag button.
constexpr int kFlyingIcons = 10;

// Types 0 to 3 index the names; any other type gives null, and the tile then keeps the picture it
// had.
const Sprite* currencySprite(World& world, int type) {
  static constexpr const char* kNames[] = {"Silver", "Gold", "Prestige", "Gems"};
  return type < 0 || type > 3 ? nullptr : Utils::GetResSprite(world, kNames[type]);
}

// Splits at the first comma: "1005,3" gives group 1005 and count 3, while "1005" alone gives a
// count of 0.
std::pair<int, int> itemParts(const std::string& award) {
  const size_t comma = award.find(',');
  const int group = std::atoi(award.substr(0, comma).c_str());
  const int count = comma == std::string::npos ? 0 : std::atoi(award.substr(comma + 1).c_str());
  return {group, count};
}

// A level of 1 or more is part of the picture's name: icon "cup" is looked up as "cup_2" at level
// 2 and as "cup" at level 0.
const Sprite* productSprite(World& world, const Product& product) {
  const std::string name = product.Level >= 1 ? product.Icon + "_" + std::to_string(product.Level) : product.Icon;
  if (Res::Instance)
    if (const Sprite* sprite = Res::Instance->GetSpriteByName(name, Res::RESTYPE::Products)) return sprite;
  // The time capsule has its own counter's drawing while the bag's pictures are not all drawn.
  if (product.Group == 1005) return &world.system<SpriteLibrary>().get("ui/icon_capsule");
  return nullptr;
}

const Sprite* decorationSprite(int group) {
  const Decorations* row = DataManager::Instance ? DataManager::Instance->GetNewYearAdorn(group) : nullptr;
  if (!row || !Res::Instance) return nullptr;
  return Res::Instance->GetSpriteByName(row->Icon, Res::RESTYPE::NewYearAdorn);
}

}  // namespace

void SigninItem::load(const Properties& p) {
  Day = p.integer("day", Day);
  std::string words = p.text("itemBg");
  size_t at = 0;
  // Names are split at single spaces. With two names the loop ends early and the third background
  // stays as it was; SetState skips an empty one.
  for (std::string& bg : ItemBg) {
    const size_t end = words.find(' ', at);
    bg = words.substr(at, end == std::string::npos ? std::string::npos : end - at);
    if (end == std::string::npos) break;
    at = end + 1;
  }
}

void SigninItem::awake() {
  Engine::Object& root = object();
  icon = root.requireAt<Image>("Icon");
  day = root.requireAt<Text>("Day");
  number = root.requireAt<Text>("Number");
  background = Handle<Image>(root.get<Image>());
  const DataManager& data = DataManager::Require();
  // The row is looked up once, so Day must hold its final value before this runs; a day the table
  // lacks throws.
  signin = data.GetSignin(Day);
  if (!signin) throw NotFoundError("no sign-in day " + std::to_string(Day));
  day->setText(Utils::FillPlaceholders(Localise("key_signinday"), {std::to_string(signin->Date)}));
  const Sprite* sprite = nullptr;
  // The first kind set in the row wins: currency, then item, then decoration, with -1 meaning
  // none. OnItemClick tests in the same order, and the two must agree or the tile would show one
  // gift and pay another.
  if (signin->CurrencyType != -1) {
    awardNum = signin->CurrencyAward;
    number->setText("x" + std::to_string(awardNum));
    sprite = currencySprite(world(), signin->CurrencyType);
  } else if (signin->ItemAward != "-1") {
    const auto [group, count] = itemParts(signin->ItemAward);
    awardNum = count;
    number->setText("x" + std::to_string(count));
    sprite = productSprite(world(), data.GetProduct(group, -1));
  } else if (signin->DecorationsAward != -1) {
    awardNum = 1;
    number->setText("1");
    sprite = decorationSprite(signin->DecorationsAward);
  }
  if (sprite) {
    icon->setSprite(sprite);
    icon->setNativeSize();
  }
  SetState();
}

void SigninItem::SetState() {
  if (!BeanManager::Instance || !background) return;
  singinDay = BeanManager::Instance->GetSigninDay();
  // The seventh tile keeps its own, grander background.
  if (Day == 6) return;
  // With a day count of 3, tile 3 takes entry 1, tiles 0 to 2 take entry 2, and tiles 4 and 5 take
  // entry 0.
  const std::string& bg = ItemBg[Day == singinDay ? 1 : Day < singinDay ? 2 : 0];
  if (!bg.empty()) background->setSprite(bg);
}

bool SigninItem::OnItemClick(int awardOdd) {
  BeanManager& store = BeanManager::Require();
  singinDay = store.GetSigninDay();
  // A day pays once: not twice on one day, and never past the seventh.
  if (Day != singinDay || store.GetSigninToday() || !signin) return false;
  // The day count moves before anything is paid, so another click on this tile finds a different
  // day and is refused.
  store.SetSigninDay(singinDay + 1, true);
  // A factor of zero or less still pays once; a currency award of 50 with a factor of 2 pays 100.
  const int odd = std::max(awardOdd, 1);
  if (signin->CurrencyType != -1) {
    const int type = signin->CurrencyType;
    const int amount = odd * awardNum;
    store.AddPlayerCurrency(type, amount);
    if (KelmManager* k = KelmManager::Instance) {
      if (type == 0) k->Event_bill_get("signin", amount);
      if (type == 3) k->Event_gem_get("signin", amount);
      if (type == 1 || type == 2) k->Event_coin_get("signin", amount);
    }
    CanvasM* canvas = CanvasM::Instance;
    if (canvas && type >= 0 && type <= 3) {
      const auto& counter = canvas->Currency[static_cast<size_t>(type)];
      if (counter)
        canvas->FlyIcon(static_cast<IconFlyControl::ResType>(type), object().position(), counter->position(),
                        std::to_string(amount), kFlyingIcons);
    }
  } else if (signin->ItemAward != "-1") {
    const auto [group, count] = itemParts(signin->ItemAward);
    const int amount = odd * count;
    store.AddBagBeanNum(group, -1, amount, 3);
    if (group == 1005 && KelmManager::Instance) KelmManager::Instance->Event_capsule_get("signin", amount);
    flyItem(group, -1);
  } else if (signin->DecorationsAward != -1) {
    // The factor plays no part here, since a decoration is unlocked rather than counted.
    const int group = signin->DecorationsAward;
    number->setText("1");
    store.SetNewYearAdornUnlocked(group, true);
    store.SetNewYearAdornSelected(group, true);
    // The selection is kept with the rest of the decorations, so the new look is still on after a restart.
    store.SaveNewYearAdorn();
    focusDecoration(group);
  }
  SetState();
  return true;
}

void SigninItem::focusDecoration(int group) {
  ZoomInZoomOut* camera = ZoomInZoomOut::Instance;
  if (!camera) return;
  Engine::Object* target = nullptr;
  if (Engine::Object* decorations = world().find("NewYearDeco")) {
    std::vector<Decorator*> all;
    decorations->getAllInChildren<Decorator>(all, true);
    // The loop has no early exit, so with several decorators of one group the camera goes to the
    // last.
    for (Decorator* d : all)
      if (d->groupId == group) target = &d->object();
  }
  // Without a matching decorator the camera goes to a fixed object of the scene; if that is
  // missing too, it stays put.
  if (!target)
    if (Engine::Object* context = world().find("GameContext")) target = context->find("HairstyleServer/barber1 (3)");
  if (target) camera->FocuseTransform(*target, {});
}

void SigninItem::flyItem(int group, int level) {
  MenuPanel* hud = MenuPanel::Instance;
  Engine::Object* bag = BagButton();
  // The bag has been credited by now, so returning here costs just the animation.
  if (!hud || !hud->Left || !bag) return;
  HopToTarget(hud->Left->object(), object().position(),
              productSprite(world(), DataManager::Require().GetProduct(group, level)), bag);
}

}  // namespace Lumen
