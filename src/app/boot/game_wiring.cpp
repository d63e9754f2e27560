#include "app/boot/game_wiring.hpp"

#include "app/boot/boot_context.hpp"
#include "app/boot/game_boot.hpp"
#include "app/boot/scene_loading.hpp"
#include "bridge/billing_manager.hpp"
#include "bridge/bridge_settings.hpp"
#include "bridge/desktop_host.hpp"
#include "bridge/kelm_manager.hpp"
#include "bridge/kelm_store_analytics.hpp"
#include "bridge/vexo_bridge.hpp"
#include "core/res/res.hpp"
#include "core/scenes/canvas_m.hpp"
#include "core/sound/sound_manager.hpp"
#include "core/tables/data_manager.hpp"
#include "core/widgets/language_texts.hpp"
#include "core/windows/ui_managers.hpp"
#include "core/windows/windows.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/language.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/graphic.hpp"
#include "floor/floor_links.hpp"
#include "floor/game_context.hpp"
#include "floor/stations/haircut_server.hpp"
#include "floor/stations/service.hpp"
#include "hud/bullet_bubble_panel.hpp"
#include "hud/red_dot_system.hpp"
#include "progression/data_exchange_center.hpp"
#include "state/achieve_manager.hpp"
#include "state/bean_manager.hpp"
#include "state/player_facts.hpp"
#include "tutorial/guide_manager.hpp"
#include "tutorial/guide_panel.hpp"

namespace Lumen {

using namespace Engine;

namespace {

// The widgets' words, language and click sound, from the tables, the player state and the sound manager.
class GameTexts final : public LanguageTexts {
 public:
  std::string GetLanguageTxt(const std::string& key) const override {
    return DataManager::Instance ? DataManager::Instance->GetLanguageTxt(key) : key;
  }
  int Language() const override { return PlayerView::Instance ? PlayerView::Instance->Language() : 10; }
  void PlaySound(const std::string& key) override {
    if (SoundManager::Instance) SoundManager::Instance->PlaySound(key, false);
  }
};

// The tutorial as the salon floor sees it: the coins' steps, the building taps and the camera ask it through this.
// The highlight round a coin of the coin step, in canvas units: a little larger than the coin as the floor shows it.
constexpr float kCoinMark = 170;

class FloorGuideLink final : public FloorGuide {
 public:
  bool RunGuide() const override { return g().RunGuide; }
  bool RunWeakGuide() const override { return g().RunWeakGuide; }
  int GuideStep() const override { return g().GuideStep(); }
  void SetGuideStep(int step) override { g().GuideStep(step); }
  Object* GuideTarget() const override { return g().tmpTransform.get(); }
  void SetGuideTarget(Object* target) override { g().tmpTransform = target; }
  void PlaceMark(Vec2 screen) override {
    Object* mark = Mark();
    if (!mark) return;
    RectTransform::of(*mark).setSize({kCoinMark, kCoinMark});
    guidePlaceAtScreen(*mark, screen);
  }
  Object* Mark() const override {
    return g().GuidePanel && g().GuidePanel->mark ? &g().GuidePanel->mark->object() : nullptr;
  }
  void DoGuide(Object* target, const std::string& info, int dialogPos, int showDialog, int dir,
               std::function<void()> action) override {
    g().DoGuide(target ? target->get<Image>() : nullptr, info, dialogPos, showDialog, dir, std::move(action));
  }
  void HideFigner() override { g().HideFigner(); }

