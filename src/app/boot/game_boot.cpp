/*
 * Runs the boot as a list of named steps inside awake() and afterwards forwards pause, quit,
 * restart and destruction to the player state's save. The steps call functions held by the
 * BootContext system, so the context must be filled in before this component awakes. An exception
 * from a step ends the list, and `booted_` then stays false, which turns the later hooks' saving
 * and per-frame work off. The scene, sound and task managers are owned here; the others are
 * constructed by the context's functions.
 */
#include "app/boot/game_boot.hpp"

#include <fmt/format.h>

#include "app/boot/boot_context.hpp"
#include "core/res/res.hpp"
#include "core/scenes/scene_name.hpp"
#include "core/scenes/scenes_manager.hpp"
#include "core/sound/sound_manager.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/tween/tweens.hpp"

namespace Lumen {

TaskManager* TaskManager::Instance = nullptr;

GameBoot::GameBoot() = default;
GameBoot::~GameBoot() = default;

BootContext& GameBoot::context() const { return world().system<BootContext>(); }

void GameBoot::awake() {
  GameManager::awake();
  try {
    boot();
    booted_ = true;
  } catch (const std::exception& e) {
    // The boot stops here: later managers are not made, nothing is sent and the main scene is not loaded.
    bootFailure_ = e.what();
  }
}

// The name is recorded before the function runs, so after a failed boot the last entry in `trace`
// is the step that threw.
void GameBoot::step(const char* name, const std::function<void()>& fn) {
  context().trace.push_back(name);
  if (fn) fn();
}

void GameBoot::boot() {
  BootContext& ctx = context();
  ctx.trace.clear();
  step("FrameRate", [&] { ctx.targetFrameRate = 60; });
  step("Tweens", [&] {
    // The tween system is optional here: a world without one skips the step instead of failing the
    // boot.
    if (auto* tweens = world().findSystem<Engine::Tweens>()) tweens->setCapacity(200, 800);
  });
  step("HostSwitches", [&] {
    IsUseSdk = ctx.host.CallOnUseSdk();
    IsDebug = ctx.host.CallOnDebug();
  });
  step("DataExchangeCenter", [&] {
    if (ctx.managers.DataExchangeCenter) ctx.managers.DataExchangeCenter(*this);
  });
  // Done before LoadMain, because this object owns managers that have to outlive the scene switch.
  step("KeepAcrossScenes", [&] { world().keepAcrossScenes(object()); });
  step("Console", [&] {
    if (Engine::Object* c = console()) c->setActive(IsDebug);
  });
  // Each manager finishes loading before the next begins: the player state's defaults come from the tables, and
  // the tutorial's reset of an unfinished game comes after the achievements were read.
  step("DataManager", [&] {
    if (ctx.managers.DataManager) ctx.managers.DataManager(*this);
  });
  step("BeanManager", [&] {
    if (ctx.managers.BeanManager) ctx.managers.BeanManager(*this);
  });
  step("ScenesManager", [&] { scenes_ = std::make_unique<ScenesManager>(world()); });
  step("SoundManager", [&] {
    // The lookup is copied at this step, so a GetSoundClip assigned later is not picked up. The
    // mute test goes through `ctx` and asks the current IsMute on each call.
    SoundManager::ClipLookup clipOf = ctx.state.GetSoundClip;
    if (!clipOf)
      clipOf = [](const std::string& key) -> const AudioClip* {
        // The resource holder is looked up on each request, not captured, so it need not exist yet
        // when this step runs.
        if (Res::Instance)
          for (const AudioClip& clip : Res::Instance->AudioClips)
            if (clip.name == key) return &clip;
        throw Engine::NotFoundError("no sound \"" + key + "\" among the resource holder's clips");
      };
    sound_ = std::make_unique<SoundManager>(world().system<Engine::Audio>(), std::move(clipOf),
                                            [&ctx] { return ctx.state.IsMute(); });
  });
  step("TaskManager", [&] { tasks_ = std::make_unique<TaskManager>(); });
  step("UIManagers", [&] {
    if (ctx.managers.UIManagers) ctx.managers.UIManagers(*this);
  });
  step("AchieveManager", [&] {
    if (ctx.managers.AchieveManager) ctx.managers.AchieveManager(*this);
  });
  step("GuideManager", [&] {
    if (ctx.managers.GuideManager) ctx.managers.GuideManager(*this);
  });
  step("RedDotSystem", [&] {
    if (ctx.managers.RedDotSystem) ctx.managers.RedDotSystem(*this);
  });
  // The prestige is read after a possible reset of an unfinished tutorial.
  step("UserProperties", [&] {
    ctx.host.SetUserProperty("last_start_date", "", false);
    // The cast keeps the low 32 bits: 3,000,000,000 would be sent as -1294967296.
    ctx.host.SetUserProperty("last_prestige_value", std::to_string(static_cast<int32_t>(ctx.state.PlayerPrestige())),
                             false);
    ctx.host.SetUserProperty("is_debug", IsDebug ? "1" : "0", true);
  });
  // Comes last because it needs `scenes_` and everything the steps before it set up. A throw here
  // still counts as a failed boot, since `booted_` is set only after boot() returns.
  step("LoadMain", [&] { scenes_->LoadScene(std::string(nameOf(SceneName::Main))); });
}

void GameBoot::update() {
  // The window manager's per-frame repair of a shield left on with no window shown.
  if (!booted_) return;
  if (auto& reset = context().managers.WindowFrameReset) reset();
}

void GameBoot::saveAndReport(bool withAnalytics) {
  BootState& state = context().state;
  // The flag is cleared ahead of SaveBean so that the save that follows sees the new value.
  if (state.finishMailBoxGuid()) state.SetMailBoxGuid(false);
  state.SaveBean();
  // A restart stops here, with the state saved and no properties sent.
  if (!withAnalytics) return;
  // Analytics integers are 32 bits wide: larger amounts go as their low 32 bits.
  context().host.SetUserProperty("last_bill", std::to_string(static_cast<int32_t>(state.PlayerSilver())), false);
  context().host.SetUserProperty("last_prestige_value", std::to_string(static_cast<int32_t>(state.PlayerPrestige())),
                                 false);
}

void GameBoot::onPause(bool paused) {
  if (!booted_) return;
  if (paused) {
    saveAndReport(true);
    BootState& state = context().state;
    if (state.GetFirstLogin()) state.SetFirstLogin();
    return;
  }
  // On return the sound manager is handed its own current music clip again.
  if (SoundManager::Instance) SoundManager::Instance->PlayMusic(SoundManager::Instance->MusicClip());
}

void GameBoot::onQuit() {
  if (booted_) saveAndReport(true);
}

void GameBoot::OnRestartGame() {
  if (booted_) saveAndReport(false);
}

void GameBoot::onDestroy() {
  // Saves while the managers are still alive; a boot that failed must not write a half-made state.
  if (booted_) context().state.SaveBean();
  // Released in the reverse of the order they were made, and before the base class does its own
  // cleanup.
  tasks_.reset();
  sound_.reset();
  scenes_.reset();
  GameManager::onDestroy();
}

}  // namespace Lumen
