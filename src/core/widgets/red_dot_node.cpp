/*
 * Shows a badge by switching three child objects on and off, all through `set`, which looks the
 * children up on first use.
 */
#include "core/widgets/red_dot_node.hpp"

#include "engine/core/layout.hpp"
#include "engine/core/object.hpp"

namespace Lumen {

using namespace Engine;

void RedDotNode::Create() {
  main_ = Handle<Object>(&object().child("IconMain"));
  sub_ = Handle<Object>(&object().child("IconSub"));
  update_ = Handle<Object>(&object().child("Update"));
  isShow = false;
}

void RedDotNode::start() {
  set(false, false, false);
  object().setLocalScale(1.f);
}

void RedDotNode::set(bool main, bool sub, bool update) {
  // `main_` answers for all three handles, since `Create` fills them together. `Create` also
  // clears `isShow`, so callers set that flag after this call.
  if (!main_) Create();
  main_->setActive(main);
  sub_->setActive(sub);
  update_->setActive(update);
}

void RedDotNode::ShowRedDot(bool update, bool /*showNumber*/) {
  set(!update, false, update);
  isShow = true;
}

void RedDotNode::HideRedDot(bool /*update*/) {
  set(false, false, false);
  isShow = false;
}

void RedDotNode::load(const Properties& p) {
  RedDotType = static_cast<RedDot>(p.integer("type", static_cast<int>(RedDotType)));
  Group = p.integer("group", Group);
}

}  // namespace Lumen
