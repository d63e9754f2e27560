#pragma once
// The base of every guest figure in the salon, customers and special visitors alike: it knows the guest's kind,
// whether the kind has been seen, and the pointing finger that may hang over the guest.
#include <functional>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "tutorial/finger_follower.hpp"

namespace Lumen {

class AbstractGuest : public Engine::Component {
 public:
  // The guest's kind: the group of its customer row, set on each template.
  int groupId = 0;
  // The object of the finger shown over this guest, or none.
  Engine::Handle<Engine::Object> finger;

  bool IsExposed() const { return isExposed; }
  // Stores the value, and marks the kind's saved record attended when it is not yet.
  virtual void IsExposed(bool value);

  // Shows the finger over the guest in `fingerStyle`, its press running `handler`. A finger already shown keeps its
  // style and handler.
  void ShowFingerTip(FingerStyle fingerStyle, std::function<void()> handler);
  void HideFingerTip();

  void onDestroy() override;
  void load(const Engine::Properties& p) override;

 protected:
  bool isExposed = false;
};

}  // namespace Lumen
