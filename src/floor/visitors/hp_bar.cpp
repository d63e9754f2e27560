/*
 * Keeps a health bar above its character: InitHpBar ties the two together and fills the bar, and
 * Place then moves it every frame.
 */
#include "floor/visitors/hp_bar.hpp"

#include <algorithm>

#include "engine/core/layout.hpp"
#include "engine/ui/graphic.hpp"

namespace Lumen {

using namespace Engine;

void HpBar::load(const Properties& p) {
  p.reference("fill", [this](Object& o) { fill = &o.require<Image>(); });
  offset = p.vec2("offset", offset);
}

void HpBar::InitHpBar(Object& followed) {
  follow = &followed;
  SetFill(1);
  Place();
}

void HpBar::SetFill(float v) {
  if (Image* f = fill.get()) f->fillAmount = std::clamp(v, 0.f, 1.f);
}

float HpBar::Fill() const { return fill ? fill->fillAmount : 0; }

void HpBar::Place() {
  Object* t = follow.get();
  // Once the character is gone the bar stays where it was; destroying it is left to its owner.
  if (!t) return;
  Vec3 p = t->position();
  object().setPosition({p.x + offset.x, p.y + offset.y, p.z});
}

}  // namespace Lumen
