/*
 * Binds developer buttons to fixed grants of silver and prestige, and a button to a scene change.
 * Load reads the button paths or scene name from the layout, start attaches the handlers, and a
 * tap then goes straight to the store or the scene manager.
 */
#include "store/developer/debug_panel.hpp"

#include <cstdint>

#include "core/game_manager.hpp"
#include "core/scenes/scenes_manager.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/button.hpp"
#include "state/bean_manager.hpp"

namespace Lumen {

using namespace Engine;

void DebugConsole::AddMoney() { BeanManager::Require().AddPlayerSilver(kSilver); }
void DebugConsole::Addprestige() { BeanManager::Require().AddPlayerPrestige(kPrestige); }

void DebugConsole::load(const Properties& p) {
  moneyButton_ = p.text("AddMoney", moneyButton_);
  prestigeButton_ = p.text("Addprestige", prestigeButton_);
}

void DebugConsole::start() {
  // Without a game manager the object is hidden as well. An empty path below skips its button, so
  // a layout may bind just one of the two.
  object().setActive(GameManager::Instance && GameManager::Instance->IsDebug);
  if (!moneyButton_.empty()) object().requireAt<Button>(moneyButton_)->onClick.add([this] { AddMoney(); }, this);
  if (!prestigeButton_.empty())
    object().requireAt<Button>(prestigeButton_)->onClick.add([this] { Addprestige(); }, this);
}

void RunGame::load(const Properties& p) { scene = p.text("scene", scene); }

void RunGame::start() {
  object().require<Button>().onClick.add(
      [this] {
        if (!ScenesManager::Instance) throw NullReferenceError("no scene manager: cannot load " + scene);
        ScenesManager::Instance->LoadScene(scene);
      },
      this);
}

}  // namespace Lumen
