/*
 * Drives the settings window: sound, language, store restore and the two legal pages. Init binds
 * the buttons and subscribes to the bridge's purchase history, and UpdateUI brings the controls in
 * line with BeanManager. A language pick only opens SettingPanel_3, which does the saving. A
 * restore opens SettingPanel_2 in its waiting state, then the store's answer and a chain of named
 * timers race to replace that message. The timers cancel each other by name, so the strings given
 * to invoke and cancelInvoke must match.
 */
#include "store/settings/setting_panel.hpp"

#include "bridge/vexo_bridge.hpp"
#include "core/sound/sound_manager.hpp"
#include "core/tables/data_manager.hpp"
#include "core/utils/game_services.hpp"
#include "core/widgets/multilingual.hpp"
#include "core/windows/ui_managers.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/launch.hpp"
#include "engine/prefs/preferences.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"
#include "hud/menu_panel.hpp"
#include "state/bean_manager.hpp"
#include "store/settings/settings_rules.hpp"

namespace Lumen {

using namespace Engine;

namespace {

constexpr const char* kItemTemplate = "Prefabs/UI/Settings/LanguageItem";
constexpr const char* kLabelKey = "key_locallanguage";
const Color kPicked{200 / 255.f, 148 / 255.f, 57 / 255.f, 1.f};

}  // namespace

void SettingPanel::load(const Properties& p) {
  BasicWindow::load(p);
  p.layouts().defer([this] {
    Engine::Object& w = object();
    Sound = w.requireAt<Button>("Info/Sound/Button");
    helpBtn = w.requireAt<Button>("Help");
    Restore = w.requireAt<Image>("Info/Restore");
    RestoreBtn = w.requireAt<Button>("Info/Restore/Button");
    dp = w.requireAt<Dropdown>("Info/Language/Dropdown");
    SoundTxt = w.requireAt<Multilingual>("Info/Sound/Button/MultilingualTxt");
    dpLable = w.requireAt<Multilingual>("Info/Language/Dropdown/Label");
  });
}

void SettingPanel::Init() {
  Sound->onClick.add([this] { SoundToggle(); }, this);
  dpLable->SetKey(kLabelKey);
  FillDropdown();
  RestoreBtn->onClick.add([this] { OnRestoreClicked(); }, this);
  helpBtn->onClick.add(
      [this] {
        // The help is a window of its own; a build without it leaves the button quiet.
        if (UIManagers::Instance && UIManagers::Instance->GetWindow("HelpPanel"))
          UIManagers::Instance->ShowWindow(object().name(), "HelpPanel", {});
        else
          Log::warning("no help window to open");
      },
      this);
  // idx is captured with an initialiser because a structured binding cannot be captured by its
  // plain name before C++20.
  for (auto [path, idx] : {std::pair{"Info/Links/Privacy", 0}, std::pair{"Info/Links/Terms", 1}})
    if (Engine::Object* link = object().find(path))
      link->require<Button>().onClick.add([this, idx = idx] { OnPrivatcyServiceClicl(idx); }, this);
  if (VexoBridge::Instance)
    historySubscription_ =
        VexoBridge::Instance->queryHistoryHandler.add([this](const std::string& r) { OnQueryHistory(r); }, this);
}

// The handler holds `this`, so it must be removed before the panel goes. 0 stands for no
// subscription, and the bridge may already be gone by then.
void SettingPanel::onDestroy() {
  if (historySubscription_ && VexoBridge::Instance)
    VexoBridge::Instance->queryHistoryHandler.remove(historySubscription_);
  historySubscription_ = 0;
  BasicWindow::onDestroy();
}

// LanguageChoices supplies the options, the item labels here and the index chosen in UpdateUI. All
// three rely on its order staying the same.
void SettingPanel::FillDropdown() {
  dp->options = LanguageChoices();
  // The label keeps its own localised text; the list only offers the names.
  dp->caption.reset();
  dp->makeItem = [this](Engine::Object& content, int index) -> Engine::Object& {
    Engine::Object& item = world().system<Layouts>().instantiate(kItemTemplate, &content);
    item.requireAt<Text>("Item Label")->setText(LanguageChoices().at(static_cast<size_t>(index)));
    auto& toggle = item.require<Toggle>();
    toggle.onValueChanged.add(
        [this, t = Handle<Toggle>(&toggle)](bool) {
          if (t) LanguageChange(*t);
        },
        this);
    return item;
  };
}

void SettingPanel::ShowSound(bool muted) {
  SoundTxt->SetKey(muted ? "key_off" : "key_on");
  if (Engine::Object* icon = object().find("Info/Sound/Icon"))
    if (auto* image = icon->get<Image>()) image->setSprite(muted ? "ui/settings/sound_off" : "ui/settings/sound_on");
}

void SettingPanel::UpdateUI() {
  BeanManager& store = BeanManager::Require();
  ShowSound(store.IsMute());
  if (store.GetSettingRedDot()) store.SetSettingRedDot(false);
  Restore->object().setActive(!store.IsRestoreBuy);
  // The list opens on the language the game speaks now.
  const auto& names = LanguageChoices();
  // Thai (36), for example, selects index 4. A language the list does not offer, such as French
  // (14) from the direct chooser, matches no name and leaves the selection alone.
  for (size_t i = 0; i < names.size(); ++i)
    if (LanguageOfLabel(names[i]) == store.Language()) dp->setValue(static_cast<int>(i), false);
}

void SettingPanel::WindowShowing() { dpLable->SetKey(kLabelKey); }
void SettingPanel::WindowShowed() { dpLable->SetKey(kLabelKey); }

void SettingPanel::SoundToggle() {
  BeanManager& store = BeanManager::Require();
  SoundManager* sound = SoundManager::Instance;
  // The mute flag in the store decides the direction, so the switch, its text and the save still
  // work without a SoundManager; only the music is left out.
  if (store.IsMute()) {
    store.SetIsMute(false);
    if (sound) sound->PlayMusic(sound->MusicClip());
    ShowSound(false);
  } else {
    store.SetIsMute(true);
    if (sound) sound->StopPlay();
    ShowSound(true);
  }
  store.SaveSystemCfg();
  // The switch is kept at once, whatever happens to the game next.
  if (auto* services = world().findSystem<GameServices>()) services->prefs.flush();
}

// Runs on a change either way. Tapping the item that is already on would turn it off, so it is put
// back on first, and the confirmation opens again.
void SettingPanel::LanguageChange(Toggle& toggle) {
  toggle.setIsOn(true, false);
  Engine::Object& item = toggle.object();
  if (Text* label = item.find("Item Label") ? item.child("Item Label").get<Text>() : nullptr) {
    label->color = kPicked;
    // An unknown label keeps the code of the last pick. Only this field changes here; the game's
    // language waits for the OK in SettingPanel_3.
    if (auto code = LanguageOfLabel(label->text())) language = *code;
  }
  UIManagers::Instance->ShowWindow(object().name(), "SettingPanel_3", language);
}

void SettingPanel::OnPrivatcyServiceClicl(int idx) {
  // The index is checked before the bridge, so an unknown one is ignored quietly, while 0 or 1
  // without a bridge throws.
  if (idx != 0 && idx != 1) return;
  if (!VexoBridge::Instance) throw NullReferenceError("VexoBridge is NUll");
  const BridgeSettings& s = VexoBridge::Instance->settings();
  const std::string& url = idx == 0 ? s.privacyUrl : s.termsUrl;
  if (OpenURL)
    OpenURL(url);
  else
    openWebPage(url);
}

// Shows the box again with a new key, which is what moves it from the spinner to the confirm
// button.
void SettingPanel::Message(const std::string& key) {
  UIManagers::Instance->ShowWindow("SettingPanel_2", "SettingPanel_2", key);
}

void SettingPanel::OnRestoreClicked() {
  Log::info("点击恢复内购");
  UIManagers::Instance->ShowWindow(object().name(), "SettingPanel_2", std::string("key_BuChong_22"));
  if (!VexoBridge::Instance) throw NullReferenceError("VexoBridge is NUll");
  // With no answer the slow message comes 3 s after the click and the result 1 s later, at 4 s. An
  // answer at 1 s shows its result at 1.5 s and stops this timer.
  invoke("TimeOutWithQueryHistory", kQueryTimeOut, [this] { TimeOutWithQueryHistory(); });
  VexoBridge::Instance->QueryHistoryInApp();
}

// RestorePurchases sets the restored flag whatever it matched, so the restore row goes away and
// the result is "key_BuChong_20" even when nothing was granted.
void SettingPanel::OnQueryHistory(const std::string& result) {
  RestoreOutcome r = RestorePurchases(BeanManager::Require(), DataManager::Require(), result);
  // noAds is set only when this answer granted the pack; otherwise the HUD icon is left as it is.
  if (r.noAds && MenuPanel::Instance && MenuPanel::Instance->NoAdsPackageIcon)
    MenuPanel::Instance->NoAdsPackageIcon->setActive(false);
  Restore->object().setActive(false);
  invoke("HideWaiting", kAnswerShown, [this] { HideWaiting(); });
}

void SettingPanel::HideWaiting() {
  // Both timers of the slow path are stopped, since the answer may come before or after the slow
  // message. A timer left running would later replace the result.
  cancelInvoke("TimeOutWithQueryHistory");
  cancelInvoke("HideWaitingWithTimeOut");
  Message("key_BuChong_20");
}

void SettingPanel::TimeOutWithQueryHistory() {
  Message("key_BuChong_21");
  // An answer at 2.8 s has its result due at 3.3 s, but this runs at 3 s and drops it. The result
  // then comes from HideWaitingWithTimeOut at 4 s, which finds the restored flag already set.
  cancelInvoke("HideWaiting");
  invoke("HideWaitingWithTimeOut", kTimeOutResult, [this] { HideWaitingWithTimeOut(); });
}

void SettingPanel::HideWaitingWithTimeOut() {
  // The flag tells whether an answer came in the meantime, so a late answer still ends in the
  // success message.
  Message(BeanManager::Require().IsRestoreBuy ? "key_BuChong_20" : "key_BuChong_23");
}

}  // namespace Lumen
