/*
 * Builds the decoration list from the table rows, keeps each item in step with the saved state in
 * BeanManager, and switches decorations on or off from a detail window. The list window creates
 * one list, which creates one item per listed row. A tapped item hands its row pointer to the
 * detail window, whose confirm flips the selected flags and saves them. BeanManager holds the
 * unlock times and the unlocked and selected flags, so the widgets keep just the row and must be
 * refreshed to show a change.
 */
#include "hud/windows/new_year/new_year_adorn.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "core/res/res.hpp"
#include "core/tables/data_manager.hpp"
#include "core/utils/utils.hpp"
#include "core/widgets/language_texts.hpp"
#include "core/widgets/multilingual.hpp"
#include "core/widgets/tips.hpp"
#include "core/windows/ui_managers.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "hud/red_dot_system.hpp"
#include "state/bean_manager.hpp"

namespace Lumen {

using namespace Engine;

namespace {

constexpr const char* kCountdownKey = "key_newyear_unlock_after";
// Values of GetCondition that a tap on a locked item tests: the first answers with a tip, the
// second with nothing.
constexpr int kSignIn = 1, kHidden = 0;

LocalTime now() { return BeanManager::Require().Now(); }

std::vector<const Decorations*> allRows() {
  std::vector<const Decorations*> rows;
  for (const auto& entry : DataManager::Require().GetAllNewYearAdorns()) rows.push_back(&entry.value);
  return rows;
}

// A name without a sprite leaves the image as it was, so a reused image keeps its earlier picture.
void setIcon(Image* image, const std::string& name) {
  if (!image) return;
  const Sprite* s = Res::Instance ? Res::Instance->GetSpriteByName(name, Res::RESTYPE::NewYearAdorn) : nullptr;
  if (s) image->setSprite(s);
}

std::string shownName() {
  UIManagers* ui = UIManagers::Instance;
  Windows* shown = ui ? ui->GetShowedWindow() : nullptr;
  return shown ? shown->object().name() : "";
}

}  // namespace

// Rows with group types 5, -1, 5, 7 come out as the second, first and fourth: the -1 row goes
// ahead, the repeated 5 is dropped, and sets keep the order in which they first appear.
std::vector<const Decorations*> ListedDecorations(const std::vector<const Decorations*>& rows) {
  std::vector<const Decorations*> alone, sets;
  std::vector<int> seen;
  for (const Decorations* r : rows) {
    if (r->GroupType == -1) {
      alone.push_back(r);
    } else if (std::find(seen.begin(), seen.end(), r->GroupType) == seen.end()) {
      seen.push_back(r->GroupType);
      sets.push_back(r);
    }
  }
  alone.insert(alone.end(), sets.begin(), sets.end());
  return alone;
}

std::vector<int> SwitchedGroups(const Decorations& row, const std::vector<const Decorations*>& rows) {
  // The value -1 means "no set", not a set of its own. Without this return, one standalone row
  // would match every other standalone row and switch them all together.
  if (row.GroupType == -1) return {row.Group};
  std::vector<int> out;
  for (const Decorations* r : rows)
    if (r->GroupType == row.GroupType) out.push_back(r->Group);
  return out;
}

std::string UnlockCountdown(int64_t secondsLeft) {
  // Hours are not wrapped at a day: 90000 seconds gives 25, 0, 0. For 3900 seconds the fields are
  // 1, 65 % 60 = 5 and 0.
  const int64_t h = secondsLeft / 3600, m = secondsLeft / 60 % 60, s = secondsLeft % 60;
  // The Chinese form writes the two-digit fields as "{0:00}"; the values come padded already.
  std::string text = Localise(kCountdownKey);
  // Turns "{0:00}" into "{0}", the first two characters plus a closing brace, so that
  // FillPlaceholders gets plain fields. Each search starts again from the front and ends because
  // the shorter form no longer matches.
  for (const char* field : {"{0:00}", "{1:00}", "{2:00}"})
    for (auto at = text.find(field); at != std::string::npos; at = text.find(field))
      text.replace(at, 6, std::string(field, 2) + "}");
  return Utils::FillPlaceholders(text, {fmt::format("{:02}", h), fmt::format("{:02}", m), fmt::format("{:02}", s)});
}

float NewYearListHeight(float singleHeight, float additionY, int items) {
  // The division is done in integers before the cast, so a row is added only when it gets its
  // first item: 3 items give 2 / 3 = 0 extra rows, 4 give 1, and 7 give 2.
  return singleHeight + additionY * static_cast<float>(std::max(items - 1, 0) / 3);
}

// ---- An item.

void NewYearAdornItem::load(const Properties& p) {
  Select = p.text("select", Select);
  UnSelect = p.text("unselect", UnSelect);
}

void NewYearAdornItem::awake() {
  name = &object().child("Name").require<Multilingual>();
  info = &object().child("Info").require<Multilingual>();
  icon = &object().child("Icon").require<Image>();
  select = &object().child("Select").require<Image>();
  itemBtn = &object().require<Button>();
  itemBtn->onClick.add([this] { Utils::ButtonClick(object(), [this] { OnItemClick(); }); }, this);
}

// Fills the item from its row and the saved state. It uses the handles set in awake, so awake must
// have run first. The row is kept by pointer for Refresh, update and OnItemClick, and therefore
// has to outlive the item.
void NewYearAdornItem::SetData(const Decorations& itemValue) {
  data = &itemValue;
  object().setName("Deco" + std::to_string(itemValue.Group));
  name->SetKey(itemValue.Name);
  setIcon(icon.get(), itemValue.Icon);
  info->SetKey(itemValue.GetCondition == kSignIn ? "key_qiandao" : "key_kanguanggao");
  BeanManager& bean = BeanManager::Require();
  // The earning text and the mark exclude each other; both branches set both objects because a
  // refresh may find the item in the opposite state.
  if (bean.GetNewYearAdornUnlocked(itemValue.Group)) {
    info->object().setActive(false);
    select->object().setActive(true);
    select->setSprite(bean.GetNewYearAdornSelected(itemValue.Group) ? Select : UnSelect);
  } else {
    select->object().setActive(false);
    info->object().setActive(true);
  }
}

void NewYearAdornItem::Refresh() {
  if (data) SetData(*data);
}

// Checks the unlock time about once a second until it has passed. The remaining time is taken from
// the clock on each check, so dropping the part of deltaTime above one second adds no drift to the
// countdown.
void NewYearAdornItem::update() {
  if (!canUpdate || !data) return;
  deltaTime += world().time().delta;
  if (deltaTime < 1) return;
  deltaTime = 0;
  BeanManager& bean = BeanManager::Require();
  const LocalTime t = now();
  const LocalTime unlock = bean.GetNewYearAdornUnlockTime(data->Group);
  // The cast cuts off fractions, so with less than a second to go this is 0 and the wait counts as
  // over.
  const int64_t left = std::chrono::duration_cast<std::chrono::seconds>(unlock - t).count();
  if (left > 0) {
    info->object().setActive(true);
    info->Language(UnlockCountdown(left));
  } else {
    // Storing the current time as the unlock time makes OnItemClick's comparison agree at once,
    // even when a fraction of a second was left. Clearing canUpdate then ends the checks, so the
    // save happens once per item object.
    bean.SetNewYearAdornUnlockTime(data->Group, t);
    bean.SaveNewYearAdorn();
    canUpdate = false;
    Refresh();
  }
}

void NewYearAdornItem::OnItemClick() {
  if (!data) return;
  BeanManager& bean = BeanManager::Require();
  // The running countdown is tested before the lock, so a tap during the wait does nothing, not
  // even show the sign-in tip.
  if (bean.GetNewYearAdornUnlockTime(data->Group) > now()) return;
  if (!bean.GetNewYearAdornUnlocked(data->Group)) {
    if (data->GetCondition == kSignIn) {
      Tips::ShowTips("key_qiandaotips");
      return;
    }
    if (data->GetCondition == kHidden) return;
  }
  // The detail window reads this argument back as exactly const Decorations*, so the pointer type
  // passed here must not change.
  if (UIManagers* ui = UIManagers::Instance) ui->ShowWindow(shownName(), "NewYearAdornInfoPanel", data);
}

// ---- The list.

void NewYearAdornList::load(const Properties& p) {
  Open = p.text("open", Open);
  Close = p.text("close", Close);
}

// Creates the items, measures the grid and then unfolds the list. The measurements have to be
// taken before CtrlMoreBtn, which computes the full height from them.
void NewYearAdornList::start() {
  itemContent = &object().child("Content");
  gridLayoutGroup = &itemContent->require<GridLayoutGroup>();
  moreButton = &object().child("TopInfo/MoreBtn").require<Button>();
  moreButton->onClick.add([this] { OnMoreBtnClick(); }, this);
  auto& layouts = world().system<Layouts>();
  int i = 0;
  for (const Decorations* row : ListedDecorations(allRows())) {
    Object& made = layouts.instantiate(kItemPrefab, itemContent.get());
    made.setLocalScale(1.f);
    auto& item = made.require<NewYearAdornItem>();
    // Items from the fourth on start inactive; unfold shows them later. SetData still runs on them
    // so that they are filled by then.
    if (i++ >= kFolded) made.setActive(false);
    item.SetData(*row);
    newYearAdornItems.emplace_back(&item);
  }
  GridLayoutGroup& grid = *gridLayoutGroup;
  SingleHight = grid.cellSize.y + grid.padding.top + grid.spacing.y + 65;
  Addtions = grid.cellSize + grid.spacing;
  if (auto* picture = moreButton->object().get<Image>()) picture->setSprite(Close);
  setHeight(SingleHight);
  moreButton->object().setActive(false);
  moreButton->interactable = false;
  // With opened still false this call takes the unfolding branch, so the list comes up at full
  // height although the button is hidden.
  CtrlMoreBtn();
}

// Gives the parent the same height, so the content that holds the list grows and shrinks with it.
void NewYearAdornList::setHeight(float h) {
  RectTransform& r = RectTransform::of(object());
  r.sizeDelta = {r.sizeDelta.x, h};
  if (Object* parent = object().parent())
    if (auto* pr = parent->get<RectTransform>()) pr->sizeDelta = {0, h};
}

// Toggles between one row and all rows. Folding hides the extra items at once, while unfolding
// sets the new height first and leaves the items to the routine.
void NewYearAdornList::CtrlMoreBtn() {
  auto* picture = moreButton ? moreButton->object().get<Image>() : nullptr;
  if (opened) {
    opened = false;
    if (picture) picture->setSprite(Close);
    setHeight(SingleHight);
    for (size_t i = kFolded; i < newYearAdornItems.size(); ++i)
      if (newYearAdornItems[i]) newYearAdornItems[i]->object().setActive(false);
    return;
  }
  opened = true;
  if (picture) picture->setSprite(Open);
  setHeight(NewYearListHeight(SingleHight, Addtions.y, static_cast<int>(newYearAdornItems.size())));
  startRoutine(unfold());
}

Routine NewYearAdornList::unfold() {
  // The short wait lets the new height take effect before the extra items appear.
  co_await Seconds{0.05f};
  for (size_t i = kFolded; i < newYearAdornItems.size(); ++i)
    if (newYearAdornItems[i]) newYearAdornItems[i]->object().setActive(true);
  co_await Seconds{0.05f};
}

void NewYearAdornList::Refresh() {
  for (auto& item : newYearAdornItems)
    if (item) item->Refresh();
}

// ---- The list window.

void NewYearAdornPanel::Init() {
  adornContent = &object().child("NewYearAdornView/Viewport/Content");
  Engine::Object& made = world().system<Layouts>().instantiate(kListPrefab, adornContent.get());
  made.setActive(true);
  made.setLocalScale(1.f);
  adornItems.emplace_back(&made.require<NewYearAdornList>());
}

// Passes the refresh down through the list to its items, which read their lock and selected state
// again.
void NewYearAdornPanel::UpdateUI() {
  for (auto& list : adornItems)
    if (list) list->Refresh();
}

// ---- The detail window.

void NewYearAdornInfoPanel::Init() {
  title = &frameChild("TitleBG/Title")->require<Multilingual>();
  info = &object().child("Info").require<Multilingual>();
  icon = &object().child("MessageBg/Image").require<Image>();
  btn = &object().child("Confirm").require<Button>();
  btnTx = &object().child("Confirm/ConfirmTxt").require<Multilingual>();
  btn->onClick.add([this] { Utils::ButtonClick(btn->object(), [this] { OnConfirm(); }); }, this);
}

// The payload must be a non-null row pointer. A missing or differently typed one gives null from
// the cast and throws here, before any widget is touched.
void NewYearAdornInfoPanel::UpdateUI() {
  auto* row = std::any_cast<const Decorations*>(&Object);
  data = row ? *row : nullptr;
  if (!data) throw NullReferenceError("NewYearAdornInfoPanel needs a decoration row");
  title->SetKey(data->Name);
  info->SetKey(data->Description);
  setIcon(icon.get(), data->Icon);
  btnTx->SetKey(BeanManager::Require().GetNewYearAdornSelected(data->Group) ? "key_bushiyong" : "key_shiyong");
}

void NewYearAdornInfoPanel::OnConfirm() {
  if (!data) return;
  BeanManager& bean = BeanManager::Require();
  // Each group is flipped from its own current state, not set to a common one: a set whose flags
  // are on and off becomes off and on.
  for (int group : SwitchedGroups(*data, allRows())) {
    bean.SetNewYearAdornSelected(group, !bean.GetNewYearAdornSelected(group));
    bean.SaveNewYearAdorn();
  }
  close();
}

}  // namespace Lumen
