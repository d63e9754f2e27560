/*
 * Draws the world's renderables in sorted order whenever the renderer runs the pass registered
 * here. Renderables, cameras and masks are kept as plain pointers, so each must be removed before
 * it dies. drawInto skips what lies off the view, gathers the rest into a tree of sorting groups,
 * then sorts and draws that tree depth first. A group's members are thus drawn together, at the
 * group's own place among its neighbours.
 */
#include "engine/render/world_pass.hpp"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <unordered_map>

#include "engine/core/layout.hpp"
#include "engine/core/object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/renderer.hpp"

namespace Lumen::Engine {

// ---- SortingGroup and SpriteMask.

void SortingGroup::load(const Properties& p) {
  sortingLayer = p.integer("layer", sortingLayer);
  sortingOrder = p.integer("order", sortingOrder);
  ySort = p.flag("ySort", ySort);
}

Rect SpriteMask::worldRect() const {
  Vec2 c = object().transformPoint(offset);
  Vec3 s = object().lossyScale();
  // A mirrored object has a negative scale, and the size must stay positive. The rectangle stays
  // upright however the object is turned.
  float w = std::abs(size.x * s.x), h = std::abs(size.y * s.y);
  return {c.x - w * 0.5f, c.y - h * 0.5f, w, h};
}

void SpriteMask::onEnable() {
  if (WorldPass* pass = world().findSystem<WorldPass>()) pass->addMask(*this);
}

void SpriteMask::onDisable() {
  if (WorldPass* pass = world().findSystem<WorldPass>()) pass->removeMask(*this);
}

void SpriteMask::load(const Properties& p) {
  size = p.vec2("size", size);
  offset = p.vec2("offset", offset);
}

// ---- WorldPass.

WorldPass::WorldPass(World& world, Renderer& renderer) : world_(world), renderer_(renderer) {
  // The pass is not removed again: systems live as long as the world, and the renderer may already be gone
  // when this one is destroyed.
  renderer_.addPass(PassOrder::World, [this](DrawList& list) { drawInto(list); });
}

View WorldPass::view() const {
  if (Camera* c = camera()) return c->view();
  View v;
  v.screenSize = renderer_.screenSize();
  return v;
}

void WorldPass::add(WorldRenderable& r) {
  if (r.passSlot_ >= 0) return;
  r.passSlot_ = static_cast<int>(renderables_.size());
  // Numbers only grow, so ties go by order of joining, and a renderable that is removed and added
  // again comes last among its equals.
  r.passSeq_ = ++seq_;
  renderables_.push_back(&r);
}

void WorldPass::remove(WorldRenderable& r) {
  if (r.passSlot_ < 0) return;
  auto slot = static_cast<size_t>(r.passSlot_);
  // The last entry fills the gap: removing B from A, B, C, D leaves A, D, C. That is harmless
  // because drawing order comes from the sort, not from this list.
  renderables_[slot] = renderables_.back();
  renderables_[slot]->passSlot_ = r.passSlot_;
  renderables_.pop_back();
  // Must come last: when r is itself the last entry, the lines above write its old slot back into
  // it.
  r.passSlot_ = -1;
}

void WorldPass::addCamera(Camera& c) {
  if (std::find(cameras_.begin(), cameras_.end(), &c) == cameras_.end()) cameras_.push_back(&c);
}
void WorldPass::removeCamera(Camera& c) { std::erase(cameras_, &c); }
void WorldPass::addMask(SpriteMask& m) {
  if (std::find(masks_.begin(), masks_.end(), &m) == masks_.end()) masks_.push_back(&m);
}
void WorldPass::removeMask(SpriteMask& m) { std::erase(masks_, &m); }

void WorldPass::lateUpdate() {
  // Loops over a copy, so a camera may join or leave during tracking without breaking the loop.
  for (Camera* c : std::vector<Camera*>(cameras_)) world_.guarded(&c->object(), "camera", [&] { c->track(); });
}

namespace {

struct Item {
  int layer, order;
  float y;
  uint64_t seq;
  WorldRenderable* renderable;  // or a group:
  int node;
};

struct Node {
  bool ySort = false;
  std::vector<Item> items;
  int parent = -1;
  size_t slotInParent = 0;
};

// Starts at the object itself. Inactive or disabled groups are passed over, so their members fall
// to the next active group above, or to the root.
SortingGroup* groupAbove(const Object* o) {
  for (; o; o = o->parent())
    if (SortingGroup* g = o->get<SortingGroup>(); g && g->isActiveAndEnabled()) return g;
  return nullptr;
}

struct Tree {
  // Node 0 is the root, which holds whatever has no group.
  std::vector<Node> nodes{1};
  std::unordered_map<const SortingGroup*, int> index;

