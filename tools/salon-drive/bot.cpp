#include "bot.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "bridge/vexo_bridge.hpp"
#include "core/widgets/red_dot_node.hpp"
#include "core/windows/ui_managers.hpp"
#include "core/windows/windows.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_events.hpp"
#include "engine/ui/ui_system.hpp"
#include "floor/yard/area_locks.hpp"
#include "floor/yard/garbage.hpp"
#include "hud/window_parts/advert_choice.hpp"
#include "probe.hpp"
#include "state/bean_manager.hpp"
#include "tutorial/guide_manager.hpp"
#include "tutorial/guide_panel.hpp"

namespace Lumen::Drive {

using namespace Engine;

namespace {

constexpr float kTick = 0.5f;             // seconds of play between two looks at the screen
constexpr float kSitting = 15 * 60;       // a sitting
constexpr int kAdvertsADay = 10;          // the most adverts the player watches in a day
constexpr int kAdvertsKept = 2;           // of those, kept for the promotion by advert, which goals ask for
constexpr int kWindowActions = 14;        // taps in one window before the player has had enough of it
constexpr float kGuideStuck = 60;         // seconds a running tutorial may take no tap
constexpr int kGuideTaps = 200;           // taps in a row on hints before one that never goes is a fault
constexpr float kStillForGood = 15 * 60;  // seconds of play a guest may stand on one spot
constexpr int kGoalDays = 4;              // days the same goal may stand with nothing it asks for done
// The three sittings of a day: when they begin, in hours after midnight.
constexpr std::array<float, 3> kSittingsAt = {9, 13, 20};

// What the bot fails on.
struct BotFailed : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The windows the player shuts at once: money, settings, help and the games of chance it does not play.
bool shutsAtOnce(std::string_view name) {
  for (std::string_view w :
       {"ShopPanel",       "NewbiePackPanel",  "NoAdsPanel",    "GrowingPackagePanel", "SettingPanel",
        "SettingPanel_2",  "SettingPanel_3",   "PraisePanel",   "HelpPanel",           "HelpInfoPanel",
        "ExitGamePanel",   "DebugPanel",       "BagBigPanel",   "MiniGamePanel",       "EggBrokenGamePanel",
        "SachetGamePanel", "BarberAboutPanel", "TimeSpeedRule", "HairAboutPanel",      "CustomShowPanel"})
    if (name == w) return true;
  return false;
}

bool contains(std::string_view s, std::string_view part) { return s.find(part) != std::string_view::npos; }

// Whether a button of this name closes what it is in.
bool closes(std::string_view name) {
  return contains(name, "Close") || contains(name, "Cancel") || name == "Exit" || name == "Back";
}

// How much the player wants to tap a button of this name in a window; 0: not at all.
int want(std::string_view name) {
  for (std::string_view w : {"Get", "Claim", "Collect", "Receive", "Reward", "Sign"})
    if (contains(name, w)) return 10;
  for (std::string_view w : {"Enable", "Unlock", "Upgrade", "LvUp", "Level", "Hire", "Buy", "Build", "Research"})
    if (contains(name, w)) return 8;
  for (std::string_view w : {"Confirm", "Ok", "OK", "Sure", "Yes", "Start", "Go", "Link", "Next", "Dialog"})
    if (contains(name, w)) return 5;
  return 0;
}

// The object from `o` upwards that takes a press through a UI handler, or null.
Object* handlerOf(Object* o) {
  for (; o; o = o->parent())
    for (auto& c : o->components())
      if (c->isActiveAndEnabled() &&
          (dynamic_cast<PointerClickHandler*>(c.get()) || dynamic_cast<PointerDownHandler*>(c.get())))
        return o;
  return nullptr;
}

std::string clock(double seconds) {
  auto s = static_cast<int64_t>(seconds);
  return fmt::format("{}:{:02}:{:02}", s / 3600, s / 60 % 60, s % 60);
}

// The milestones of the pacing, in the order the table lists them.
struct Milestone {
  const char* name;
  std::function<bool()> reached;
  bool done = false;
};

class Bot {
 public:
  Bot(int days, bool goals, const DriveOptions& o, std::ostream& out, std::ostream& err)
      : days_(days), goals_(goals), options_(o), out_(out), err_(err) {
    options_.scene = "Start";
    options_.now = "2026-03-02 09:00:00";
    milestones_ = {
        {"tutorial finished", [] { return guideDone(); }},
        {"second chair", [] { return store().GetAdornLv(200) >= 1; }},
        {"third chair", [] { return store().GetAdornLv(300) >= 1; }},
        {"daily tasks (35 prestige)", [] { return store().GetPlayerPrestige() >= 35; }},
        {"staff button", [] { return store().GetHairLv(900) >= 1; }},
        {"first employee", [] { return anyEmployee(); }},
        {"second kind of station",
         [] {
           for (int g : {700, 1200, 1300, 2000, 2200, 2300})
             if (store().GetAdornLv(g) >= 1) return true;
           return false;
         }},
        {"garbage", [this] { return sawGarbage_; }},
        {"first visitor",
         [] {
           for (int g = 200; g <= 800; g += 100)
             if (store().GetCustomerAttended(g)) return true;
           return false;
         }},
        {"back yard", [] { return store().GetMainTaskFinish(29); }},
        {"perfume centre", [] { return store().GetMainTaskFinish(47); }},
        // Goals of a kind count along before their turn (prestige, adverts): the last is reached when it is the goal.
        {"last main task", [] { return store().GetCurrentMainTask() >= 79 && store().GetMainTaskFinish(79); }},
    };
  }

