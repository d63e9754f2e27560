#include "engine/core/scenes.hpp"

#include <malloc.h>

#include <chrono>

namespace Lumen::Engine {

Scenes::Scenes(World& world, Layouts& layouts) : world_(world), layouts_(layouts) {}

Scenes::~Scenes() {
  for (auto& p : pending_)
    if (p->parsing_.valid()) p->parsing_.wait();
}

bool Scenes::exists(const std::string& name) const {
  return std::filesystem::exists(layouts_.directory() / "scenes" / (name + ".xml"));
}

void Scenes::load(const std::string& name) {
  auto doc = LayoutDocument::load(layouts_.directory() / "scenes" / (name + ".xml"), "scenes/" + name);
  activate(name, *doc);
}

std::shared_ptr<SceneLoad> Scenes::loadAsync(const std::string& name) {
  auto op = std::make_shared<SceneLoad>();
  op->scene_ = name;
  auto path = layouts_.directory() / "scenes" / (name + ".xml");
  // The worker only reads and parses text; it touches no object.
  op->parsing_ = std::async(std::launch::async, [path, name] { return LayoutDocument::load(path, "scenes/" + name); });
  pending_.push_back(op);
  return op;
}

void Scenes::endOfFrame() {
  for (size_t i = 0; i < pending_.size(); ++i) {
    auto op = pending_[i];
    if (op->parsing_.valid() &&
        (finishParsingEachFrame || op->parsing_.wait_for(std::chrono::seconds(0)) == std::future_status::ready)) {
      try {
        op->doc_ = op->parsing_.get();
        op->progress_ = 0.9f;
      } catch (const std::exception& e) {
        op->error_ = e.what();
        op->done_ = true;
        pending_.erase(pending_.begin() + static_cast<long>(i));
        Log::error("scene {} cannot load: {}", op->scene_, e.what());
        return;
      }
    }
    if (op->doc_ && op->allowActivation) {
      pending_.erase(pending_.begin() + static_cast<long>(i));
      activate(op->scene_, *op->doc_);
      op->progress_ = 1;
      op->done_ = true;
      return;  // one scene change a frame; the rest wait
    }
  }
}

void Scenes::activate(const std::string& name, const LayoutDocument& doc) {
  world_.clearScene();
  current_ = name;
  layouts_.build(doc, nullptr);
  if (auto it = setup_.find(name); it != setup_.end()) it->second();
  // The last scene's objects are gone and the new one's drawings were made (their rasters mostly freed on this
  // thread from the workers' heaps): the free pages go back to the system once, here.
  malloc_trim(0);
}

}  // namespace Lumen::Engine