  int nodeFor(SortingGroup* g, uint64_t seq) {
    if (!g) return 0;
    if (auto it = index.find(g); it != index.end()) {
      lowerSeq(it->second, seq);
      return it->second;
    }
    // Starts at the parent of the group's object; starting at the object would find this same
    // group again without end. The parent's node is made first, so the id is taken only after that
    // call has grown the list.
    int parent = nodeFor(groupAbove(g->object().parent()), seq);
    int id = static_cast<int>(nodes.size());
    index[g] = id;
    nodes.emplace_back();
    nodes[static_cast<size_t>(id)].ySort = g->ySort;
    nodes[static_cast<size_t>(id)].parent = parent;
    // References into the list are taken only after emplace_back, which may move every node.
    Node& p = nodes[static_cast<size_t>(parent)];
    nodes[static_cast<size_t>(id)].slotInParent = p.items.size();
    p.items.push_back({g->sortingLayer, g->sortingOrder, g->object().position().y, seq, nullptr, id});
    return id;
  }

  // A group ties with its neighbours by its earliest member.
  void lowerSeq(int id, uint64_t seq) {
    for (; id > 0; id = nodes[static_cast<size_t>(id)].parent) {
      const Node& n = nodes[static_cast<size_t>(id)];
      Item& it = nodes[static_cast<size_t>(n.parent)].items[n.slotInParent];
      // An ancestor's number is never above its child's, so the climb can stop here. A group at 7
      // that gains member 3 drops to 3, and so does each ancestor up to the first already at 3 or
      // less.
      if (it.seq <= seq) return;
      it.seq = seq;
    }
  }
};

}  // namespace

void WorldPass::drawInto(DrawList& list) {
  View v = view();
  Rect screen = v.worldBounds();
  Tree tree;
  if (Camera* c = camera()) tree.nodes[0].ySort = c->ySort;
  for (WorldRenderable* r : renderables_) {
    Rect b;
    // A renderable that reports no bounds is not culled, and one that just touches the screen's
    // edge is kept.
    if (r->worldBounds(b) &&
        (b.x > screen.x + screen.w || b.y > screen.y + screen.h || b.x + b.w < screen.x || b.y + b.h < screen.y))
      continue;
    int node = tree.nodeFor(groupAbove(&r->object()), r->passSeq_);
    tree.nodes[static_cast<size_t>(node)].items.push_back(
        {r->sortingLayer, r->sortingOrder, r->sortPoint().y, r->passSeq_, r, -1});
  }

  std::vector<Rect> maskRects;
  for (SpriteMask* m : masks_) {
    Rect w = m->worldRect();
    // World y runs up and screen y down, so the world's top left and bottom right corners give a
    // positive width and height.
    Vec2 a = v.toScreen({w.x, w.y + w.h}), b = v.toScreen({w.x + w.w, w.y});
    maskRects.push_back({a.x, a.y, b.x - a.x, b.y - a.y});
  }

  int drawn = 0;
  auto drawOne = [&](WorldRenderable* r) {
    world_.guarded(&r->object(), "drawWorld", [&] {
      if (!r->visibleInsideMask) {
        r->drawWorld(list, v);
      } else {
        // Drawn once for each mask, clipped to it; with no masks nothing appears.
        for (const Rect& m : maskRects) {
          list.pushClip(m);
          r->drawWorld(list, v);
          list.popClip();
        }
      }
    });
    ++drawn;
  };
  auto emit = [&](auto& self, int id) -> void {
    Node& n = tree.nodes[static_cast<size_t>(id)];
    bool ySort = n.ySort;
    std::sort(n.items.begin(), n.items.end(), [ySort](const Item& a, const Item& b) {
      // The higher object is drawn first, so y 5 comes before y 2 and the lower one covers it.
      // Without ySort both sides are 0 and the sequence number decides.
      float ay = ySort ? -a.y : 0, by = ySort ? -b.y : 0;
      return std::tie(a.layer, a.order, ay, a.seq) < std::tie(b.layer, b.order, by, b.seq);
    });
    // Sorting moved the items, so the children's places in them are not looked up again from here on.
    for (const Item& it : n.items) {
      if (it.renderable)
        drawOne(it.renderable);
      else
        self(self, it.node);
    }
  };
  emit(emit, 0);
  lastDrawn_ = drawn;
}

}  // namespace Lumen::Engine