  int run() {
    driver_ = std::make_unique<Driver>(options_, out_);
    try {
      driver_->run("until PrivacyPanel/Agree 30");
      driver_->run("tap PrivacyPanel/Agree");
      driver_->run("until Floor/Tiles 120");
      for (day_ = 1; day_ <= days_; ++day_) {
        adverts_ = 0;
        for (sitting_ = 0; sitting_ < 3; ++sitting_) {
          sit();
          float next = sitting_ < 2 ? kSittingsAt[sitting_ + 1] : 24 + kSittingsAt[0];
          driver_->restart((next - kSittingsAt[sitting_]) * 3600 - kSitting);
          // The restarted game has its own sprites: the play mark is looked up again.
          playIcon_ = nullptr;
          driver_->run("until Floor/Tiles 120");
          still_.clear();
        }
        if (milestones_.back().done) break;
      }
    } catch (const std::exception& e) {
      fail(e.what());
      return 1;
    }
    out_ << fmt::format("bot: longest wait with nothing bought or claimed in the first 15 minutes: {:.0f} s\n",
                        longestWait_);
    for (auto& m : milestones_)
      if (!m.done) out_ << "bot: not reached: " << m.name << "\n";
    out_ << fmt::format("bot: {} days played (seed {}), {} taps, {} adverts, main task {}\n", std::min(day_, days_),
                        options_.seed, taps_, advertsAll_, store().GetCurrentMainTask());
    return 0;
  }

 private:
  static BeanManager& store() { return BeanManager::Require(); }
  static bool guideDone() {
    return GuideManager::Instance && GuideManager::Instance->GuideStep() >= GuideManager::FinalStep &&
           !GuideManager::Instance->RunGuide;
  }
  static bool anyEmployee() {
    for (int g : {100, 200, 300, 400, 500, 600, 700, 800, 1000})
      if (store().GetEmployeeLv(g) >= 1) return true;
    return false;
  }

  // ---- A sitting: a look at the screen and one tap every tick.

