/*
 * Builds the catalogue once in Init, one HairItem per hairstyle group, and keeps the rows current
 * afterwards. Changes arrive through the GameManager subscription made in Init: HairDataChange
 * gives the matching row its new table row, refreshes the red dots, republishes the custom order
 * and updates the achievement. WindowShowed and WindowHided also drive the tutorial, whose step
 * lives in GuideManager and moves from 11 to 17 along this window's path. WindowsDestroy ends the
 * subscription.
 */
#include "hud/windows/hair/hair_panel.hpp"

#include "bridge/kelm_manager.hpp"
#include "core/game_manager.hpp"
#include "core/tables/data_manager.hpp"
#include "core/widgets/red_dot_node.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "hud/menu_panel.hpp"
#include "hud/red_dot_system.hpp"
#include "hud/windows/hair/custom_hairstyle.hpp"
#include "hud/windows/hair/hair_common.hpp"
#include "hud/windows/hair/hair_item.hpp"
#include "state/achieve_manager.hpp"
#include "state/bean_manager.hpp"
#include "tutorial/guide_manager.hpp"

namespace Lumen {

using namespace Engine;
using namespace HairWindows;

HairPanel* HairPanel::Instance = nullptr;

namespace {

// The row template; the catalogue's family folder holds it.
constexpr const char* kItemTemplate = "Prefabs/UI/Hair/HairItem";

GuideManager* guide() { return GuideManager::Instance; }
bool atStep(int step) { return guide() && guide()->GuideStep() == step; }

// Stores the step before reporting it. It dereferences guide() without a test, so call it just
// where a guide is known to exist.
void advance(int step) {
  guide()->GuideStep(step);
  if (KelmManager::Instance) KelmManager::Instance->Event_guidance_click(step);
}

void showBadge(HairItem& item) {
  if (RedDotSystem::Instance && item.redDotNode && item.CurrHair)
    RedDotSystem::Instance->ShowHair(*item.redDotNode, item.CurrHair->Group);
}

}  // namespace

HairPanel::HairPanel() { Instance = this; }

HairPanel::~HairPanel() {
  // Another panel may have taken Instance since; the comparison keeps this destructor from
  // clearing that one's pointer.
  if (Instance == this) Instance = nullptr;
}

void HairPanel::HideClick() {
  // While the order's styles are being chosen this close request is ignored, so the choice is not
  // cut off halfway.
  if (IsChangeHair) return;
  BasicWindow::HideClick();
}

void HairPanel::Init() {
  if (GameManager::Instance)
    subscription_ = GameManager::Instance->DataModifyHandle.add(
        [this](Bean bean, const std::string& value) { HairDataChange(bean, value); }, this);
  ReserveHairs.clear();
  Engine::Object* custom = object().findDeep("CustomHairstyle");
  if (!custom) throw NotFoundError(object().path() + " has no CustomHairstyle");
  CustomHair = Handle<CustomHairstyle>(&custom->require<CustomHairstyle>());
  HairItemsView = Handle<Engine::Object>(&object().child("HairItemsView"));
  scrollRect = Handle<ScrollRect>(&HairItemsView->require<ScrollRect>());
  HairItemView = Handle<Engine::Object>(&object().child("HairItemsView/Viewport/Content"));
  Layouts& layouts = world().system<Layouts>();
  float total = 0;
  for (const auto& entry : DataManager::Require().GetAllHairs()) {
    if (entry.value.empty()) continue;
    // The first row of a group is enough to learn its number; the row displayed comes from
    // SavedRow.
    int group = entry.value.front().Group;
    Engine::Object& row = layouts.instantiate(kItemTemplate, HairItemView.get());
    row.setName("HairItem_" + std::to_string(group));
    row.setLocalScale(1.f);
    RectTransform& rect = RectTransform::of(row);
    rect.anchoredPosition = {0, 0};
    // The content's height is the plain sum of the row heights, with no spacing counted: ten rows
    // 120 high give 1200.
    total += rect.sizeDelta.y;
    auto& item = row.require<HairItem>();
    item.SetData(SavedRow(group));
    showBadge(item);
    HairItems.emplace_back(&item);
  }
  RectTransform& content = RectTransform::of(*HairItemView);
  content.sizeDelta = {0, total};
  content.anchoredPosition = {0, 0};
}

void HairPanel::UpdateUI() {
  if (CustomHair) CustomHair->SetData();
}

void HairPanel::WindowShowed() {
  // Step 11 points at the second row, so it needs at least two. Advancing to 12 at once keeps the
  // hint from repeating at the next show, and scrolling is switched off here so the marked card
  // stays in place. The next show that does not take this branch turns scrolling on again.
  if (guide() && guide()->RunGuide && atStep(11) && HairItems.size() > 1 && HairItems[1]) {
    guide()->DoGuide(HairItems[1]->Background.get(), "key_guid_11", 2, 3, 1, {});
    advance(12);
    scrollRect->setEnabled(false);
  } else if (!scrollRect->enabled()) {
    scrollRect->setEnabled(true);
  }
  if (guide() && guide()->RunGuide && atStep(13)) {
    Engine::Object* close = frameChild("Close");
    if (!close) throw NotFoundError(object().path() + " has no Close");
    guide()->DoGuide(&close->require<Image>(), "key_guid_13", 1, 2, 1, {});
    advance(14);
  }
  for (auto& item : HairItems)
    if (item) showBadge(*item);
  // Each item is refilled from the row it already holds; a move to another level's row happens in
  // HairDataChange.
  for (auto& item : HairItems)
    if (item && item->CurrHair) item->SetData(*item->CurrHair);
}

void HairPanel::WindowHided() {
  if (!guide() || !guide()->RunGuide) return;
  // Step 14 becomes 15 before the dialog starts, and 16 is set only in the dialog's callback.
  // Hiding the window again while still at 15 therefore starts the dialog anew.
  if (atStep(14)) advance(15);
  if (!atStep(15)) return;
  guide()->DoGuide(nullptr, "key_guid_14", 2, 1, 0, [] {
    advance(16);
    guide()->DoGuide(nullptr, "key_guid_15", 2, 2, 3, [] {
      advance(17);
      if (!MenuPanel::Instance) throw NullReferenceError("MenuPanel is NUll");
      Engine::Object& promote = MenuPanel::Instance->object().child("BottomMenu/AdvertiseClick/GuideImg");
      guide()->DoGuide(&promote.require<Image>(), "key_guid_15", 1, 2, 3, {});
    });
  });
}

void HairPanel::HairDataChange(Bean bean, const std::string& value) {
  if (bean != Bean::Hair) return;
  // The text starts with the group, as in "200,3", which gives group 200. With no comma, find
  // returns npos and the whole text is taken. The part after the comma is not used: the level is
  // read from BeanManager below.
  size_t comma = value.find(',');
  std::string groupText = value.substr(0, comma);
  int group = 0;
  try {
    group = std::stoi(groupText);
  } catch (const std::exception&) {
    throw NotFoundError("the hairstyle change \"" + value + "\" names no group");
  }
  for (auto& item : HairItems) {
    if (!item) continue;
    // Every row's dot is refreshed, while only the changed group's row gets new data.
    showBadge(*item);
    if (item->CurrHair && item->CurrHair->Group == group) item->SetData(SavedRow(group));
  }
  // An order's style cut from now on at its new level.
  if (CustomHair) CustomHair->PublishReserve();
  AchieveManager::UpdateAchieveAdornEx(groupText, BeanManager::Require().GetHairLv(group));
}

void HairPanel::WindowsDestroy() {
  if (subscription_ >= 0 && GameManager::Instance) GameManager::Instance->DataModifyHandle.remove(subscription_);
  // The -1 marks no subscription, so a second call skips the removal.
  subscription_ = -1;
  if (Instance == this) Instance = nullptr;
}

}  // namespace Lumen
