#include "app/boot/scene_loading.hpp"

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/assets.hpp"
#include "app/boot/boot_context.hpp"
#include "core/game_manager.hpp"
#include "core/scenes/scenes_manager.hpp"
#include "core/utils/collection_extensions.hpp"
#include "core/utils/game_services.hpp"
#include "core/utils/utils.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scenes.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/launch.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"

namespace Lumen {

using namespace Engine;

void SceneLoading::load(const Properties& p) {
  p.reference("privacyPanel", [this](Object& o) { goPrivacyPanel = Handle<Object>(&o); });
  // The screen's texts come from the language table: "Path=key" pairs below the loading scene's object.
  std::istringstream in(p.text("texts"));
  for (std::string entry; in >> entry;) {
    size_t eq = entry.find('=');
    if (eq == std::string::npos || eq == 0 || eq + 1 == entry.size())
      p.fail("texts wants PATH=KEY entries, not \"" + entry + "\"");
    textKeys_.emplace_back(entry.substr(0, eq), entry.substr(eq + 1));
  }
}

void SceneLoading::awake() {
  progressTxt_ = Handle<Text>(Utils::Find<Text>(&object(), "Slider/MultilingualTxt"));
  progress_ = Handle<Slider>(Utils::Find<Slider>(&object(), "Slider"));
  show();
  BootContext& ctx = world().system<BootContext>();
  for (const auto& [path, key] : textKeys_) {
    Text* text = Utils::Find<Text>(&object(), path);
    if (!text) throw NotFoundError(object().path() + " has no text at " + path);
    std::string localised = ctx.state.GetLanguageTxt(key);
    // Until the table has the key, the text authored in the layout stays.
    if (localised != key) text->setText(localised);
  }
  if (goPrivacyPanel) {
    auto bind = [this](const char* path, std::function<void()> fn) {
      if (auto* b = Utils::Find<Button>(goPrivacyPanel.get(), path)) b->onClick.add(std::move(fn), this);
    };
    bind("Agree", [this] { Click_Agree(); });
    bind("Links/Privacy", [this] { OnPrivatcyServiceClicl(0); });
    bind("Links/Terms", [this] { OnPrivatcyServiceClicl(1); });
  }
  auto& prefs = world().system<GameServices>().prefs;
  if (!ctx.host.IsEu() && prefs.getInt(kPrivacyKey, 0) == 0) {
    if (!goPrivacyPanel) throw NullReferenceError("the loading scene has no privacy panel");
    goPrivacyPanel->setActive(true);
    return;
  }
  if (goPrivacyPanel) goPrivacyPanel->setActive(false);
  begin();
}

void SceneLoading::Click_Agree() {
  if (goPrivacyPanel) goPrivacyPanel->setActive(false);
  auto& prefs = world().system<GameServices>().prefs;
  prefs.setInt(kPrivacyKey, 1);
  prefs.flush();
  begin();
}

void SceneLoading::OnPrivatcyServiceClicl(int idx) {
  BootHost& host = world().system<BootContext>().host;
  const std::string* url = idx == 0 ? &host.privacyPolicyUrl : idx == 1 ? &host.termsOfServiceUrl : nullptr;
  if (!url) return;
  if (host.OpenURL)
    host.OpenURL(*url);
  else
    openWebPage(*url);
}

void SceneLoading::begin() {
  world().system<BootContext>().host.Event_login("loading_start");
  startRoutine(loadRoutine());
}

void SceneLoading::show() {
  if (progressTxt_) progressTxt_->setText(std::to_string(displayProgress_) + "%");
  if (progress_) progress_->setValue(static_cast<float>(displayProgress_) / 100.f, false);
}

Routine SceneLoading::loadRoutine() {
  // The shared resource object is made once a run and kept under the game manager across every scene.
  if (GameManager* gm = GameManager::Instance; gm && !gm->object().find("Resources")) {
    if (!Utils::GetRes<LayoutDocument>(world(), "Prefabs/Resources"))
      throw NotFoundError("no template Prefabs/Resources for the shared resource object");
    Object& res = world().system<Layouts>().instantiate("Prefabs/Resources", &gm->object());
    res.setName("Resources");
  }
  co_await EndOfFrame{};
  std::string target = ScenesManager::Instance ? ScenesManager::Instance->CurrentScene() : std::string();
  async_ = world().system<Scenes>().loadAsync(target);
  async_->allowActivation = false;
  // The drawings the target and its windows show are rasterised beside the count, not in the frame it opens.
  if (auto* sprites = world().findSystem<SpriteLibrary>())
    sprites->prepare(spritesInLayouts(world().system<Layouts>().directory(), target, true, *sprites));
  // With activation held the load stops at 0.9 once all but the switch is done; the count waits for that.
  bool reported = false;
  while (async_->progress() < 0.9f) {
    if (!async_->error().empty() && !reported) {
      Log::error("the scene \"{}\" cannot load: {}", target, async_->error());
      reported = true;
    }
    co_await NextFrame{};
  }
  toProgress_ = 100;
  Random& rng = SharedRandom();
  while (displayProgress_ < toProgress_) {
    ++displayProgress_;
    co_await EndOfFrame{};
    show();
    // 79 of the 99 draws add a short pause, so the count looks like work being done.
    if (rng.range(1, 100) < 80) co_await Seconds{0.02f};
  }
  // The engine switches in the same frame's end as soon as it is allowed: wait one frame so that the full bar is
  // drawn once.
  co_await NextFrame{};
  if (GameManager::Instance) {
    async_->allowActivation = true;
    world().system<BootContext>().host.Event_login("loading_complete");
  }
}

}  // namespace Lumen