 private:
  static GuideManager& g() { return *GuideManager::Instance; }
};

// A tutorial step change as the analytics count it.
void reportStep(int step) {
  if (KelmManager::Instance) KelmManager::Instance->Event_guidance_click(step);
}

// An image of the HUD by its path under the HUD panel; none when the HUD lacks it (the overlay then blocks all taps
// but its dialog).
Image* hudImage(const std::string& path) {
  Object* found = CanvasM::Instance ? CanvasM::Instance->object().find("MenuPanel/" + path) : nullptr;
  if (!found) Log::warning("the tutorial points at \"MenuPanel/{}\", which the HUD lacks", path);
  return found ? found->get<Image>() : nullptr;
}

// The main scene's first tutorial step: the welcome, whose tap sends the player to the building button.
void startTutorial() {
  GuideManager* g = GuideManager::Instance;
  if (!g || !g->RunGuide || g->GuideStep() != 0) return;
  g->DoGuide(nullptr, "key_guid_0", 2, 1, 0, [] {
    GuideManager* guide = GuideManager::Instance;
    if (!guide) return;
    guide->GuideStep(1);
    reportStep(1);
    guide->DoGuide(hudImage("BottomMenu/AdornIcon"), "key_guid_1", 1, 2, 0, {});
  });
}

// The second barber chair, whose price the hint waits for and whose purchase hides the free hand again.
constexpr int kHintChair = 200;
// The first promotion tap sets the HUD's advert flag to this; the hint marks it seen with one more.
constexpr int kPromotionTapped = 100;

// One look of the first-chair hint: with no tutorial, the chair unbuilt and its price in hand, the free hand points
// at the locked chair; otherwise the promotion flag is marked seen, and once both are done the hint ends.
bool hintFirstChair() {
  BeanManager* store = BeanManager::Instance;
  DataManager* data = DataManager::Instance;
  GuideManager* guide = GuideManager::Instance;
  if (!store || !data || !guide) return false;
  const Adorn* chair = data->GetAdorn(kHintChair, 0);
  const bool built = store->GetAdornLv(kHintChair) != 0;
  if (guide->RunGuide || built || !chair || store->GetPlayerSilver() < chair->NormalUnlockCost) {
    if (store->FirstAD15 == kPromotionTapped) {
      store->FirstAD15 = kPromotionTapped + 1;
      store->SaveBean();
    } else if (built && store->FirstAD15 > kPromotionTapped) {
      return false;
    }
    return true;
  }
  Service* locked = GameContext::ctx ? GameContext::ctx->GetLockedHaircutService() : nullptr;
  if (auto* sprite = locked ? locked->object().getInChildren<SpriteRenderer>() : nullptr)
    guide->ShowFinger(&sprite->object());
  return true;
}

// Opens the window of the first appointment that has run its time, unless a window is up.
void checkAppointments() {
  BeanManager* store = BeanManager::Instance;
  DataManager* data = DataManager::Instance;
  UIManagers* windows = UIManagers::Instance;
  if (!store || !data || !windows) return;
  for (AppointmentTaskBean* bean : store->GetFinishedAppointmentTaskBeans()) {
    const AppointmentTask* task = data->GetAppointmentTask(bean->ID);
    if (!task || windows->GetShowedWindow()) return;
    // Without the window the finished appointment waits; announcing it every second would only repeat itself.
    if (!windows->GetWindow("ReservationGetPanel")) return;
    Log::info("预约任务完成");
    if (KelmManager::Instance)
      KelmManager::Instance->Event_task(std::to_string(task->ID), task->Name, "booking_task", "finish");
    windows->ShowWindow("", "ReservationGetPanel", HaircutServer::AppointmentTaskContext{task, {}});
  }
}

// Each frame of the main scene: the free hand follows its target, and the promotion step ends the tutorial.
void tutorialFrame() {
  GuideManager* g = GuideManager::Instance;
  if (!g) return;
  g->SetFignerPos();
  if (!g->RunGuide || g->GuideStep() != 18) return;
  g->CompleteGuide();
  reportStep(GuideManager::FinalStep);
  if (BeanManager::Instance && DataManager::Instance)
    BeanManager::Instance->SetNoAdsPackageLimitTime(DataManager::Instance->GetLimitTime(0));
  if (CanvasM::Instance)
    for (const char* icon : {"MenuPanel/RightMenu2/NoAds", "MenuPanel/RightMenu2/ShopIcon"})
      if (Object* o = CanvasM::Instance->object().find(icon)) o->setActive(true);
}

}  // namespace

struct GameWiring {
  DesktopHost host;
  BridgeSettings settings;
  std::unique_ptr<KelmManager> analytics;
  // Made beside the analytics they report to, so both outlive the store and the windows that use them.
  std::unique_ptr<KelmStoreAnalytics> storeAnalytics;
  std::unique_ptr<BillingManager> billing;
  std::unique_ptr<DataManager> data;
  std::unique_ptr<BeanManager> store;
  std::unique_ptr<UIManagers> windows;
  std::unique_ptr<AchieveManager> achievements;
  std::unique_ptr<GuideManager> guide;
  FloorGuideLink floorGuide;
  GameTexts texts;

