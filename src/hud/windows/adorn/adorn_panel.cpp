/*
 * Builds the building list, one item per building in the tables, and filters it by tab. Init
 * creates the items, subscribes to data changes and selects the first tab; from then on
 * OnToggleValueChange decides which items are active. AdornDataChange refills the changed
 * building's item and refreshes the badges, while WindowShowed holds the list still during the
 * first tutorial steps. WindowsDestroy ends the subscription that Init made.
 */
#include "hud/windows/adorn/adorn_panel.hpp"

#include <cstdlib>

#include "bridge/kelm_manager.hpp"
#include "core/game_manager.hpp"
#include "core/tables/data_manager.hpp"
#include "core/widgets/outline.hpp"
#include "core/widgets/red_dot_node.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"
#include "hud/red_dot_system.hpp"
#include "hud/windows/adorn/adorn_item.hpp"
#include "state/achieve_manager.hpp"
#include "state/bean_manager.hpp"
#include "tutorial/guide_manager.hpp"

namespace Lumen {

using namespace Engine;

// The tabs, in the order of the building types they show.
static constexpr const char* kTabs[] = {"Tabs/Tab0", "Tabs/Tab1", "Tabs/Tab2", "Tabs/Tab3"};

void AdornPanel::load(const Properties& p) {
  BasicWindow::load(p);
  outLineSelectColor = p.color("selectColor", outLineSelectColor);
  outLineUnSelectColor = p.color("unselectColor", outLineUnSelectColor);
}

void AdornPanel::Init() {
  Engine::Object& root = object();
  scrollRect = Handle<ScrollRect>(&root.child("AdornItemsView").require<ScrollRect>());
  AdornItemView = Handle<Engine::Object>(&root.child("AdornItemsView/Viewport/Content"));
  // Toggles, ToggleTxt and ToggleTxtOuts are filled together, so one index serves all three. The
  // same index is compared with a building's Type, so the order of kTabs must not change on its
  // own.
  for (const char* tab : kTabs) {
    Engine::Object& t = root.child(tab);
    Toggles.emplace_back(&t.require<Toggle>());
    Text& label = t.child("Label").require<Text>();
    ToggleTxt.emplace_back(&label);
    ToggleTxtOuts.emplace_back(&label.object().require<OutLine>());
  }

  // The callback captures this, so the returned id is kept for WindowsDestroy to remove.
  if (GameManager::Instance)
    subscription_ = GameManager::Instance->DataModifyHandle.add(
        [this](Bean bean, const std::string& value) { AdornDataChange(bean, value); }, this);

  DataManager* data = DataManager::Instance;
  BeanManager* store = BeanManager::Instance;
  if (!data || !store) throw NullReferenceError("the building list needs the tables and the store");
  auto& layouts = world().system<Layouts>();
  float total = 0;
  for (const auto& entry : data->GetAllAdorns()) {
    const std::vector<Adorn>& rows = entry.value;
    if (rows.empty()) continue;
    Engine::Object& made = layouts.instantiate(kAdornItemPrefab, AdornItemView.get());
    made.setLocalScale(1.f);
    made.setLocalPosition(Vec3{0, 0, 0});
    total += RectTransform::of(made).sizeDelta.y;
    AdornItem& item = made.require<AdornItem>();
    const int group = rows.front().Group;
    // Named by building, so that scripts and the developer tools can point at one.
    made.setName("AdornItem" + std::to_string(group));
    // A saved level without a row falls back to the first row. That is enough, since SetData reads
    // only the group from it and looks the level up again.
    const Adorn* row = data->GetAdorn(group, store->GetAdornLv(group));
    item.SetData(row ? *row : rows.front());
    if (RedDotSystem::Instance) RedDotSystem::Instance->ShowAdron(*item.redDotNode, group);
    AdornItems.emplace_back(&item);
  }
  RectTransform& content = RectTransform::of(*AdornItemView);
  content.sizeDelta = {0, total};
  AdornItemView->setLocalPosition(Vec3{0, 0, 0});

  for (int i = 0; i < static_cast<int>(Toggles.size()); ++i) {
    Toggles[i]->onValueChanged.add([this, i](bool on) { OnToggleValueChange(on, i); }, this);
    ToggleTxtOuts[i]->effectColor = outLineUnSelectColor;
    ToggleTxtOuts[i]->apply();
  }
  if (!Toggles.empty()) {
    Toggles[0]->setIsOn(true, false);
    // Called directly so that the first tab's colour and filter are applied here, after all
    // outlines were set to the unselected colour.
    OnToggleValueChange(true, 0);
  }
}

void AdornPanel::refreshBadges() {
  if (!RedDotSystem::Instance) return;
  for (auto& item : AdornItems)
    if (item && item->Adorn) RedDotSystem::Instance->ShowAdron(*item->redDotNode, item->Adorn->Group);
}

// A tab switched off only changes its colour; the one switched on does the filtering. Tab 2 on,
// for example, leaves active just the items whose building has Type 2.
void AdornPanel::OnToggleValueChange(bool isOn, int id) {
  refreshBadges();
  if (id < 0 || id >= static_cast<int>(ToggleTxtOuts.size())) return;
  ToggleTxtOuts[id]->effectColor = isOn ? outLineSelectColor : outLineUnSelectColor;
  ToggleTxtOuts[id]->apply();
  if (!isOn) return;
  for (auto& item : AdornItems)
    if (item && item->Adorn) item->object().setActive(item->Adorn->Type == id);
}

void AdornPanel::WindowShowed() {
  GuideManager* guide = GuideManager::Instance;
  // While the tutorial points at the first building, the list shows it where the highlight is: a tab tapped or a
  // scroll while the list popped in (or before a dialog it opened hid the list) must not take it away, or the
  // shade would take every tap with nothing to point at.
  const bool pointing = guide && guide->RunGuide && (guide->GuideStep() == 1 || guide->GuideStep() == 2);
  if (pointing) {
    if (!Toggles.empty() && Toggles[0] && !Toggles[0]->isOn()) Toggles[0]->setIsOn(true);
    AdornItemView->setLocalPosition(Vec3{0, 0, 0});
    // Scrolling stays locked after this call; a later show outside these tutorial steps unlocks it
    // in the last branch below.
    scrollRect->vertical = false;
  }
  // Step 1 starts the guide and moves on to step 2. Showing the list again at step 2 repeats the
  // reset above but does not start the guide a second time.
  if (pointing && guide->GuideStep() == 1) {
    if (KelmManager::Instance) KelmManager::Instance->Event_guidance_click(1);
    Image* first = AdornItemView->childCount() > 0 ? AdornItemView->child(0).get<Image>() : nullptr;
    guide->DoGuide(first, "key_guid_2", 2, 3, 1, {});
    guide->GuideStep(2);
    if (KelmManager::Instance) KelmManager::Instance->Event_guidance_click(2);
  } else if (!pointing && !scrollRect->vertical) {
    scrollRect->vertical = true;
  }
  refreshBadges();
}

void AdornPanel::AdornDataChange(Bean bean, const std::string& value) {
  if (bean != Bean::Adorn) return;
  // The group is the text before the comma: "100,3" gives 100. Without a comma, find returns npos
  // and substr takes the whole text.
  const size_t comma = value.find(',');
  const int group = std::atoi(value.substr(0, comma).c_str());
  BeanManager* store = BeanManager::Instance;
  DataManager* data = DataManager::Instance;
  if (!store || !data) return;
  // The level is read from the store, not from the message, so the item shows what is saved.
  const int level = store->GetAdornLv(group);
  const Adorn* row = data->GetAdorn(group, level);
  for (auto& item : AdornItems) {
    if (!item) continue;
    // The badge is refreshed on every item, but only the changed group's item is refilled.
    if (RedDotSystem::Instance && item->Adorn) RedDotSystem::Instance->ShowAdron(*item->redDotNode, item->Adorn->Group);
    if (row && item->Adorn && item->Adorn->Group == group) item->SetData(*row);
  }
  AchieveManager::UpdateAchieveAdornEx(std::to_string(group), level);
}

// Left in place, the callback would run on a destroyed panel. Setting the id to 0 makes a second
// call do nothing.
void AdornPanel::WindowsDestroy() {
  if (subscription_ && GameManager::Instance) GameManager::Instance->DataModifyHandle.remove(subscription_);
  subscription_ = 0;
}

}  // namespace Lumen
