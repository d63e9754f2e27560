/*
 * Measures the game in one long-lived process and two short ones. runBench hands over to
 * Bench::run, which first starts this program again for the "empty" and "boot" phases; those
 * arrive in runBenchPhase and print lines that runPhase reads back. The parent then builds up a
 * full salon and times it undrawn, drawn and over a long stretch, in that order. Figures go to
 * `out` and progress to `err`, so the two do not mix. Errors the game logs are gathered along the
 * way and decide the exit code.
 */
#include "bench.hpp"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "app/boot/scene_loading.hpp"
#include "app/game.hpp"
#include "core/windows/ui_managers.hpp"
#include "core/windows/windows.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scenes.hpp"
#include "engine/core/world.hpp"
#include "engine/render/display.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sprite_library.hpp"
#include "floor/backyard/display_shelf.hpp"
#include "floor/guests/guest_queue.hpp"
#include "floor/guests/tourist.hpp"
#include "floor/guests/tourists_manager.hpp"
#include "floor/stations/server.hpp"
#include "floor/watch_area.hpp"
#include "gallery.hpp"
#include "probe.hpp"
#include "sample_saves.hpp"

namespace Lumen::Drive {

using namespace Engine;

namespace {

// A steady clock, so that changes to the wall clock do not disturb the timings. On Linux its
// readings also compare between processes, which the start time handed to a phase depends on.
int64_t monotonicNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

double msSince(int64_t startNs) { return static_cast<double>(monotonicNs() - startNs) / 1e6; }

// The process's resident memory in kilobytes, from the kernel's account of it.
long residentKb() {
  std::ifstream status("/proc/self/status");
  // "VmRSS:" is six characters long; stol skips the blanks after it and stops at the unit, so
  // "VmRSS:   51200 kB" gives 51200.
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  throw std::runtime_error("the kernel does not tell this process's resident memory");
}

// This program started again for one phase; the `name value` lines it printed.
std::map<std::string, double> runPhase(const BenchOptions& bench, const std::string& phase) {
  // With exec the shell gives way to the program, so no extra process stays between the two. The
  // time is taken just before the start, so the phase's figures include launching the process.
  std::string command = "exec '" + bench.self + "' --bench-phase " + phase + " " + std::to_string(monotonicNs());
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) throw std::runtime_error("cannot start " + bench.self);
  std::string text;
  char buffer[512];
  while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) text.append(buffer, n);
  // The output has been read to its end by now, so the child cannot block on a full pipe while
  // pclose waits for it.
  if (int status = pclose(pipe); status != 0)
    throw std::runtime_error("the " + phase + " phase failed (" + std::to_string(status) + ")");
  std::map<std::string, double> figures;
  std::istringstream in(text);
  std::string name;
  // Reading ends at the first pair that is not a name and a number. A figure that is missing shows
  // up later, when the caller's at() throws.
  for (double value; in >> name >> value;) figures[name] = value;
  return figures;
}

std::vector<Server*> servers(World& world) {
  std::vector<Server*> found;
  // Depth first, a parent before its children. A std::function is used because the lambda has to
  // call itself.
  std::function<void(Object&)> walk = [&](Object& o) {
    for (Server* s : o.getAll<Server>()) found.push_back(s);
    for (Object* c : o.children()) walk(*c);
  };
  for (Object* r : world.roots()) walk(*r);
  return found;
}

// Customers arrive until the queue of every open station is full, or for at most `limit` simulated seconds. New
// customers all line up at the barber first and the other stations fill only as fast as the barber serves, so the
// others get a newcomer straight into their line each second, also for `settle` seconds after all are full, while
// the newcomers walk up.
// The display shelf takes everyone from its line at once, so its line is never counted.
void fillQueues(Driver& driver, float limit, float settle, std::ostream& err) {
  // Counted anew on each pass; declared out here so that the closing log line can give the last
  // pass's counts.
  int full = 0, open = 0;
  // A negative fullAt means the queues have not all been full at once yet.
  float t = 0, fullAt = -1;
  TouristsManager* guests = Probe::component<TouristsManager>(driver.world());
  size_t kind = 0;
  for (; t < limit; t += 1) {
    full = open = 0;
    for (Server* s : servers(driver.world())) {
      if (!s->queue || !s->IsServerOpened() || dynamic_cast<ZhanJiaServer*>(s)) continue;
      ++open;
      if (s->queue->IsQueueFull()) {
        ++full;
      } else if (guests && guests->spawnArea && !guests->guestPrefabs.empty()) {
        // The counter runs on across stations and seconds, so the kinds of guest take turns: with
        // three prefabs 0, 1, 2, then 0 again.
        const auto& prefab = guests->guestPrefabs[kind++ % guests->guestPrefabs.size()];
        s->queue->Enqueue(guests->CreateGuest(prefab, guests->spawnArea->RandomPos()));
      }
    }
    // Set once and not taken back when a line shortens later. If all are full at 40 s and `settle`
    // is 30, the loop ends at 70 s; with a `settle` of 0 it ends in the same pass.
    if (open > 0 && full == open && fullAt < 0) fullAt = t;
    if (fullAt >= 0 && t - fullAt >= settle) break;
    driver.runFor(1);
  }
  err << "salon-drive: " << full << " of " << open << " queues full after " << t << " s\n";
}

