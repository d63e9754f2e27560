#pragma once
// The four faces the game's languages need, opened at any pixel size. Each (face, size) pair is opened once from its
// file, which FreeType reads as it needs it (the Chinese collection is 20 MB), and kept while it is in use.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace Lumen::Engine {

enum class Face : uint8_t { Latin, Thai, ChineseSimplified, ChineseTraditional };
constexpr int kFaceCount = 4;

class FontSet {
 public:
  // Looks in `fontDir` first, then in the system's font folders; throws NotFoundError naming a face found nowhere.
  explicit FontSet(const std::string& fontDir);
  ~FontSet();
  FontSet(const FontSet&) = delete;
  FontSet& operator=(const FontSet&) = delete;

  // The face at `px` pixels per em. Fonts not used since the last `nextUse()` may be closed to make room.
  TTF_Font* font(Face face, int px);
  void nextUse() { ++tick_; }
  bool provides(Face face, char32_t cp) const;
  const std::string& path(Face face) const;

 private:
  struct File {
    std::string path;
  };
  struct Open {
    TTF_Font* font;
    uint64_t lastUse;
  };
  void openFaces(const std::string& fontDir);
  TTF_Font* open(Face face, int px) const;

  std::vector<std::unique_ptr<File>> files_;
  int fileOf_[kFaceCount] = {};
  long indexOf_[kFaceCount] = {};
  TTF_Font* probe_[kFaceCount] = {};
  std::map<uint32_t, Open> open_;
  uint64_t tick_ = 1;
};

}  // namespace Lumen::Engine
