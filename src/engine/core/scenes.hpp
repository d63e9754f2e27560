#pragma once
// Scenes by name: each is a layout file under scenes/; loading one destroys the objects of the last (except those
// kept across scenes) and builds the new. A background load parses on a worker thread and activates only when
// allowed, in the end-of-frame step of the main thread.
#include <future>
#include <map>
#include <memory>
#include <string>

#include "engine/core/layout.hpp"

namespace Lumen::Engine {

class SceneLoad {
 public:
  // 0 while reading, 0.9 once ready and held, 1 when active.
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool allowActivation = true;
  const std::string& scene() const { return scene_; }
  // Why the load failed; empty while it goes well.
  const std::string& error() const { return error_; }

 private:
  friend class Scenes;
  std::string scene_;
  std::string error_;
  std::future<std::shared_ptr<LayoutDocument>> parsing_;
  std::shared_ptr<LayoutDocument> doc_;
  float progress_ = 0;
  bool done_ = false;
};

class Scenes : public System {
 public:
  Scenes(World& world, Layouts& layouts);
  ~Scenes() override;

  // Code that completes a scene once its objects exist (they are active by then, their awake hooks have run).
  void onLoaded(const std::string& scene, std::function<void()> fn) { setup_[scene] = std::move(fn); }
  void load(const std::string& name);
  std::shared_ptr<SceneLoad> loadAsync(const std::string& name);
  const std::string& current() const { return current_; }
  bool exists(const std::string& name) const;

  // For simulated runs: a background parse still running at a frame's end is waited for there, so that when a
  // scene arrives depends on the frames stepped and not on how busy the machine is.
  bool finishParsingEachFrame = false;

  void endOfFrame() override;

 private:
  void activate(const std::string& name, const LayoutDocument& doc);
  World& world_;
  Layouts& layouts_;
  std::string current_;
  std::map<std::string, std::function<void()>> setup_;
  std::vector<std::shared_ptr<SceneLoad>> pending_;
};

}  // namespace Lumen::Engine
