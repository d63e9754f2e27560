/*
 * Opens the window and its renderer through SDL and answers questions about their size and state.
 * The constructor settles the window size, then tries an accelerated renderer before a software
 * one, and throws if the display, the window or both renderers fail. Sizes come in two units,
 * window coordinates and output pixels, which pixelScale() links. A frame is drawn through
 * renderer(), may be captured by screenshot(), and ends with present().
 */
#include "engine/render/display.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/core/log.hpp"

namespace Lumen::Engine {

Display::Display(const Config& config) {
  // Without these two hints SDL can also report a touch as a mouse event and a mouse press as a
  // touch, so that one tap would arrive twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    throw std::runtime_error(std::string("cannot open the display: ") + SDL_GetError());
  int w = config.width, h = config.height;
  // One missing dimension is enough for both to be computed. A usable height of 1080 gives h = 993
  // and w = 558; if just 400 were usable across, w = 400 and h = 711.
  if (w <= 0 || h <= 0) {
    SDL_Rect usable{0, 0, 540, 960};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0) usable = {0, 0, 540, 960};
    h = static_cast<int>(usable.h * 0.92);
    w = h * 9 / 16;
    if (w > usable.w) {
      w = usable.w;
      h = w * 16 / 9;
    }
  }
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (config.hidden ? SDL_WINDOW_HIDDEN : 0);
  window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
  if (!window_) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
  SDL_SetWindowMinimumSize(window_, 270, 480);
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  if (!renderer_) {
    Log::warning("no accelerated renderer ({}); drawing in software", SDL_GetError());
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  }
  if (!renderer_) throw std::runtime_error(std::string("cannot draw into the window: ") + SDL_GetError());
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RendererInfo info{};
  // The prefix also matches SDL's "opengles" and "opengles2" renderers. With other drivers finish_
  // stays null and present() does not wait.
  if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.name && std::string_view(info.name).starts_with("opengl"))
    finish_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
}

Display::~Display() {
  // The renderer draws into the window, so it goes first.
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

Vec2 Display::size() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

float Display::pixelScale() const {
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  // An output 1080 pixels wide in a window of 540 gives 2; a window without width gives 1 rather
  // than a division by zero.
  return ww > 0 ? size().x / static_cast<float>(ww) : 1.f;
}

Rect Display::safeArea() const {
  Vec2 s = size();
  return {0, 0, s.x, s.y};
}

bool Display::minimized() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0; }

void Display::keepAwake(bool on) {
  if (on)
    SDL_DisableScreenSaver();
  else
    SDL_EnableScreenSaver();
}

void Display::present() {
  SDL_RenderPresent(renderer_);
  if (finish_) finish_();
}

bool Display::screenshot(const std::string& file) const {
  Vec2 s = size();
  int w = static_cast<int>(s.x), h = static_cast<int>(s.y);
  SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
  if (!surf) return false;
  // The read format must match the surface's, as the pixels are copied straight into its memory.
  // The PNG is written only if the read succeeded.
  bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, surf->pixels, surf->pitch) == 0 &&
            IMG_SavePNG(surf, file.c_str()) == 0;
  if (!ok) Log::error("screenshot {} failed: {}", file, SDL_GetError());
  SDL_FreeSurface(surf);
  return ok;
}

bool Display::setIcon(const std::string& svgFile) {
  SDL_RWops* in = SDL_RWFromFile(svgFile.c_str(), "rb");
  SDL_Surface* icon = in ? IMG_LoadSizedSVG_RW(in, kIconSize, kIconSize) : nullptr;
  // The SVG loader leaves the stream open, so it is closed here whether or not the picture loaded.
  if (in) SDL_RWclose(in);
  if (!icon) {
    Log::warning("the window icon {} could not be read: {}", svgFile, SDL_GetError());
    return false;
  }
  SDL_SetWindowIcon(window_, icon);
  SDL_FreeSurface(icon);
  return true;
}

}  // namespace Lumen::Engine
