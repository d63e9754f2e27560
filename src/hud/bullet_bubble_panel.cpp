#include "hud/bullet_bubble_panel.hpp"

#include <algorithm>

#include "core/tables/data_manager.hpp"
#include "core/utils/collection_extensions.hpp"
#include "core/widgets/multilingual.hpp"
#include "core/windows/ui_managers.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/random.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_system.hpp"

namespace Lumen {

using namespace Engine;

namespace {

// Characters, not bytes: a comment of one CJK character is as short as one of one letter.
size_t characters(const std::string& s) {
  return static_cast<size_t>(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

bool hasBubbleRow(const DataManager& data, int odds) {
  return std::any_of(data.bulletBubbleList().begin(), data.bulletBubbleList().end(),
                     [odds](const BulletBubble& row) { return row.Odds == odds; });
}

}  // namespace

void BulletBubblePanel::awake() {
  if (UIManagers::Instance) UIManagers::Instance->BulletBubblePanel = Handle<Component>(this);
}

void BulletBubblePanel::onDestroy() {
  if (UIManagers::Instance && UIManagers::Instance->BulletBubblePanel.get() == this)
    UIManagers::Instance->BulletBubblePanel = Handle<Component>();
}

void BulletBubblePanel::SpawnBubbleAdron(int group) {
  if (group == -1) return;
  DataManager& data = DataManager::Require();
  int odds = data.GetBulletBubbleOdds(group);
  if (!hasBubbleRow(data, odds)) {
    Log::warning("no comment bubble for {}: '{}' not find in BulletBubble.json; none is shown", group, odds);
    return;
  }
  std::string text = data.GetBulletBubbleStr(odds);
  if (characters(text) < 2) return;
  auto count = SharedRandom().range(1, 3);
  for (int64_t i = 0; i < count; ++i) startRoutine(Cross(text));
}

void BulletBubblePanel::SpawnBubble(const std::string& info) { startRoutine(Cross(info)); }

void BulletBubblePanel::CreateBubble() {
  startRoutine(Cross(DataManager::Require().GetLanguageTxt("key_Bulletdl") + "1"));
}

Routine BulletBubblePanel::Cross(std::string info) {
  auto& layouts = world().system<Layouts>();
  auto& ui = world().system<UiSystem>();
  Object& made = layouts.instantiate(kItemPrefab, &object());
  made.setActive(false);
  made.setLocalScale(1.f);
  Handle<Object> item(&made);
  ui.rebuild(RectTransform::of(made));
  // The text's width is known only after the layout has run over it, two frame ends later.
  co_await EndOfFrame{};
  co_await EndOfFrame{};
  if (!item) co_return;
  if (auto* bubble = item->get<BulletBubbleItem>()) bubble->SetInfo(info);
  // Shown but off screen to the right, so that its text is laid out and measured.
  auto& rt = RectTransform::of(*item);
  Rect panel = RectTransform::of(object()).rect();
  rt.anchoredPosition = {panel.w * 4, 0};
  item->setActive(true);
  ui.rebuild(rt);
  co_await Seconds{0.2f};
  if (!item) co_return;
  ui.rebuild(rt);
  // W and H are the screen's size in canvas units; the panel spans the screen's width over its upper half, so its
  // middle lies a quarter below the top edge and the comments keep to the upper quarter.
  Vec2 size = rt.size();
  float W = panel.w, H = panel.h * 2;
  if (Canvas* canvas = RectTransform::of(object()).canvas()) {
    Rect screen = RectTransform::of(canvas->object()).rect();
    W = screen.w, H = screen.h;
  }
  Random& rng = SharedRandom();
  float x = (size.x + W) * 0.5f;
  float y = std::max(0.f, H * 0.25f - size.y) * rng.unit();
  rt.anchoredPosition = {x, y};
  float duration = (100.f + rng.unit() * 400.f) * 0.1f;
  Handle<RectTransform> at(&rt);
  world()
      .system<Tweens>()
      .to(
          TweenTarget(rt), [at] { return at ? at->anchoredPosition : Vec2{}; },
          [at](Vec2 p) {
            if (at) at->anchoredPosition = p;
          },
          Vec2{-x, y}, duration)
      .onComplete([item] {
        if (!item) return;
        Handle<Object> goner = item;
        if (auto* b = goner->get<BulletBubbleItem>())
          b->invoke("vanish", 0.1f, [goner] {
            if (goner) goner->destroy();
          });
      });
}

void BulletBubbleItem::SetInfo(const std::string& info) {
  Object* t = object().find("BulletBubbleTxt");
  if (!t) throw NotFoundError("the comment bubble " + object().path() + " has no \"BulletBubbleTxt\"");
  t->require<Multilingual>().SetKey(info);
}

void BulletBubbleItem::SetInfo(int odds) {
  if (!hasBubbleRow(DataManager::Require(), odds)) {
    SetInfo(std::string());
    return;
  }
  SetInfo(DataManager::Require().GetBulletBubbleStr(odds));
}

}  // namespace Lumen