  explicit GameWiring(bool developer) : host(developer) {}
  ~GameWiring() {
    if (LanguageTexts::Instance == &texts) LanguageTexts::Instance = nullptr;
    if (FloorGuide::Instance == &floorGuide) FloorGuide::Instance = nullptr;
    guide.reset();
    achievements.reset();
    windows.reset();
    store.reset();
    if (DataManager::Instance == data.get()) DataManager::Instance = nullptr;
    data.reset();
  }
};

GameWiringHolder::GameWiringHolder(BootContext& ctx, World& world, const std::filesystem::path& assets, Random& random,
                                   const Clock& clock, Preferences& prefs, bool developer)
    : parts_(std::make_unique<GameWiring>(developer)) {
  GameWiring& w = *parts_;
  w.settings = BridgeSettings::load(assets / "settings.json");
  w.analytics = std::make_unique<KelmManager>(w.host, w.settings);
  w.storeAnalytics = std::make_unique<KelmStoreAnalytics>(*w.analytics);
  w.billing = std::make_unique<BillingManager>(w.host, prefs, *w.analytics);
  // The bridge is there before the boot asks it anything, and lives across every scene.
  Object& bridgeObject = world.create(VexoBridge::kObjectName);
  world.keepAcrossScenes(bridgeObject);
  auto& bridge = bridgeObject.add<VexoBridge>(w.host, prefs, *w.analytics, w.settings);
  bridge.replayMusic = [] {
    if (SoundManager::Instance) SoundManager::Instance->PlayMusic(SoundManager::Instance->MusicClip());
  };

  BootHost& host = ctx.host;
  host.CallOnUseSdk = [] { return VexoBridge::Instance && VexoBridge::Instance->CallOnUseSdk(); };
  host.CallOnDebug = [] { return VexoBridge::Instance && VexoBridge::Instance->CallOnDebug(); };
  host.IsEu = [] { return VexoBridge::Instance && VexoBridge::Instance->IsEu(); };
  host.SetUserProperty = [](const std::string& name, const std::string& value, bool once) {
    KelmManager* k = KelmManager::Instance;
    if (!k) return;
    int32_t number = value.empty() ? 0 : static_cast<int32_t>(std::stoll(value));
    if (once && name == "is_debug") k->Event_UserSetOnce(UserSetOnce::is_debug, number);
    if (!once && name == "last_start_date") k->Event_UserSet(UserSet::last_start_date, std::string());
    if (!once && name == "last_prestige_value") k->Event_UserSet(UserSet::last_prestige_value, number);
    if (!once && name == "last_bill") k->Event_UserSet(UserSet::last_bill, number);
  };
  host.Event_login = [](const std::string& step) {
    if (KelmManager::Instance) KelmManager::Instance->Event_login(step);
  };
  host.privacyPolicyUrl = w.settings.privacyUrl;
  host.termsOfServiceUrl = w.settings.termsUrl;

  BootManagers& m = ctx.managers;
  m.DataManager = [&w, assets, &random, &clock](GameBoot&) {
    w.data = std::make_unique<DataManager>(assets, random, clock);
    DataManager::Instance = w.data.get();
    LanguageTexts::Instance = &w.texts;
  };
  m.BeanManager = [&w, &prefs, &clock, &random](GameBoot&) {
    StoreSetup setup;
    setup.prefs = &prefs;
    setup.clock = &clock;
    setup.data = w.data.get();
    setup.random = &random;
    // A first start speaks the system's language; later starts keep the one saved.
    setup.systemLanguage = LanguageValueOfCode(Engine::systemLanguage());
    setup.analytics = w.storeAnalytics.get();
    w.store = std::make_unique<BeanManager>(setup);
    w.data->SetPlayer(storePlayerFacts());
  };
  m.UIManagers = [&w](GameBoot&) { w.windows = std::make_unique<UIManagers>(); };
  m.DataExchangeCenter = [](GameBoot& boot) {
    auto& center = boot.object().add<DataExchangeCenter>();
    center.links = GameExchangeLinks();
    boot.DataCenter = &center;
  };
  m.RedDotSystem = [&clock](GameBoot& boot) { boot.redDotSystem = &boot.object().add<RedDotSystem>(&clock); };
  m.AchieveManager = [&w, &prefs](GameBoot&) {
    w.achievements = std::make_unique<AchieveManager>(prefs, *w.data, *w.store);
  };
  m.GuideManager = [&w, &prefs](GameBoot&) {
    w.guide = std::make_unique<GuideManager>(*w.store, prefs, std::vector<std::string>{SceneLoading::kPrivacyKey});
    FloorGuide::Instance = &w.floorGuide;
    if (w.windows)
      w.windows->GuideRunning = [] {
        return GuideManager::Instance && (GuideManager::Instance->RunGuide || GuideManager::Instance->RunWeakGuide);
      };
  };
  m.InitGuide = [](Object* panel, Object* finger) {
    if (!GuideManager::Instance) return;
    // Without its panel the tutorial shows nothing, and the rest of the scene's start-up still runs.
    GuidePanel* guidePanel = panel ? panel->get<GuidePanel>() : nullptr;
    if (!guidePanel) {
      Log::warning("the main canvas has no \"GuidePanel\" with a guide panel: the tutorial shows nothing");
      return;
    }
    GuideManager::Instance->InitGuide(*guidePanel, finger);
  };
  m.StartGuide = [] { startTutorial(); };
  m.CheckAppointments = [] { checkAppointments(); };
  m.HintFirstChair = [] { return hintFirstChair(); };
  m.FingerOutlivedChair = [] {
    return BeanManager::Instance && GuideManager::Instance && BeanManager::Instance->GetAdornLv(kHintChair) != 0 &&
           GuideManager::Instance->fingerTarget;
  };
  m.HideFinger = [] {
    if (GuideManager::Instance) GuideManager::Instance->HideFigner();
  };
  m.GuideFrame = [] { tutorialFrame(); };
  m.SpawnBubbleAdron = [](int group) {
    if (!UIManagers::Instance) return;
    if (auto* panel = dynamic_cast<BulletBubblePanel*>(UIManagers::Instance->BulletBubblePanel.get()))
      panel->SpawnBubbleAdron(group);
  };
  m.WindowFrameReset = [] {
    if (UIManagers::Instance) UIManagers::Instance->Update();
  };
  m.IsWindow = [](Object& o) { return o.get<Windows>() != nullptr; };
  m.RegisterWindow = [](Object& window, Object& shield) { window.require<Windows>().OnStart(shield.get<Graphic>()); };

  BootState& s = ctx.state;
  s.IsMute = [] { return PlayerView::Instance && PlayerView::Instance->IsMute(); };
  s.finishMailBoxGuid = [] { return BeanManager::Instance && BeanManager::Instance->finishMailBoxGuid; };
  s.SetMailBoxGuid = [](bool on) {
    if (BeanManager::Instance) BeanManager::Instance->SetMailBoxGuid(on);
  };
  s.SaveBean = [] {
    if (BeanManager::Instance) BeanManager::Instance->SaveBean();
  };
  s.PlayerSilver = [] { return PlayerView::Instance ? PlayerView::Instance->GetPlayerSilver() : 0; };
  s.PlayerPrestige = [] { return PlayerView::Instance ? PlayerView::Instance->GetPlayerPrestige() : 0; };
  s.GetFirstLogin = [] { return BeanManager::Instance && BeanManager::Instance->GetFirstLogin(); };
  s.SetFirstLogin = [] {
    if (BeanManager::Instance) BeanManager::Instance->SetFirstLogin();
  };
  s.GetSoundClip = [](const std::string& key) -> const AudioClip* {
    if (!DataManager::Instance) throw NotFoundError("no tables: no sound \"" + key + "\"");
    int id = DataManager::Instance->GetSoundID(key);
    if (!Res::Instance) throw NullReferenceError("no resource holder for the sound \"" + key + "\"");
    if (id < 0 || static_cast<size_t>(id) >= Res::Instance->AudioClips.size())
      throw NotFoundError("the sound \"" + key + "\" has the ID " + std::to_string(id) +
                          ", beyond the resource holder's clips");
    return &Res::Instance->AudioClips[static_cast<size_t>(id)];
  };
  s.AnyNewYearAdornSelected = [] {
    if (!DataManager::Instance || !BeanManager::Instance) return false;
    for (const auto& entry : DataManager::Instance->newYearAdornBeans())
      if (BeanManager::Instance->GetNewYearAdornSelected(std::stoi(entry.key))) return true;
    return false;
  };
  s.GetPlayerLoginDays = [] { return PlayerView::Instance ? PlayerView::Instance->GetPlayerLoginDays() : 1; };
  s.GetplayerNewDay = [] { return BeanManager::Instance && BeanManager::Instance->GetplayerNewDay(); };
  s.AnyValueUnreadable = [] { return BeanManager::Instance && !BeanManager::Instance->UnreadableKeys().empty(); };
  s.GetLanguageTxt = [](const std::string& key) {
    return DataManager::Instance ? DataManager::Instance->GetLanguageTxt(key) : key;
  };
}

void GameWiringHolder::onRestart(std::function<void()> restart) { parts_->host.onRestart = std::move(restart); }

GameWiringHolder::~GameWiringHolder() = default;

}  // namespace Lumen
