#pragma once
// The game's window and its SDL renderer: a resizable portrait window that fits the screen, drawn at the
// display's full pixel density. With SDL_VIDEODRIVER=offscreen it runs with no screen at all.
#include <string>

#include "engine/core/math.hpp"

struct SDL_Window;
struct SDL_Renderer;

namespace Lumen::Engine {

class Display {
 public:
  struct Config {
    std::string title = "Lumen Salon";
    int width = 0, height = 0;  // 0: the largest 9:16 window that fits the screen's usable area
    bool hidden = false;
  };
  explicit Display(const Config& config);
  ~Display();
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  // The drawable size in pixels (larger than the window's size on a high-density screen).
  Vec2 size() const;
  // Window coordinates (SDL's mouse and touch events) to drawable pixels.
  float pixelScale() const;
  // The part of the drawable area not covered by notches or system bars; the whole area on the desktop.
  Rect safeArea() const;
  bool minimized() const;
  // Keeps the screen awake while the game runs (the screensaver stays off), or lets it sleep again.
  void keepAwake(bool on);
  // Shows the frame and waits until the driver has drawn all of it. Where nothing holds frames back (an offscreen
  // window, a software driver without a screen to swap with) the driver would otherwise queue frame after frame:
  // its memory grows by a copy of each, and the next texture upload waits for the whole queue.
  void present();
  // Writes what was drawn this frame (call before present) as a PNG; false with a log line on failure.
  bool screenshot(const std::string& file) const;
  // Gives the window the picture of an SVG file, as the desktop shows it in the task bar; false with a log line
  // when the file cannot be read.
  bool setIcon(const std::string& svgFile);

 private:
  static constexpr int kIconSize = 128;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  void (*finish_)() = nullptr;  // glFinish, when the renderer draws with OpenGL
};

}  // namespace Lumen::Engine
