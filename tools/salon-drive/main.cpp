// salon-drive: plays the game by script without a screen. See `salon-drive --help`.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "app/assets.hpp"
#include "bench.hpp"
#include "bot.hpp"
#include "check_assets.hpp"
#include "drive.hpp"
#include "gallery.hpp"
#include "monkey.hpp"
#include "script.hpp"

namespace {

// Goes to standard output with code 0 when asked for, and to standard error with code 2 after a
// bad option or when there is nothing to run.
const char* kUsage =
    "Usage: salon-drive [--save-dir DIR] [--seed N] [--now \"2026-03-02 09:00:00\"] [--language CODE]\n"
    "                   [--size 540x960] [--developer] [--scene NAME] SCRIPT\n"
    "       salon-drive [--language CODE] --gallery DIR   (one WindowName.png a window, filled as in\n"
    "                   mid-game, and the floor early, mid-game and fully built; fails on a text that is\n"
    "                   clipped, overflows its box or is shrunk below reading size)\n"
    "       salon-drive [--bench | --bench-quick]   (the fully built, fully staffed salon with full queues\n"
    "                   measured: one `name value` line a figure; --bench-quick is a short run of every part)\n"
    "       salon-drive [--seed N] --monkey ACTIONS   (random taps, drags, waits, pauses, restarts and clock\n"
    "                   jumps on a new, a mid-game and a fully built salon; fails on a logged error, a\n"
    "                   negative balance or stock, or a screen no tap leads back to the floor from)\n"
    "       salon-drive [--seed N] [--goals] --bot DAYS   (a new game played by taps as a player who plays three\n"
    "                   quarters of an hour a day, pays nothing and watches at most ten adverts a day,\n"
    "                   quitting between sittings; prints when each step of the pacing was reached; fails\n"
    "                   on a logged error, a window or tutorial no tap leads on from, a guest stuck for good\n"
    "                   or a goal no play brings nearer; --goals: also a line each time the main task moves on)\n"
    "       salon-drive --check-assets [ASSETS]   (lists every row of the tables, and every sound, drawing\n"
    "                   and key that they and the layouts name, that breaks a content rule)\n"
    "Runs the game without a display on a simulated clock, following SCRIPT (- reads standard input).\n"
    "Lines: wait SECONDS | until PATH [SECONDS] | tap PATH | tap-at X Y | drag X Y X Y | type TEXT\n"
    "       away SECONDS | sample visitors|mid|built (writes that salon into the save; then away)\n"
    "       set KEY VALUE | get KEY | saved KEY VALUE | expect PATH TEXT | tree [PATH] | shot FILE.png\n";

}  // namespace

