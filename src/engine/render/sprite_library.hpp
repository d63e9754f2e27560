#pragma once
// Sprites by name from the SVG drawings under the art folder ("ui/button" is art/ui/button.svg), rasterised when
// first asked for at the screen's density and packed into atlas pages. One drawing serves many sprites: named
// colour slots are filled from the request and groups appear from a given level. Sprites expected soon can be
// rasterised beforehand on worker threads; asking for one still being made waits for it, so the pixels and their
// place on the pages do not depend on how far the workers got.
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/world.hpp"
#include "engine/render/sprite.hpp"

namespace Lumen::Engine {

class Renderer;

struct SpriteKey {
  std::string name;
  int level = -1;                                     // -1: every level group shows
  std::vector<std::pair<std::string, Color>> colors;  // slot name -> colour
  bool grey = false;                                  // the desaturated copy (locked buildings)
  bool operator==(const SpriteKey&) const = default;
};

// Colour slots written "seat=#A786D1;trim=#FFC94D"; a malformed pair is an std::invalid_argument naming it.
std::vector<std::pair<std::string, Color>> parseColorSlots(const std::string& text);

class SpriteLibrary : public System {
 public:
  SpriteLibrary(Renderer& renderer, std::filesystem::path artDir);
  ~SpriteLibrary() override;

  // Throws NotFoundError for a missing drawing, FileFormatError (file, line, cause) for one the rasteriser
  // cannot draw faithfully. The reference stays valid for the library's life.
  const Sprite& get(const std::string& name);
  const Sprite& get(const SpriteKey& key);
  bool exists(const std::string& name) const;
  // Texture pixels per art pixel; a change re-rasterises what is used.
  void setDensity(float density);
  float density() const;
  // Starts rasterising these sprites (not yet made, at the present density) on worker threads, in this order; each
  // is packed when first asked for. A drawing missing or unusable here fails only when it is asked for.
  void prepare(const std::vector<SpriteKey>& keys);
  // Sprites prepared and not yet asked for, whether their rasterisation finished or not.
  int preparedCount() const;
  // Checks a drawing without keeping it (the asset check).
  void validate(const std::string& name) const;

  // The desaturated twin of a sprite this library made; also sets `sprite.grey`.
  const Sprite& greyOf(const Sprite& sprite);
  // Atlas pages in use, and the number of sprites made.
  int pageCount() const;
  int spriteCount() const;
  static constexpr int kPageSize = 4096;  // or the renderer's largest texture, when smaller
  static constexpr int kPadding = 2;      // texture pixels around each sprite, filled with its edge pixels

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace Lumen::Engine
