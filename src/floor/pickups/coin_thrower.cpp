/*
 * Takes pickups from the object pool onto the floor and turns them into currency when they are
 * collected. The throw methods go through `spawn` and `PlayJump`; the recycle methods credit the
 * player first, then show the amount, set `isCollected` and start a hop whose callback flies an
 * icon to the HUD and returns the pickup to the pool. Since the money is booked before the hop, a
 * cut-short animation costs only the visuals. Only silver coins are kept in `coins`, and that list
 * decides whether a coin can still be paid.
 */
#include "floor/pickups/coin_thrower.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <glm/geometric.hpp>

#include "bridge/kelm_manager.hpp"
#include "core/scenes/canvas_m.hpp"
#include "core/sound/sound_manager.hpp"
#include "core/utils/game_services.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/pool/object_pool.hpp"
#include "engine/render/world_pass.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "floor/pickups/drop_coin.hpp"
#include "floor/pickups/ui_placement.hpp"
#include "state/bean_manager.hpp"

namespace Lumen {

using namespace Engine;

CoinThrower* CoinThrower::Instance = nullptr;

namespace {

// The name analytics give the facility that paid a group, or nullptr.
const char* sourceName(const std::string& group) {
  // Groups 100 to 600 share one name. A group outside the table, such as "billionaire", yields
  // nullptr, and RecycleCoin then pays the coins without sending an event.
  static constexpr std::pair<const char*, const char*> names[] = {
      {"100", "barber_table"}, {"200", "barber_table"}, {"300", "barber_table"}, {"400", "barber_table"},
      {"500", "barber_table"}, {"600", "barber_table"}, {"700", "manicure"},     {"800", "tip_box"},
      {"1200", "beauty_room"}, {"1300", "pedicure"},    {"2000", "spa"},         {"3300", "auto_hair_wishing"}};
  for (auto& [g, name] : names)
    if (group == g) return name;
  return nullptr;
}

}  // namespace

void CoinThrower::load(const Properties& p) {
  // The present value is passed as the fallback, so a layout that leaves out an attribute keeps
  // the default from the class.
  coinTemplate = p.text("coinTemplate", coinTemplate);
  prestigeTemplate = p.text("prestigeTemplate", prestigeTemplate);
  rareCoinTemplate = p.text("rareCoinTemplate", rareCoinTemplate);
  incomeTextTemplate = p.text("incomeTextTemplate", incomeTextTemplate);
  timeTextTemplate = p.text("timeTextTemplate", timeTextTemplate);
  flyIconTemplate = p.text("flyIconTemplate", flyIconTemplate);
  p.reference("incomeTextPanel", [this](Object& o) { incomeTextPanel = &o; });
  p.reference("mainUIRectTransform", [this](Object& o) { mainUIRectTransform = &o; });
  p.reference("coinUI", [this](Object& o) { coinUI = &o; });
  p.reference("prestigeUI", [this](Object& o) { prestigeUI = &o; });
  p.reference("rareCoinUI", [this](Object& o) { rareCoinUI = &o; });
}

void CoinThrower::awake() {
  if (Instance && Instance != this) {
    Log::error("More than 1 CoinThrower exist!!");
    return;
  }
  Instance = this;
}

void CoinThrower::onDestroy() {
  // A second thrower that `awake` turned away also passes through here and must not clear the
  // pointer to the first one.
  if (Instance == this) Instance = nullptr;
}

// ---- Throwing.

DropPickup& CoinThrower::spawn(const std::string& name, Vec3 at, bool toRight) {
  Object& o = world().system<ObjectPool>().spawn(name, &object());
  auto* pickup = o.get<DropPickup>();
  if (!pickup) {
    // The unusable object goes back to the pool before the throw; otherwise it would stay on the
    // floor with nobody to collect it.
    world().system<ObjectPool>().despawn(o);
    throw NotFoundError("the pickup template " + name + " has no DropCoin, DropPrestige or DropRareCoin");
  }
  // A pooled copy can still carry the flag from its last collection, and `onTapped` ignores a
  // pickup whose flag is set.
  pickup->isCollected = false;
  o.setPosition(at);
  pickup->jumpDirection = toRight ? Vec2{1, 0} : Vec2{-1, 0};
  return *pickup;
}

void CoinThrower::ThrowCoin(int64_t price, const std::string& group, Vec3 spawnPosition, bool toRight) {
  // `spawn` accepts any DropPickup, while a silver coin needs the `group` field that DropCoin
  // adds.
  auto* coin = dynamic_cast<DropCoin*>(&spawn(coinTemplate, spawnPosition, toRight));
  if (!coin) throw NotFoundError("the coin template " + coinTemplate + " has no DropCoin");
  coin->Price = price;
  coin->group = group;
  // Listed while still in the air, so a tap during the landing hop already pays.
  coins.emplace_back(coin);
  coin->PlayJump(kCoinJumpMin, kCoinJumpMax);
}

// Prestige and gold pickups stay out of `coins`, so the Find methods don't return them and each is
// paid alone.
void CoinThrower::ThrowPrestige(int v, Vec3 spawnPosition, bool toRight) {
  DropPickup& p = spawn(prestigeTemplate, spawnPosition, toRight);
  p.Price = v;
  p.PlayJump(kOtherJumpMin, kOtherJumpMax);
}

void CoinThrower::ThrowRareCurrency(int v, Vec3 spawnPosition, bool toRight) {
  DropPickup& p = spawn(rareCoinTemplate, spawnPosition, toRight);
  p.Price = v;
  p.PlayJump(kOtherJumpMin, kOtherJumpMax);
}

// ---- Collecting.

void CoinThrower::RecycleCoin(DropCoin& dropCoin, bool isStolen) {
  // Dead handles go first, because the loops below read `c->group` without a check. A coin no
  // longer listed, such as one whose group was just paid, ends the call here, so a second call for
  // the group pays nothing.
  std::erase_if(coins, [](const Handle<DropCoin>& c) { return !c; });
  auto listed = [&](const Handle<DropCoin>& c) { return c.get() == &dropCoin; };
  if (std::none_of(coins.begin(), coins.end(), listed)) return;
  std::vector<DropCoin*> group;
  for (auto& c : coins)
    if (c->group == dropCoin.group) group.push_back(c.get());
  // The pointers gathered above stay usable after this erase, as the list holds handles and the
  // objects live on.
  std::erase_if(coins, [&](const Handle<DropCoin>& c) { return c->group == dropCoin.group; });

  if (isStolen) {
    for (DropCoin* c : group) {
      c->isCollected = true;
      despawn(c->object());
    }
    return;
  }

  int64_t sum = 0;
  // The sum stops at INT64_MAX instead of overflowing.
  for (DropCoin* c : group) sum = c->Price > 0 && sum > INT64_MAX - c->Price ? INT64_MAX : sum + c->Price;
  double bonus = BeanManager::Require().GetCatInComeAdd();
  // Coins of 100 and 250 with a bonus of 0.25 give 350 * 1.25 = 437.5, paid as 437. The limit of
  // 9.2e18 lies just under INT64_MAX (about 9.223e18), since casting a double beyond that range to
  // int64_t is undefined.
  double raised = (bonus + 1.0) * static_cast<double>(sum);
  auto total = raised >= 9.2e18 ? INT64_MAX : static_cast<int64_t>(raised);
  BeanManager::Require().AddPlayerSilver(total);
  if (const char* name = sourceName(dropCoin.group); name && KelmManager::Instance)
    KelmManager::Instance->Event_bill_get(name, low32(total));
  // A bonus of 0.25 on that total reads "+437(25%)". Fifteen significant digits hide binary
  // rounding noise, so 0.07 shows as 7%.
  if (bonus <= 0)
    ShowIncomeText(dropCoin.object(), total);
  else
    ShowIncomeTextEx(dropCoin.object(), total, fmt::format("({:.15g}%)", bonus * 100));

  for (auto it = group.rbegin(); it != group.rend(); ++it) {
    DropCoin* c = *it;
    // From here on `onTapped` ignores the coin while it hops. The callback keeps a handle because
    // the object may be gone by then.
    c->isCollected = true;
    Handle<Object> coin(&c->object());
    c->PlayCollectJump([this, coin] {
      if (!coin) return;
      FlyCoinToUI(*coin);
      despawn(*coin);
    });
  }
}

// Pays Price as it stands, without the cats' bonus, and doesn't look at `isCollected`: the caller
// has to check it, as `onTapped` does.
void CoinThrower::RecylePrestige(DropPrestige& dropPrestige) {
  BeanManager::Require().AddPlayerPrestige(dropPrestige.Price);
  ShowIncomeText(dropPrestige.object(), dropPrestige.Price);
  dropPrestige.isCollected = true;
  Handle<Object> pickup(&dropPrestige.object());
  dropPrestige.PlayCollectJump([this, pickup] {
    if (!pickup) return;
    FlyprestigeToUI(*pickup);
    despawn(*pickup);
  });
}

void CoinThrower::RecyleRareCoin(DropRareCoin& rareCoin) {
  BeanManager::Require().AddPlayerGold(rareCoin.Price);
  ShowIncomeText(rareCoin.object(), rareCoin.Price);
  // Has to be set before the hop, or a second tap during its 0.7 s would pay again.
  rareCoin.isCollected = true;
  Handle<Object> pickup(&rareCoin.object());
  rareCoin.PlayCollectJump([this, pickup] {
    if (!pickup) return;
    FlyRareCoinToUI(*pickup);
    despawn(*pickup);
  });
}

// 4999 gives 5, 7400 gives 7, and 15000 or more gives 15. The minimum is taken in 64 bits, so the
// cast to int can't cut off a large income.
int CoinThrower::StreamCount(int64_t income) {
  if (income < 5000) return 5;
  return static_cast<int>(std::min<int64_t>(income / 1000, 15));
}

void CoinThrower::CollectDirectFromObject(int64_t income, Object& objectTran) {
  BeanManager::Require().AddPlayerSilver(income);
  ShowIncomeText(objectTran, income);
  // The full income is already booked, so the number of icons has no bearing on the amount.
  startRoutine(stream(&objectTran, StreamCount(income), false));
}

void CoinThrower::GoldCollectDirectFromObject(int64_t income, Object& objectTran) {
  BeanManager::Require().AddPlayerGold(income);
  ShowIncomeText(objectTran, income);
  startRoutine(stream(&objectTran, StreamCount(income), true));
}

Routine CoinThrower::stream(Handle<Object> from, int count, bool gold) {
  for (int i = 0; i < count; ++i) {
    // The source may vanish between two icons; the remaining ones are then dropped.
    if (!from) co_return;
    world().guarded(&object(), "flying icon", [&] {
      if (gold)
        FlyGoldToUI(*from);
      else
        FlyCoinToUI(*from);
    });
    // The first icon leaves at once, so with 5 icons the last starts after about 0.4 s, with 15
    // after about 1.4 s.
    co_await Seconds{kStreamInterval};
  }
}

DropCoin* CoinThrower::FindNearbyCoin(const Object& origin) const {
  Vec3 o = origin.position();
  DropCoin* best = nullptr;
  // Also the search limit: a coin 9999 units away or more is not found.
  float bestDistance = 9999;
  for (auto& c : coins) {
    if (!c) continue;
    Vec3 p = c->object().position();
    float d = glm::length(Vec2{p.x - o.x, p.y - o.y});
    if (d < bestDistance) {
      bestDistance = d;
      best = c.get();
    }
  }
  return best;
}

DropCoin* CoinThrower::FindRandomCoin() const {
  std::vector<DropCoin*> alive;
  for (auto& c : coins)
    if (c) alive.push_back(c.get());
  // Dead handles were filtered out above, so this also covers a list that holds nothing else.
  if (alive.empty()) return nullptr;
  return alive[static_cast<size_t>(world().system<GameServices>().random.range(0, static_cast<int64_t>(alive.size())))];
}

// ---- Texts and icons.

Object* CoinThrower::layer(const Handle<Object>& set) const {
  // The scene's own object wins while it is alive, then the main canvas. With neither the result
  // is nullptr, which `floatText` and `fly` turn into an exception.
  if (Object* o = set.get()) return o;
  return CanvasM::Instance ? &CanvasM::Instance->object() : nullptr;
}

Object* CoinThrower::counter(Counter which) const {
  const Handle<Object>& set = which == Counter::Silver ? coinUI : which == Counter::Gold ? rareCoinUI : prestigeUI;
  if (Object* o = set.get()) return o;
  if (!CanvasM::Instance) return nullptr;
  auto kind = which == Counter::Silver ? IconFlyControl::ResType::Silver
              : which == Counter::Gold ? IconFlyControl::ResType::Gold
                                       : IconFlyControl::ResType::Prestige;
  return CanvasM::Instance->Currency[static_cast<size_t>(kind)].get();
}

void CoinThrower::despawn(Object& o) { world().system<ObjectPool>().despawn(o); }

void CoinThrower::floatText(const std::string& templ, Object& at, const std::string& text) {
  Object* panel = layer(incomeTextPanel);
  if (!panel) throw NullReferenceError("CoinThrower has no layer for its floating texts");
  Object& label = world().system<ObjectPool>().spawn(templ, panel);
  label.setAsLastSibling();
  Vec2 p = WorldPointInLayer(world(), at.position(), *panel);
  PlaceUi(label, p);
  if (auto* t = label.getInChildren<Text>(true)) t->setText(text);
  // The callback captures this handle and not `this`, so it doesn't depend on the thrower, and a
  // label already gone is skipped.
  Handle<Object> goner(&label);
  world().system<Tweens>().localMove(label, {p.x, p.y + kTextRise, 0}, kTextSeconds).onComplete([goner] {
    if (goner) goner->world().system<ObjectPool>().despawn(*goner);
  });
}

void CoinThrower::ShowIncomeText(Object& at, int64_t totalPrice) {
  floatText(incomeTextTemplate, at, "+" + std::to_string(totalPrice));
}

void CoinThrower::ShowIncomeTextEx(Object& at, int64_t totalPrice, const std::string& inCome) {
  floatText(incomeTextTemplate, at, "+" + std::to_string(totalPrice) + inCome);
}

void CoinThrower::ShowTimeText(Object& tran, const std::string& timeText) {
  floatText(timeTextTemplate, tran, timeText);
}

void CoinThrower::fly(Counter which, Object& from, bool withSound) {
  Object* panel = layer(mainUIRectTransform);
  if (!panel) throw NullReferenceError("CoinThrower has no layer for its flying icons");
  Object& icon = world().system<ObjectPool>().spawn(flyIconTemplate, panel);
  icon.setAsLastSibling();
  icon.setLocalScale(1.f);
  Vec2 p = WorldPointInLayer(world(), from.position(), *panel);
  PlaceUi(icon, p);
  // Without a counter the target stays the start point: the icon rests there for the 0.7 s and is
  // then returned to the pool.
  Vec2 to = p;
  if (Object* target = counter(which)) {
    to = UiPointInLayer(*target, *panel);
    auto* mine = icon.get<Image>();
    auto* theirs = target->get<Image>();
    // Borrowing the counter's sprite lets one icon template serve all three currencies.
    if (mine && theirs && theirs->sprite()) mine->setSprite(theirs->sprite());
  }
  if (withSound)
    if (SoundManager* sound = SoundManager::Instance) sound->PlaySound("Silver", false);
  Handle<Object> goner(&icon);
  world().system<Tweens>().localMove(icon, {to.x, to.y, 0}, kFlySeconds).ease(Ease::InQuad).onComplete([goner] {
    if (goner) goner->world().system<ObjectPool>().despawn(*goner);
  });
}

void CoinThrower::FlyCoinToUI(Object& from) { fly(Counter::Silver, from, true); }
void CoinThrower::FlyprestigeToUI(Object& from) { fly(Counter::Prestige, from, false); }
void CoinThrower::FlyRareCoinToUI(Object& from) { fly(Counter::Gold, from, false); }
// Differs from FlyRareCoinToUI only in the sound: direct gold payments are heard, collected gold
// pickups fly silently.
void CoinThrower::FlyGoldToUI(Object& from) { fly(Counter::Gold, from, true); }

}  // namespace Lumen
