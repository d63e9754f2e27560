/*
 * Connects the controls of a sheet to the figures, the camera and a greeting text. start() finds
 * each control by its path under the panel's object and attaches a handler, so the paths and the
 * layout have to agree. From then on the handlers do the work on events, looking up figures and
 * cameras afresh each time, while update() only moves the timer.
 */
#include "app/playground/playground_panel.hpp"

#include <array>
#include <cmath>
#include <string>

#include "app/playground/wanderer.hpp"
#include "engine/anim/skeleton.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"

namespace Lumen {

using namespace Engine;

namespace {

// The position in the table below is also the index the language dropdown reports, so the
// dropdown's entries have to stand in the same order.
struct Phrase {
  const char* language;  // the language's own name
  const char* code;      // for the text engine's script and line-break rules
  const char* line;
};

// One greeting, written for each language the game speaks.
constexpr std::array<Phrase, 12> kPhrases{{
    {"English", "en", "Welcome to the salon!"},
    {"Français", "fr", "Bienvenue au salon !"},
    {"Deutsch", "de", "Willkommen im Salon!"},
    {"Español", "es", "¡Bienvenido al salón!"},
    {"Português", "pt", "Bem-vindo ao salão!"},
    {"Türkçe", "tr", "Salona hoş geldiniz!"},
    {"Bahasa Indonesia", "id", "Selamat datang di salon!"},
    {"Tiếng Việt", "vi", "Chào mừng đến tiệm tóc!"},
    {"Русский", "ru", "Добро пожаловать в салон!"},
    {"ไทย", "th", "ยินดีต้อนรับสู่ร้านเสริมสวย!"},
    {"简体中文", "zh-Hans", "欢迎光临美发沙龙！"},
    {"繁體中文", "zh-Hant", "歡迎光臨美髮沙龍！"},
}};

// Searches below every root on each call, so figures added or removed since the last press are
// accounted for and no pointer is kept between events.
std::vector<Wanderer*> figures(World& world) {
  std::vector<Wanderer*> out;
  for (Object* root : world.roots()) root->getAllInChildren<Wanderer>(out);
  return out;
}

Text& textOf(Object& o) { return o.require<Text>(); }

}  // namespace

void PlaygroundPanel::start() {
  Object& sheet = object().child("Sheet");
  Object& rows = sheet.child("Rows");
  Handle<Object> sheetHandle(&sheet);

  // The sheet pops in and out as the game's windows do: from 0.6 with a back-out ease, 0.15 s.
  sheet.child("Close").require<Button>().onClick.add(
      [this, sheetHandle] {
        auto& tweens = world().system<Tweens>();
        // A pop still in progress is dropped first; otherwise closing during the opening would
        // leave two tweens driving the same scale.
        tweens.kill(*sheetHandle, false);
        tweens.scale(*sheetHandle, 0.6f, 0.15f).ease(Ease::InBack).onComplete([sheetHandle] {
          // The handle is tested because the tween ends later than the click, and the sheet may be
          // gone by then.
          if (sheetHandle) sheetHandle->setActive(false);
        });
      },
      this);
  object()
      .child("TopBar/Open")
      .require<Button>()
      .onClick.add(
          [this, sheetHandle] {
            // Keeps an open sheet from jumping back to 0.6. The sheet stays active until its
            // closing tween completes, so a press during those 0.15 s is ignored too.
            if (sheetHandle->activeSelf()) return;
            auto& tweens = world().system<Tweens>();
            tweens.kill(*sheetHandle, false);
            // The scale is set before the sheet becomes active, so it does not appear at its old
            // size first.
            sheetHandle->setLocalScale(0.6f);
            sheetHandle->setActive(true);
            tweens.scale(*sheetHandle, 1.f, 0.15f).ease(Ease::OutBack);
          },
          this);

  rows.child("Actions/Cheer")
      .require<Button>()
      .onClick.add(
          [this] {
            for (Wanderer* w : figures(world()))
              if (auto* sk = w->object().get<Skeleton>()) {
                // kaixin plays once and daiji is queued behind it on track 0 as a loop, the same
                // clip Wanderer::update() asks for while a figure stands.
                sk->play("kaixin", false);
                sk->state().addAnimation(0, "daiji", true, 0);
              }
          },
          this);
  rows.child("Actions/Stop")
      .require<Button>()
      .onClick.add(
          [this] {
            // Flips each figure on its own: with two enabled and one disabled, a press leaves one
            // enabled and two disabled.
            for (Wanderer* w : figures(world())) w->setEnabled(!w->enabled());
          },
          this);

  const std::array<std::pair<const char*, float>, 3> paces{{{"Slow", 0.7f}, {"Normal", 1.4f}, {"Fast", 2.4f}}};
  for (auto [name, speed] : paces) {
    Object& t = rows.child(std::string("Pace/") + name);
    textOf(t.child("Label")).setText(name);
    auto& toggle = t.require<Toggle>();
    // A plain copy, because before C++20 a lambda may not capture a structured binding.
    float s = speed;
    toggle.onValueChanged.add(
        [this, s](bool on) {
          // The toggle being switched off stays silent; if it acted too, the order of the two
          // events would decide which pace remains.
          if (on) setPace(s);
        },
        this);
    // Done after the handler is attached, so a change raised by this call reaches setPace().
    if (std::string(name) == "Normal") toggle.setIsOn(true);
  }

  rows.child("Zoom/Slider")
      .require<Slider>()
      .onValueChanged.add(
          [this](float size) {
            // Only a camera component on a root object itself is resized; unlike figures(), this
            // does not search the children.
            for (Object* root : world().roots())
              if (auto* cam = root->get<VirtualCamera>()) cam->size = size;
          },
          this);

  // The language and name handlers share this one text, so whichever control changed last decides
  // what it says.
  Handle<Object> greeting(&object().child("Greeting"));
  rows.child("Choices/Language")
      .require<Dropdown>()
      .onValueChanged.add(
          [greeting](int index) {
            auto& text = greeting->require<Text>();
            // at() checks the range: an index past the table throws, and so does a negative one,
            // which becomes a huge size_t.
            const Phrase& p = kPhrases.at(static_cast<size_t>(index));
            text.style.language = p.code;
            text.setText(p.line);
          },
          this);
  rows.child("Choices/Name")
      .require<InputField>()
      .onValueChanged.add(
          [greeting](const std::string& name) {
            greeting->require<Text>().setText(name.empty() ? "Hello!" : "Hello, " + name + "!");
          },
          this);

  Object& content = rows.child("Phrases/Viewport/Content");
  auto& layouts = world().system<Layouts>();
  for (const Phrase& p : kPhrases) {
    Object& row = layouts.instantiate("Prefabs/Playground/PhraseRow", &content);
    // Gives the copies of one prefab distinct names, such as "fr" or "zh-Hans".
    row.setName(p.code);
    textOf(row.child("Language")).setText(p.language);
    auto& line = textOf(row.child("Line"));
    line.style.language = p.code;
    line.setText(p.line);
  }
}

void PlaygroundPanel::setPace(float speed) {
  for (Wanderer* w : figures(world())) {
    w->speed = speed;
    if (auto* sk = w->object().get<Skeleton>()) sk->setTimeScale(speed / 1.4f);
  }
}

void PlaygroundPanel::update() {
  clock_ += world().time().delta;
  auto& fill = object().child("TopBar/Timer/Fill").require<Image>();
  // The bar fills over ten seconds and starts again: at 23 s the remainder is 3, which gives 0.3.
  fill.fillAmount = std::fmod(clock_, 10.f) / 10.f;
}

void registerPlaygroundPanel(Layouts& layouts) { layouts.registerType<PlaygroundPanel>("PlaygroundPanel"); }

}  // namespace Lumen
