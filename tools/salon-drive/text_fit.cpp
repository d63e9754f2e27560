#include "text_fit.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_system.hpp"
#include "probe.hpp"

namespace Lumen::Drive {

using namespace Engine;

namespace {

// Where the laid-out lines stand on screen, aligned in their box as the text engine draws them.
Rect block(const Text& text, const Rect& box) {
  const TextLayout& l = text.lastLayout();
  const TextStyle& s = text.style;
  float x = s.align == TextAlign::Left     ? box.x
            : s.align == TextAlign::Center ? box.x + (box.w - l.size.x) / 2
                                           : box.x + box.w - l.size.x;
  float y = s.valign == TextVAlign::Top      ? box.y
            : s.valign == TextVAlign::Middle ? box.y + (box.h - l.size.y) / 2
                                             : box.y + box.h - l.size.y;
  return {x, y, l.size.x, l.size.y};
}

// Screen pixels per canvas pixel of the text's own canvas (a floor bubble's canvas is scaled with the camera).
float scaleOf(const RectTransform& rt) {
  const Affine& m = rt.localToScreen();
  return std::sqrt(std::abs(m.a * m.d - m.b * m.c));
}

void check(Object& o, Vec2 screen, bool masked, const std::vector<const Object*>& skipped,
           std::vector<TextMisfit>& out) {
  if (!Probe::visible(o) || std::find(skipped.begin(), skipped.end(), &o) != skipped.end()) return;
  masked = masked || o.get<RectMask>();
  if (auto* text = o.get<Text>(); text && text->isActiveAndEnabled() && !text->text().empty() && text->color.a > 0) {
    const TextLayout& l = text->lastLayout();
    // Only what was drawn: a text laid out before its window settled may have changed since.
    if (l.impl) {
      TextMisfit m{o.path(), text->text(), ""};
      const RectTransform& rt = RectTransform::of(o);
      Rect box = rt.screenRect();
      Rect at = block(*text, box);
      // The size as a reference-canvas text would look on this screen.
      float shown = l.usedSize * scaleOf(rt) * 1080.f / screen.x;
      Vec2 middle{box.x + box.w / 2, box.y + box.h / 2};
      bool meantToBeSeen = middle.x >= 0 && middle.y >= 0 && middle.x <= screen.x && middle.y <= screen.y;
      if (l.overflows)
        m.cause = fmt::format("does not fit its {:.0f} x {:.0f} box", rt.rect().w, rt.rect().h);
      else if (l.brokeWord)
        m.cause = "breaks a word between its letters to fit its box";
      else if (shown + 0.5f < kReadingSize)
        m.cause = fmt::format("is shown at {:.0f} px, below the reading size of {:.0f}", shown, kReadingSize);
      // In a scrolled list the viewport's mask cuts rows off on purpose; a text whose box is mostly off the screen
      // is coming in or going out.
      else if (!masked && meantToBeSeen &&
               (at.x < -1 || at.y < -1 || at.x + at.w > screen.x + 1 || at.y + at.h > screen.y + 1))
        m.cause = "runs off the screen";
      if (!m.cause.empty()) out.push_back(std::move(m));
    }
  }
  for (Object* c : o.children()) check(*c, screen, masked, skipped, out);
}

}  // namespace

std::vector<TextMisfit> textMisfits(World& world, const std::vector<const Object*>& skipped) {
  std::vector<TextMisfit> out;
  auto* ui = world.findSystem<UiSystem>();
  if (!ui) return out;
  ui->layout();
  Vec2 screen = ui->screenSize();
  for (const auto* roots : {&world.roots(), &world.keptRoots()})
    for (Object* r : *roots) check(*r, screen, false, skipped, out);
  return out;
}

}  // namespace Lumen::Drive
