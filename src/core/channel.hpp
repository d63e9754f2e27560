#pragma once
// A synchronous multicast event: handlers run in the order added, on the list as it stood when the raise began; a
// handler added twice runs twice. An exception from a handler ends the raise and reaches the raiser.
//
// A handler given an owner component is dropped once that component is destroyed, so a subscriber that forgets to
// unsubscribe can never be called after it is gone.
#include <functional>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace Lumen {

template <class... A>
class Channel {
 public:
  using Handler = std::function<void(A...)>;

  // Returns the id that removes this handler again.
  int add(Handler fn, Engine::Component* owner = nullptr) {
    handlers_.push_back({nextId_, std::move(fn), Engine::Handle<Engine::Component>(owner), owner != nullptr});
    return nextId_++;
  }
  // Removing an id that is not there changes nothing.
  void remove(int id) {
    for (auto it = handlers_.rbegin(); it != handlers_.rend(); ++it)
      if (it->id == id) {
        handlers_.erase(std::next(it).base());
        return;
      }
  }
  void raise(A... args) {
    if (handlers_.empty()) return;
    auto snapshot = handlers_;
    for (auto& h : snapshot) {
      if (h.owned && !h.owner) continue;
      h.fn(args...);
    }
    std::erase_if(handlers_, [](const Entry& e) { return e.owned && !e.owner; });
  }
  size_t size() const { return handlers_.size(); }

 private:
  struct Entry {
    int id;
    Handler fn;
    Engine::Handle<Engine::Component> owner;
    bool owned;
  };
  std::vector<Entry> handlers_;
  int nextId_ = 1;
};

}  // namespace Lumen