  void sit() {
    for (float t = 0; t < kSitting; t += kTick) {
      digest_ = worth();
      act();
      driver_->runFor(kTick);
      played_ += kTick;
      for (auto& e : driver_->takeErrors()) throw BotFailed("the game logged an error: " + e);
      // What a tap bought or claimed may land a moment later (coins fly to the counter first).
      if (usefulTap_) usefulUntil_ = played_ + 3;
      if (worth() != digest_ && played_ <= usefulUntil_) lastGain_ = played_;
      if (played_ <= kSitting) longestWait_ = std::max(longestWait_, played_ - lastGain_);
      usefulTap_ = false;
      milestones();
      if (std::fmod(played_, 30.f) < kTick) watchFigures();
      goalMoves();
    }
  }

  // What the player owns, as one number that changes whenever something is bought or claimed.
  int64_t worth() {
    BeanManager& s = store();
    int64_t w = s.GetPlayerSilver() + s.GetPlayerGold() * 7919 + s.GetPlayerPrestige() * 104729 + s.GetPlayerGems();
    w += s.GetCurrentMainTask() * 15485863LL;
    return w;
  }

  void milestones() {
    if (!sawGarbage_)
      if (auto* g = Probe::component<Garbage>(driver_->world()); g && g->object().activeInHierarchy())
        sawGarbage_ = true;
    for (auto& m : milestones_)
      if (!m.done && m.reached()) {
        m.done = true;
        out_ << fmt::format("bot: {:<28} play {}  day {}, sitting {}\n", m.name, clock(played_), day_, sitting_ + 1)
             << std::flush;
      }
  }

  void act() {
    if (guided()) return;
    guideTaps_ = 0;
    Windows* top = Driver::frontWindow();
    if (top) {
      inWindow(*top);
      return;
    }
    windowTaps_.clear();
    tapped_.clear();
    onFloor();
  }

  // ---- The tutorial and the hints: the player does what they point at.

  bool guided() {
    GuideManager* g = GuideManager::Instance;
    if (!g) return false;
    GuidePanel* panel = g->GuidePanel.get();
    if (panel && panel->object().activeInHierarchy()) {
      // The dialog first: its tap moves the hint on.
      if (panel->dialogBtn && Probe::visible(panel->dialogBtn->object()))
        if (tapObject(panel->dialogBtn->object(), "guide dialog")) return guideTook();
      if (panel->mark && Probe::visible(panel->mark->object()))
        if (auto r = Probe::screenRect(panel->mark->object()))
          if (tapPoint({r->x + r->w / 2, r->y + r->h / 2}, "guide mark")) return guideTook();
    }
    if (g->Finger && g->Finger->activeInHierarchy() && g->fingerTarget) {
      Vec2 p;
      Object* target = g->fingerTarget.get();
      const std::string path = target->path();
      if (guideScreenPoint(*target, p) && tapPoint(p, "guide hand " + path)) {
        // A hand left on something the player has already done must not hold it: after a few taps it is ignored
        // for a minute (what it points at may be cooling down) or until the goal moves on.
        if (played_ - handsSince_ > 60) {
          handTaps_.clear();
          handsSince_ = played_;
        }
        if (++handTaps_[path] <= 3) return guideTook();
      }
    }
    if (g->RunGuide) {
      if (played_ - guideSince_ > kGuideStuck)
        throw BotFailed(fmt::format("the tutorial (step {}) took no tap for {:g} s", g->GuideStep(), kGuideStuck));
      return true;
    }
    return false;
  }
  bool guideTook() {
    guideSince_ = played_;
    // A hint that every tap leaves standing holds the player for good.
    if (++guideTaps_ > kGuideTaps)
      throw BotFailed(fmt::format("a hint took {} taps in a row and still stands (last: {})", kGuideTaps, last_));
    return true;
  }

  // ---- A window: take what it gives, buy what it sells and can be paid, then close it.

  void inWindow(Windows& w) {
    const std::string name = w.object().name();
    // The caps hold until the floor shows again, so that two windows that open each other cannot hold the player.
    if (!shutsAtOnce(name) && windowTaps_[name] < kWindowActions) {
      if (auto choice = bestIn(w.object(), name)) {
        ++windowTaps_[name];
        ++tapped_[choice->first];
        usefulTap_ = true;
        tapPoint(choice->second, name + "/" + choice->first->name());
        return;
      }
    }
    close(w);
  }

