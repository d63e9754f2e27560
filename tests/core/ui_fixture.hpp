/*
 * Gives a test a running UI in one object. Its constructor adds the engine systems to the screen's
 * world, makes the types known to the layouts, points LanguageTexts::Instance at its own word
 * table and only then instantiates the shield. Tests add their objects under the canvas, move on
 * with frame or run, and press things with tap, which turns an object's rectangle into a screen
 * point. The text source is global, so while several worlds live, the last one built supplies the
 * words.
 */
#pragma once
// A screen with the UI, text, tweens and the real layouts and art, a window manager and its shield, and words from a
// small table, for the window and widget tests.
#include <map>
#include <string>
#include <vector>

#include "../engine/screen_fixture.hpp"
#include "core/game_manager.hpp"
#include "core/widgets/language_texts.hpp"
#include "core/widgets/register_widgets.hpp"
#include "core/windows/dialogs.hpp"
#include "core/windows/ui_managers.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/log.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/text/text_engine.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_system.hpp"

namespace Lumen::Testing {

using namespace Engine;

// A key that is not in the table comes back unchanged, so tests can pass plain words as texts. Any
// language but kSimplifiedChinese reads the English table. There is no fall back from one to the
// other: key_need in Chinese gives "key_need".
class TableTexts : public LanguageTexts {
 public:
  std::map<std::string, std::string> en{
      {"key_need", "Needed"}, {"key_information", "Information"}, {"key_a", "Apple"}, {"key_confirm", "Confirm"}};
  std::map<std::string, std::string> zh{{"key_a", "苹果"}};
  int language = 10;
  // Sounds are recorded in the order asked for, so a test can check both that one came and that
  // none did.
  std::vector<std::string> sounds;

  std::string GetLanguageTxt(const std::string& key) const override {
    const auto& table = language == kSimplifiedChinese ? zh : en;
    auto it = table.find(key);
    return it == table.end() ? key : it->second;
  }
  int Language() const override { return language; }
  void PlaySound(const std::string& key) override { sounds.push_back(key); }
};

struct UiWorld {
  UiWorld() {
    World& w = world();
    layouts = &w.addSystem<Layouts>(w, Engine::Testing::sourceDir() + "/assets/layouts");
    auto& sprites = w.addSystem<SpriteLibrary>(*screen.renderer, Engine::Testing::sourceDir() + "/assets/art");
    w.addSystem<TextEngine>(screen.renderer);
    ui = &w.addSystem<UiSystem>(w);
    // The capture refers to the library held by the world, so it stays valid after this
    // constructor returns.
    ui->spriteResolver = [&sprites](const std::string& n) { return &sprites.get(n); };
    tweens = &w.addSystem<Tweens>(w);
    registerUiTypes(*layouts);
    registerWidgetTypes(*layouts);
    registerDialogTypes(*layouts);
    LanguageTexts::Instance = &texts;
    Object& gm = w.create("GameManager");
    gm.add<GameManager>();
    canvas = &w.create("Canvas");
    canvas->add<Canvas>().match = 0.5f;
    RectTransform::of(*canvas);
    shield = layouts->instantiate("Prefabs/UI/Shield", canvas).get<Graphic>();
    manager.ShieldImage = Handle<Graphic>(shield);
    frame();
  }
  // Clears the global only if it still points here, so a world built later keeps its own texts.
  ~UiWorld() {
    if (LanguageTexts::Instance == &texts) LanguageTexts::Instance = nullptr;
  }
  World& world() { return *screen.world; }
  void frame() { screen.frame(); }
  // Steps by whole frames: 0.3 s is about 18 of them, and zero or less runs none.
  void run(float seconds) {
    for (float t = 0; t < seconds; t += 1 / 60.f) screen.frame();
  }
  // The middle of an object's rectangle on the screen.
  Vec2 centre(Object& o) {
    Rect r = RectTransform::of(o).screenRect();
    return {r.x + r.w / 2, r.y + r.h / 2};
  }
  void tap(Object& o) {
    Vec2 c = centre(o);
    screen.tap(c.x, c.y);
  }

  // Declared first and so destroyed last: the world outlives the texts and the manager below.
  Engine::Testing::Screen screen;
  TableTexts texts;
  UIManagers manager;
  Layouts* layouts = nullptr;
  UiSystem* ui = nullptr;
  Tweens* tweens = nullptr;
  Object* canvas = nullptr;
  Graphic* shield = nullptr;
};

}  // namespace Lumen::Testing
