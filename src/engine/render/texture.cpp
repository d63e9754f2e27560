/*
 * Owns one SDL texture from creation to destruction, with alpha blending and linear filtering set
 * on it. Both constructors throw with SDL's message when creation fails. Destroy a texture before
 * its renderer, since SDL frees a renderer's textures along with it.
 */
#include "engine/render/texture.hpp"

#include <SDL.h>

#include <stdexcept>

namespace Lumen::Engine {

Texture::Texture(SDL_Renderer* renderer, int width, int height, const uint32_t* pixels, const std::string& name)
    : width_(width), height_(height), name_(name) {
  texture_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, width, height);
  if (!texture_) throw std::runtime_error("texture " + name + ": " + SDL_GetError());
  SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
  // The pitch is in bytes, four per pixel. Without pixels the contents stay undefined until update
  // writes them.
  if (pixels) SDL_UpdateTexture(texture_, nullptr, pixels, width * 4);
}

Texture::Texture(SDL_Renderer* renderer, SDL_Surface* surface, const std::string& name) : name_(name) {
  texture_ = SDL_CreateTextureFromSurface(renderer, surface);
  if (!texture_) throw std::runtime_error("texture " + name + ": " + SDL_GetError());
  width_ = surface->w;
  height_ = surface->h;
  SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
}

Texture::~Texture() {
  if (texture_) SDL_DestroyTexture(texture_);
}

void Texture::update(int x, int y, int w, int h, const uint32_t* pixels) {
  SDL_Rect r{x, y, w, h};
  // The pitch comes from the region's width, so `pixels` must hold just the region, its rows
  // tightly packed.
  SDL_UpdateTexture(texture_, &r, pixels, w * 4);
}

}  // namespace Lumen::Engine
