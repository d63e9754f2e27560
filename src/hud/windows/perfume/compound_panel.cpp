/*
 * Moves spices between the stock and three shared slots, and turns three filled slots into a
 * perfume. The rows of both lists hold a pointer to the panel's slot array, change it on a tap and
 * call back into RefreshAll(), which updates the rows and the confirm button. A slot with `empty`
 * false stands for one spice already taken from stock; code that frees such a slot must return
 * that spice or use it up. Confirming books the perfume at once, and the animation that follows,
 * from ShowFinishAnimation() through FinishCompund() to ResetAnimation(), is display only.
 */
#include "hud/windows/perfume/compound_panel.hpp"

#include "core/tables/data_manager.hpp"
#include "core/widgets/language_texts.hpp"
#include "core/widgets/multilingual.hpp"
#include "core/windows/ui_managers.hpp"
#include "engine/anim/skeleton.hpp"
#include "engine/anim/skeleton_data.hpp"
#include "engine/anim/skeleton_graphic.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/text.hpp"
#include "floor/pickups/ui_placement.hpp"
#include "hud/window_parts/bag_flight.hpp"
#include "hud/windows/perfume/pictures.hpp"
#include "state/bean_manager.hpp"

namespace Lumen {

using namespace Engine;

namespace {

// The perfume machine of the floor, where the perfumes made set off for the bag, and its worker, who cheers them.
constexpr const char* kMachine = "v3_infrastructure/Areas/PerfumeMachine";
constexpr const char* kWorker = "Floor/AreaArt/PerfumeWorkshop3900/Worker";

void clearChildren(Engine::Object& content) {
  for (Engine::Object* child : std::vector<Engine::Object*>(content.children())) child->destroy();
}

// Splits a comma-separated id list: "3,7,12" gives 3, 7, 12, and an empty string gives no ids. A
// trailing comma is harmless, but an empty part in the middle, as in "3,,7", makes std::stoi
// throw.
std::vector<int> recipeOf(const Perfume& perfume) {
  std::vector<int> ids;
  std::string rest = perfume.SpicesID;
  while (!rest.empty()) {
    size_t comma = rest.find(',');
    ids.push_back(std::stoi(rest.substr(0, comma)));
    rest = comma == std::string::npos ? "" : rest.substr(comma + 1);
  }
  return ids;
}

}  // namespace

void ShowSpiceIn(Image& icon, const Spices& spice, bool grey) {
  const Sprite* picture = SpicePicture(spice.ID);
  if (picture && grey) picture = &icon.world().system<SpriteLibrary>().greyOf(*picture);
  icon.setSprite(picture);
  // A spice whose picture is not in the resource list yet shows nothing rather than a blank card.
  icon.color.a = picture ? 1.f : 0.f;
  // Init() and clearSlot() hide the icon object, so it has to be switched on again here.
  icon.object().setActive(true);
}

// ---- A spice of the stock list.

void CompoundSpicesItem::SetData(const SpicesBean& bean, CompoundSlots& slots, std::function<void()> refresh) {
  spicesId = bean.id;
  // Kept as a pointer into the data table. RefreshData() compares it with the slots' pointers,
  // which works as long as GetSpices() returns the same entry for the same id.
  currentSpices = &DataManager::Require().GetSpices(bean.id);
  compoundContexts = &slots;
  Refresh = std::move(refresh);
  RefreshData();
}

void CompoundSpicesItem::start() {
  object().require<Button>().onClick.add([this] { OnConfirm(); }, this);
  // Harmless if SetData() has not run yet: RefreshData() returns while currentSpices is null.
  RefreshData();
}

void CompoundSpicesItem::RefreshData() {
  if (!currentSpices) return;
  int num = BeanManager::Require().GetSpicesNum(spicesId);
  object().child("Unlock").setActive(num <= 0);
  object().requireAt<Multilingual>("Name")->SetKey(currentSpices->Name);
  object().requireAt<Text>("Number")->setText(std::to_string(num));
  Image& icon = *object().requireAt<Image>("Icon");
  icon.setSprite(SpicePicture(spicesId));
  icon.color.a = icon.sprite() ? 1.f : 0.f;
  bool placed = false;
  // A slot that only shows a missing recipe spice in grey has the same pointer but is still
  // `empty`, so it does not mark the row as selected.
  if (compoundContexts)
    for (const CompoundContext& slot : *compoundContexts) placed |= slot.spices == currentSpices && !slot.empty;
  object().child("Selected").setActive(placed);
}

void CompoundSpicesItem::OnConfirm() {
  BeanManager& store = BeanManager::Require();
  if (!currentSpices || !compoundContexts || store.GetSpicesNum(spicesId) <= 0) return;
  for (CompoundContext& slot : *compoundContexts) {
    // `hold` means the slot is occupied on screen, `empty` that no spice from stock is in it. A
    // greyed recipe slot has both set, so a tap skips it until the player clears it with
    // OnClick(). If all three are held, the tap does nothing and no stock is used.
    if (slot.hold) continue;
    slot.hold = true;
    if (slot.plus) slot.plus->object().setActive(false);
    if (slot.spicesIcon) ShowSpiceIn(*slot.spicesIcon, *currentSpices, false);
    slot.empty = false;
    slot.spices = currentSpices;
    // Pairs with `empty = false` above. Every path that gives spices back tests that flag, so
    // changing one without the other would create or lose a spice.
    store.SubOneSpices(spicesId);
    if (Refresh) Refresh();
    return;
  }
}

// ---- A recipe of the recipe list.

void CompoundPerfumeItem::SetData(const PerfumeBean& bean, CompoundSlots& slots, std::function<void()> refresh) {
  perfumeId = bean.id;
  currentPerfume = &DataManager::Require().GetPerfume(bean.id);
  compoundContexts = &slots;
  Refresh = std::move(refresh);
  bool known = bean.getted;
  Button& button = object().require<Button>();
  // RefreshData() touches neither the button nor the grey picture, so both keep this state until
  // SetData() runs again.
  button.interactable = known;
  const Sprite* picture = PerfumePicture(perfumeId);
  if (picture && !known) picture = &world().system<SpriteLibrary>().greyOf(*picture);
  object().requireAt<Image>("Icon")->setSprite(picture);
  RefreshData();
}

void CompoundPerfumeItem::start() {
  object().require<Button>().onClick.add([this] { OnConfirm(); }, this);
  RefreshData();
}

void CompoundPerfumeItem::RefreshData() {
  if (!currentPerfume) return;
  object().requireAt<Multilingual>("Name")->SetKey(currentPerfume->Name);
  // Any refresh drops the highlight, since the slots may no longer match this recipe. The row
  // being filled is spared and sets its own highlight at the end of AddItem().
  if (!filling_) object().child("Select").setActive(false);
}

void CompoundPerfumeItem::ResetItem() {
  if (!compoundContexts) return;
  BeanManager& store = BeanManager::Require();
  for (CompoundContext& slot : *compoundContexts) {
    slot.hold = false;
    // Only spices really taken from stock go back; a greyed slot just loses its hold. Pictures and
    // spice pointers stay as they are until AddItem() writes the new ones.
    if (!slot.empty) {
      if (slot.spices) store.AddOneSpices(slot.spices->ID);
      slot.empty = true;
    }
  }
}

void CompoundPerfumeItem::OnConfirm() {
  // `filling_` blocks a second tap during the delay. Otherwise two AddItem() routines would both
  // take spices from stock for the same slots, and the first set would be lost.
  if (filling_ || !currentPerfume || !BeanManager::Require().GetPerfumeGetted(perfumeId)) return;
  filling_ = true;
  ResetItem();
  startRoutine(AddItem());
}

Routine CompoundPerfumeItem::AddItem() {
  co_await Seconds{kFillDelay};
  BeanManager& store = BeanManager::Require();
  const DataManager& data = DataManager::Require();
  std::vector<int> recipe = recipeOf(*currentPerfume);
  // Bounded by both the recipe and the slots, so a longer recipe cannot write past the third slot.
  for (size_t i = 0; i < recipe.size() && i < compoundContexts->size(); ++i) {
    CompoundContext& slot = (*compoundContexts)[i];
    const Spices& spice = data.GetSpices(recipe[i]);
    if (slot.plus) slot.plus->object().setActive(false);
    slot.spices = &spice;
    slot.hold = true;
    // Checked per slot, after the earlier slots have taken theirs. With one spice 5 in stock, a
    // recipe "5,5,8" fills the first slot and greys the second.
    bool lacking = store.GetSpicesNum(spice.ID) <= 0;
    if (slot.spicesIcon) ShowSpiceIn(*slot.spicesIcon, spice, lacking);
    // A lacking spice is shown and holds its slot but leaves it `empty`, which keeps the confirm
    // button off and means nothing is returned later.
    slot.empty = lacking;
    if (!lacking) store.SubOneSpices(spice.ID);
  }
  // Refresh comes before the highlight because it clears the mark on the other recipe rows.
  if (Refresh) Refresh();
  object().child("Select").setActive(true);
  filling_ = false;
}

// ---- The window.

void CompoundPanel::load(const Properties& p) {
  BasicWindow::load(p);
  EventName = p.text("EventName", EventName);
  // FinishCompund() waits for this exact name; with an empty one the bottle would not appear and
  // the timed reset would not be scheduled.
  if (EventName.empty()) EventName = kDefaultEvent;
  SpicesItem = p.text("SpicesItem", SpicesItem);
  PerfumeItem = p.text("PerfumeItem", PerfumeItem);
}

void CompoundPanel::Init() {
  Engine::Object& root = object();
  shield = Handle<Engine::Object>(&root.child("Shield"));
  perfumeGo = Handle<Engine::Object>(&root.child("Shield/PerfumeGo"));
  perfumeName = root.requireAt<Multilingual>("Shield/PerfumeGo/Name");
  bagIcon = Handle<Engine::Object>(&root.child("Shield/Bag"));
  finishAnimation = root.requireAt<SkeletonGraphic>("Shield/FinishAnimation");
  lightAnimation = root.requireAt<SkeletonGraphic>("Shield/Light");
  history = Handle<Engine::Object>(&root.child("Shield/History"));
  perfumePanelBtn = root.requireAt<Button>("Handbook");
  confirm = root.requireAt<Button>("Purify");
  confirmDisable = Handle<Engine::Object>(&root.child("Purify/Image"));
  perfumeContent = Handle<Engine::Object>(&root.child("PerfumeContent/Viewport/Content"));
  spicesContent = Handle<Engine::Object>(&root.child("SpicesContent/Scroll View/Viewport/Content"));
  noItem = Handle<Engine::Object>(&root.child("SpicesContent/Scroll View/Viewport/NoItem"));
  itemPanel = Handle<Engine::Object>(&root.child("ItemPanel"));
  perfumePanelBtn->onClick.add(
      [] {
        Lumen::UIManagers* ui = Lumen::UIManagers::Instance;
        if (!ui) return;
        Windows* shown = ui->GetShowedWindow();
        // The window on top, if there is one, is passed by name; otherwise the name is empty.
        ui->ShowWindow(shown ? shown->object().name() : "", "PerfumePanel", {});
      },
      this);
  confirm->onClick.add([this] { OnConfirm(); }, this);
  // A tap on the shield skips the animation. Nothing is lost, because OnConfirm() has already
  // added the perfume to the stock.
  if (Button* skip = shield->get<Button>()) skip->onClick.add([this] { ResetAnimation(); }, this);
  shield->setActive(false);
  perfumeName->object().setActive(false);
  bagIcon->setActive(false);
  perfumeGo->setActive(false);
  confirmDisable->setActive(true);
  confirm->interactable = false;
  for (int i = 0; i < 3; ++i) {
    std::string slotPath = "ItemPanel/Item" + std::to_string(i);
    orgItem[i] = Handle<Engine::Object>(&root.child(slotPath));
    tmpItem[i] = Handle<Engine::Object>(&root.child("Shield/Item" + std::to_string(i)));
    CompoundContext& slot = compoundContexts[i];
    slot.plus = root.requireAt<Image>(slotPath + "/Plus");
    slot.spicesIcon = root.requireAt<Image>(slotPath + "/Spices");
    slot.empty = true;
    slot.hold = false;
    slot.spicesIcon->object().setActive(false);
    // `i` is captured by value, so each button keeps its own slot index.
    orgItem[i]->require<Button>().onClick.add([this, i] { OnClick(i); }, this);
    tmpItem[i]->setActive(false);
  }
  finishAnimation->object().setActive(false);
  lightAnimation->object().setActive(false);
}

void CompoundPanel::UpdateUI() {
  // WindowHided() sends this list to the bag, so it must start empty or earlier perfumes would fly
  // again.
  perfumes.clear();
  history->require<Text>().setText("");
  UpdatePerfumeItem();
  UpdateSpicesItem();
}

void CompoundPanel::UpdatePerfumeItem() {
  clearChildren(*perfumeContent);
  auto& layouts = world().system<Layouts>();
  const DataManager& data = DataManager::Require();
  for (const auto& [key, bean] : BeanManager::Require().GetAllPerfumeBean()) {
    // A SpicesID of "-1" marks a perfume without a recipe, which gets no row.
    if (data.GetPerfume(bean.id).SpicesID == "-1") continue;
    Engine::Object& made = layouts.instantiate(PerfumeItem, perfumeContent.get());
    made.setLocalScale(1.f);
    made.setLocalPosition(Vec3{0, 0, 0});
    made.setName("Recipe" + key);
    // Known recipes lead the list.
    if (bean.getted) made.setSiblingIndex(0);
    made.require<CompoundPerfumeItem>().SetData(bean, compoundContexts, [this] { RefreshAll(); });
  }
}

void CompoundPanel::UpdateSpicesItem() {
  clearChildren(*spicesContent);
  auto& layouts = world().system<Layouts>();
  int listed = 0;
  for (const auto& [key, bean] : BeanManager::Require().GetAllSpicesBean()) {
    // This filter applies only when the list is built. A spice used up while the window is open
    // keeps its row, so it can still show the count when a spice comes back.
    if (bean.num == 0 || !bean.getted) continue;
    Engine::Object& made = layouts.instantiate(SpicesItem, spicesContent.get());
    made.setLocalScale(1.f);
    made.setLocalPosition(Vec3{0, 0, 0});
    made.setName("Spice" + key);
    made.require<CompoundSpicesItem>().SetData(bean, compoundContexts, [this] { RefreshAll(); });
    ++listed;
  }
  noItem->setActive(listed == 0);
}

// Updates the rows in place instead of rebuilding the lists: it is called from inside a row's own
// tap or routine, and a rebuild would destroy that row while its code is running.
void CompoundPanel::RefreshAll() {
  RefreshSpicesItem();
  RefreshPerfumeItem();
}

void CompoundPanel::RefreshSpicesItem() {
  for (Engine::Object* child : spicesContent->children())
    if (auto* item = child->get<CompoundSpicesItem>()) item->RefreshData();
  bool ready = true;
  // All three slots need a spice from stock; a greyed one counts as missing.
  for (const CompoundContext& slot : compoundContexts) ready &= !slot.empty;
  confirm->interactable = ready;
  confirmDisable->setActive(!ready);
}

void CompoundPanel::RefreshPerfumeItem() {
  for (Engine::Object* child : perfumeContent->children())
    if (auto* item = child->get<CompoundPerfumeItem>()) item->RefreshData();
}

void CompoundPanel::clearSlot(CompoundContext& slot) {
  if (slot.plus) slot.plus->object().setActive(true);
  if (slot.spicesIcon) slot.spicesIcon->object().setActive(false);
  slot.hold = false;
  // The spice goes back before the pointer is cleared, as its id is needed for that. Setting
  // `empty` makes a second call return nothing more.
  if (!slot.empty) {
    if (slot.spices) BeanManager::Require().AddOneSpices(slot.spices->ID);
    slot.empty = true;
  }
  slot.spices = nullptr;
}

void CompoundPanel::OnClick(int idx) {
  CompoundContext& slot = compoundContexts[static_cast<size_t>(idx)];
  // Tests the pointer rather than `empty`, so that a greyed recipe spice can be cleared too.
  if (!slot.spices) return;
  clearSlot(slot);
  RefreshSpicesItem();
  RefreshPerfumeItem();
}

void CompoundPanel::WindowHiding() {
  for (CompoundContext& slot : compoundContexts) clearSlot(slot);
  confirmDisable->setActive(true);
  confirm->interactable = false;
}

void CompoundPanel::onQuit() {
  for (CompoundContext& slot : compoundContexts)
    if (!slot.empty && slot.spices && BeanManager::Instance) {
      BeanManager::Instance->AddOneSpices(slot.spices->ID);
      // Prevents a later clearSlot() from giving the same spice back twice.
      slot.empty = true;
    }
}

void CompoundPanel::OnConfirm() {
  for (const CompoundContext& slot : compoundContexts)
    if (slot.empty) return;
  auto& tweens = world().system<Tweens>();
  for (int i = 0; i < 3; ++i) {
    Engine::Object& copy = *tmpItem[i];
    // The pictures are copied now, while the slots still show what was placed; the loop further
    // down hides those icons.
    copy.require<Image>().setSprite(compoundContexts[i].spicesIcon->sprite());
    PlaceUiAt(copy, orgItem[i]->position());
    copy.setLocalScale(1.f);
    copy.setActive(true);
  }
  itemPanel->setActive(false);
  shield->setActive(true);
  // Read after PlaceUiAt() has moved the copies, so the outer two meet where the middle slot
  // really is.
  Vec3 middle = tmpItem[1]->localPosition();
  tweens.localMove(*tmpItem[0], middle, 0.1f).ease(Ease::InOutFlash);
  tweens.localMove(*tmpItem[2], middle, 0.1f).ease(Ease::InOutFlash);
  tweens.scale(*tmpItem[1], 1.2f, 0.5f).ease(Ease::InOutFlash);
  // Named so that ResetAnimation() can cancel it when the player skips before the reveal.
  invoke("ShowFinishAnimation", kRevealDelay, [this] { ShowFinishAnimation(); });
  confirmDisable->setActive(true);
  confirm->interactable = false;

  std::string key;
  for (CompoundContext& slot : compoundContexts) {
    key += std::to_string(slot.spices->ID) + ",";
    slot.spices = nullptr;
    // Emptied without AddOneSpices(): this is where the spices are used up. clearSlot() would put
    // them back in stock.
    slot.empty = true;
    slot.hold = false;
    slot.plus->object().setActive(true);
    slot.spicesIcon->object().setActive(false);
  }
  // Drops the last comma: slots 3, 7, 12 build "3,7,12," and look up "3,7,12". Slot order is part
  // of the key.
  key.pop_back();
  const DataManager& data = DataManager::Require();
  // A key no recipe lists gives the happy accident.
  gettedPerfume = &data.GetPerfumeFromSpices(key);
  BeanManager::Require().AddOnePerfume(gettedPerfume->ID);
  perfumes.push_back(gettedPerfume);
  RefreshSpicesItem();
  RefreshPerfumeItem();
}

void CompoundPanel::ShowFinishAnimation() {
  // ResetAnimation() deactivates this object again; without that, this guard would block the
  // reveal of the next perfume.
  if (finishAnimation->object().activeSelf()) return;
  finishAnimation->object().setActive(true);
  Handle<CompoundPanel> self(this);
  // The bottle is shown by an event inside the clip rather than by a timer, so it keeps step with
  // the animation.
  finishAnimation->play(kFinishClip, false).onEvent = [self](TrackEntry&, const EventKey& e) {
    if (self) self->FinishCompund(e.name);
  };
}

void CompoundPanel::FinishCompund(const std::string& event) {
  // The clip may send other events; only the configured one reveals the perfume.
  if (event != EventName || !gettedPerfume) return;
  bagIcon->setActive(false);
  lightAnimation->object().setActive(true);
  lightAnimation->play("animation", true);
  perfumeName->object().setActive(true);
  perfumeGo->setActive(true);
  perfumeName->SetKey(gettedPerfume->Name);
  Image& picture = perfumeGo->require<Image>();
  picture.setSprite(PerfumePicture(gettedPerfume->ID));
  picture.setNativeSize();
  PlaceUiAt(*perfumeGo, orgItem[1]->position());
  for (auto& copy : tmpItem) copy->setActive(false);
  auto& tweens = world().system<Tweens>();
  // The target is the bottle's own position, so it hops twice on the spot. The 2.2 s end before
  // the reset at 2.5 s.
  tweens.jump(*perfumeGo, perfumeGo->position(), kJumpHeight, 2, 2.2f);
  std::string names = Localise(kMadeKey) + "\n";
  // Lists everything made since the window opened, not just the latest perfume.
  for (const Perfume* made : perfumes) names += Localise(made->Name) + "\n";
  history->require<Text>().setText(names);
  invoke("ResetAnimation", kResetDelay, [this] { ResetAnimation(); });
}

void CompoundPanel::ResetAnimation() {
  itemPanel->setActive(true);
  shield->setActive(false);
  // Runs from the timer or from a tap on the shield. Both calls are cancelled because one left
  // over from a skipped round would fire in the middle of the next.
  cancelInvoke("ShowFinishAnimation");
  cancelInvoke("ResetAnimation");
  auto& tweens = world().system<Tweens>();
  for (SkeletonGraphic* anim : {finishAnimation.get(), lightAnimation.get()}) {
    anim->setSkin("default");
    anim->reset();
    anim->object().setActive(false);
  }
  // The hop is killed before the bottle is hidden and rescaled, so it does not go on moving a
  // bottle that the next round places afresh.
  tweens.kill(*perfumeGo);
  perfumeGo->setActive(false);
  bagIcon->setActive(false);
  perfumeGo->setLocalScale(1.f);
  shield->setLocalScale(1.f);
  for (int i = 0; i < 3; ++i) {
    // A skip can come while the copies are still sliding together, so their tweens end before they
    // are put back over the slots.
    tweens.kill(*tmpItem[i]);
    PlaceUiAt(*tmpItem[i], orgItem[i]->position());
    tmpItem[i]->setLocalScale(1.f);
    tmpItem[i]->require<Image>().setSprite(compoundContexts[i].spicesIcon->sprite());
    tmpItem[i]->setActive(false);
  }
}

void CompoundPanel::WindowHided() {
  // The perfumes are already in stock; the flight and the cheer are only for show and are skipped
  // if nothing was made or the machine is not found.
  if (perfumes.empty()) return;
  Engine::Object* machine = world().find(kMachine);
  if (!machine) return;
  std::vector<const Sprite*> pictures;
  for (const Perfume* made : perfumes) pictures.push_back(PerfumePicture(made->ID));
  FlyToBag(machine->position(), pictures);
  if (Engine::Object* worker = world().find(kWorker))
    if (auto* figure = worker->get<Skeleton>(); figure && worker->activeInHierarchy()) {
      figure->play("kaixin", false);
      // Queued behind the one-shot clip on track 0, so the worker goes on to a looping clip when
      // it ends.
      figure->state().addAnimation(0, "daiji", true);
    }
}

}  // namespace Lumen
