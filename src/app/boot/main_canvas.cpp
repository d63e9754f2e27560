/*
 * Runs the main scene from its UI root, reaching the tutorial, windows and saved state mainly
 * through the callbacks in BootContext. Most of those hooks are tested before use, so a context
 * that leaves them empty skips that part. awake prepares the text lookup and the music
 * subscription. start then fills the handles, opens the tutorial, registers the windows and
 * launches four routines that wait and poll beside the frame loop. update serves the tutorial's
 * frame hook and the press effect.
 */
#include "app/boot/main_canvas.hpp"

#include <fmt/format.h>

#include "app/boot/boot_context.hpp"
#include "core/game_manager.hpp"
#include "core/sound/sound_manager.hpp"
#include "core/widgets/tips.hpp"
#include "core/windows/ui_managers.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

namespace Lumen {

using namespace Engine;

void MainCanvas::awake() {
  CanvasM::awake();
  BootContext& ctx = world().system<BootContext>();
  // start calls this without a test to write the banner text, so it has to be set by then.
  localise = ctx.state.GetLanguageTxt;
  if (GameManager::Instance)
    musicHandler_ = GameManager::Instance->DataModifyHandle.add(
        [this](Bean key, const std::string&) {
          if (key == Bean::NewYearAdorn) PickMusic(false);
        },
        this);
}

// The handler captures this object, so it is taken off the game manager's event before the canvas
// goes.
void MainCanvas::onDestroy() {
  if (GameManager::Instance) GameManager::Instance->DataModifyHandle.remove(musicHandler_);
  CanvasM::onDestroy();
}

void MainCanvas::PickMusic(bool restartNewYear) {
  SoundManager* sound = SoundManager::Instance;
  if (!sound) return;
  if (world().system<BootContext>().state.AnyNewYearAdornSelected()) {
    const AudioClip* current = sound->MusicClip();
    // With false, choosing a second New Year decoration leaves the playing tune alone, while a
    // current "BGM" or no clip at all still switches.
    if (restartNewYear || !current || current->name != "NewYearBGM") sound->PlayMusic("NewYearBGM");
    return;
  }
  sound->PlayMusic("BGM");
}

void MainCanvas::start() {
  BootContext& ctx = world().system<BootContext>();
  BootManagers& m = ctx.managers;
  // The tutorial receives its panel and finger here, ahead of StartGuide below, which may open the
  // first step at once.
  if (m.InitGuide) m.InitGuide(object().find("GuidePanel"), object().find("Finger"));
  BagMiniPanel = Handle<Object>(object().find("BagMiniPanel"));
  PostManBagPanel = Handle<Object>(object().find("PostManBagPanel"));
  AuctionBagPanel = Handle<Object>(object().find("AuctionPanel"));
  FloatBar = Handle<Object>(object().find("MenuPanel/LeftMenu/MainTask/FloatBar"));
  FloatBarTxt = Handle<Object>(object().find("MenuPanel/LeftMenu/MainTask/FloatBar/Txt"));
  // The banner starts at scale zero; StartGame grows it to 1 on a new day only, so on other days
  // it stays unseen.
  if (FloatBar) FloatBar->setLocalScale(0.f);
  if (FloatBarTxt)
    if (auto* text = FloatBarTxt->get<Text>()) {
      std::string format = localise("key_yingye");
      size_t at = format.find("{0}");
      std::string days = std::to_string(ctx.state.GetPlayerLoginDays());
      // Replaces the three characters of the first "{0}": "Day {0}" on the seventh login day reads
      // "Day 7". A text without the placeholder is shown as it is.
      text->setText(at == std::string::npos ? format : format.replace(at, 3, days));
    }
  if (m.StartGuide) m.StartGuide();
  PickMusic(true);
  Object* shield = object().find("ShieldPanel");
  if (UIManagers::Instance) UIManagers::Instance->BulletBubble = Handle<Object>(object().find("BulletBubble"));
  // Walks a copy of the child list, so a window that adds or removes children while it registers
  // cannot upset the loop.
  for (Object* child : std::vector<Object*>(object().children())) {
    if (!m.IsWindow(*child)) continue;
    Log::info("{}  {}", child->name(), shield ? "False" : "True");
    // Thrown only once a window child turns up; a canvas without windows needs no shield. The
    // throw also keeps the routines below from starting.
    if (!shield) throw NullReferenceError("ShieldImage is NUll");
    if (m.RegisterWindow) m.RegisterWindow(*child, *shield);
  }
  startRoutine(TellSaveFound());
  startRoutine(StartGame());
  startRoutine(ShowTips());
  startRoutine(HideFigner());
}

Routine MainCanvas::TellSaveFound() {
  BootContext& ctx = world().system<BootContext>();
  if (ctx.saveNoticeShown) co_return;
  // The first match wins: a restored or reset save is told as such even if single values were
  // unreadable too, and with none of the three there is no toast.
  const char* key = ctx.saveFound == BootContext::SaveFound::Restored ? "key_save_restored"
                    : ctx.saveFound == BootContext::SaveFound::Reset  ? "key_save_reset"
                    : ctx.state.AnyValueUnreadable()                  ? "key_save_part_reset"
                                                                      : nullptr;
  if (!key) co_return;
  // Marked before the wait, so a canvas started again within that second does not tell it twice.
  ctx.saveNoticeShown = true;
  // Over the first window the floor opens (a visitor met for the first time), and long enough to read.
  co_await Seconds{1};
  Object& toast = Tips::ShowTips(object(), key, 5.f);
  // Two sentences want more room than a toast's usual line.
  if (auto* rect = toast.get<RectTransform>()) rect->sizeDelta.y = 220;
}

Routine MainCanvas::ShowTips() {
  BootManagers& m = world().system<BootContext>().managers;
  if (!m.HintFirstChair) co_return;
  for (;;) {
    co_await Seconds{0.5f};
    // One false ends the polling for this canvas; the game's wiring also answers false when the
    // store, tables or tutorial are absent.
    if (!m.HintFirstChair()) co_return;
  }
}

Routine MainCanvas::HideFigner() {
  BootManagers& m = world().system<BootContext>().managers;
  if (!m.FingerOutlivedChair || !m.HideFinger) co_return;
  for (;;) {
    // The loop has no end of its own, so a finger shown later is caught too: seen at 0 s, hidden
    // at 10 s, looked for again at 11 s.
    if (m.FingerOutlivedChair()) {
      co_await Seconds{10};
      m.HideFinger();
    }
    co_await Seconds{1};
  }
}

Routine MainCanvas::StartGame() {
  BootContext& ctx = world().system<BootContext>();
  auto& tweens = world().system<Tweens>();
  // Read once before the wait, so the banner that was grown is the one shrunk again, even if the
  // answer changes meanwhile.
  bool newDay = ctx.state.GetplayerNewDay();
  if (newDay && FloatBar) {
    FloatBar->setActive(true);
    tweens.scale(*FloatBar, 1.f, 0.2f);
  }
  co_await Seconds{2};
  if (ctx.managers.SpawnBubbleAdron) ctx.managers.SpawnBubbleAdron(1);
  if (newDay && FloatBar) {
    // The callback holds its own handle instead of the canvas, and tests it because the bar may be
    // gone when the tween ends.
    Handle<Object> bar = FloatBar;
    tweens.scale(*FloatBar, 0.f, 0.2f).onComplete([bar] {
      if (bar) bar->setActive(false);
    });
  }
  for (;;) {
    if (ctx.managers.CheckAppointments) ctx.managers.CheckAppointments();
    co_await Seconds{1};
  }
}

void MainCanvas::update() {
  BootContext& ctx = world().system<BootContext>();
  // Comes before the press test, whose early return would otherwise skip the tutorial on frames
  // without a press.
  if (ctx.managers.GuideFrame) ctx.managers.GuideFrame();
  auto& input = world().system<Input>();
  if (!input.mouseButtonDown(0)) return;
  // A small ring where the finger landed; each press makes its own.
  Object& click = world().system<Layouts>().instantiate("Prefabs/UI/WindowClick", &object());
  click.setLocalScale(1.f);
  auto* canvas = object().get<RectTransform>();
  auto* rect = click.get<RectTransform>();
  // The ring is a child of the canvas, so the screen position is turned into the canvas's local
  // space first.
  if (canvas && rect) rect->anchoredPosition = canvas->screenToLocal(input.mousePosition());
}

}  // namespace Lumen
