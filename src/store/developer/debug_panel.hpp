#pragma once
// The developer panel and its two helpers, shown only in developer mode (`--developer`). The HUD's "Debug" button
// opens "DebugPanel", a list of `DebugItem` rows; `DebugConsole` gives a fixed amount of silver or prestige at a
// tap, and `RunGame` sits on a button that leaves the salon for the developer scene "Test" (or, with
// `scene="Main"`, goes back to it).
#include <cstdint>
#include <string>

#include "core/windows/windows.hpp"
#include "engine/core/component.hpp"

namespace Lumen {

class DebugPanel final : public BasicWindow {};

class DebugConsole final : public Engine::Component {
 public:
  static constexpr int64_t kSilver = 999999;
  static constexpr int64_t kPrestige = 999;

  void AddMoney();
  void Addprestige();

  // "AddMoney" and "Addprestige": the paths of the buttons bound to each.
  void load(const Engine::Properties& p) override;
  void start() override;

 private:
  std::string moneyButton_, prestigeButton_;
};

class RunGame final : public Engine::Component {
 public:
  std::string scene = "Test";

  void load(const Engine::Properties& p) override;
  void start() override;
};

}  // namespace Lumen
