// The settings on a real screen: what a restore grants and the messages it shows on time, the sound switch kept at
// once, a language asked for in that language and the restart handed to the host only after the save, the direct
// chooser, and the two pages.
#include <gtest/gtest.h>

#include <fstream>

#include "../packs/packs_fixture.hpp"
#include "app/assets.hpp"
#include "bridge/vexo_bridge.hpp"
#include "core/sound/sound_manager.hpp"
#include "core/widgets/multilingual.hpp"
#include "engine/audio/audio.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/toggle.hpp"
#include "store/settings/setting_dialogs.hpp"
#include "store/settings/setting_panel.hpp"
#include "store/settings/settings_rules.hpp"

namespace Lumen::Testing {

namespace {

// A host whose restarts are counted instead of made.
struct RestartHost : RecordingHost {
  int restarts = 0;
  int queries = 0;
  void restartApp() override { ++restarts; }
  void queryHistoryInApp() override { ++queries; }
};

class SettingsTest : public PacksTest {
 protected:
  void SetUp() override {
    PacksTest::SetUp();
    // The confirmation asks in the language chosen, through the language table.
    std::ofstream(root / "assets" / "Datas" / "Language.json")
        << R"([{"ID":1,"Key":"key_yuyanok","ChineseSimplified":"确定","English":"OK","ChineseTraditional":"確定"}])";
    // The language file was written after the base set-up had read the tables, so they are read
    // again before any window is built.
    reopenStore();
    Object& b = ui.world().create(VexoBridge::kObjectName);
    bridge = &b.add<VexoBridge>(phone, *prefs, *analytics, settings);
    ui.frame();
    settingsPanel = &settingsWindow<SettingPanel>("SettingPanel");
    message = &settingsWindow<SettingPanel_2>("SettingPanel_2");
    confirmation = &settingsWindow<SettingPanel_3>("SettingPanel_3");
    // Links are recorded instead of opened; returning true reports them as opened.
    settingsPanel->OpenURL = [this](const std::string& url) {
      opened.push_back(url);
      return true;
    };
  }
  // The bridge object is not listed in made as the windows are, so it is destroyed here, before
  // the base class takes down what it was built on.
  void TearDown() override {
    bridge->object().destroy();
    PacksTest::TearDown();
  }

  // Unlike make() of the packs, the window is itself the root of the layout, with no holder above
  // it. OnStart runs here, but the window stays unshown until show().
  template <class W>
  W& settingsWindow(const std::string& name) {
    auto doc = LayoutDocument::parse(
        "<Layout><Object name=\"" + name + "\" template=\"Prefabs/UI/Settings/" + name + "\"/></Layout>",
        "settings.xml");
    Object* o = ui.layouts->build(*doc, ui.canvas).front();
    made.push_back(o);
    ui.frame();
    auto& w = o->require<W>();
    w.OnStart(ui.shield);
    ui.frame();
    return w;
  }
  // Plays the host's reply to a history query. The skus travel as one string in square brackets,
  // such as "[a, b]", and not as a JSON array.
  void answer(const std::string& skus) {
    bridge->Receive({VexoBridge::kObjectName, "OnPurchaseHistoryResponse", R"({"skus":")" + skus + R"("})"});
  }
  // Compares the text key rather than the translation, so the checks do not depend on the
  // language.
  std::string shownMessage() { return message->MessageTxt->Key(); }
  bool confirmShown() { return message->confirm->object().activeSelf(); }