  // The button the player wants most in the window, with where to tap it.
  std::optional<std::pair<Object*, Vec2>> bestIn(Object& root, const std::string& window) {
    std::optional<std::pair<Object*, Vec2>> best;
    int bestScore = 0;
    const Sprite* play = playIcon();
    std::function<void(Object&)> walk = [&](Object& o) {
      if (!o.activeInHierarchy()) return;
      if (auto* group = o.get<CanvasGroup>(); group && (group->alpha <= 0.001f || !group->blocksRaycasts)) return;
      if (auto* b = o.get<Button>(); b && b->isInteractable() && !closes(o.name())) {
        int score = want(o.name());
        if (hasRedDot(o)) score = std::max(score, 7);
        const bool advert =
            (play && showsSprite(o, play)) || isAdvertChoice(o) || adButtons_.count(window + "/" + o.name());
        const int allowed = window == "AdvertiseClickPanel" ? kAdvertsADay : kAdvertsADay - kAdvertsKept;
        if (advert) score = adverts_ < allowed ? std::max(score, 4) : 0;
        score -= 3 * tapped_[&o];
        if (score > bestScore)
          if (auto p = reachable(o)) {
            bestScore = score;
            best = std::pair{&o, *p};
          }
      }
      for (Object* c : o.children()) walk(*c);
    };
    walk(root);
    return best;
  }

  void close(Windows& w) {
    std::vector<Vec2> ways;
    std::function<void(Object&)> walk = [&](Object& o) {
      if (!o.activeInHierarchy()) return;
      for (Object* c : o.children()) walk(*c);
      if (o.get<Button>() && closes(o.name()))
        if (auto p = reachable(o)) ways.push_back(*p);
    };
    walk(w.object());
    std::reverse(ways.begin(), ways.end());
    if (Button* own = w.HideButton())
      if (auto p = reachable(own->object())) ways.push_back(*p);
    if (w.ShieldButton && w.ShieldButton->object().activeInHierarchy()) {
      Vec2 s = screen();
      for (float y : {0.04f, 0.96f, 0.5f})
        for (float x : {0.5f, 0.05f, 0.95f})
          if (Probe::targetAt(driver_->world(), {s.x * x, s.y * y}) == &w.ShieldButton->object()) {
            ways.push_back({s.x * x, s.y * y});
            break;
          }
    }
    ++closeTaps_;
    if (closeTaps_ > 60) throw BotFailed(fmt::format("{} stays open after 60 taps on its ways out", w.object().name()));
    if (ways.empty()) {
      // A window without a way out for now (a wheel that spins, a result that counts up): the player waits.
      return;
    }
    tapPoint(ways[static_cast<size_t>(closeTaps_) % ways.size()], "close " + w.object().name());
  }

  // ---- The floor: pick up, claim, buy, and tap the promotion when nothing else waits.