// How long each open station's queue is, for the log.
void reportQueues(Driver& driver, std::ostream& err) {
  err << "salon-drive: queues";
  for (Server* s : servers(driver.world()))
    if (s->queue && s->IsServerOpened())
      err << " " << s->object().name() << " " << s->queue->QueueCount() << "/" << s->queue->Capacity;
  err << "\n";
}

// The nearest rank: for 50 values and p = 0.99, 49.5 rounds up to rank 50, which is index 49, the
// largest. The clamp keeps the rank within 1 and the count. The values are taken by copy because
// they get sorted.
double percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  size_t at = static_cast<size_t>(std::ceil(p * static_cast<double>(values.size())));
  return values[std::clamp<size_t>(at, 1, values.size()) - 1];
}

// Holds what one run gathers: frame times, the largest batch counts with the window they came
// from, and the errors logged. The options are a copy, so setting the scene does not touch the
// caller's.
class Bench {
 public:
  Bench(const BenchOptions& bench, const DriveOptions& options, std::ostream& out, std::ostream& err)
      : bench_(bench), options_(options), out_(out), err_(err) {
    options_.scene = "Start";
  }

  int run() {
    // The fresh processes first, while this one is small and the machine quiet.
    const double emptyKb = runPhase(bench_, "empty").at("rss_kb");
    auto boot = runPhase(bench_, "boot");

    // Takes what the driver's commands print, which would otherwise land among the figures. It is
    // declared before the driver and so outlives it.
    std::ostringstream quiet;
    Driver driver(options_, quiet);
    // A player past the tutorial who agreed once, with everything built and everyone hired at the top.
    driver.run("set Guide 22");
    driver.run("until PrivacyPanel/Agree 30");
    driver.run("tap PrivacyPanel/Agree");
    driver.run("until Floor/Tiles 120");
    SampleSaves::MeetEveryVisitor();
    SampleSaves::MidGame();
    SampleSaves::FullyBuilt();
    SampleSaves::FullyStaffed();
    driver.restart(60);
    driver.run("until Floor/Tiles 120");
    hideWindows(driver);
    // No settling time here, since the undrawn stretch can start as soon as the lines are full.
    fillQueues(driver, bench_.quick ? 30.f : 600.f, 0, err_);
    reportQueues(driver, err_);
    keep(driver);

    const float simulated = bench_.quick ? 5.f : 180.f;
    int64_t t0 = monotonicNs();
    driver.runFor(simulated);
    // 180 simulated seconds that take 1.5 s on the clock give a factor of 120.
    const double factor = simulated / (msSince(t0) / 1000.0);
    keep(driver);

    // The lines served meanwhile are filled again, and their newcomers have walked up, before the drawn frames.
    fillQueues(driver, bench_.quick ? 10.f : 120.f, bench_.quick ? 5.f : 30.f, err_);
    reportQueues(driver, err_);
    keep(driver);
    drawnFrames(driver);
    keep(driver);
    err_ << "salon-drive: the most batches with " << mostBatchesWith_ << "; the floor alone took at most "
         << floorBatches_ << "\n";
    err_ << fmt::format("salon-drive: the slowest frame took {:.1f} ms, with {}\n", slowest_, slowestWith_);
    // Taken after the windows have been opened, so their memory counts, and before the long
    // stretch, so that the two memory figures can be compared.
    const double rssMb = (static_cast<double>(residentKb()) - emptyKb) / 1024.0;
    const auto& sprites = driver.world().system<SpriteLibrary>();
    err_ << "salon-drive: " << sprites.spriteCount() << " sprites on " << sprites.pageCount() << " atlas pages; "
         << sprites.preparedCount() << " prepared and not yet asked for\n";

    const float later = bench_.quick ? 60.f : 8 * 3600.f;
    // The drawn frames end with the last window still open; it is put away so that the long
    // stretch plays on the floor.
    hideWindows(driver);
    // Eight hours are 48 stretches of 600 s with a log line after each. The quick run's 60 s make
    // a single stretch, cut short by the min.
    for (float t = 0; t < later; t += 600.f) {
      driver.runFor(std::min(600.f, later - t));
      err_ << "salon-drive: " << (t + 600.f) / 3600.f << " h: " << residentKb() / 1024 << " MB resident; ";
      reportQueues(driver, err_);
    }
    keep(driver);
    const double rssLater = (static_cast<double>(residentKb()) - emptyKb) / 1024.0;

    figure("realtime_factor", factor, 0);
    figure("frame_ms_p99", percentile(frameMs_, 0.99), 1);
    figure("batches", maxBatches_, 0);
    figure("first_frame_ms", boot.at("first_frame_ms"), 0);
    figure("main_ready_ms", boot.at("main_ready_ms"), 0);
    figure("rss_mb", rssMb, 0);
    // The quick run gets a name of its own, so that its value cannot be mistaken for the
    // eight-hour one.
    figure(bench_.quick ? "rss_mb_60s" : "rss_mb_8h", rssLater, 0);
    // The figures are still printed when the game logged errors; the exit code of 1 tells that
    // they came from a faulty run.
    for (const auto& e : errors_) err_ << "salon-drive: the game logged an error: " << e << "\n";
    return errors_.empty() ? 0 : 1;
  }

