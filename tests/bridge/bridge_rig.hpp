/*
 * Gives the bridge tests a world with the real bridge, billing and analytics objects, built on a
 * host the test supplies. The player behind them is a fake whose plain fields a test sets, and
 * toasts and music replays are recorded instead of carried out. Messages from the host are handled
 * when the world ticks, so a test sends them, calls frame() and then looks at the results.
 * LogLines stands on its own and is used by tests without the rig as well.
 */
#pragma once
// A small game around the bridge for its tests: a world with the game manager and the bridge object, a save in a
// temporary folder, a player whose values a test sets, and the log kept for reading.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bridge/billing_manager.hpp"
#include "bridge/bridge_settings.hpp"
#include "bridge/kelm_manager.hpp"
#include "bridge/vexo_bridge.hpp"
#include "core/game_manager.hpp"
#include "core/player_view.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/clock.hpp"
#include "engine/prefs/preferences.hpp"

namespace Lumen::Testing {

// Takes the place of the global player view for as long as it lives. Getters return the fields
// directly, so a change made by a test is seen at the next call.
struct FakePlayer : PlayerView {
  int language = 10;
  bool mute = false;
  int64_t silver = 200, gold = 0, prestige = 0, gems = 0, adRoll = 0, capsules = 0;
  bool noAds = false;
  int saves = 0;
  std::vector<std::string>* journal = nullptr;  // where Save() notes itself, beside the test's own notes

  FakePlayer() { Instance = this; }
  // Clears the global only if it still points here, so a fake created later keeps its place when
  // an earlier one goes.
  ~FakePlayer() override {
    if (Instance == this) Instance = nullptr;
  }
  int Language() const override { return language; }
  bool IsMute() const override { return mute; }
  int64_t GetPlayerSilver() const override { return silver; }
  int64_t GetPlayerGold() const override { return gold; }
  int64_t GetPlayerPrestige() const override { return prestige; }
  int64_t GetPlayerGems() const override { return gems; }
  int64_t GetPlayerAdRoll() const override { return adRoll; }
  int GetAdornLevel(const std::string&) const override { return 0; }
  int GetHairLevel(const std::string&) const override { return 0; }
  int GetEmployeeLevel(const std::string&) const override { return 0; }
  // Only group 1005 at level -1 holds anything; any other pair reads as an empty bag.
  int64_t GetBagNumber(int group, int level) const override { return group == 1005 && level == -1 ? capsules : 0; }
  int GetPlayerLoginDays() const override { return 1; }
  bool IsCanRemoveAd() const override { return noAds; }
  void Save() override {
    ++saves;
    if (journal) journal->push_back("save");
  }
};

// Sorts log lines into three lists by level from construction to destruction; whatever is neither
// an error nor a warning lands in infos.
struct LogLines {
  LogLines() {
    id = Engine::Log::addSink([this](Engine::LogLevel level, const std::string& line) {
      (level == Engine::LogLevel::Error     ? errors
       : level == Engine::LogLevel::Warning ? warnings
                                            : infos)
          .push_back(line);
    });
  }
  ~LogLines() { Engine::Log::removeSink(id); }
  // The sink holds this object's address and the destructor removes it by id, so a copy would
  // collect nothing and remove the original's sink.
  LogLines(const LogLines&) = delete;
  LogLines& operator=(const LogLines&) = delete;
  // Matches a part of a line, so callers need not know any prefix the log puts in front.
  bool any(const std::vector<std::string>& lines, const std::string& part) const {
    for (auto& l : lines)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> infos, warnings, errors;
  int id;
};

inline BridgeSettings shippedSettings() {
  return BridgeSettings::load(std::filesystem::path(LUMEN_SOURCE_DIR) / "assets" / "settings.json");
}

// The bridge, billing and analytics on `host`, as the boot sets them up.
class BridgeRig {
 public:
  explicit BridgeRig(Host& host) : settings(shippedSettings()), clock(*Engine::LocalTime::make(2026, 3, 2, 9)) {
    // mkdtemp writes the unique name over the X's, so this has to be a writable array and not a
    // pointer to a literal.
    char name[] = "/tmp/lumen-bridge-XXXXXX";
    dir = mkdtemp(name);
    auto opened = Engine::Preferences::open(dir / "save", clock);
    prefs = std::move(opened.store);
    world = std::make_unique<Engine::World>();
    game = &world->create("GameManager").add<GameManager>();
    analytics = std::make_unique<KelmManager>(host, settings);
    billing = std::make_unique<BillingManager>(host, *prefs, *analytics);
    // Built last, because it is handed the preferences and the analytics made above.
    bridge = &world->create(VexoBridge::kObjectName).add<VexoBridge>(host, *prefs, *analytics, settings);
    bridge->showToast = [this](const std::string& key) { toasts.push_back(key); };
    bridge->replayMusic = [this] { ++musicReplays; };
    // One tick before the test begins, so the new components have been through a frame when it
    // starts.
    world->tick(0.016f);
  }
  // Takes things down against the order of building: the bridge in the world and the billing were
  // both given references to the analytics and the preferences, so those two go after them. The
  // folder is deleted last, once the store on it is closed.
  ~BridgeRig() {
    world.reset();
    billing.reset();
    analytics.reset();
    prefs.reset();
    std::filesystem::remove_all(dir);
  }
  BridgeRig(const BridgeRig&) = delete;
  BridgeRig& operator=(const BridgeRig&) = delete;

  // Lets the messages the host sent be handled, as between two frames.
  void frame() { world->tick(0.016f); }

  // The first member, so the player is in place before the constructor body creates anything that
  // may ask for it, and is the last to go.
  FakePlayer player;
  BridgeSettings settings;
  Engine::SimulatedClock clock;
  std::filesystem::path dir;
  std::unique_ptr<Engine::Preferences> prefs;
  std::unique_ptr<Engine::World> world;
  GameManager* game = nullptr;
  std::unique_ptr<KelmManager> analytics;
  std::unique_ptr<BillingManager> billing;
  // Owned by the world, like the game manager above, and valid only until the world is reset.
  VexoBridge* bridge = nullptr;
  std::vector<std::string> toasts;
  int musicReplays = 0;
};

}  // namespace Lumen::Testing
