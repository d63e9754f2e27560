/*
 * Plays a script against a real game that has a hidden display, a save folder and a clock the
 * driver moves itself. runScript() builds one Driver and hands it the lines in order; a line that
 * fails throws, which ends the script with its number and cause. Most commands come down to
 * feeding input events and calling step(), which moves the clock and the game by one fixed frame.
 * Booting and starting are separate, so that preferences can be written in between. Errors the
 * game logs are collected by a log sink and fail the line during which they are noticed.
 */
#include "drive.hpp"

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>
#include <utility>

#include "app/assets.hpp"
#include "app/game.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scenes.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/clock.hpp"
#include "engine/render/display.hpp"
#include "engine/render/renderer.hpp"
#include "probe.hpp"
#include "sample_saves.hpp"

namespace Lumen::Drive {

using namespace Engine;

namespace {
// One frame at 60 per second, whatever the machine's real speed, so a scripted second takes the
// same number of frames everywhere.
constexpr float kStep = 1.f / 60.f;
}  // namespace

// The order matters: the clock, save folder, language and display must be ready before boot()
// hands them to the game, and the log sink is in place by then so that errors during the boot are
// caught too.
Driver::Driver(const DriveOptions& o, std::ostream& out) : options_(o), out_(out) {
  auto start = LocalTime::parse(o.now);
  if (!start) throw std::runtime_error("--now wants \"yyyy-MM-dd HH:mm:ss\", not \"" + o.now + "\"");
  clock_.set(*start);
  if (o.saveDir.empty()) {
    std::string tmpl = (std::filesystem::temp_directory_path() / "salon-drive-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in place, so `tmpl` holds the real folder
    // afterwards. Only a folder made here is marked as the driver's own and deleted at the end.
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("cannot make a temporary save folder");
    saveDir_ = tmpl;
    ownSave_ = true;
  } else {
    saveDir_ = o.saveDir;
  }
  // A run does not depend on the machine's language: English unless asked for another.
  setenv("LANGUAGE", o.language.empty() ? "en" : o.language.c_str(), 1);
  Display::Config config;
  config.width = o.width;
  config.height = o.height;
  config.hidden = true;
  display_ = std::make_unique<Display>(config);
  sink_ = Log::addSink([this](LogLevel level, const std::string& line) {
    if (level == LogLevel::Error) errors_.push_back(line);
  });
  boot();
}

Driver::~Driver() {
  // The game goes first: it holds a pointer to the display, may still log to the sink, and saves
  // into the folder as it quits. The folder is removed last, with an error code because a
  // destructor must not throw.
  game_.reset();
  display_.reset();
  Log::removeSink(sink_);
  std::error_code ec;
  if (ownSave_) std::filesystem::remove_all(saveDir_, ec);
}

World& Driver::world() { return game_->world(); }

// Hands over the collected errors and leaves the list empty, so that they do not fail a later
// line.
std::vector<std::string> Driver::takeErrors() { return std::exchange(errors_, {}); }

// Parses the whole text before the first of its lines runs.
void Driver::run(const std::string& line) {
  auto lines = parseScript(line);
  for (const auto& l : lines) run(l);
}

void Driver::run(const ScriptLine& line) {
  const auto& a = line.args;
  const std::string& c = line.command;
  // The game starts at the first line that is not a `set`, so those write the save before the game reads it.
  if (!started_ && c != "set") start();
  if (c == "wait") {
    runFor(seconds(line, 0));
  } else if (c == "until") {
    float limit = a.size() > 1 ? seconds(line, 1) : 10.f;
    // Looks before checking the time, so an object that shows up in the very last step still
    // counts. The limit is in game time, not real time.
    for (float t = 0; !Probe::find(world(), a[0]); t += kStep) {
      if (t > limit) throw LineFailed(a[0] + " did not show within " + fmt::format("{:g}", limit) + " s");
      step(false);
    }
  } else if (c == "gone") {
    float limit = a.size() > 1 ? seconds(line, 1) : 10.f;
    for (float t = 0; Probe::find(world(), a[0]); t += kStep) {
      if (t > limit) throw LineFailed(a[0] + " was still there after " + fmt::format("{:g}", limit) + " s");
      step(false);
    }
  } else if (c == "tap") {
    Object* o = Probe::find(world(), a[0]);
    if (!o) throw LineFailed("nothing visible is called " + a[0]);
    auto r = Probe::screenRect(*o);
    if (!r) throw LineFailed(a[0] + " has no place on the screen");
    // Taps the middle of the object: a rectangle at 100,40 of 60x20 is pressed at 130,50.
    Vec2 p{r->x + r->w / 2, r->y + r->h / 2};
    Vec2 size = display_->size();
    if (p.x < 0 || p.y < 0 || p.x >= size.x || p.y >= size.y) throw LineFailed(a[0] + " is off the screen");
    // Makes sure the tap would reach the object itself or something inside it, such as a button's
    // label. Without this, a dialog lying over a button would take the tap and the script would go
    // on as if it had worked.
    Object* taker = Probe::targetAt(world(), p);
    if (taker != o && !(taker && taker->isChildOf(*o)))
      throw LineFailed(a[0] + " would not get the tap: " + (taker ? taker->path() : std::string("nothing")) +
                       " takes it");
    press(p.x, p.y, p.x, p.y);
  } else if (c == "tap-at") {
    press(number(line, 0), number(line, 1), number(line, 0), number(line, 1));
  } else if (c == "drag") {
    press(number(line, 0), number(line, 1), number(line, 2), number(line, 3));
  } else if (c == "type") {
    // Into the focused field, as a keyboard would: the characters, then enter, which ends the edit.
    for (size_t i = 0; i < a[0].size(); i += sizeof(SDL_TextInputEvent::text) - 1) {
      SDL_Event e{};
      e.type = SDL_TEXTINPUT;
      // Copies one character less than the array holds; the event was zeroed, so the text stays
      // terminated.
      a[0].copy(e.text.text, sizeof(e.text.text) - 1, i);
      game_->input().feed(e);
    }
    // A frame passes between the text and the enter key, so the game handles the characters before
    // the edit ends.
    step(false);
    SDL_Event enter{};
    enter.type = SDL_KEYDOWN;
    enter.key.keysym.sym = SDLK_RETURN;
    game_->input().feed(enter);
    step(false);
  } else if (c == "away") {
    restart(seconds(line, 0));
  } else if (c == "sample") {
    if (a[0] == "visitors")
      SampleSaves::MeetEveryVisitor();
    else if (a[0] == "mid")
      SampleSaves::MidGame();
    else if (a[0] == "built") {
      // A salon as its player has it at the top: both centres open, every visitor met, every building at the top.
      SampleSaves::MidGame();
      SampleSaves::MeetEveryVisitor();
      SampleSaves::FullyBuilt();
    } else
      throw LineFailed("sample writes visitors, mid or built, not \"" + a[0] + "\"");
  } else if (c == "set") {
    // Boot sets the frame count back to 0, so `set` also works directly after `away`, before the
    // next game has started.
    if (framesSinceBoot_ > 0) throw LineFailed("set writes a preference before the first frame; put it first");
    char* end = nullptr;
    // Takes the narrowest type that uses up the whole word: "12" is stored as an integer, "1.5" as
    // a float, and "1.5x" or an empty word as text.
    long long n = std::strtoll(a[1].c_str(), &end, 10);
    if (!a[1].empty() && !*end) {
      game_->prefs().setInt(a[0], n);
    } else {
      double f = std::strtod(a[1].c_str(), &end);
      if (!a[1].empty() && !*end)
        game_->prefs().setFloat(a[0], f);
      else
        game_->prefs().setText(a[0], a[1]);
    }
    game_->prefs().flush();
  } else if (c == "get") {
    // Only prints: a key that is not stored is reported in the output and does not fail the line,
    // unlike with `saved`.
    auto value = savedValue(a[0]);
    out_ << a[0] << (value ? "=" + *value : std::string(" is not set")) << "\n";
  } else if (c == "saved") {
    auto value = savedValue(a[0]);
    if (!value) throw LineFailed(a[0] + " is not saved");
    if (*value != a[1]) throw LineFailed(a[0] + " is saved as \"" + *value + "\", not \"" + a[1] + "\"");
  } else if (c == "expect") {
    Object* o = Probe::find(world(), a[0]);
    if (!o) throw LineFailed("nothing visible is called " + a[0]);
    auto shown = shownText(*o);
    if (!shown) throw LineFailed(a[0] + " shows no text");
    if (*shown != a[1]) throw LineFailed(a[0] + " shows \"" + *shown + "\", not \"" + a[1] + "\"");
  } else if (c == "tree") {
    Object* at = a.empty() ? nullptr : Probe::find(world(), a[0]);
    if (!a.empty() && !at) throw LineFailed("nothing visible is called " + a[0]);
    if (at) {
      tree(*at, 0);
    } else {
      for (const auto* roots : {&world().roots(), &world().keptRoots()})
        for (Object* r : *roots) tree(*r, 0);
    }
  } else if (c == "shot") {
    if (!screenshot(a[0])) throw LineFailed("cannot write " + a[0]);
    out_ << "wrote " << a[0] << "\n";
  }
  // Runs after each command that did not fail by itself, so a logged error fails the line even if
  // its command worked. Only the first is shown, and the rest are dropped with it.
  if (!errors_.empty()) {
    std::string first = errors_.front();
    errors_.clear();
    throw LineFailed("the game logged an error: " + first);
  }
}

void Driver::boot() {
  GameSetup setup;
  setup.assets = findAssets();
  setup.saveDir = saveDir_;
  setup.display = display_.get();
  setup.clock = &clock_;
  // Each boot adds to the seed, so a restarted game does not repeat the one before, while a run
  // with the same options gets the same seeds again.
  setup.seed = options_.seed + boots_++;
  setup.developer = options_.developer;
  game_ = std::make_unique<Game>(setup);
  // Drawing is off by default; step() turns it on for the one frame that wants it.
  game_->renderer().enabled = false;
  game_->scenes().finishParsingEachFrame = true;
  // The game exists but has no scene yet, which leaves room for `set` lines before start().
  started_ = false;
  framesSinceBoot_ = 0;
}

void Driver::start() {
  game_->start(options_.scene);
  started_ = true;
}

void Driver::restart(float awaySeconds) {
  // The old game must be gone before boot(), which would otherwise build the new one while the old
  // still lives and has not yet saved. The clock moves in between, so the new game finds that time
  // has passed since the save.
  game_.reset();  // quits and saves
  clock_.advance(std::chrono::milliseconds(static_cast<int64_t>(std::llround(awaySeconds * 1000.0))));
  boot();
}

// Stands for a stall: the clock jumps by the full time, but the game gets one frame of 0.1 s.
// After pause(5) the clock is 5 s on and the game's own time 0.1 s.
void Driver::pause(float s) {
  if (!started_) start();
  clock_.advance(std::chrono::milliseconds(static_cast<int64_t>(std::llround(s * 1000.0))));
  constexpr float kLongestStep = 0.1f;  // the main loop's
  game_->frame(kLongestStep, false);
  ++framesSinceBoot_;
}

void Driver::step(bool draw) {
  if (!started_) start();
  // Whole microseconds, so one step moves the clock by 16,666.
  clock_.advance(std::chrono::microseconds(static_cast<int64_t>(kStep * 1e6f)));
  game_->renderer().enabled = draw;
  game_->frame(kStep, draw);
  game_->renderer().enabled = false;
  ++framesSinceBoot_;
  // The game asked to be started again (a change of language): as the desktop program does, it quits and a new
  // game boots from the save.
  if (game_->restartRequested()) {
    // Starts the new game at once, as no script line could come between boot and start here. The
    // old one is dropped first so that its save is written before it is read.
    game_.reset();
    boot();
    start();
  }
}

bool Driver::screenshot(const std::string& file) {
  // Costs a frame: drawing is otherwise off, so there would be no current picture, and the game
  // moves on by one step.
  step(true);
  return display_->screenshot(file);
}

void Driver::runFor(float s) {
  // A time of 0 runs no frame, and anything above 0 runs at least one.
  for (float t = 0; t < s; t += kStep) step(false);
}

void Driver::mouse(unsigned type, float x, float y) {
  SDL_Event e{};
  e.type = type;
  // SDL_Event is a union, so movement and buttons must each fill in their own member. The position
  // is cut to whole pixels.
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = static_cast<Sint32>(x);
    e.motion.y = static_cast<Sint32>(y);
  } else {
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = static_cast<Sint32>(x);
    e.button.y = static_cast<Sint32>(y);
  }
  game_->input().feed(e);
}

// A press at `from`, moved to `to` over a few frames when they differ, and released there.
void Driver::press(float fromX, float fromY, float toX, float toY) {
  mouse(SDL_MOUSEBUTTONDOWN, fromX, fromY);
  // The press and the release fall in different frames, so the game sees the button held. A tap
  // takes 2 frames and a drag 14.
  step(false);
  if (fromX != toX || fromY != toY) {
    const int moves = 12;
    for (int i = 1; i <= moves; ++i) {
      // Runs from 1/12 to 12/12, so the last move lands on the target before the button is
      // released.
      float f = static_cast<float>(i) / moves;
      mouse(SDL_MOUSEMOTION, fromX + (toX - fromX) * f, fromY + (toY - fromY) * f);
      step(false);
    }
  }
  mouse(SDL_MOUSEBUTTONUP, toX, toY);
  step(false);
}

// A stored preference as text (whole numbers without a fraction), or nothing when it is not stored.
std::optional<std::string> Driver::savedValue(const std::string& key) {
  auto& p = game_->prefs();
  if (!p.has(key)) return std::nullopt;
  // The odd default tells "not stored as text" from a stored empty text, which is returned as
  // such.
  std::string text = p.getText(key, "\x01");
  if (text != "\x01") return text;
  // NaN marks a value that does not read as a float. One with a fraction is printed from here, so
  // 1.5 gives "1.5"; a whole one falls through to the integer below.
  if (double f = p.getFloat(key, NAN); !std::isnan(f) && f != std::floor(f)) return fmt::format("{:g}", f);
  return std::to_string(p.getInt(key));
}

// The object's own text wins; otherwise the first text found depth first among its active
// children, so a button can be asked for the words on its label.
std::optional<std::string> Driver::shownText(Object& o) {
  if (auto t = Probe::text(o)) return t;
  for (Object* c : o.children())
    if (c->activeInHierarchy())
      if (auto t = shownText(*c)) return t;
  return std::nullopt;
}

void Driver::tree(Object& o, int depth) {
  // Leaves out the whole branch below an object that is not visible.
  if (!Probe::visible(o)) return;
  out_ << std::string(static_cast<size_t>(depth) * 2, ' ') << o.name();
  if (auto r = Probe::screenRect(o)) out_ << fmt::format(" [{:.0f},{:.0f} {:.0f}x{:.0f}]", r->x, r->y, r->w, r->h);
  if (auto t = Probe::text(o)) out_ << " \"" << *t << "\"";
  out_ << "\n";
  for (Object* c : o.children()) tree(*c, depth + 1);
}

// Returns 0 when each line ran and 1 at the first failure, after which no further line runs. The
// driver is dropped on the way out, which quits the game and clears a temporary save folder.
int runScript(const std::vector<ScriptLine>& lines, const DriveOptions& options, std::ostream& out, std::ostream& err) {
  std::unique_ptr<Driver> driver;
  try {
    driver = std::make_unique<Driver>(options, out);
  } catch (const std::exception& e) {
    err << "salon-drive: the game did not start: " << e.what() << "\n";
    return 1;
  }
  for (const auto& line : lines) {
    try {
      driver->run(line);
    } catch (const std::exception& e) {
      err << "salon-drive: line " << line.number << " (" << line.text << "): " << e.what() << "\n";
      return 1;
    }
  }
  return 0;
}

}  // namespace Lumen::Drive
