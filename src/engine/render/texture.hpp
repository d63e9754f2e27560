#pragma once
// A picture in video memory: an owned SDL texture with its size, made from RGBA pixels.
#include <cstdint>
#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace Lumen::Engine {

class Texture {
 public:
  // `pixels` are RGBA8, row after row. Throws when the renderer refuses the texture.
  Texture(SDL_Renderer* renderer, int width, int height, const uint32_t* pixels, const std::string& name);
  Texture(SDL_Renderer* renderer, SDL_Surface* surface, const std::string& name);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  SDL_Texture* sdl() const { return texture_; }
  int width() const { return width_; }
  int height() const { return height_; }
  const std::string& name() const { return name_; }
  // Replaces a region's pixels (RGBA8), for atlases that grow page by page.
  void update(int x, int y, int w, int h, const uint32_t* pixels);

 private:
  SDL_Texture* texture_ = nullptr;
  int width_ = 0, height_ = 0;
  std::string name_;
};

}  // namespace Lumen::Engine
