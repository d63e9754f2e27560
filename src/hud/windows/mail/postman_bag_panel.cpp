/*
 * Runs the sheet that moves products into three pockets and sends the postman off with them. start
 * binds the parts and registers the sheet with UIManagers, whose call then reaches ShowPostManBag.
 * Pockets fill through BagItem, one tapped product at a time, or through AutoAddItem, a whole
 * recipe at once. A pocket holding an item stands for one piece already out of the bag, so each
 * way out must either give it back with ReturnItem or spend it with Reset. tmpLetter remembers the
 * chosen recipe and decides in Confirm whether a partly filled set may leave.
 */
#include "hud/windows/mail/postman_bag_panel.hpp"

#include <algorithm>
#include <vector>

#include "core/tables/data_manager.hpp"
#include "core/widgets/language_texts.hpp"
#include "core/widgets/multilingual.hpp"
#include "core/widgets/tips.hpp"
#include "core/windows/ui_managers.hpp"
#include "core/windows/windows.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "floor/floor_links.hpp"
#include "hud/windows/bag/bag_item.hpp"
#include "hud/windows/bag/bag_mini_panel.hpp"
#include "hud/windows/bag/item_pictures.hpp"
#include "hud/windows/mail/mail_windows.hpp"
#include "state/bean_manager.hpp"
#include "tutorial/guide_manager.hpp"

