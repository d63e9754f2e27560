#include "monkey.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/boot/boot_context.hpp"
#include "core/windows/ui_managers.hpp"
#include "core/windows/windows.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_events.hpp"
#include "engine/ui/ui_system.hpp"
#include "probe.hpp"
#include "sample_saves.hpp"
#include "state/bean_manager.hpp"
#include "store/settings/setting_panel.hpp"
#include "tutorial/guide_manager.hpp"
#include "tutorial/guide_panel.hpp"

namespace Lumen::Drive {

using namespace Engine;

namespace {

// How often (in actions) the monkey proves the way back to the floor, and how many taps that may take.
constexpr uint64_t kFloorCheckEvery = 40;
constexpr int kCloseTaps = 40;
constexpr float kCloseWait = 30;  // seconds
constexpr size_t kHistory = 30;
// How often (in seconds of real time) a long run tells how far it has got.
constexpr double kProgressEvery = 30;

// What went wrong, with the action that did it.
struct MonkeyFailed : std::runtime_error {
  using std::runtime_error::runtime_error;
};

enum class Start { New, MidGame, FullyBuilt };

const char* saveFolderName(Start s) {
  switch (s) {
    case Start::New:
      return "new";
    case Start::MidGame:
      return "mid";
    case Start::FullyBuilt:
      return "built";
  }
  return "";
}

const char* startName(Start s) {
  switch (s) {
    case Start::New:
      return "new salon";
    case Start::MidGame:
      return "mid-game salon";
    case Start::FullyBuilt:
      return "fully built salon";
  }
  return "";
}

// The object from `o` upwards that takes a press through a UI handler, or null.
Object* uiHandlerOf(Object* o) {
  for (; o; o = o->parent())
    for (auto& c : o->components())
      if (c->isActiveAndEnabled() &&
          (dynamic_cast<PointerClickHandler*>(c.get()) || dynamic_cast<PointerDownHandler*>(c.get()) ||
           dynamic_cast<DragHandler*>(c.get())))
        return o;
  return nullptr;
}

bool tapsCollider(const Object& o) {
  if (auto* c = o.get<Collider>(); !c || !c->isActiveAndEnabled()) return false;
  for (auto& c : o.components())
    if (c->isActiveAndEnabled() && dynamic_cast<Pressable*>(c.get())) return true;
  return false;
}

class Monkey {
 public:
  Monkey(uint64_t actions, const DriveOptions& o, std::ostream& out, std::ostream& err)
      : actions_(actions), options_(o), out_(out), err_(err), random_(o.seed) {
    options_.scene = "Start";
  }

