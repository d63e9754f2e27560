/*
 * Runs the help list, a topic's page and three small windows. HelpPanel makes one HelpItem per
 * listed table row; a tap passes that row's pointer through UIManagers as the context of
 * HelpInfoPanel, whose UpdateUI shows either four paragraphs or the picture guide. The rating,
 * quit and main windows are independent of this path and mostly bind a single button.
 */
#include "hud/windows/help/help_panels.hpp"

#include "bridge/vexo_bridge.hpp"
#include "core/res/res.hpp"
#include "core/widgets/multilingual.hpp"
#include "core/windows/ui_managers.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "state/bean_manager.hpp"

namespace Lumen {

using namespace Engine;

// ------------------------------------------------------------------------------------------------------------ help

namespace {

// The topic row, a layout of its own beside the window's.
constexpr const char* kHelpItemPrefab = "Prefabs/UI/Help/HelpItem";

}  // namespace

// Keeps a pointer to the row, so pass one that outlives the item, as the table's rows do in
// HelpPanel::Init. The button is fetched with get and may be absent here; start makes its absence
// an error.
void HelpItem::SetData(const Help& row) {
  help = &row;
  itemIcon = object().requireAt<Image>("Image");
  itemName = object().requireAt<Multilingual>("Text");
  itemBtn = Handle<Button>(object().get<Button>());
  // With no icon name, no Res or no such picture, the image from the layout stays.
  if (!row.Icon.empty() && Res::Instance)
    if (const Sprite* picture = Res::Instance->GetSpriteByName(row.Icon, Res::RESTYPE::Help)) {
      itemIcon->setSprite(picture);
      itemIcon->setNativeSize();
    }
  itemName->SetKey(row.Name);
}

void HelpItem::start() {
  if (!itemBtn) itemBtn = Handle<Button>(object().get<Button>());
  if (!itemBtn) throw NotFoundError(object().path() + ": a help topic without its button");
  itemBtn->onClick.add(
      [this] {
        UIManagers* ui = UIManagers::Instance;
        if (!ui || !help) return;
        // The window on show at the time of the tap is named as the caller; with none, the name is
        // empty.
        Windows* shown = ui->GetShowedWindow();
        ui->ShowWindow(shown ? shown->object().name() : "", "HelpInfoPanel", help);
      },
      this);
}

void HelpPanel::Init() {
  // The shared list frame scrolls its rows in "List"; a frame of its own may call it "Scroll View".
  Engine::Object* content = frameChild("Scroll View/Viewport/Content");
  if (!content) content = frameChild("List/Viewport/Content");
  // Neither path found means the frame has no place for rows, so Init stops before making any.
  if (!content) throw NotFoundError(object().path() + ": no list content under Bg");
  itemContent = Handle<Engine::Object>(content);
  auto& layouts = world().system<Layouts>();
  for (const Help& row : DataManager::Require().GetAllHelp()) {
    if (row.Name == kHiddenTopic) continue;
    Engine::Object& made = layouts.instantiate(kHelpItemPrefab, itemContent.get());
    made.setLocalScale(1.f);
    made.setLocalPosition(Vec3{0, 0, 0});
    made.setName("HelpItem" + std::to_string(row.ID));
    made.setActive(true);
    HelpItem& item = made.require<HelpItem>();
    item.SetData(row);
    items.emplace_back(&item);
  }
}

void HelpInfoPanel::Init() {
  Engine::Object& root = object();
  title = root.requireAt<Multilingual>("Title");
  // Paragraphs count from 1 in the layout: info[0] is Item_1 and info[3] is Item_4.
  for (size_t i = 0; i < info.size(); ++i) info[i] = root.requireAt<Multilingual>("Info/Item_" + std::to_string(i + 1));
  Line = Handle<Engine::Object>(&root.child("Line"));
  Close = Handle<Engine::Object>(&root.child("Close"));
  jinglianContent = Handle<Engine::Object>(&root.child("xiangshuijinlianPanel"));
  huodeContent = Handle<Engine::Object>(&root.child("xiangliaohuodePanel"));
  nextPage = root.requireAt<Button>("xiangliaohuodePanel/Content/Image/NextPage");
  // One action is enough: it turns to the second page whatever the show it was bound in.
  nextPage->onClick.add(
      [this] {
        // showGuide hides Close on the first page, so turning the page is what brings it back.
        huodeContent->setActive(false);
        jinglianContent->setActive(true);
        Close->setActive(true);
      },
      this);
}

// Switches the whole page between text and guide. The second page is hidden in both cases, so a
// guide reopened after its last page starts from the first again.
void HelpInfoPanel::showGuide(bool guide) {
  Close->setActive(!guide);
  title->object().setActive(!guide);
  Line->setActive(!guide);
  for (auto& paragraph : info) paragraph->object().setActive(!guide);
  huodeContent->setActive(guide);
  jinglianContent->setActive(false);
}

void HelpInfoPanel::UpdateUI() {
  const Help* row = nullptr;
  // The context may hold a pointer to the row or the row itself. The pointer form of any_cast
  // returns null on a mismatch instead of throwing, so both can be tried in turn; in the second
  // case the row points into Object without a copy. Any other content leaves the page as it was.
  if (const Help* const* p = std::any_cast<const Help*>(&Object))
    row = *p;
  else if (const Help* value = std::any_cast<Help>(&Object))
    row = value;
  if (!row) return;
  title->SetKey(row->Name);
  const bool guide = row->Name == kGuideTopic;
  showGuide(guide);
  // The guide has its own pictures and its paragraphs are hidden, so their keys are left
  // untouched.
  if (guide) return;
  const std::array<const std::string*, 4> keys = {&row->Description_1, &row->Description_2, &row->Description_3,
                                                  &row->Description_4};
  for (size_t i = 0; i < info.size(); ++i) info[i]->SetKey(*keys[i]);
}

// ---------------------------------------------------------------------------------------------------------- praise

void PraisePanel::Init() {
  gotoMarket = object().requireAt<Button>("GotoMarket");
  gotoMarket->onClick.add([this] { OnGotoMarket(); }, this);
}

void PraisePanel::OnGotoMarket() {
  // Without a bridge no rating page opens, yet the visit is still recorded and the window closes.
  if (VexoBridge::Instance) VexoBridge::Instance->Comment();
  BeanManager::Require().SetGotoedMarket();
  close();
}

// ------------------------------------------------------------------------------------------------------ exit, main

Button* ExitGamePanel::HideButton() { return &object().child("Image/Close").require<Button>(); }

void ExitGamePanel::Init() {
  // The confirm button ends the world's run directly; nothing is asked or saved here first.
  object().requireAt<Button>("Image/Btn_Ok")->onClick.add([this] { world().quit(); }, this);
}

// Looked up on each call, as in ExitGamePanel, so it does not depend on Init having run.
Button* MainPanel::HideButton() { return &object().child("Image/Close").require<Button>(); }

}  // namespace Lumen