  void onFloor() {
    closeTaps_ = 0;
    World& world = driver_->world();
    if (lookForGuests()) return;
    // Coins, litter and the bubbles over guests and fittings.
    for (const char* root : {"Coins", "Yard/Garbage", "SceneUI", "YardUI", "Visitors", "Dialogs"})
      if (Object* r = world.find(root); r && r->activeInHierarchy())
        if (auto p = pressableIn(*r)) {
          usefulTap_ = true;
          tapPoint(p->second, std::string("floor ") + p->first->name());
          return;
        }
    // The goal: claimed when done, followed with "Go" now and then.
    if (Object* goal = Probe::find(world, "LeftMenu/MainTask")) {
      if (played_ - lastGoal_ > 20 || hasRedDot(*goal)) {
        lastGoal_ = played_;
        if (tapObject(*goal, "goal")) return;
      }
    }
    // The closed back yard and perfume quarter, tapped now and then to see what opening them asks.
    if (played_ - lastLock_ > 60) {
      lastLock_ = played_;
      FencedArea* locks[] = {Probe::component<BackYardLock>(world), Probe::component<XiangShuiLock>(world)};
      for (FencedArea* lock : locks)
        if (lock && lock->isLocked && lock->object().activeInHierarchy())
          // The lock is a collider over its boarded door or gate, which is what the player sees and taps.
          if (auto r = lock->sp ? Probe::screenRect(*lock->sp) : std::nullopt) {
            Vec2 p{r->x + r->w / 2, r->y + r->h / 2};
            if (Probe::targetAt(world, p) == &lock->object() && tapPoint(p, "lock " + lock->object().name())) return;
          }
    }
    // A menu button with a red dot, each at most every half minute (the dot may stand for what cannot be paid).
    for (const char* icon : {"BottomMenu/AdornIcon", "BottomMenu/HairIcon", "BottomMenu/EmployeeIcon",
                             "BottomMenu/TaskIcon", "LeftMenu/Custom", "LeftMenu/BigIcon", "Signin",
                             "BottomMenu/Advertise", "MenuAdIcon_1", "MenuAdIcon_2", "MenuAdIcon_3"})
      if (Object* o = Probe::find(world, icon); o && hasRedDot(*o) && played_ - lastIcon_[icon] > 30) {
        lastIcon_[icon] = played_;
        if (tapObject(*o, icon)) return;
      }
    // Every few minutes the catalogues, for what has come within reach without a dot.
    for (const char* icon : {"BottomMenu/AdornIcon", "BottomMenu/HairIcon", "BottomMenu/EmployeeIcon"})
      if (Object* o = Probe::find(world, icon); o && played_ - lastIcon_[icon] > 180) {
        lastIcon_[icon] = played_;
        if (tapObject(*o, icon)) return;
      }
    if (Object* promote = Probe::find(world, "BottomMenu/AdvertiseClick")) tapObject(*promote, "promote");
  }

  // A player who sees none of the guests (a goal's hand or a new building has taken the view elsewhere) drags the
  // floor to bring the nearest back into sight: the coins they pay and their bubbles wait there for a tap.
  bool lookForGuests() {
    if (played_ - lastLook_ < 5) return false;
    lastLook_ = played_;
    Object* guests = driver_->world().find("Guests");
    if (!guests) return false;
    const Vec2 s = screen();
    const Vec2 middle{s.x / 2, s.y / 2};
    std::optional<Vec2> nearest;
    for (Object* g : guests->children()) {
      if (!g->activeInHierarchy()) continue;
      auto r = Probe::screenRect(*g);
      if (!r) continue;
      Vec2 p{r->x + r->w / 2, r->y + r->h / 2};
      // Between the top bar and the bottom menu: in sight.
      if (p.x > 0 && p.x < s.x && p.y > 0.1f * s.y && p.y < 0.85f * s.y) return false;
      if (!nearest ||
          std::hypot(p.x - middle.x, p.y - middle.y) < std::hypot(nearest->x - middle.x, nearest->y - middle.y))
        nearest = p;
    }
    if (!nearest) return false;
    // One stroke of at most a third of the screen from the middle, away from the guest, pulls the floor along.
    Vec2 d{middle.x - nearest->x, middle.y - nearest->y};
    const float len = std::hypot(d.x, d.y), most = s.x / 3;
    if (len > most) d = {d.x * most / len, d.y * most / len};
    ++taps_;
    last_ = "look for the guests";
    history_.push_back(fmt::format("{} drag {:.0f},{:.0f} to {:.0f},{:.0f}", clock(played_), middle.x, middle.y,
                                   middle.x + d.x, middle.y + d.y));
    driver_->run(fmt::format("drag {} {} {} {}", middle.x, middle.y, middle.x + d.x, middle.y + d.y));
    return true;
  }

