/*
 * Finds a font file for each face, checks that it holds the right family, and hands out opened
 * fonts by face and pixel size. The constructor fills the file and index tables and opens one
 * small probe per face, which lives as long as the set. font() serves sizes from a cache stamped
 * with the current tick, and nextUse() advances that tick so that older entries may be closed. The
 * set owns every font it returns, so callers must not close them.
 */
#include "engine/text/font_set.hpp"

#include <SDL_ttf.h>

#include <cstring>
#include <filesystem>

#include "engine/core/errors.hpp"

namespace Lumen::Engine {

namespace {

// Where a face is expected to be. systemDir is tried after the caller's folder.
struct FaceFile {
  const char* file;
  long index;          // the expected face in a collection; checked against `family`
  const char* family;  // empty: any
  const char* systemDir;
};

constexpr FaceFile kFaces[kFaceCount] = {
    {"Comfortaa-Bold.ttf", 0, "", "/usr/share/fonts/truetype/comfortaa"},
    {"NotoSansThai-Bold.ttf", 0, "", "/usr/share/fonts/truetype/noto"},
    {"NotoSansCJK-Bold.ttc", 2, "Noto Sans CJK SC", "/usr/share/fonts/opentype/noto"},
    {"NotoSansCJK-Bold.ttc", 3, "Noto Sans CJK TC", "/usr/share/fonts/opentype/noto"},
};

// A soft limit: fonts used in the current tick are not closed, so the cache can grow past it.
constexpr int kMaxOpen = 32;

const char* familyOf(TTF_Font* font) {
  const char* name = TTF_FontFaceFamilyName(font);
  return name ? name : "";
}
// The probes serve for family names and glyph lookups, not for drawing, so a small size is enough.
constexpr int kProbeSize = 16;

}  // namespace

FontSet::FontSet(const std::string& fontDir) {
  // SDL_ttf counts its users: this reference is released in the destructor, or below when a face is missing.
  if (TTF_Init() != 0) throw std::runtime_error(std::string("SDL_ttf: ") + TTF_GetError());
  try {
    openFaces(fontDir);
  } catch (...) {
    // The destructor does not run when a constructor throws, so the probes opened so far are
    // closed here, before TTF_Quit.
    for (TTF_Font* probe : probe_)
      if (probe) TTF_CloseFont(probe);
    TTF_Quit();
    throw;
  }
}

void FontSet::openFaces(const std::string& fontDir) {
  for (int f = 0; f < kFaceCount; ++f) {
    const FaceFile& face = kFaces[f];
    std::vector<std::string> tried;
    std::string found;
    for (const std::string& dir : {fontDir, std::string(face.systemDir)}) {
      if (dir.empty()) continue;
      std::string candidate = (std::filesystem::path(dir) / face.file).string();
      tried.push_back(candidate);
      if (std::filesystem::is_regular_file(candidate)) {
        found = candidate;
        break;
      }
    }
    if (found.empty()) {
      std::string where;
      for (const auto& t : tried) where += (where.empty() ? "" : ", ") + t;
      throw NotFoundError(std::string("font ") + face.file + " not found (looked in " + where + ")");
    }
    // Faces found at the same path share one entry, as the two Chinese faces do when they come
    // from one collection.
    int file = -1;
    for (size_t k = 0; k < files_.size(); ++k)
      if (files_[k]->path == found) file = static_cast<int>(k);
    if (file < 0) {
      auto entry = std::make_unique<File>();
      entry->path = found;
      files_.push_back(std::move(entry));
      file = static_cast<int>(files_.size()) - 1;
    }
    // Both tables must be set before open() is called, since it reads the path and index from
    // them.
    fileOf_[f] = file;
    indexOf_[f] = face.index;
    // A collection from another release may order its faces differently: find the face by its family name.
    TTF_Font* probe = open(static_cast<Face>(f), kProbeSize);
    if (probe && face.family[0] && std::strcmp(familyOf(probe), face.family) != 0) {
      long faces = TTF_FontFaces(probe);
      TTF_CloseFont(probe);
      probe = nullptr;
      // Tries each face of the collection in turn, closing those that do not match. On a match
      // indexOf_[f] is left at that face, so later calls to open() use it.
      for (long i = 0; i < faces && !probe; ++i) {
        indexOf_[f] = i;
        probe = open(static_cast<Face>(f), kProbeSize);
        if (probe && std::strcmp(familyOf(probe), face.family) != 0) {
          TTF_CloseFont(probe);
          probe = nullptr;
        }
      }
    }
    if (!probe) {
      throw NotFoundError(std::string("font face ") + (face.family[0] ? face.family : face.file) + " not found in " +
                          found);
    }
    probe_[f] = probe;
  }
}

FontSet::~FontSet() {
  // Fonts must be closed before TTF_Quit, which may shut the library down.
  for (auto& [key, entry] : open_) TTF_CloseFont(entry.font);
  for (TTF_Font* probe : probe_)
    if (probe) TTF_CloseFont(probe);
  TTF_Quit();
}

// Opens a new font on each call, outside the cache; the caller must close or store it, and gets
// null on failure.
TTF_Font* FontSet::open(Face face, int px) const {
  const File& file = *files_[static_cast<size_t>(fileOf_[static_cast<int>(face)])];
  return TTF_OpenFontIndex(file.path.c_str(), px, indexOf_[static_cast<int>(face)]);
}

TTF_Font* FontSet::font(Face face, int px) {
  // The face sits above the low 16 bits, which hold the size: face 2 at 24 pixels gives 0x20018.
  uint32_t key = (static_cast<uint32_t>(face) << 16) | static_cast<uint32_t>(px & 0xFFFF);
  auto it = open_.find(key);
  if (it != open_.end()) {
    it->second.lastUse = tick_;
    return it->second.font;
  }
  // Closes the least recently used font, but only one from an earlier tick, since pointers handed
  // out in this tick may still be in use. If there is none, nothing is closed.
  if (static_cast<int>(open_.size()) >= kMaxOpen) {
    auto oldest = open_.end();
    for (auto k = open_.begin(); k != open_.end(); ++k)
      if (k->second.lastUse < tick_ && (oldest == open_.end() || k->second.lastUse < oldest->second.lastUse))
        oldest = k;
    if (oldest != open_.end()) {
      TTF_CloseFont(oldest->second.font);
      open_.erase(oldest);
    }
  }
  TTF_Font* font = open(face, px);
  if (!font) throw std::runtime_error("font " + path(face) + " at " + std::to_string(px) + " px: " + TTF_GetError());
  open_[key] = {font, tick_};
  return font;
}

// Asks the probe, so no font of a real size has to be opened to choose a face.
bool FontSet::provides(Face face, char32_t cp) const {
  return TTF_GlyphIsProvided32(probe_[static_cast<int>(face)], static_cast<Uint32>(cp)) != 0;
}

const std::string& FontSet::path(Face face) const {
  return files_[static_cast<size_t>(fileOf_[static_cast<int>(face)])]->path;
}

}  // namespace Lumen::Engine
