/*
 * Fills the big bag's three tabs and handles the perfume and spice rows in them. Choosing a tab
 * clears the shared content and rebuilds it from the tables, keeping only what the store holds;
 * CheckEmpty follows a moment later and swaps the list for the empty note if no row is left. A
 * tapped row opens the information window, or, when a confirm callback is set, hands over one
 * piece, takes it from the store and redraws itself.
 */
#include "hud/windows/bag/bag_windows.hpp"

#include <sstream>

#include "core/tables/data_manager.hpp"
#include "core/widgets/multilingual.hpp"
#include "core/windows/ui_managers.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"
#include "hud/windows/bag/bag_item.hpp"
#include "hud/windows/bag/item_pictures.hpp"
#include "state/bean_manager.hpp"

namespace Lumen {

using namespace Engine;

namespace {
// The position of a path here is the tab index that OnTogggleChanged receives.
constexpr const char* kTabs[] = {"ToggleGroup/Product", "ToggleGroup/Perfume", "ToggleGroup/Spices"};

Engine::Object& newRow(Engine::Object& content, const char* prefab, const std::string& name) {
  Engine::Object& made = content.world().system<Layouts>().instantiate(prefab, &content);
  made.setLocalScale(1.f);
  made.setLocalPosition(Vec3{0, 0, 0});
  made.setName(name);
  return made;
}

// Rows removed by ClearList can still be among the children until the frame ends, so destroyed and
// inactive ones are not counted.
int liveRows(const Engine::Object& content) {
  int n = 0;
  for (const Engine::Object* row : content.children())
    if (!row->destroyed() && row->activeSelf()) ++n;
  return n;
}
}  // namespace

// The row travels in a std::any, so the receiver has to cast to exactly the type that was put in;
// the rows below pass a pointer to their table entry, not a copy.
void OpenItemInfo(std::any row) {
  UIManagers* ui = UIManagers::Instance;
  if (!ui) return;
  Windows* shown = ui->GetShowedWindow();
  ui->ShowWindow(shown ? shown->object().name() : "", "SpicesInfoPanel", std::move(row));
}

// ---------------------------------------------------------------- big bag

void BagBigPanel::Init() {
  Engine::Object& root = object();
  bagItemContext = Handle<Engine::Object>(&root.child("Scroll View/Viewport/Content"));
  bagEmptyTxt = Handle<Engine::Object>(&root.child("Scroll View/Viewport/NoItem"));
  if (auto* note = bagEmptyTxt->get<Multilingual>()) note->SetKey("key_bagempty");
  product = root.requireAt<Toggle>(kTabs[0]);
  perfume = root.requireAt<Toggle>(kTabs[1]);
  spices = root.requireAt<Toggle>(kTabs[2]);
  product->onValueChanged.add([this](bool on) { OnTogggleChanged(0, on); }, this);
  perfume->onValueChanged.add([this](bool on) { OnTogggleChanged(1, on); }, this);
  spices->onValueChanged.add([this](bool on) { OnTogggleChanged(2, on); }, this);
}

// Each refresh returns to the product tab. The list is filled by a direct call, so it does not
// depend on the toggle's listener being told.
void BagBigPanel::UpdateUI() {
  perfume->setIsOn(false, false);
  spices->setIsOn(false, false);
  product->setIsOn(true, false);
  ShowProduct();
  invoke("CheckEmpty", 0.1f, [this] { CheckEmpty(); });
}

// This runs for the tab that is switched off as well as for the one switched on. Only the latter
// rebuilds the list, but both schedule the check, which is harmless because CheckEmpty works from
// the rows present when it runs.
void BagBigPanel::OnTogggleChanged(int idx, bool isChanged) {
  if (isChanged) {
    if (idx == 0) ShowProduct();
    if (idx == 1) ShowPerfume();
    if (idx == 2) ShowSpices();
  }
  invoke("CheckEmpty", 0.2f, [this] { CheckEmpty(); });
}

void BagBigPanel::ShowProduct() { FillBagList(*bagItemContext, {}); }

// Perfumes appear in table order, and one with a count of 0 gets no row.
void BagBigPanel::ShowPerfume() {
  ClearList(*bagItemContext);
  BeanManager& store = BeanManager::Require();
  for (const Perfume& row : DataManager::Require().GetAllPerfumes()) {
    PerfumeBean& bean = store.GetPerfumeBean(row.ID);
    if (bean.num <= 0) continue;
    newRow(*bagItemContext, PerfumeBagItem::kPrefab, "Perfume" + std::to_string(row.ID))
        .require<PerfumeBagItem>()
        .SetData(bean);
  }
}

void BagBigPanel::ShowSpices() {
  ClearList(*bagItemContext);
  BeanManager& store = BeanManager::Require();
  for (const Spices& row : DataManager::Require().GetAllSpices()) {
    SpicesBean& bean = store.GetSpicesBean(row.ID);
    if (bean.num <= 0) continue;
    newRow(*bagItemContext, SpicesBagItem::kPrefab, "Spices" + std::to_string(row.ID))
        .require<SpicesBagItem>()
        .SetData(bean);
  }
}

// Sets the empty state first and reverses it if a live row exists. The count looks at the rows'
// own active flags, so hiding the content beforehand does not change the result.
void BagBigPanel::CheckEmpty() {
  bagItemContext->setActive(false);
  bagEmptyTxt->setActive(true);
  if (liveRows(*bagItemContext) > 0) {
    bagItemContext->setActive(true);
    bagEmptyTxt->setActive(false);
  }
}

// ---------------------------------------------------------------- perfume row

void PerfumeBagItem::load(const Properties& p) {
  // Frame names are separated by whitespace, and their order matters: the first belongs to quality
  // 1.
  std::istringstream frames(p.text("qualityBg"));
  for (std::string name; frames >> name;) QualityBg.push_back(name);
}

// SetData calls this too, so that a row can be filled before the engine has woken it. `bound_`
// keeps the second call from adding another click listener.
void PerfumeBagItem::awake() {
  if (bound_) return;
  bound_ = true;
  Engine::Object& root = object();
  icon = root.requireAt<Image>("Icon");
  background = Handle<Image>(root.get<Image>());
  perfumeNum = root.requireAt<Text>("Number");
  perfumeName = root.requireAt<Multilingual>("Name");
  root.require<Button>().onClick.add([this] { OnClick(); }, this);
}

void PerfumeBagItem::SetData(PerfumeBean& bean) {
  awake();
  currentBean = &bean;
  currentData = &DataManager::Require().GetPerfume(bean.id);
  // Quality counts from 1 and the frames from 0, so quality 3 uses QualityBg[2]. A quality outside
  // the list keeps the background the row already has.
  const int quality = currentData->Quality - 1;
  if (background && quality >= 0 && quality < static_cast<int>(QualityBg.size()))
    background->setSprite(&world().system<SpriteLibrary>().get(QualityBg[quality]));
  // When there is no picture, the icon keeps its present sprite.
  if (const Sprite* sprite = ItemPictures::Perfume(bean.id)) icon->setSprite(sprite);
  perfumeName->SetKey(currentData->Name);
  perfumeNum->setText(std::to_string(bean.num));
  // A row that has run out shows its 0 for 0.3 seconds before it goes; during that time OnClick
  // ignores taps because the count is no longer above 0.
  if (bean.num <= 0) invoke("DestorySelf", 0.3f, [this] { DestorySelf(); });
}

void PerfumeBagItem::OnClick() {
  if (!currentData || !currentBean || currentBean->num <= 0) return;
  if (!perfumeConfirm) {
    OpenItemInfo(currentData);
    return;
  }
  const Perfume& row = *currentData;
  // The callback runs before the store gives up the piece, so it still sees the old count. SetData
  // comes last, to show the new count and to start the removal when it reaches 0.
  perfumeConfirm(row);
  BeanManager::Require().SubOnePerfume(row.ID);
  SetData(*currentBean);
}

void PerfumeBagItem::DestorySelf() {
  object().setActive(false);
  object().destroy();
}

// ---------------------------------------------------------------- spice row

void SpicesBagItem::awake() {
  if (bound_) return;
  bound_ = true;
  Engine::Object& root = object();
  icon = root.requireAt<Image>("Icon");
  spicesNumber = root.requireAt<Text>("Number");
  spicesName = root.requireAt<Multilingual>("Name");
  root.require<Button>().onClick.add([this] { OnClick(); }, this);
}

// Works like the perfume row, without a quality frame. The bean is kept by address, so OnClick
// reads the store's current count, not the one shown when the row was made.
void SpicesBagItem::SetData(SpicesBean& bean) {
  awake();
  currentSpicesBean = &bean;
  currentSpicesData = &DataManager::Require().GetSpices(bean.id);
  if (const Sprite* sprite = ItemPictures::Spice(bean.id)) icon->setSprite(sprite);
  spicesName->SetKey(currentSpicesData->Name);
  spicesNumber->setText(std::to_string(bean.num));
  if (bean.num <= 0) invoke("DestorySelf", 0.3f, [this] { DestorySelf(); });
}

void SpicesBagItem::OnClick() {
  if (!currentSpicesData || !currentSpicesBean || currentSpicesBean->num <= 0) return;
  // Without a confirm callback a tap only shows the spice's information and uses nothing up.
  if (!spicesConfirm) {
    OpenItemInfo(currentSpicesData);
    return;
  }
  const Spices& row = *currentSpicesData;
  // One tap uses one spice: with 2 held, the first tap leaves the label at 1 and the second brings
  // it to 0 and schedules the row's removal.
  spicesConfirm(row);
  BeanManager::Require().SubOneSpices(row.ID);
  SetData(*currentSpicesBean);
}

void SpicesBagItem::DestorySelf() {
  // Deactivating first takes the row out of liveRows at once.
  object().setActive(false);
  object().destroy();
}

}  // namespace Lumen