 private:
  void figure(const char* name, double value, int decimals) {
    // The inner braces take the number of decimals: 16.64 with 1 prints as 16.6.
    out_ << name << " " << fmt::format("{:.{}f}", value, decimals) << "\n";
  }

  // Called after each part of the run. The errors are stored rather than thrown, so the measuring
  // goes on.
  void keep(Driver& driver) {
    for (auto& e : driver.takeErrors()) errors_.push_back(std::move(e));
  }

  // One frame drawn and presented, as the desktop program does, timed with what happens before it in the frame.
  void frame(Driver& driver, const std::function<void()>& before = {}) {
    // The clock starts before `before` runs, so the cost of opening or hiding a window counts
    // towards its frame.
    int64_t t0 = monotonicNs();
    if (before) before();
    driver.step(true);
    driver.display().present();
    frameMs_.push_back(msSince(t0));
    if (frameMs_.back() > slowest_) {
      slowest_ = frameMs_.back();
      Windows* shown = UIManagers::Instance ? UIManagers::Instance->GetShowedWindow() : nullptr;
      slowestWith_ = shown ? shown->object().name() : "the floor";
    }
    // Strictly greater, so on a tie the name of the window seen first stays.
    if (int b = driver.game().renderer().lastBatches(); b > maxBatches_) {
      maxBatches_ = b;
      Windows* shown = UIManagers::Instance ? UIManagers::Instance->GetShowedWindow() : nullptr;
      mostBatchesWith_ = shown ? shown->object().name() : "the floor";
    }
    // A frame with a window open adds 0, which leaves the maximum to frames that show the floor
    // alone.
    floorBatches_ = std::max(floorBatches_, UIManagers::Instance && UIManagers::Instance->GetShowedWindow()
                                                ? 0
                                                : driver.game().renderer().lastBatches());
  }

  // The floor for a while, then each registered window opened in turn for the first time and closed again.
  void drawnFrames(Driver& driver) {
    for (int i = 0; i < 120; ++i) frame(driver);
    std::vector<std::string> names = windowNames(driver.world());
    if (bench_.quick && names.size() > 3) names.resize(3);
    for (const std::string& name : names) {
      // Hiding gets up to eight rounds, with 24 frames after each for it to take effect. The limit
      // keeps a window that will not go away from holding up the benchmark.
      for (int tries = 0; tries < 8 && UIManagers::Instance && UIManagers::Instance->GetShowedWindow(); ++tries) {
        frame(driver, [] { UIManagers::Instance->HideAllWindow(); });
        for (int i = 0; i < 24; ++i) frame(driver);
      }
      frame(driver, [&] { openWindow(driver.world(), name); });
      for (int i = 0; i < 30; ++i) frame(driver);
    }
  }

