/*
 * Fills the item information window and the spice collection from table rows and the player's
 * store. The information window receives its row as a typed pointer in the window context, and
 * UpdateUI picks the matching view by that type. The collection builds one row per table spice in
 * Init and afterwards only refills them in UpdateUI. A tap on a collection row passes its spice
 * back to the information window through OpenItemInfo.
 */
#include "hud/windows/bag/spices_windows.hpp"

#include "core/tables/data_manager.hpp"
#include "core/widgets/language_texts.hpp"
#include "core/widgets/multilingual.hpp"
#include "core/windows/ui_managers.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/text.hpp"
#include "hud/window_parts/shop_section.hpp"
#include "hud/windows/bag/bag_windows.hpp"
#include "hud/windows/bag/item_pictures.hpp"
#include "state/bean_manager.hpp"

namespace Lumen {

using namespace Engine;

namespace {
// The product group of the time capsule; ItemPictures::Product tests for the same number, so the
// two must change together.
constexpr int kCapsule = 1005;

// A null sprite is still set, so the picture of the item shown before does not linger; only the
// resizing needs a real sprite.
void setPicture(Image& image, const Sprite* sprite) {
  image.setSprite(sprite);
  if (sprite) image.setNativeSize();
}

// The localised texts of the comma-separated keys, joined by commas.
std::string waysToGet(const std::string& keys) {
  std::string out;
  size_t from = 0;
  // The end position itself is let in: after a trailing comma `from` equals the size, substr gives
  // an empty key and it is skipped. "a, ,b" yields the texts of a and b with one comma between
  // them, and an empty string yields an empty text.
  while (from <= keys.size()) {
    size_t comma = keys.find(',', from);
    std::string key = keys.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
    // For a key of blanks only, the first erase clears it all; the search after that finds
    // nothing, and npos + 1 wraps to 0, which is a valid erase on the empty string.
    key.erase(0, key.find_first_not_of(" \t"));
    key.erase(key.find_last_not_of(" \t") + 1);
    if (!key.empty()) out += (out.empty() ? "" : ",") + Localise(key);
    if (comma == std::string::npos) break;
    from = comma + 1;
  }
  return out;
}
}  // namespace

void SpicesInfoPanel::Init() {
  // Engine::Object is written in full because the plain name Object means the window's context
  // here, the std::any that UpdateUI reads.
  Engine::Object& root = object();
  infoIcon = root.requireAt<Image>("Bg/Icon");
  infoName = root.requireAt<Multilingual>("Name");
  infoDesc = root.requireAt<Multilingual>("Desc");
  goldInfo = Handle<Engine::Object>(&root.child("Gold"));
  infoGold = root.requireAt<Text>("Gold/Text");
  getInfo = Handle<Engine::Object>(&root.child("Get"));
  infoGet = root.requireAt<Text>("Get");
  timespeedrule = Handle<Engine::Object>(&root.child("Rule"));
  timespeedbuy = Handle<Engine::Object>(&root.child("Buy"));
  timespeedrule->require<Button>().onClick.add(
      [this] {
        if (UIManagers) UIManagers->ShowWindow(object().name(), "TimeSpeedRule", {});
      },
      this);
  timespeedbuy->require<Button>().onClick.add([] { OpenShopOn(ShopItemEnum::TimeSpeed); }, this);
}

void SpicesInfoPanel::UpdateUI() {
  // The pointer form of any_cast gives null on another type instead of throwing, so the tests can
  // be chained. The match is exact: a context stored as `Spices*` without const fits none of them.
  if (const auto* spice = std::any_cast<const Spices*>(&Object)) {
    if (*spice) ShowSpicesInfo(**spice);
  } else if (const auto* perfume = std::any_cast<const Perfume*>(&Object)) {
    if (*perfume) ShowPerfumeInfo(**perfume);
  } else if (const auto* product = std::any_cast<const Product*>(&Object)) {
    if (*product) ShowProductInfo(**product);
  }
}

// The same window shows items of every kind in turn, so each view sets all four optional parts, on
// or off; one left out would keep the state of the item before. Prices 100 and 250 read "100 -
// 250".
void SpicesInfoPanel::showPriced(const Sprite* sprite, const std::string& name, const std::string& desc, int min,
                                 int max) {
  setPicture(*infoIcon, sprite);
  infoName->SetKey(name);
  infoDesc->SetKey(desc);
  infoGold->setText(std::to_string(min) + " - " + std::to_string(max));
  getInfo->setActive(false);
  goldInfo->setActive(true);
  timespeedbuy->setActive(false);
  timespeedrule->setActive(false);
}

void SpicesInfoPanel::ShowSpicesInfo(const Spices& row) {
  showPriced(ItemPictures::Spice(row.ID), row.Name, row.Description, row.PriceMin, row.PriceMax);
}

void SpicesInfoPanel::ShowPerfumeInfo(const Perfume& row) {
  showPriced(ItemPictures::Perfume(row.ID), row.Name, row.Description, row.PriceMin, row.PriceMax);
}

void SpicesInfoPanel::ShowProductInfo(const Product& row) {
  const Sprite* sprite = row.Group == kCapsule ? &world().system<SpriteLibrary>().get("ui/bag/capsule_info")
                                               : ItemPictures::Product(world(), row);
  setPicture(*infoIcon, sprite);
  infoName->SetKey(row.Name);
  infoDesc->SetKey(row.Info);
  infoGet->setText(waysToGet(row.GetMethod));
  // The picture goes by the group alone, but the rule and buy buttons also need level -1, so other
  // rows of the capsule's group show the capsule picture without them.
  const bool capsule = row.Group == kCapsule && row.Level == -1;
  timespeedbuy->setActive(capsule);
  timespeedrule->setActive(capsule);
  getInfo->setActive(true);
  goldInfo->setActive(false);
}

// ---------------------------------------------------------------- collection

void SpicesItem::start() {
  if (auto* button = object().get<Button>())
    button->onClick.add(
        [this] {
          // Travels as a `const Spices*`, the exact type SpicesInfoPanel::UpdateUI looks for.
          if (spicesData) OpenItemInfo(spicesData);
        },
        this);
}

// Runs when the row is made and again at each refresh. The icon, number and name are filled in
// even while their parent is hidden, so switching the two children is enough to show them.
void SpicesItem::SetData(const Spices& row) {
  spicesData = &row;
  Engine::Object& root = object();
  const bool had = BeanManager::Require().GetSpiceHasGetted(row.ID);
  root.child("Wenhao").setActive(!had);
  root.child("Spices").setActive(had);
  if (Image* icon = root.child("Spices/Icon").get<Image>()) icon->setSprite(ItemPictures::Spice(row.ID));
  root.child("Spices/Number").require<Text>().setText(std::to_string(BeanManager::Require().GetSpicesNum(row.ID)));
  root.child("Spices/Name").require<Multilingual>().SetKey(row.Name);
}

void SpicesPanel::Init() {
  Engine::Object& root = object();
  itemContext = Handle<Engine::Object>(&root.child("SpicesItemsView/Viewport/Content"));
  number = root.requireAt<Text>("Number");
  auto& layouts = world().system<Layouts>();
  // Rows are made in table order and named by id; the handles kept in `items` are what UpdateUI
  // walks later.
  for (const Spices& row : DataManager::Require().GetAllSpices()) {
    Engine::Object& made = layouts.instantiate("Prefabs/UI/Bag/SpicesItem", itemContext.get());
    made.setLocalScale(1.f);
    made.setLocalPosition(Vec3{0, 0, 0});
    made.setName("SpicesItem" + std::to_string(row.ID));
    SpicesItem& item = made.require<SpicesItem>();
    item.SetData(row);
    items.emplace_back(&item);
  }
}

void SpicesPanel::UpdateUI() {
  BeanManager& store = BeanManager::Require();
  DataManager& data = DataManager::Require();
  int had = 0;
  for (auto& item : items) {
    if (!item || !item->spicesData) continue;
    const Spices& row = data.GetSpices(item->spicesData->ID);
    // Counts spices by the obtained flag, not by the number in stock. With 3 obtained of 12 in the
    // table the text is "(3/12)".
    if (store.GetSpiceHasGetted(row.ID)) ++had;
    item->SetData(row);
  }
  number->setText("(" + std::to_string(had) + "/" + std::to_string(data.GetAllSpices().size()) + ")");
}

}  // namespace Lumen
