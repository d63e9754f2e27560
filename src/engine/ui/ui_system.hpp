#pragma once
// The UI's engine side: lays out every canvas, draws each as a renderer pass, and routes pointer presses to the
// UI components under them (it is the Input system's first handler, at priority 100). The game sets the sprite
// resolver and, for world-space canvases, the camera's view at start.
//
//   auto& ui = world.addSystem<UiSystem>(world);
//   ui.spriteResolver = [&](const std::string& n) { return &library.get(n); };
//   Object& root = world.create("Canvas");
//   root.add<Canvas>();
//   Object& ok = world.create("Ok", &root);
//   ok.add<Image>().setSprite(&ui.sprite("ui/button"));
//   ok.add<Button>().onClick.add([] { ... });
#include <functional>
#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/render/world_renderable.hpp"
#include "engine/ui/ui_events.hpp"

namespace Lumen::Engine {

class Canvas;
class Graphic;
class Layouts;
class RectTransform;
class Renderer;
struct Sprite;

class UiSystem : public System, public PointerHandler {
 public:
  // Add it after the Input and Renderer systems, which it registers with when they exist.
  explicit UiSystem(World& world);
  ~UiSystem() override;

  // Sprites by name; set by the game at start (tests make their own).
  std::function<const Sprite*(const std::string&)> spriteResolver;
  // The camera's view, for world-space canvases.
  std::function<View()> worldView;
  // The safe area in screen pixels; the display's when unset.
  std::function<Rect()> safeAreaSource;
  // Movement (screen pixels) after which a press becomes a drag; a press that moves further than
  // `clickSlop` times this is no click even where nothing drags.
  float dragThreshold = 10;
  float clickSlop = 4;

  // A NotFoundError when there is no resolver or no such sprite.
  const Sprite& sprite(const std::string& name) const;
  Vec2 screenSize() const;
  Rect safeArea() const;
  World& world() const { return world_; }

  // Lays out every canvas now (it also happens each frame before input and drawing).
  void layout();
  // Lays out the canvas holding this rectangle now, for code that reads sizes right after a change.
  void rebuild(RectTransform& rect);

  // The topmost object whose graphic takes a press at this point, or null.
  Object* raycast(Vec2 screen, Graphic** graphic = nullptr);
  bool isPointerOverUI(int pointer = kMousePointer) const;

  // The focused control (an input field), which loses focus when a press lands elsewhere.
  Component* selected() const { return selected_.get(); }
  void select(Component* c);

  // PointerHandler.
  bool hits(Vec2 screen) override;
  void pointerDown(const PointerEvent& e) override;
  void pointerMove(const PointerEvent& e) override;
  void pointerUp(const PointerEvent& e) override;
  void wheel(Vec2 screen, Vec2 delta) override;
  bool isUI() const override { return true; }

  void beforeUpdate() override;
  void lateUpdate() override { layout(); }

 private:
  friend class Canvas;
  struct Press {
    int pointer;
    Vec2 pressPosition;
    Vec2 last;
    Handle<Object> press;  // took the down (or would take the click)
    // Would take the click: a press held by a down handler inside a button still clicks that button.
    Handle<Object> click;
    Handle<Object> drag;
    bool dragging = false;
    bool eligibleForClick = true;
  };
  void addCanvas(Canvas& c);
  void removeCanvas(Canvas& c);
  void layoutCanvas(Canvas& c);
  void drawCanvas(Canvas& c, DrawList& list);
  std::vector<Canvas*> canvasesTopFirst() const;
  Press* find(int pointer);
  PointerData data(const Press& p, const PointerEvent& e) const;

  World& world_;
  Input* input_ = nullptr;
  Renderer* renderer_ = nullptr;
  std::vector<Canvas*> canvases_;
  uint64_t nextSeq_ = 1;
  uint64_t layoutFrame_ = ~uint64_t{0};
  std::vector<Press> presses_;
  Handle<Component> selected_;
  bool pressedUi_ = false;  // a press reached the UI in this frame's input
};

// Focus changes, for controls that take the keyboard.
class FocusHandler {
 public:
  virtual ~FocusHandler() = default;
  virtual void onSelect() {}
  virtual void onDeselect() {}
};

// Registers every UI component type under its class name for layout files.
void registerUiTypes(Layouts& layouts);

}  // namespace Lumen::Engine
