/*
 * Runs the restore message box, the language confirmation and the direct language chooser. The
 * first two are driven by the context passed to ShowWindow: a text key decides whether the box
 * waits or can be confirmed, and an int decides which language is asked about. Confirming a
 * language stores it, saves, and relaunches through the bridge after a short delay. The direct
 * chooser only sets the language in BeanManager.
 */
#include "store/settings/setting_dialogs.hpp"

#include <any>
#include <string>

#include "bridge/vexo_bridge.hpp"
#include "core/game_manager.hpp"
#include "core/tables/data_manager.hpp"
#include "core/widgets/multilingual.hpp"
#include "core/windows/ui_managers.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "state/bean_manager.hpp"
#include "store/settings/setting_panel.hpp"
#include "store/settings/settings_rules.hpp"

namespace Lumen {

using namespace Engine;

// ---------------------------------------------------------------------------------------------------- message box

void SettingPanel_2::load(const Properties& p) {
  BasicWindow::load(p);
  // The children are looked up in the deferred step and not while the properties are read, so the
  // handles must not be used before it has run.
  p.layouts().defer([this] {
    confirm = object().requireAt<Button>("Confirm");
    MessageTxt = object().requireAt<Multilingual>("Info/MultilingualTxt");
    if (Engine::Object* s = object().find("Info/Spinner")) spinner = Handle<Engine::Object>(s);
    // The confirm closes the box; the frame's corner button would only be a second way round the wait.
    if (Engine::Object* corner = object().find("Bg/Close")) corner->setActive(false);
  });
}

Button* SettingPanel_2::HideButton() { return confirm.get(); }

void SettingPanel_2::UpdateUI() {
  const std::string* key = contextText();
  // A missing or empty key leaves the last message and its button as they were.
  if (!key || key->empty()) return;
  MessageTxt->SetKey(*key);
  // The confirm button and the spinner are opposites: "key_BuChong_22" hides the button and shows
  // the spinner, while "key_BuChong_20" does the reverse.
  confirm->object().setActive(*key != kWaitingKey);
  if (spinner) spinner->setActive(*key == kWaitingKey);
}

void SettingPanel_2::update() {
  // The step scales with the frame's length, so the speed does not depend on the frame rate: a
  // frame of 0.05 s turns it by 12.
  if (spinner && spinner->activeInHierarchy())
    spinner->setRotation(spinner->rotation() - 240.f * world().time().realDelta);
}

// ---------------------------------------------------------------------------------------------------- confirmation

void SettingPanel_3::load(const Properties& p) {
  BasicWindow::load(p);
  p.layouts().defer([this] {
    Ok = object().requireAt<Button>("Image/OkBtn");
    No = object().requireAt<Button>("Image/NoBtn");
    privewText = object().requireAt<Text>("Image/Privew");
  });
}

void SettingPanel_3::Init() {
  No->onClick.add([this] { close(); }, this);
  Ok->onClick.add([this] { OnOk(); }, this);
}

void SettingPanel_3::UpdateUI() {
  // The pointer form of any_cast gives null instead of throwing, and it matches int exactly. A
  // context of another type, even a long, keeps the previous code.
  if (auto* code = std::any_cast<int>(&Object)) language = *code;
  if (UIManagers::Instance)
    if (Windows* settings = UIManagers::Instance->GetWindow("SettingPanel")) panel = Handle<Component>(settings);
  privewText->setText(DataManager::Require().GetLanguageTxt("key_yuyanok", language));
}

// The language is stored and saved before anything closes, and the relaunch comes last,
// kRestartDelay (0.5 s) after the game's own save.
void SettingPanel_3::OnOk() {
  BeanManager& store = BeanManager::Require();
  store.SetLanguage(language);
  store.SaveSystemCfg();
  if (UIManagers::Instance) UIManagers::Instance->HideAllWindow();
  Log::info(" ResartApp");
  // The full save, flushed, before anything else can happen to the game.
  if (GameManager::Instance) GameManager::Instance->OnRestartGame();
  invoke("RestartAndroid", kRestartDelay, [] { RestartAndroid(); });
}

void SettingPanel_3::RestartAndroid() {
  if (!VexoBridge::Instance) throw NullReferenceError("VexoBridge is NUll");
  VexoBridge::Instance->RestartApp();
}

// ---------------------------------------------------------------------------------------------------- direct chooser

Button* BagsPanel::HideButton() {
  Engine::Object* close = object().find("Image/Close");
  // Without an "Image/Close" child the window has no closing button to offer.
  return close ? close->get<Button>() : nullptr;
}

void BagsPanel::Init() {
  for (const LanguageButton& b : DirectLanguageButtons()) {
    Engine::Object* button = object().find(b.path);
    // A layout may leave out some of the buttons; those are skipped and the rest still work.
    if (!button) continue;
    button->require<Button>().onClick.add([code = b.code] { BeanManager::Require().SetLanguage(code); }, this);
  }
}

}  // namespace Lumen
