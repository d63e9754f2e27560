/*
 * Runs the shelf as a loop between the saved product list and the sprites that mirror it. Each
 * update sends at most one queued guest to a viewing area; on arrival he looks for a while, one
 * use of a random product is charged to the store, and the sprites are brought back in line. The
 * tap path writes a picked product to the store first and then shows it through the same refresh.
 * Steps that finish later hold handles and test them, because the shelf or the guest may be gone
 * by then.
 */
#include "floor/backyard/display_shelf.hpp"

#include <algorithm>

#include "core/res/res.hpp"
#include "core/tables/data_manager.hpp"
#include "core/utils/game_services.hpp"
#include "core/windows/bag_item_context.hpp"
#include "core/windows/ui_managers.hpp"
#include "engine/anim/animation_state.hpp"
#include "engine/anim/skeleton.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "floor/game_context.hpp"
#include "floor/guests/guest_queue.hpp"
#include "floor/guests/tourist.hpp"
#include "floor/stations/service.hpp"
#include "floor/walking/abstract_character.hpp"
#include "floor/walking/spine_character.hpp"
#include "floor/watch_area.hpp"
#include "floor/yard/yard_windows.hpp"
#include "state/bean_manager.hpp"

namespace Lumen {

using namespace Engine;

namespace {

constexpr int kSlots = 3;
constexpr int kFirstSpecialGroup = 1000;
// The product pictures are drawn for the bag; on the shelf three stand side by side.
constexpr float kProductScale = 0.52f;

// A product's picture as the shelf shows it: level 0 of its drawing, which leaves out the bag's round backdrop.
const Sprite* ShelfPicture(World& world, const std::string& name) {
  // Matches the whole path or its last part; the added slash keeps "tea_1" from matching a path
  // that ends in "greentea_1".
  if (const std::vector<std::string>* family = Res::Instance ? Res::Instance->family(Res::RESTYPE::Products) : nullptr)
    for (const std::string& path : *family)
      if (path == name || path.ends_with("/" + name)) return &world.system<SpriteLibrary>().get(SpriteKey{path, 0});
  Log::warning("no product picture {}", name);
  return nullptr;
}

}  // namespace

void ZhanJiaServer::load(const Properties& p) {
  Server::load(p);
  p.references("guestAreas", [this](Object& o) { guestAreas.emplace_back(&o.require<WatchArea>()); });
  // The position in this list is the slot number that RefreshProducts looks up.
  p.references("productPositions", [this](Object& o) { productPositions.emplace_back(&o); });
  if (p.has("skAnimation")) p.reference("skAnimation", [this](Object& o) { skAnimation = &o.require<Skeleton>(); });
  if (p.has("zhanjiaEmptyTips")) p.reference("zhanjiaEmptyTips", [this](Object& o) { zhanjiaEmptyTips = &o; });
}

void ZhanJiaServer::awake() {
  Server::awake();
  onMessage("OnTargetClick", [this] { OnTargetClick(); });
}

void ZhanJiaServer::start() {
  InitServices();
  RefreshProducts();
}

Service* ZhanJiaServer::firstService() const {
  for (const auto& s : services)
    if (s) return s.get();
  return nullptr;
}

// Asks only for a built service, not for stock, so guests may come to an empty shelf and
// ConsumeProduct has to cope with that.
bool ZhanJiaServer::CanAcceptGuest() const {
  Service* s = firstService();
  return s && s->currentLevel > 0;
}

void ZhanJiaServer::update() {
  if (Object* tips = zhanjiaEmptyTips.get()) {
    // The sign needs an empty store list, a built shelf and a live second slot, since it hangs one
    // unit above that slot: a slot at y 2 puts it at y 3.
    bool show = BeanManager::Require().GetAllProductBeans().empty() && CanAcceptGuest() &&
                productPositions.size() > 1 && productPositions[1];
    if (show) {
      Vec3 at = productPositions[1]->position();
      tips->setPosition({at.x, at.y + 1, at.z});
    }
    if (tips->activeSelf() != show) tips->setActive(show);
  }
  TakeUpGuest();
}

void ZhanJiaServer::TakeUpGuest() {
  if (!queue || queue->QueueCount() == 0) return;
  auto* guest = dynamic_cast<Tourist*>(queue->Dequeue());
  if (!guest) return;
  std::vector<WatchArea*> areas;
  for (auto& a : guestAreas)
    if (a) areas.push_back(a.get());
  Vec3 here = object().position();
  Vec2 to{here.x, here.y};
  // With no live viewing area the guest walks to the shelf's own position.
  if (!areas.empty()) to = world().system<GameServices>().random.pick(areas)->RandomPos();
  Handle<ZhanJiaServer> self(this);
  Handle<Tourist> g(guest);
  guest->walker().SetDestination(to, [self, g] {
    if (self && g) self->GuestUseItem(*g);
  });
}

void ZhanJiaServer::GuestUseItem(Tourist& g) {
  if (SpineCharacter* avatar = g.avatar()) avatar->ForceFlipX(-1);
  startRoutine(look(Handle<Tourist>(&g)));
}

Routine ZhanJiaServer::look(Handle<Tourist> guest) {
  co_await Seconds{kLookSeconds};
  // The guest can be destroyed during the wait; then no use is charged and no service is reported.
  if (!guest) co_return;
  // The use is charged before the refresh, so if the store drops the product because of it, the
  // sprite goes at once.
  ConsumeProduct(*guest);
  RefreshProducts();
  GameContext::Require().OnServiceCompleted(serviceType, guest.get());
}

void ZhanJiaServer::ConsumeProduct(Tourist& g) {
  if (sceneProductList.empty()) return;
  Random& random = world().system<GameServices>().random;
  const SceneProduct& picked = random.pick(sceneProductList);
  const Product& row = DataManager::Require().GetProduct(picked.bean->Group, picked.bean->Level);
  BeanManager& store = BeanManager::Require();
  store.AddProductUsedNum(picked.posIdx, 1, row.UseNum);
  // The store counts the use but leaves the saving to its caller; without it a restart would bring back uses.
  store.SaveProductBean();
  if (Skeleton* shine = skAnimation.get()) {
    shine->play("shengchan", false, 0);
    shine->state().addAnimation(0, "daiji", true);
  }
  if (row.PrestigeOdd >= random.range(0, 100)) {
    Vec3 at = g.object().position();
    GameContext::Require().Coins().ThrowPrestige(row.MakePrestige, at, true);
  }
}

// Works in two passes: first it adds a sprite for each stored product that has none, then it drops
// the sprites whose product has left the store. Products are compared by pointer, so a store list
// rebuilt with new objects gets new sprites. Calling it again with no change in the store changes
// nothing.
void ZhanJiaServer::RefreshProducts() {
  ProductList& beans = BeanManager::Require().GetAllProductBeans();
  for (const ProductBean& bean : beans) {
    bool shown = std::any_of(sceneProductList.begin(), sceneProductList.end(),
                             [&](const SceneProduct& s) { return s.bean == bean.product; });
    if (shown || !bean.product) continue;
    const Product& p = *bean.product;
    Object& o = world().create("Product" + std::to_string(bean.posIdx), &object());
    SpriteRenderer& r = o.add<SpriteRenderer>();
    r.sortingOrder = 1;
    r.setSprite(ShelfPicture(world(), p.Icon + "_" + std::to_string(p.Level)));
    // Out-of-range numbers land on an end slot: -1 gives 0 and 5 gives 2.
    size_t slot = static_cast<size_t>(std::clamp(bean.posIdx, 0, kSlots - 1));
    if (slot < productPositions.size() && productPositions[slot]) {
      Object& at = *productPositions[slot];
      // Parent first, then the local offset, because the zero position is measured from the slot.
      // Without a live slot the sprite stays under the shelf's own object.
      o.setParent(&at);
      o.setLocalPosition({0, 0, 0});
    }
    o.setLocalScale(kProductScale);
    sceneProductList.push_back({Handle<Object>(&o), bean.posIdx, bean.product, false});
  }
  for (SceneProduct& s : sceneProductList) {
    bool kept = std::any_of(beans.begin(), beans.end(), [&](const ProductBean& b) { return b.product == s.bean; });
    if (kept) continue;
    if (Object* o = s.product.get()) o->destroy();
    // Only marked here, because erasing inside the loop would invalidate its iterators.
    s.isFinished = true;
  }
  std::erase_if(sceneProductList, [](const SceneProduct& s) { return s.isFinished; });
}

void ZhanJiaServer::OnTargetClick() {
  UIManagers* ui = UIManagers::Instance;
  if (!ui || !ui->MiniBigSheet) {
    Log::warning("no small bag to pick a product for the shelf from");
    return;
  }
  Handle<ZhanJiaServer> self(this);
  ui->ShowMiniBig([self](const BagItemContext& pick) {
    if (self && pick.Product) self->ShowMiniBig(*pick.Product, pick.Used);
  });
}

void ZhanJiaServer::ShowMiniBig(const Product& product, std::function<void(bool, int)> used) {
  const DataManager& data = DataManager::Require();
  BeanManager& store = BeanManager::Require();
  if (product.Group >= kFirstSpecialGroup) {
    OpenYardWindow("DialogPanel", data.GetLanguageTxt("key_information") + "," + data.GetLanguageTxt(product.Name) +
                                      data.GetLanguageTxt("key_wufafangzhi"));
    return;
  }
  if (store.GetAllProductBeans().size() > 2) {
    OpenYardWindow("DialogPanel", data.GetLanguageTxt("key_information") + "," + data.GetLanguageTxt("key_full"));
    return;
  }
  // Slots are tried in order until the store accepts one. The bag is told of the use only after
  // that, so a refusal costs the player nothing: if slot 0 refuses and slot 1 accepts, used runs
  // once and the loop ends.
  for (int slot = 0; slot < kSlots; ++slot) {
    if (!store.AddProductToPlatform(slot, product)) continue;
    if (used) used(true, 1);
    Log::info("添加产品到展柜");
    RefreshProducts();
    return;
  }
}

}  // namespace Lumen