// Reads the options first and then starts one mode. If several are given, the first in the order
// benchmark, gallery, monkey, bot, script wins. Code 2 means a bad command line or a script that
// cannot be read or parsed; other codes come from the mode that ran.
int main(int argc, char** argv) {
  using namespace Lumen::Drive;
  DriveOptions options;
  std::string script, gallery, benchPhase;
  int64_t benchStart = 0;
  bool bench = false, benchQuick = false;
  uint64_t monkey = 0;
  int botDays = 0;
  bool botGoals = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Takes the next argument and moves the loop's own index past it, so the value is not read
    // again as an option or a script. With --seed 7 the loop goes on after the 7.
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) throw std::invalid_argument(a + " needs a value");
      return argv[++i];
    };
    try {
      if (a == "--check-assets") {
        // Runs straight from the loop, so it must come last, with at most a folder behind it.
        // "--check-assets DIR more" has i = 1 and argc = 4, and 3 < 4 refuses it.
        if (i + 2 < argc) throw std::invalid_argument("--check-assets takes at most an assets folder");
        std::filesystem::path assets = i + 1 < argc ? std::filesystem::path(argv[i + 1]) : Lumen::findAssets();
        return runCheckAssets(assets, std::cout, std::cerr);
      } else if (a == "--help" || a == "-h") {
        std::fputs(kUsage, stdout);
        return 0;
      } else if (a == "--save-dir") {
        options.saveDir = value();
      } else if (a == "--seed") {
        options.seed = std::stoull(value());
      } else if (a == "--now") {
        options.now = value();
      } else if (a == "--language") {
        options.language = value();
      } else if (a == "--size") {
        std::string v = value();
        // Both numbers must be read and be at least 200. "540" alone gives one match and is
        // refused, as is "540x100".
        if (std::sscanf(v.c_str(), "%dx%d", &options.width, &options.height) != 2 || options.width < 200 ||
            options.height < 200)
          throw std::invalid_argument("--size wants WIDTHxHEIGHT, not \"" + v + "\"");
      } else if (a == "--gallery") {
        gallery = value();
      } else if (a == "--bench" || a == "--bench-quick") {
        bench = true;
        benchQuick = a == "--bench-quick";
      } else if (a == "--bench-phase") {
        // The benchmark starting itself again for its start-up figures: the phase and when it was asked for.
        benchPhase = value();
        // This option takes two arguments, so value() is called twice and the order of the calls
        // matters: the phase, then the start.
        benchStart = std::stoll(value());
      } else if (a == "--monkey") {
        monkey = std::stoull(value());
        // The count doubles as the switch for this mode further down, so a zero would silently
        // look as if the option had not been given.
        if (monkey == 0) throw std::invalid_argument("--monkey wants a number of actions");
      } else if (a == "--bot") {
        botDays = std::stoi(value());
        // Days are the bot's switch as well: zero would turn it off, and a negative number would
        // still turn it on.
        if (botDays <= 0) throw std::invalid_argument("--bot wants a number of days");
      } else if (a == "--goals") {
        botGoals = true;
      } else if (a == "--scene") {
        options.scene = value();
      } else if (a == "--developer") {
        options.developer = true;
      } else if (!a.empty() && a[0] == '-' && a != "-") {
        // Has to stay below the known options, as it catches anything else that begins with a
        // dash. A lone "-" passes through and becomes the script name that stands for standard
        // input.
        throw std::invalid_argument("unknown option \"" + a + "\"");
      } else if (script.empty()) {
        script = a;
      } else {
        throw std::invalid_argument("one script at a time");
      }
    } catch (const std::exception& e) {
      // Numbers that std::stoull and its kin cannot read, as in "--seed abc", arrive here as
      // exceptions too, along with the messages thrown above.
      std::fprintf(stderr, "salon-drive: %s\n\n%s", e.what(), kUsage);
      return 2;
    }
  }
  if (bench || !benchPhase.empty()) {
    // SDL reads these variables when it starts its video and audio, so they must be set before a
    // mode starts the game. The final 0 keeps a value already in the environment, which lets a
    // caller choose another driver.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // A phase is a run of its own and must return here, or the child process would start the whole
    // benchmark over again.
    if (!benchPhase.empty()) return runBenchPhase(benchPhase, benchStart, options, std::cout, std::cerr);
    BenchOptions b;
    b.quick = benchQuick;
    std::error_code ec;
    // The benchmark needs a path to start this program again. The link gives the real file even
    // when argv[0] is a bare name found through PATH; argv[0] is the fallback where the link
    // cannot be read.
    b.self = std::filesystem::read_symlink("/proc/self/exe", ec).string();
    if (ec) b.self = argv[0];
    return runBench(b, options, std::cout, std::cerr);
  }
  if (!gallery.empty()) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return runGallery(gallery, options, std::cout, std::cerr);
  }
  if (monkey) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return runMonkey(monkey, options, std::cout, std::cerr);
  }
  if (botDays) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return runBot(botDays, botGoals, options, std::cout, std::cerr);
  }
  if (script.empty()) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  std::stringstream text;
  // Either way the text is read to its end before anything is parsed, so a script piped in cannot
  // react to what the game prints.
  if (script == "-") {
    text << std::cin.rdbuf();
  } else {
    std::ifstream in(script);
    if (!in) {
      std::fprintf(stderr, "salon-drive: cannot read %s\n", script.c_str());
      return 2;
    }
    text << in.rdbuf();
  }
  try {
    // The whole script is parsed before the game starts, so a malformed last line is reported at
    // once and not after the lines before it have been played.
    auto lines = parseScript(text.str());
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return runScript(lines, options, std::cout, std::cerr);
  } catch (const ScriptError& e) {
    std::fprintf(stderr, "salon-drive: %s: %s\n", script.c_str(), e.what());
    return 2;
  }
}