  BenchOptions bench_;
  DriveOptions options_;
  std::ostream& out_;
  std::ostream& err_;
  std::vector<double> frameMs_;
  int maxBatches_ = 0, floorBatches_ = 0;
  std::string mostBatchesWith_, slowestWith_;
  double slowest_ = 0;
  std::vector<std::string> errors_;
};

// A new game started as the desktop program starts it, every frame drawn; the consent asked for is given at once.
int bootPhase(int64_t startNs, DriveOptions options, std::ostream& out, std::ostream& err) {
  options.scene = "Start";
  std::ostringstream quiet;
  Driver driver(options, quiet);
  // Counted from the parent's reading, so this covers launching the process as well as making the
  // driver.
  const double made = msSince(startNs);
  driver.game().scenes().finishParsingEachFrame = false;  // the scene is parsed beside the frames, as in play
  auto drawn = [&] {
    driver.step(true);
    driver.display().present();
  };
  drawn();
  const double first = msSince(startNs);
  bool agreed = false;
  // -1 stands for "not seen yet" and is what the log prints if a stage was never caught between
  // two frames.
  double loaded = -1, switched = -1, longest = 0;
  int frames = 1;
  while (!Probe::find(driver.world(), "Floor/Tiles")) {
    // Wall time, not simulated time: a floor that never shows ends the phase instead of leaving
    // the parent waiting on the pipe.
    if (msSince(startNs) > 60000) throw std::runtime_error("the floor did not show within a minute");
    if (!agreed && Probe::find(driver.world(), "PrivacyPanel/Agree")) {
      driver.run("tap PrivacyPanel/Agree");
      agreed = true;
    }
    // Taken after the tap, so the longest frame covers the drawing step alone; the tap still
    // counts towards the time until the floor is ready.
    const double before = msSince(startNs);
    drawn();
    ++frames;
    longest = std::max(longest, msSince(startNs) - before);
    // Progress of 0.9 or more is taken as the scene being parsed; the switch to it is noted
    // separately below.
    if (loaded < 0)
      if (SceneLoading* l = Probe::component<SceneLoading>(driver.world());
          l && l->loading() && l->loading()->progress() >= 0.9f)
        loaded = msSince(startNs);
    if (switched < 0 && driver.game().scenes().current() == "Main") switched = msSince(startNs);
  }
  const double ready = msSince(startNs);
  err << fmt::format(
      "salon-drive: a new game: made at {:.0f} ms, first frame {:.0f}, the floor's scene parsed {:.0f}, switched to "
      "{:.0f}, shown {:.0f}, after {} frames, the longest {:.0f} ms\n",
      made, first, loaded, switched, ready, frames, longest);
  // Thrown before the figures are printed: the phase then exits with 1 and the parent gives up,
  // rather than using timings from a faulty start.
  if (auto errors = driver.takeErrors(); !errors.empty())
    throw std::runtime_error("the game logged an error: " + errors.front());
  out << "first_frame_ms " << first << "\nmain_ready_ms " << ready << "\n";
  return 0;
}

// Opens a hidden window of the same size as the game's and presents one white frame, so that the
// memory a window and its renderer need is in the baseline that Bench::run subtracts.
int emptyPhase(const DriveOptions& options, std::ostream& out) {
  Display::Config config;
  config.width = options.width;
  config.height = options.height;
  config.hidden = true;
  Display display(config);
  SDL_SetRenderDrawColor(display.renderer(), 255, 255, 255, 255);
  SDL_RenderClear(display.renderer());
  display.present();
  out << "rss_kb " << residentKb() << "\n";
  return 0;
}

}  // namespace

int runBench(const BenchOptions& bench, const DriveOptions& options, std::ostream& out, std::ostream& err) {
  try {
    return Bench(bench, options, out, err).run();
  } catch (const std::exception& e) {
    err << "salon-drive: the benchmark failed: " << e.what() << "\n";
    return 1;
  }
}

// Returns 2 for an unknown phase and 1 for one that failed; runPhase treats both as failure, since
// it accepts nothing but 0.
int runBenchPhase(const std::string& phase, int64_t startNs, const DriveOptions& options, std::ostream& out,
                  std::ostream& err) {
  try {
    if (phase == "empty") return emptyPhase(options, out);
    if (phase == "boot") return bootPhase(startNs, options, out, err);
    err << "salon-drive: there is no benchmark phase \"" << phase << "\"\n";
    return 2;
  } catch (const std::exception& e) {
    err << "salon-drive: the " << phase << " phase failed: " << e.what() << "\n";
    return 1;
  }
}

}  // namespace Lumen::Drive