  // A visible thing under `root` that takes a press (a UI handler or a tappable collider), with where.
  std::optional<std::pair<Object*, Vec2>> pressableIn(Object& root) {
    World& world = driver_->world();
    std::optional<std::pair<Object*, Vec2>> found;
    std::function<void(Object&)> walk = [&](Object& o) {
      if (found || !o.activeInHierarchy()) return;
      bool takes = false;
      if (o.get<RectTransform>()) {
        takes = handlerOf(&o) == &o;
      } else if (auto* c = o.get<Collider>(); c && c->isActiveAndEnabled()) {
        for (auto& comp : o.components())
          if (comp->isActiveAndEnabled() && dynamic_cast<Pressable*>(comp.get())) takes = true;
      }
      if (takes && Probe::visible(o))
        if (auto r = Probe::screenRect(o)) {
          Vec2 p{r->x + r->w / 2, r->y + r->h / 2};
          Vec2 s = screen();
          if (p.x > 0 && p.y > 0 && p.x < s.x && p.y < s.y) {
            Object* hit = Probe::targetAt(world, p);
            if (hit == &o || (hit && handlerOf(hit) == &o)) found = std::pair{&o, p};
          }
        }
      for (Object* c : o.children()) walk(*c);
    };
    walk(root);
    return found;
  }

  // ---- Faults the player would see: a guest who never moves again, a goal that never comes nearer.

  void watchFigures() {
    World& world = driver_->world();
    std::map<Object*, Still> seen;
    for (const char* root : {"Guests", "Visitors"})
      if (Object* r = world.find(root))
        for (Object* c : r->children()) {
          if (!c->activeInHierarchy()) continue;
          Vec3 p = c->position();
          auto it = still_.find(c);
          Still s{p, played_};
          if (it != still_.end() && std::abs(it->second.at.x - p.x) < 0.01f && std::abs(it->second.at.y - p.y) < 0.01f)
            s.since = it->second.since;
          if (played_ - s.since > kStillForGood)
            throw BotFailed(fmt::format("{} {} has stood at {:.2f},{:.2f} for {:.0f} s of play", root, c->name(), p.x,
                                        p.y, played_ - s.since));
          seen[c] = s;
        }
    still_ = std::move(seen);
  }

  void goalMoves() {
    int goal = store().GetCurrentMainTask();
    if (goal != goal_) {
      handTaps_.clear();
      if (goals_ && goal_ >= 0) {
        BeanManager& s = store();
        out_ << fmt::format("bot: {:<28} play {}  day {}, sitting {}  ({} prestige, {} silver, {} gold)\n",
                            fmt::format("main task {}", goal), clock(played_), day_, sitting_ + 1,
                            s.GetPlayerPrestige(), s.GetPlayerSilver(), s.GetPlayerGold())
             << std::flush;
      }
      goal_ = goal;
      goalDay_ = day_;
      return;
    }
    if (goal < 80 && day_ - goalDay_ > kGoalDays)
      throw BotFailed(fmt::format("main task {} stood for {} days of play", goal, kGoalDays));
  }

  // ---- Seeing and tapping.

  Vec2 screen() { return driver_->world().system<UiSystem>().screenSize(); }

  std::optional<Vec2> reachable(Object& o) {
    if (!Probe::visible(o)) return std::nullopt;
    auto r = Probe::screenRect(o);
    if (!r) return std::nullopt;
    Vec2 p{r->x + r->w / 2, r->y + r->h / 2};
    Object* hit = Probe::targetAt(driver_->world(), p);
    if (hit && handlerOf(hit) == &o) return p;
    return std::nullopt;
  }

  bool tapObject(Object& o, const std::string& what) {
    if (auto p = reachable(o)) return tapPoint(*p, what);
    return false;
  }

  bool tapPoint(Vec2 p, const std::string& what) {
    Vec2 s = screen();
    if (p.x < 0 || p.y < 0 || p.x >= s.x || p.y >= s.y) return false;
    // A tap known to start an advert waits for tomorrow once the day's adverts are watched.
    if (adverts_ >= kAdvertsADay && adButtons_.count(what)) return false;
    ++taps_;
    last_ = what;
    if (what != "promote") history_.push_back(fmt::format("{} {} at {:.0f},{:.0f}", clock(played_), what, p.x, p.y));
    if (history_.size() > 40) history_.pop_front();
    const uint64_t before = advertsStarted();
    driver_->run(fmt::format("tap-at {} {}", p.x, p.y));
    // An advert the tap started counts, and its button is known from now on (not all show the play mark).
    if (uint64_t n = advertsStarted() - before) {
      adverts_ += static_cast<int>(n);
      advertsAll_ += static_cast<int>(n);
      adButtons_.insert(what);
    }
    return true;
  }