namespace Lumen {

using namespace Engine;

namespace {
// The one product group that BagItem refuses to put into a pocket; a dialog is shown instead.
constexpr int kCapsule = 1005;
constexpr const char* kMiJiItem = "Prefabs/UI/Mail/MailMiJiItem";
const Color kGrey{0.55f, 0.55f, 0.55f, 0.8f};
const Color kWhite{1, 1, 1, 1};

// The sheet reaches the floor only through this hook. If none is set the send-off is just logged,
// although Confirm has by then stored the pocket text and emptied the pockets.
void startPostman() {
  if (PostmanLink::TuiXiaoYuanStart)
    PostmanLink::TuiXiaoYuanStart();
  else
    Log::warning("no postman on the floor to send off");
}
}  // namespace

// ---------------------------------------------------------------- recipe row

void MailMiJiItem::awake() {
  // SetData may run this before the engine does; the guard keeps the click listener from being
  // added twice.
  if (bound_) return;
  bound_ = true;
  itemIcon = object().requireAt<Image>("Icon");
  itemName = object().requireAt<Multilingual>("Name");
  object().require<Button>().onClick.add([this] { OnClick(); }, this);
}

void MailMiJiItem::SetData(const Letter& row, PostManBagPanel& panel) {
  awake();
  letter = &row;
  pmbPanel = &panel;
  itemName->SetKey(row.Name);
  itemIcon->setSprite(ItemPictures::Mail(row.ID));
  SetSelected(false);
}

// Compares by ID and not by address; a row that has no letter yet matches nothing.
bool MailMiJiItem::EqualsLetter(const Letter& row) const { return letter && letter->ID == row.ID; }
// The selection lives in the active state of the "Selected" child, so there is no separate flag to
// keep in step with the picture.
bool MailMiJiItem::Selected() const { return object().child("Selected").activeSelf(); }
void MailMiJiItem::SetSelected(bool on) { object().child("Selected").setActive(on); }
void MailMiJiItem::ResetSelected() { SetSelected(false); }

void MailMiJiItem::OnClick() {
  // A tap on the row already selected does nothing, so its pockets are not emptied and filled
  // again.
  if (Selected() || !pmbPanel || !letter) return;
  // Clearing every row first keeps a single recipe selected.
  for (Engine::Object* row : pmbPanel->itemContext->children())
    if (auto* item = row->get<MailMiJiItem>()) item->ResetSelected();
  SetSelected(true);
  pmbPanel->AutoAddItem(*letter, *this);
}

// ---------------------------------------------------------------- pockets

void PostManBagPanel::PostManBag::SetProduct(const Product& product, int area, bool greyed) {
  // Only records and draws the product. Taking the piece out of the bag is left to the caller.
  item = &product;
  producingArea = area;
  missing = greyed;
  if (Image* i = Icon.get()) {
    const Sprite* picture = ItemPictures::Product(i->world(), product);
    i->setSprite(picture ? picture : PlugIcon);
    i->tint = greyed ? kGrey : kWhite;
  }
}

void PostManBagPanel::PostManBag::ReturnItem() {
  if (Image* i = Icon.get()) {
    i->setSprite(PlugIcon);
    i->tint = kWhite;
  }
  // A greyed pocket took nothing from the bag, so it gives nothing back.
  if (item && !missing) BeanManager::Require().AddBagBeanNum(item->Group, item->Level, 1, producingArea);
  // Clearing the item makes a second call harmless: the piece is given back once, however often
  // the pocket is emptied.
  item = nullptr;
  missing = false;
}

// Emptying one pocket by hand breaks the recipe, so its row is deselected and tmpLetter dropped
// while the other pockets keep their products. Confirm then treats the rest as a free choice.
void PostManBagPanel::PostManBag::OnClick() {
  ReturnItem();
  if (refresh) refresh();
  if (MailMiJiItem* row = mailMiJiItem.get()) {
    row->ResetSelected();
    if (row->pmbPanel) row->pmbPanel->tmpLetter = nullptr;
  }
}

// Empties the pocket without returning anything to the bag, for goods that leave with the postman.
// Elsewhere use ReturnItem, or the piece is lost.
void PostManBagPanel::PostManBag::Reset() {
  if (Image* i = Icon.get()) {
    i->setSprite(PlugIcon);
    i->tint = kWhite;
  }
  item = nullptr;
  missing = false;
}

// ---------------------------------------------------------------- the sheet

void PostManBagPanel::load(const Properties& p) { plugIcon = p.text("plugIcon", plugIcon); }

void PostManBagPanel::start() {
  // ShowPostManBag calls start too, so the sheet can be opened before the engine has started it,
  // and nothing is bound twice.
  if (started_) return;
  started_ = true;
  Engine::Object& root = object();
  const Sprite* plug = &world().system<SpriteLibrary>().get(plugIcon);
  for (int i = 0; i < 3; ++i) {
    PostManBag& slot = items[i];
    slot.PlugIcon = plug;
    slot.Icon = root.requireAt<Image>("PostManBagBg/ItemSlots/ItemSlot_" + std::to_string(i + 1) + "/ItemIcon");
    slot.Icon->setSprite(plug);
    // The callback holds a handle and tests it, so it does nothing once the panel is gone.
    slot.refresh = [self = Handle<PostManBagPanel>(this)] {
      if (self) self->Refresh();
    };
    slot.Icon->object().require<Button>().onClick.add([this, i] { items[i].OnClick(); }, this);
  }
  ScrollView = Handle<RectTransform>(&RectTransform::of(root.child("MiniBigBg/Scroll View")));
  bagItemContent = Handle<Engine::Object>(&root.child("MiniBigBg/Scroll View/Viewport/Content"));
  bagEmptyTxt = Handle<Engine::Object>(&root.child("MiniBigBg/Scroll View/Viewport/NoItem"));
  itemContext = Handle<Engine::Object>(&root.child("MiJiBg/Scroll View/Viewport/Content"));
  root.child("Close").require<Button>().onClick.add([this] { Close(); }, this);
  root.child("PostManBagBg/Close").require<Button>().onClick.add([this] { Close(); }, this);
  root.child("PostManBagBg/ItemSlots/Confirm").require<Button>().onClick.add([this] { Confirm(); }, this);
  AddMiji();
  Refresh({});
  if (UIManagers* ui = UIManagers::Instance)
    ui->PostManSheet = [self = Handle<PostManBagPanel>(this)](std::any obj) {
      if (self) self->ShowPostManBag(std::move(obj));
    };
  // The sheet hides itself after binding. ShowPostManBag therefore calls start before it activates
  // the object; the other way round, a first opening would be hidden again at once.
  root.setActive(false);
}

void PostManBagPanel::onDestroy() {
  // Withdraws the opener registered in start, so UIManagers keeps no callback to a destroyed
  // sheet.
  if (UIManagers* ui = UIManagers::Instance) ui->PostManSheet = nullptr;
}

bool PostManBagPanel::IsShown() const { return object().activeSelf(); }

void PostManBagPanel::ShowPostManBag(std::any obj) {
  start();
  object().setActive(true);
  object().setAsLastSibling();
  Object = std::move(obj);
  tmpLetter = nullptr;
  // Rebuilt on each opening, since recipes may have been bought since the last one.
  AddMiji();
  const auto* opener = std::any_cast<const Letter*>(&Object);
  // autoSelect reads Object when it runs, 0.2 s later, and not the value tested here.
  if (opener && *opener && !BeanManager::Require().GetMailBoxGuid())
    invoke("AutoSelect", 0.2f, [this] { autoSelect(); });
  Refresh();
  // The routine gets the panel as a parameter because a coroutine copies its parameters into its
  // own frame, whereas lambda captures would die with the temporary lambda at the first
  // suspension.
  if (MailTutorialRuns())
    startRoutine([](PostManBagPanel* self) -> Routine {
      co_await EndOfFrame{};
      self->guideBegin();
    }(this));
}

void PostManBagPanel::AddMiji() {
  ClearList(*itemContext);
  BeanManager& store = BeanManager::Require();
  auto& layouts = world().system<Layouts>();
  int rows = 0;
  for (const Letter& row : DataManager::Require().GetAllLetter()) {
    // Only getteMiJi counts here. The mail box also shows a book as owned for getted alone, so the
    // two lists can differ.
    if (!store.GetAllLetterBean(row.ID).getteMiJi) continue;
    ++rows;
    Engine::Object& made = layouts.instantiate(kMiJiItem, itemContext.get());
    made.setLocalScale(1.f);
    made.setLocalPosition(Vec3{0, 0, 0});
    made.setName("MailMiJiItem" + std::to_string(row.ID));
    made.require<MailMiJiItem>().SetData(row, *this);
  }
  if (Engine::Object* hint = object().find("MiJiBg/Hint")) hint->setActive(rows == 0);
}

void PostManBagPanel::guideBegin() {
  // Scrolls the list back to its start, so that the first row, the one the hint points at, is in
  // view.
  if (auto* scroll = itemContext->parent() ? itemContext->parent()->getInParent<ScrollRect>() : nullptr)
    scroll->setNormalizedPosition({0, 1});
  GuideManager* guide = GuideManager::Instance;
  if (!guide) return;
  for (Engine::Object* row : itemContext->children())
    if (!row->destroyed() && row->activeSelf()) {
      guide->ShowDialog(row->child("Icon").get<Image>(), Localise("key_guid_202"), 2, 0, 2, 2, {});
      return;
    }
}

void PostManBagPanel::autoSelect() {
  const auto* opener = std::any_cast<const Letter*>(&Object);
  if (!opener || !*opener) return;
  int count = 0;
  for (Engine::Object* row : itemContext->children()) {
    auto* item = row->get<MailMiJiItem>();
    if (!item || row->destroyed()) continue;
    ++count;
    // Rows are counted up to the match. If the opener's recipe is not in the list, the loop ends
    // and no pocket is touched.
    if (!item->EqualsLetter(**opener)) continue;
    RectTransform& content = RectTransform::of(*itemContext);
    // The first four rows need no scrolling. From the fifth on, the content moves 162 for each row
    // before the match: the fifth gives 162 - 810 = -648, the sixth -810.
    content.anchoredPosition.x = count < 5 ? 0.f : 162.f - 162.f * static_cast<float>(count);
    item->SetSelected(true);
    AutoAddItem(**opener, *item);
    return;
  }
}

void PostManBagPanel::AutoAddItem(const Letter& letter, MailMiJiItem& row) {
  if (MailTutorialRuns())
    if (GuideManager* guide = GuideManager::Instance)
      guide->ShowDialog(object().child("PostManBagBg/ItemSlots/Confirm").get<Image>(), Localise("key_guid_203"), 0, 0,
                        2, 1, {});
  tmpLetter = &letter;
  // All pockets are emptied before the search, so products held for the previous recipe are back
  // in the bag and can be used again. Each pocket also remembers the row, which it deselects when
  // the player changes it.
  for (PostManBag& slot : items) {
    slot.ReturnItem();
    slot.mailMiJiItem = Handle<MailMiJiItem>(&row);
  }
  BeanManager& store = BeanManager::Require();
  DataManager& data = DataManager::Require();
  for (int group : LetterClaimGroups(letter.ProductClaim1)) {
    // The level used to draw a product the bag lacks: -1 for groups above 1000, otherwise 1.
    int level = group > 1000 ? -1 : 1;
    bool found = false;
    int best = 0;
    // Picks the lowest level held, sparing the better goods: with group 101 at levels 3 and 2,
    // level 2 is taken.
    for (BagBean* bean : store.GetBagBeans())
      if (bean->ItemGroup == group && (!found || bean->ItemLv < best)) {
        best = bean->ItemLv;
        found = true;
      }
    if (found) level = best;
    const Product* product = nullptr;
    try {
      product = &data.GetProduct(group, level == 0 ? 1 : level);
    } catch (const std::exception&) {
      // A group without a product gets no pocket, so the recipe ends up incomplete below.
      continue;
    }
    for (PostManBag& slot : items)
      if (!slot.item) {
        slot.SetProduct(*product, 1, !found);
        break;
      }
    // Taken at once and not after the loop, so a group named twice is searched in the bag as the
    // first one left it.
    if (found) store.AddBagBeanNum(product->Group, product->Level, -1, 1);
  }
  Refresh();
  bool incomplete = false;
  for (PostManBag& slot : items) {
    // A greyed pocket kept its item during the loop so that the next group would not land in it.
    // Now the item is dropped and only the picture stays: Confirm sees an empty pocket and BagItem
    // may fill it.
    if (slot.missing) slot.item = nullptr;
    if (!slot.item) incomplete = true;
  }
  if (incomplete) Tips::ShowTips("<color=red>" + Localise("key_peifangbuzu") + "</color>");
}

void PostManBagPanel::deselect(PostManBag& slot) {
  if (MailMiJiItem* row = slot.mailMiJiItem.get()) row->ResetSelected();
}

void PostManBagPanel::BagItem(const BagItemContext& context) {
  const Product* product = context.Product;
  if (!product) return;
  BeanManager& store = BeanManager::Require();
  // The tapped entry may be out of date, so the stock is asked again before a pocket is filled.
  if (store.GetBagBeanNum(product->Group, product->Level) < 1) return;
  if (product->Group == kCapsule) {
    if (UIManagers* ui = UIManagers::Instance)
      ui->ShowWindow(
          "", "DialogPanel",
          std::string(Localise("key_information") + "," + Localise(product->Name) + Localise("key_wufafangzhi")));
    return;
  }
  for (PostManBag& slot : items) {
    if (slot.item) continue;
    slot.Icon->tint = kWhite;
    slot.SetProduct(*product, context.ProducingArea, false);
    // A product added by hand turns the recipe into a free choice, so Confirm no longer asks for a
    // complete set. If all pockets are taken, the loop ends and the tap changes nothing.
    tmpLetter = nullptr;
    deselect(slot);
    context.Used(true, 1);
    return;
  }
}

void PostManBagPanel::Refresh(const BagPick& action) {
  ScrollViewRefresh();
  const int rows = FillBagList(*bagItemContent, action);
  ShowListOrEmpty(bagItemContent.get(), bagEmptyTxt.get(), rows);
}

// The usual redraw, in which taps on products lead to BagItem. start and Close pass an empty pick
// instead.
void PostManBagPanel::Refresh() {
  Refresh([self = Handle<PostManBagPanel>(this)](const BagItemContext& pick) {
    if (self) self->BagItem(pick);
  });
}

void PostManBagPanel::ScrollViewRefresh() {
  const RectTransform& sheet = RectTransform::of(object().child("MiniBigBg"));
  // If the sheet's own width is still 0, the width of the whole object is used for centring.
  const float width = sheet.size().x > 0 ? sheet.size().x : RectTransform::of(object()).size().x;
  CentreGrid(*ScrollView, *bagItemContent, width, kListInset);
}

// Only the first two pockets add a comma, and empty ones leave no gap: pockets one and three
// filled give "101,103", all empty gives an empty text.
std::string PostManBagPanel::PocketText() const {
  std::string text;
  if (items[0].item) text += std::to_string(items[0].item->Group) + ",";
  if (items[1].item) text += std::to_string(items[1].item->Group) + ",";
  if (items[2].item) text += std::to_string(items[2].item->Group);
  return text;
}

// Leaving without confirming returns each held piece to the bag before the sheet is hidden.
void PostManBagPanel::Close() {
  for (PostManBag& slot : items) slot.ReturnItem();
  Refresh({});
  object().setActive(false);
}

void PostManBagPanel::Confirm() {
  BeanManager& store = BeanManager::Require();
  const bool full = std::all_of(items.begin(), items.end(), [](const PostManBag& s) { return s.item != nullptr; });
  // Without a chosen recipe any filling may go, even a partial one. With a recipe all three
  // pockets must hold an item, and greyed ones do not count.
  if (!tmpLetter || full) {
    // The text is read before Reset clears the items, and stored before the postman starts, so it
    // is already in place when he sets off.
    const std::string pocket = PocketText();
    for (PostManBag& slot : items) slot.Reset();
    store.SetPostManPocket(pocket);
    startPostman();
  } else {
    // An incomplete recipe: what was taken for it goes back now; the advert, if watched, sends the whole recipe.
    for (PostManBag& slot : items) slot.ReturnItem();
    // With no adverts left the recipe is forgotten and a tip says so; otherwise the advert dialog
    // receives the letter to complete.
    if (store.GetMailManADNum() <= 0) {
      tmpLetter = nullptr;
      Tips::ShowTips(Localise("key_adkanwanle"));
    } else if (UIManagers* ui = UIManagers::Instance) {
      ui->ShowWindow("EmployeePanel", "ADDialogPanel", tmpLetter);
    }
    for (PostManBag& slot : items) slot.Reset();
  }
  object().setActive(false);
  // Either outcome above ends the tutorial: once FirstUse is set and saved, MailTutorialRuns
  // returns false.
  if (MailTutorialRuns()) {
    if (GuideManager* guide = GuideManager::Instance) guide->HideDialog();
    store.GetAdornBean(MailBoxPanel::kTutorialFlagGroup).FirstUse = true;
    store.SaveAdornBean();
  }
}

}  // namespace Lumen