  RestartHost phone;
  VexoBridge* bridge = nullptr;
  SettingPanel* settingsPanel = nullptr;
  SettingPanel_2* message = nullptr;
  SettingPanel_3* confirmation = nullptr;
  std::vector<std::string> opened;
};

TEST_F(SettingsTest, ARestoreGrantsEachMissingPackOnceAndIsKept) {
  store->SetSettingRedDot(true);
  show("SettingPanel");
  // Showing the window is enough to clear its red dot.
  EXPECT_FALSE(store->GetSettingRedDot());
  EXPECT_TRUE(settingsPanel->Restore->object().activeSelf());
  const int64_t gems = store->GetPlayerGems(), silver = store->GetPlayerSilver();

  ui.tap(settingsPanel->RestoreBtn->object());
  ui.frame();
  EXPECT_EQ(phone.queries, 1);
  EXPECT_TRUE(message->IsShow());
  EXPECT_EQ(shownMessage(), "key_BuChong_22");
  // While the store is being asked, the message offers no button to confirm it.
  EXPECT_FALSE(confirmShown());

  answer(std::string("[") + kNewbieSku + ", " + kNoAdsSku + "]");
  // 300 gems come from package 2 and 500 from package 0, the two skus in the answer.
  EXPECT_EQ(store->GetPlayerGems(), gems + 300 + 500);
  EXPECT_EQ(store->GetPlayerSilver(), silver + 20000);
  EXPECT_TRUE(store->GetCatsIsHave(9));
  EXPECT_TRUE(store->GetPackageIsBuy(0) && store->GetPackageIsBuy(2));
  // The fund was not in the answer, so it must stay unbought.
  EXPECT_FALSE(store->GetPackageIsBuy(1));
  EXPECT_TRUE(store->IsCanRemoveAd());
  EXPECT_TRUE(store->IsRestoreBuy);
  EXPECT_FALSE(settingsPanel->Restore->object().activeSelf());
  // The result shows half a second later, and the slow-store message never comes.
  ui.run(0.4f);
  EXPECT_EQ(shownMessage(), "key_BuChong_22");
  ui.run(0.2f);
  EXPECT_EQ(shownMessage(), "key_BuChong_20");
  EXPECT_TRUE(confirmShown());
  // Four more seconds pass the marks at 3 and 4 seconds where the slow messages would appear, so
  // an answer has to cancel them.
  ui.run(4.f);
  EXPECT_EQ(shownMessage(), "key_BuChong_20");

  // A second answer grants nothing more; and all of it reached the disk.
  answer(std::string("[") + kNewbieSku + ", " + kNoAdsSku + ", " + kFundSku + "]");
  // The fund's sku is new in this answer and marks package 1 as bought, but its 2630 gems are not
  // paid: the total stays at the 800 of the first answer.
  EXPECT_EQ(store->GetPlayerGems(), gems + 800);
  EXPECT_TRUE(store->GetPackageIsBuy(1));
  reopenStore();
  EXPECT_EQ(store->GetPlayerGems(), gems + 800);
  EXPECT_TRUE(store->GetCatsIsHave(9));
  EXPECT_TRUE(store->IsRestoreBuy);
  EXPECT_TRUE(store->IsCanRemoveAd());
}

TEST_F(SettingsTest, AStoreThatDoesNotAnswerGetsTheSlowMessagesAndALateAnswerStillCounts) {
  struct Case {
    const char* name;
    bool restoredBefore;
    const char* result;
  };
  for (const Case& c : {Case{"nothing restored yet", false, "key_BuChong_23"},
                        Case{"restored while waiting", true, "key_BuChong_20"}}) {
    SCOPED_TRACE(c.name);
    // The second case leaves the flag set, and the last part needs it clear too, so it is reset
    // before each tap.
    store->SetIsRestoreBuy(false);
    show("SettingPanel");
    ui.tap(settingsPanel->RestoreBtn->object());
    ui.frame();
    ASSERT_EQ(shownMessage(), "key_BuChong_22");
    // Set only after the tap, so the final message must read the flag when the wait ends and not
    // when it began.
    if (c.restoredBefore) store->SetIsRestoreBuy(true);
    // Just past the 3 second mark the slow message appears; the result replaces it within the next
    // second.
    ui.run(3.05f);
    EXPECT_EQ(shownMessage(), "key_BuChong_21");
    EXPECT_TRUE(confirmShown());
    ui.run(1.f);
    EXPECT_EQ(shownMessage(), c.result);
    // Closes both windows so that the next case starts from a fresh show.
    ui.manager.HideAllWindow();
    ui.run(0.5f);
  }
  // An answer after the time-out is applied and reported.
  store->SetIsRestoreBuy(false);
  show("SettingPanel");
  ui.tap(settingsPanel->RestoreBtn->object());
  // 4.2 seconds lets both slow messages go by before the answer arrives.
  ui.run(4.2f);
  answer("[]");
  // An empty list is still an answer, so the restore counts as done although it granted nothing.
  EXPECT_TRUE(store->IsRestoreBuy);
  ui.run(0.6f);
  EXPECT_EQ(shownMessage(), "key_BuChong_20");
}

TEST_F(SettingsTest, TheSoundSwitchFadesTheMusicOutAndBackAndIsSavedAtOnce) {
  Audio& audio = ui.world().addSystem<Audio>(ui.world(), findAssets() / "sounds", Audio::Options{false, 8});
  AudioClip bgm{"BGM", "music/bgm.wav"};
  // Any name yields the same clip, and the mute state is read from the store at each call, so the
  // switch below reaches the sound through the saved setting.
  SoundManager sound(
      audio, [&](const std::string&) { return &bgm; }, [this] { return store->IsMute(); });
  sound.PlayMusic("BGM");
  // One second is enough for the fade in to reach full volume, which the fades below are measured
  // against.
  ui.run(1.f);
  ASSERT_FLOAT_EQ(audio.heardMusicVolume(), 1.f);

  show("SettingPanel");
  EXPECT_EQ(settingsPanel->SoundTxt->Key(), "key_on");
  ui.tap(settingsPanel->Sound->object());
  ui.frame();
  EXPECT_TRUE(store->IsMute());
  EXPECT_EQ(settingsPanel->SoundTxt->Key(), "key_off");
  // Nothing else saves: the switch is on the disk all the same.
  EXPECT_EQ(prefs->getText("Sound"), "True");
  EXPECT_EQ(prefs->pendingCount(), 0u);
  ui.run(1.f);
  EXPECT_LT(audio.heardMusicVolume(), 0.01f);

  // Shown anew, the window must take its label from the store and not fall back to "on".
  ui.manager.HideAllWindow();
  ui.run(0.5f);
  show("SettingPanel");
  EXPECT_EQ(settingsPanel->SoundTxt->Key(), "key_off");
  ui.tap(settingsPanel->Sound->object());
  ui.frame();
  EXPECT_FALSE(store->IsMute());
  EXPECT_EQ(settingsPanel->SoundTxt->Key(), "key_on");
  // The Sound key holds the mute flag, so "False" means the sound is on.
  EXPECT_EQ(prefs->getText("Sound"), "False");
  // The same clip again, from its start, fading in.
  EXPECT_EQ(audio.currentMusic(), "music/bgm.wav");
  // One frame after the tap the volume is still low, which tells a fade from a jump back to full.
  EXPECT_LT(audio.heardMusicVolume(), 0.5f);
  ui.run(1.f);
  EXPECT_FLOAT_EQ(audio.heardMusicVolume(), 1.f);
}

TEST_F(SettingsTest, ALanguageIsAskedForInItselfAndRestartsOnlyAfterOk) {
  show("SettingPanel");
  settingsPanel->dp->show();
  ui.frame();
  // The list counts from 0, so this is the second language on offer.
  Object* chinese = settingsPanel->object().find("Info/Language/Dropdown/List/Content/Item 1");
  ASSERT_NE(chinese, nullptr);
  EXPECT_EQ(chinese->child("Item Label").require<Text>().text(), "中文");
  ui.tap(*chinese);
  ui.run(0.5f);
  ASSERT_TRUE(confirmation->IsShow());
  EXPECT_EQ(confirmation->language, 40);
  // The text comes from the ChineseSimplified column written in SetUp, while the game itself still
  // runs in language 10.
  EXPECT_EQ(confirmation->privewText->text(), "确定");

  // No changes nothing.
  ui.tap(confirmation->No->object());
  ui.run(0.5f);
  EXPECT_FALSE(confirmation->IsShow());
  EXPECT_EQ(store->Language(), 10);
  EXPECT_EQ(phone.restarts, 0);

  // Opens the confirmation directly with code 40, without going through the dropdown again.
  ui.manager.ShowWindow("SettingPanel", "SettingPanel_3", 40);
  ui.run(0.5f);
  ui.tap(confirmation->Ok->object());
  ui.frame();
  EXPECT_EQ(store->Language(), 40);
  // The choice is already saved while the restart count is still 0; the restart follows about half
  // a second later, once the windows are closed.
  EXPECT_EQ(prefs->getInt("Language"), 40);
  EXPECT_EQ(ui.manager.GetShowedWindow(), nullptr);
  EXPECT_EQ(phone.restarts, 0);
  ui.run(0.55f);
  EXPECT_EQ(phone.restarts, 1);
}

// A language may be listed under several spellings that share a code. An unknown or empty label
// gives no value rather than a default language.
TEST_F(SettingsTest, DropdownNamesPickTheirCodes) {
  for (auto [label, code] : std::vector<std::pair<std::string, std::optional<int>>>{{"English", 10},
                                                                                    {"英文", 10},
                                                                                    {"中文", 40},
                                                                                    {"ChineseSimplified", 40},
                                                                                    {"繁體中文", 41},
                                                                                    {"繁体中文", 41},
                                                                                    {"Bahasa Indonesia", 20},
                                                                                    {"ภาษาไทย", 36},
                                                                                    {"Tiếng Việt", 39},
                                                                                    {"Français", std::nullopt},
                                                                                    {"", std::nullopt}})
    EXPECT_EQ(LanguageOfLabel(label), code) << label;
  // Every name the dropdown offers must have a code, so a choice added without one fails here.
  for (const std::string& name : LanguageChoices()) EXPECT_TRUE(LanguageOfLabel(name)) << name;
}

TEST_F(SettingsTest, TheDirectChooserSwitchesAtOnceWithoutASave) {
  auto& bags = settingsWindow<BagsPanel>("BagsPanel");
  show("BagsPanel");
  int heard = 0;
  GameManager::Instance->LanguageModifyHandle.add([&] { ++heard; });
  ui.tap(bags.object().child("Image/Button (3)"));
  ui.frame();
  EXPECT_EQ(store->Language(), 14);
  // The handler has been called by the time the tap's frame ends, once for one switch.
  EXPECT_EQ(heard, 1);
  ui.tap(bags.object().child("Image/Button (7)"));
  ui.frame();
  EXPECT_EQ(store->Language(), 30);
  // Passes when the key is absent or holds another language; only a stored 30 would mean that the
  // switch was saved.
  EXPECT_FALSE(prefs->has("Language") && prefs->getInt("Language") == 30);
  EXPECT_EQ(phone.restarts, 0);
}

TEST_F(SettingsTest, TheLinksOpenTheirPages) {
  show("SettingPanel");
  ui.tap(settingsPanel->object().child("Info/Links/Privacy"));
  ui.tap(settingsPanel->object().child("Info/Links/Terms"));
  // Index 2 lies past the two links and must open nothing, so the list below still holds two
  // pages.
  settingsPanel->OnPrivatcyServiceClicl(2);
  EXPECT_EQ(opened, (std::vector<std::string>{settings.privacyUrl, settings.termsUrl}));
}

}  // namespace

}  // namespace Lumen::Testing