  int run() {
    auto began = std::chrono::steady_clock::now();
    began_ = lastProgress_ = began;
    const Start starts[] = {Start::New, Start::MidGame, Start::FullyBuilt};
    for (int i = 0; i < 3; ++i) {
      uint64_t share = actions_ / 3 + (static_cast<uint64_t>(i) < actions_ % 3 ? 1 : 0);
      start_ = starts[i];
      try {
        play(share);
      } catch (const std::exception& e) {
        fail(e.what());
        return 1;
      }
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    out_ << "monkey: " << done_ << " actions passed (seed " << options_.seed << ") in "
         << fmt::format("{:.1f}", seconds) << " s, "
         << fmt::format("{:.0f}", static_cast<double>(done_) / std::max(seconds, 1e-9)) << " actions a second\n";
    for (const auto& [kind, n] : counts_) {
      out_ << "  " << kind << " " << n;
      if (auto it = spent_.find(kind); it != spent_.end()) out_ << fmt::format(" ({:.1f} s)", it->second);
      out_ << "\n";
    }
    return 0;
  }

 private:
  // ---- The starts.

  void play(uint64_t share) {
    DriveOptions o = options_;
    o.seed = options_.seed * 3 + static_cast<uint64_t>(start_);
    // Each start wants a salon of its own: a given save folder holds one new folder a start, kept afterwards.
    if (!options_.saveDir.empty())
      o.saveDir = (std::filesystem::path(options_.saveDir) / saveFolderName(start_)).string();
    driver_ = std::make_unique<Driver>(o, out_);
    if (start_ != Start::New) driver_->run("set Guide 22");
    driver_->run("until PrivacyPanel/Agree 30");
    driver_->run("tap PrivacyPanel/Agree");
    driver_->run("until Floor/Tiles 120");
    if (start_ != Start::New) {
      SampleSaves::MidGame();
      if (start_ == Start::FullyBuilt) SampleSaves::FullyBuilt();
      driver_->restart(60);
      driver_->run("until Floor/Tiles 120");
    }
    note(std::string("start: ") + startName(start_));
    for (uint64_t i = 0; i < share; ++i) {
      ++done_;
      auto began = std::chrono::steady_clock::now();
      act();
      check();
      spent_[kind_] += std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
      if (done_ % kFloorCheckEvery == 0) {
        began = std::chrono::steady_clock::now();
        backToFloor();
        spent_["floor-check"] += std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
      }
      progress();
    }
    backToFloor();
    driver_.reset();
  }

  // One line every so often, so that a long run can be followed: how far, how fast, on which salon.
  void progress() {
    const auto now = std::chrono::steady_clock::now();
    if (std::chrono::duration<double>(now - lastProgress_).count() < kProgressEvery) return;
    lastProgress_ = now;
    const double seconds = std::chrono::duration<double>(now - began_).count();
    out_ << fmt::format("monkey: {} of {} actions, {:.0f} s, {:.0f} actions a second, on the {} (seed {})\n", done_,
                        actions_, seconds, static_cast<double>(done_) / std::max(seconds, 1e-9), startName(start_),
                        options_.seed);
    out_.flush();
  }

  // ---- The actions.

  void act() {
    keepPagesShut();
    // Weights of the kinds, in per mille. A restart costs as much as hundreds of taps (the game loads again), so
    // restarts and clock jumps are the rarest.
    int roll = uniform(0, 999);
    // A restart in the tutorial begins it again: it is ten times rarer there, so that the tutorial gets done.
    if (roll >= 997 && GuideManager::Instance && GuideManager::Instance->RunGuide && uniform(0, 9)) roll = 900;
    if (roll < 560) {
      tapPressable();
    } else if (roll < 680) {
      Vec2 p = anywhere();
      tap("blind-tap", p);
    } else if (roll < 740) {
      doubleTap();
    } else if (roll < 850) {
      drag();
    } else if (roll < 985) {
      wait();
    } else if (roll < 997) {
      pause();
    } else if (roll < 998) {
      away("restart", uniformReal(1, 8));
    } else if (roll < 999) {
      away("jump-forward", logUniform(60, 3 * 86400));
    } else {
      away("jump-back", -logUniform(60, 86400));
    }
  }

  // The links to the privacy policy and the terms would start the machine's browser: the monkey only counts them.
  void keepPagesShut() {
    if (auto* boot = driver_->world().findSystem<BootContext>(); boot && !boot->host.OpenURL)
      boot->host.OpenURL = [this](const std::string&) { count("web-page"); };
    if (auto* w = UIManagers::Instance ? UIManagers::Instance->GetWindow("SettingPanel") : nullptr)
      if (auto* settings = dynamic_cast<SettingPanel*>(w); settings && !settings->OpenURL)
        settings->OpenURL = [this](const std::string&) {
          count("web-page");
          return true;
        };
  }

  void tapPressable() {
    auto p = pressablePoint();
    if (!p) {
      tap("blind-tap", anywhere());
      return;
    }
    note(fmt::format("tap {} at {:.0f},{:.0f}", p->first->path(), p->second.x, p->second.y));
    count("tap");
    line(fmt::format("tap-at {} {}", p->second.x, p->second.y));
  }

  void tap(const char* kind, Vec2 p) {
    note(fmt::format("{} {:.0f},{:.0f}", kind, p.x, p.y));
    count(kind);
    line(fmt::format("tap-at {} {}", p.x, p.y));
  }

  void doubleTap() {
    auto on = uniform(0, 1) ? pressablePoint() : std::nullopt;
    Vec2 p = on ? on->second : anywhere();
    note(fmt::format("double-tap {:.0f},{:.0f}", p.x, p.y));
    count("double-tap");
    line(fmt::format("tap-at {} {}", p.x, p.y));
    line(fmt::format("tap-at {} {}", p.x, p.y));
  }

  void drag() {
    Vec2 from = anywhere();
    const char* kind = uniform(0, 1) ? "drag-short" : "drag-long";
    // Half of them start on the bare floor, which pans the camera.
    if (uniform(0, 1)) {
      for (int i = 0; i < 8; ++i) {
        Vec2 p = anywhere();
        if (!Probe::targetAt(driver_->world(), p)) {
          from = p;
          kind = "pan";
          break;
        }
      }
    }
    float length = std::string_view(kind) == "drag-short" ? uniformReal(12, 60) : uniformReal(100, 600);
    float angle = uniformReal(0, 6.2831853f);
    Vec2 size = screen();
    Vec2 to{std::clamp(from.x + std::cos(angle) * length, 0.f, size.x - 1),
            std::clamp(from.y + std::sin(angle) * length, 0.f, size.y - 1)};
    note(fmt::format("{} {:.0f},{:.0f} to {:.0f},{:.0f}", kind, from.x, from.y, to.x, to.y));
    count(kind);
    line(fmt::format("drag {} {} {} {}", from.x, from.y, to.x, to.y));
  }

  void wait() {
    // Mostly short: a frame to a second; now and then up to a minute.
    float s = uniform(0, 49) ? logUniform(1.f / 60, 1) : logUniform(1, 60);
    note(fmt::format("wait {:.2f} s", s));
    count("wait");
    driver_->runFor(s);
  }

  void pause() {
    // The game in the background: no frames for a while, then it goes on.
    float s = logUniform(10, 3600);
    note(fmt::format("pause {:.0f} s", s));
    count("pause");
    driver_->pause(s);
    driver_->runFor(0.5f);
  }

  void away(const char* kind, float s) {
    note(fmt::format("{} (away {:.0f} s)", kind, s));
    count(kind);
    driver_->restart(s);
    driver_->run("until Floor/Tiles 120");
  }

  // Runs a script line; the driver throws when the game logged an error meanwhile.
  void line(const std::string& text) { driver_->run(text); }

  // ---- What the monkey sees.

  Vec2 screen() { return driver_->world().system<UiSystem>().screenSize(); }

  Vec2 anywhere() {
    Vec2 s = screen();
    return {uniformReal(0, s.x - 1), uniformReal(0, s.y - 1)};
  }

  struct Candidate {
    Object* object;
    Rect rect;  // on the screen
    bool collider;
  };

  // A visible object that takes a press, picked at random, with a point where a press reaches it.
  std::optional<std::pair<Object*, Vec2>> pressablePoint(const Object* within = nullptr) {
    World& world = driver_->world();
    std::vector<Candidate> found = pressables();
    if (within)
      std::erase_if(found, [&](const Candidate& c) { return c.object != within && !c.object->isChildOf(*within); });
    for (int tries = 0; tries < 24 && !found.empty(); ++tries) {
      size_t i = pick(found.size());
      const Candidate c = found[i];
      for (int j = 0; j < 2; ++j) {
        Vec2 p = j == 0 ? Vec2{c.rect.x + c.rect.w / 2, c.rect.y + c.rect.h / 2}
                        : Vec2{c.rect.x + uniformReal(0, 1) * c.rect.w, c.rect.y + uniformReal(0, 1) * c.rect.h};
        Object* hit = Probe::targetAt(world, p);
        if (hit && (c.collider ? hit == c.object : uiHandlerOf(hit) == c.object)) return std::pair{c.object, p};
      }
      found.erase(found.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return std::nullopt;
  }

  // Every visible object with a handler of presses, with its rectangle clipped to the screen; whether a press
  // reaches it (or something in front takes it) is asked of the one picked.
  std::vector<Candidate> pressables() {
    World& world = driver_->world();
    auto& ui = world.system<UiSystem>();
    ui.layout();
    Vec2 size = ui.screenSize();
    std::vector<Candidate> found;
    auto consider = [&](Object& o, Rect r, bool collider) {
      Rect s{std::max(r.x, 0.f), std::max(r.y, 0.f), 0, 0};
      s.w = std::min(r.x + r.w, size.x - 1) - s.x;
      s.h = std::min(r.y + r.h, size.y - 1) - s.y;
      if (s.w > 0 && s.h > 0) found.push_back({&o, s, collider});
    };
    std::function<void(Object&)> walk = [&](Object& o) {
      if (!o.activeInHierarchy()) return;
      if (auto* group = o.get<CanvasGroup>(); group && (group->alpha <= 0.001f || !group->blocksRaycasts)) return;
      if (auto* rect = o.get<RectTransform>()) {
        if (uiHandlerOf(&o) == &o) consider(o, rect->screenRect(), false);
      } else if (tapsCollider(o)) {
        if (auto r = Probe::screenRect(o)) consider(o, *r, true);
      }
      for (Object* c : o.children()) walk(*c);
    };
    // Over a window that dims the floor only the window, the shield and the tutorial's panel can take a tap.
    Windows* top = Driver::frontWindow();
    if (top && !top->RunWithoutShield && top->ShieldImage) {
      walk(top->object());
      walk(top->ShieldImage->object());
      if (GuideManager::Instance && GuideManager::Instance->GuidePanel)
        walk(GuideManager::Instance->GuidePanel->object());
    } else {
      for (const auto* roots : {&world.roots(), &world.keptRoots()})
        for (Object* r : *roots) walk(*r);
    }
    return found;
  }

  // ---- The checks.

  void check() {
    for (auto& e : driver_->takeErrors()) throw MonkeyFailed("the game logged an error: " + e);
    BeanManager& s = BeanManager::Require();
    auto balance = [](const char* name, int64_t v) {
      if (v < 0) throw MonkeyFailed(fmt::format("the {} balance is negative: {}", name, v));
    };
    balance("silver", s.GetPlayerSilver());
    balance("gold", s.GetPlayerGold());
    balance("prestige", s.GetPlayerPrestige());
    balance("gems", s.GetPlayerGems());
    balance("ticket", s.GetPlayerAdRoll());
    balance("tip box", s.TipBalance());
    for (BagBean* b : s.GetBagBeans())
      if (b->Number < 0)
        throw MonkeyFailed(fmt::format("bag item {}/{} is negative: {}", b->ItemGroup, b->ItemLv, b->Number));
    for (auto& [id, b] : s.GetAllSpicesBean())
      if (b.num < 0) throw MonkeyFailed(fmt::format("spice {} is negative: {}", id, b.num));
    for (auto& [id, b] : s.GetAllPerfumeBean())
      if (b.num < 0) throw MonkeyFailed(fmt::format("perfume {} is negative: {}", id, b.num));
  }

  // Taps close buttons (or the shield) until no window is shown; a screen from which that fails is a failure. The
  // tutorial leads the way while it runs: then something must take a tap.
  void backToFloor() {
    auto guided = [] {
      return GuideManager::Instance && (GuideManager::Instance->RunGuide || GuideManager::Instance->RunWeakGuide);
    };
    if (guided()) {
      // The tutorial leads: something must take a tap (what it points at, its dialog), or the player is stuck.
      for (float waited = 0; !pressablePoint(); waited += 1) {
        if (waited >= kCloseWait)
          throw MonkeyFailed(fmt::format("the tutorial (step {}) takes every tap for {:g} s",
                                         GuideManager::Instance->GuideStep(), kCloseWait));
        driver_->runFor(1);
        check();
      }
      count("tutorial-check");
      return;
    }
    count("floor-check");
    std::string lastShown;
    for (int taps = 0;; ++taps) {
      driver_->runFor(0.6f);
      check();
      if (guided()) return;
      Windows* shown = Driver::frontWindow();
      if (!shown) return;
      if (taps == kCloseTaps)
        throw MonkeyFailed(fmt::format("{} taps on close buttons did not lead back to the floor; {} is still shown",
                                       kCloseTaps, shown->object().name()));
      std::vector<Vec2> ways = closePoints(*shown);
      // A window without a close button closes by what it offers (a result's collect button).
      if (ways.empty())
        if (auto other = pressablePoint(&shown->object())) ways.push_back(other->second);
      // A close button may be away for a while (the wheel hides it while it spins).
      for (float waited = 0; ways.empty(); waited += 1) {
        if (waited >= kCloseWait)
          throw MonkeyFailed(fmt::format("{} is shown with no close button or shield to tap for {:g} s",
                                         shown->object().name(), kCloseWait));
        driver_->runFor(1);
        check();
        if (guided()) return;
        shown = Driver::frontWindow();
        if (!shown) return;
        ways = closePoints(*shown);
      }
      // In turn, so that a close button that does nothing now does not hold the monkey. After a few taps every
      // fourth one on a window that stayed goes to something else in it, as a player would look for the way on (a
      // help's next page, a game's choice).
      Vec2 p = ways[static_cast<size_t>(taps) % ways.size()];
      std::string what = "close";
      const bool same = shown->object().name() == lastShown;
      lastShown = shown->object().name();
      if (taps >= 6 && taps % 4 == 3 && same)
        if (auto other = pressablePoint(&shown->object())) {
          p = other->second;
          what = "on " + other->first->path();
        }
      note(fmt::format("{} {} at {:.0f},{:.0f}", what, shown->object().name(), p.x, p.y));
      count("close");
      line(fmt::format("tap-at {} {}", p.x, p.y));
    }
  }

  // Where a tap may close the window, the likeliest first: the close or cancel buttons of what is open inside it
  // (front first), its own close button, its shield.
  std::vector<Vec2> closePoints(Windows& w) {
    World& world = driver_->world();
    std::vector<Vec2> ways;
    Button* own = w.HideButton();
    auto reachable = [&](Object& button) -> std::optional<Vec2> {
      if (!Probe::visible(button)) return std::nullopt;
      auto r = Probe::screenRect(button);
      if (!r) return std::nullopt;
      Vec2 p{r->x + r->w / 2, r->y + r->h / 2};
      Object* hit = Probe::targetAt(world, p);
      if (hit && uiHandlerOf(hit) == &button) return p;
      return std::nullopt;
    };
    std::function<void(Object&)> walk = [&](Object& o) {
      if (!o.activeInHierarchy()) return;
      for (Object* c : o.children()) walk(*c);
      if (auto* b = o.get<Button>(); b && b != own && closes(o.name()))
        if (auto p = reachable(o)) ways.push_back(*p);
    };
    walk(w.object());
    std::reverse(ways.begin(), ways.end());
    if (own) {
      if (auto p = reachable(own->object())) {
        ways.push_back(*p);
      } else if (Probe::visible(own->object())) {
        // Something in front takes the tap there (an open drop-down's blocker, which closes the list).
        if (auto r = Probe::screenRect(own->object())) ways.push_back({r->x + r->w / 2, r->y + r->h / 2});
      }
    }
    if (w.ShieldButton && w.ShieldButton->object().activeInHierarchy()) {
      Vec2 s = screen();
      for (float y : {0.04f, 0.96f, 0.5f, 0.2f, 0.8f})
        for (float x : {0.5f, 0.05f, 0.95f}) {
          Vec2 p{s.x * x, s.y * y};
          if (Probe::targetAt(world, p) == &w.ShieldButton->object()) {
            ways.push_back(p);
            return ways;
          }
        }
    }
    return ways;
  }

  // Whether a button of this name closes what it is in.
  static bool closes(const std::string& name) {
    return name.find("Close") != std::string::npos || name.find("Cancel") != std::string::npos || name == "Exit" ||
           name == "Back";
  }

  // ---- The failure.

  void fail(const std::string& what) {
    err_ << "monkey: FAILED at action " << done_ << " of " << actions_ << " (seed " << options_.seed << ", "
         << startName(start_) << "): " << what << "\n";
    err_ << "monkey: the last " << history_.size() << " actions:\n";
    for (const auto& h : history_) err_ << "  " << h << "\n";
    if (!driver_) return;
    std::string shot = fmt::format("monkey-{}-{}.png", options_.seed, done_);
    try {
      if (driver_->screenshot(shot)) err_ << "monkey: wrote " << std::filesystem::absolute(shot).string() << "\n";
      err_ << "monkey: the screen:\n";
      driver_->run("tree");
    } catch (const std::exception& e) {
      err_ << "monkey: and then: " << e.what() << "\n";
    }
  }

  void note(std::string what) {
    history_.push_back(fmt::format("#{} {}", done_, what));
    if (history_.size() > kHistory) history_.pop_front();
  }
  void count(const char* kind) {
    ++counts_[kind];
    if (std::string_view(kind) != "close") kind_ = kind;
  }

  int uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }
  size_t pick(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random_); }
  float uniformReal(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random_); }
  float logUniform(float lo, float hi) { return std::exp(uniformReal(std::log(lo), std::log(hi))); }

  uint64_t actions_;
  DriveOptions options_;
  std::ostream& out_;
  std::ostream& err_;
  std::mt19937_64 random_;
  std::unique_ptr<Driver> driver_;
  Start start_ = Start::New;
  uint64_t done_ = 0;
  std::deque<std::string> history_;
  std::map<std::string, uint64_t> counts_;
  std::map<std::string, double> spent_;  // seconds of real time, by kind
  std::string kind_;
  std::chrono::steady_clock::time_point began_, lastProgress_;
};

}  // namespace

int runMonkey(uint64_t actions, const DriveOptions& options, std::ostream& out, std::ostream& err) {
  try {
    if (!options.saveDir.empty())
      for (Start s : {Start::New, Start::MidGame, Start::FullyBuilt})
        if (auto dir = std::filesystem::path(options.saveDir) / saveFolderName(s); std::filesystem::exists(dir))
          throw std::runtime_error(dir.string() + " is there already: each salon starts in a new folder");
    Monkey monkey(actions, options, out, err);
    return monkey.run();
  } catch (const std::exception& e) {
    err << "salon-drive: the monkey did not start: " << e.what() << "\n";
    return 1;
  }
}

}  // namespace Lumen::Drive