  static uint64_t advertsStarted() { return VexoBridge::Instance ? VexoBridge::Instance->advertsStarted() : 0; }

  static bool hasRedDot(Object& o) {
    if (auto* d = o.get<RedDotNode>(); d && d->isShow && o.activeInHierarchy()) return true;
    for (Object* c : o.children())
      if (c->activeInHierarchy() && hasRedDot(*c)) return true;
    return false;
  }

  const Sprite* playIcon() {
    if (!playIcon_) playIcon_ = &driver_->world().system<SpriteLibrary>().get("ui/icon_play");
    return playIcon_;
  }
  // The advert button of an advert-or-ticket choice above it.
  static bool isAdvertChoice(Object& o) {
    for (Object* up = &o; up; up = up->parent())
      if (auto* c = up->get<AdvertChoice>(); c && c->advertButton.get() == &o) return true;
    return false;
  }
  static bool showsSprite(Object& o, const Sprite* sprite) {
    if (auto* g = o.get<Image>(); g && g->sprite() == sprite) return true;
    for (Object* c : o.children())
      if (c->activeInHierarchy() && showsSprite(*c, sprite)) return true;
    return false;
  }

  void fail(const std::string& what) {
    err_ << fmt::format("bot: FAILED on day {}, sitting {}, at play {} (seed {}): {}\n", day_, sitting_ + 1,
                        clock(played_), options_.seed, what);
    err_ << "bot: the last taps:\n";
    for (const auto& h : history_) err_ << "  " << h << "\n";
    if (!driver_) return;
    std::string shot = fmt::format("bot-{}-day{}.png", options_.seed, day_);
    try {
      if (driver_->screenshot(shot)) err_ << "bot: wrote " << shot << "\n";
      driver_->run("tree");
    } catch (const std::exception& e) {
      err_ << "bot: and then: " << e.what() << "\n";
    }
  }

  struct Still {
    Vec3 at;
    float since;
  };

  int days_;
  bool goals_;  // a line each time the main task moves on
  DriveOptions options_;
  std::ostream& out_;
  std::ostream& err_;
  std::unique_ptr<Driver> driver_;
  std::vector<Milestone> milestones_;
  int day_ = 1, sitting_ = 0;
  float played_ = 0, lastGain_ = 0, usefulUntil_ = 0, longestWait_ = 0, guideSince_ = 0, lastGoal_ = -100,
        lastLock_ = 0, lastLook_ = 0, handsSince_ = 0;
  int64_t digest_ = 0;
  bool usefulTap_ = false, sawGarbage_ = false;
  int guideTaps_ = 0, adverts_ = 0, advertsAll_ = 0, closeTaps_ = 0;
  uint64_t taps_ = 0;
  int goal_ = -1, goalDay_ = 1;
  std::string last_;
  std::map<std::string, int> windowTaps_;
  std::set<std::string> adButtons_;
  std::deque<std::string> history_;
  std::map<Object*, int> tapped_;
  std::map<std::string, int> handTaps_;
  std::map<std::string, float> lastIcon_;
  std::map<Object*, Still> still_;
  const Sprite* playIcon_ = nullptr;
};

}  // namespace

int runBot(int days, bool goals, const DriveOptions& options, std::ostream& out, std::ostream& err) {
  try {
    Bot bot(days, goals, options, out, err);
    return bot.run();
  } catch (const std::exception& e) {
    err << "salon-drive: the bot did not start: " << e.what() << "\n";
    return 1;
  }
}

}  // namespace Lumen::Drive
