#include "engine/render/sprite_library.hpp"

#include <SDL.h>
#include <fmt/format.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <exception>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>
#include <unordered_map>

#include "engine/core/errors.hpp"
#include "engine/core/log.hpp"
#include "engine/render/display.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/texture.hpp"
#include "engine/svg/svg_drawing.hpp"

namespace Lumen::Engine {

namespace {

std::string keyText(const SpriteKey& k) {
  auto colors = k.colors;
  std::sort(colors.begin(), colors.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::string s = fmt::format("{}|{}|{}", k.name, k.level, k.grey ? 'g' : 'n');
  for (const auto& [slot, c] : colors) s += fmt::format("|{}={:.4f},{:.4f},{:.4f},{:.4f}", slot, c.r, c.g, c.b, c.a);
  return s;
}

// The picture with `pad` pixels around it that repeat its outermost pixels, so that linear filtering at the
// sprite's edge samples the sprite and not its neighbour on the page.
std::vector<uint32_t> extruded(const Raster& r, int pad) {
  int w = r.width + 2 * pad, h = r.height + 2 * pad;
  std::vector<uint32_t> out(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    int sy = std::clamp(y - pad, 0, r.height - 1);
    for (int x = 0; x < w; ++x) {
      int sx = std::clamp(x - pad, 0, r.width - 1);
      out[static_cast<size_t>(y) * w + x] = r.pixels[static_cast<size_t>(sy) * r.width + sx];
    }
  }
  return out;
}

void desaturate(std::vector<uint32_t>& px) {
  for (uint32_t& p : px) {
    // ABGR8888 in memory is R, G, B, A bytes: little-endian words hold R in the low byte.
    uint8_t b[4];
    std::memcpy(b, &p, 4);
    auto l = static_cast<uint8_t>(std::lround(0.299f * b[0] + 0.587f * b[1] + 0.114f * b[2]));
    b[0] = b[1] = b[2] = l;
    std::memcpy(&p, b, 4);
  }
}

std::unique_ptr<SvgDrawing> readDrawing(const std::filesystem::path& p, const std::string& name) {
  std::ifstream in(p, std::ios::binary);
  if (!in) throw NotFoundError("no drawing \"" + name + "\" (" + p.string() + ")");
  std::stringstream text;
  text << in.rdbuf();
  return std::make_unique<SvgDrawing>(text.str(), p.string());
}

Raster rasteriseAt(const SvgDrawing& d, const SpriteKey& key, float density) {
  int w = std::max(1, static_cast<int>(std::lround(d.size().x * density)));
  int h = std::max(1, static_cast<int>(std::lround(d.size().y * density)));
  return rasteriseSvg(d.variant({key.level, key.colors}), w, h, d.file());
}

// A sprite rasterised ahead of its first use: its drawing and its padded picture.
struct Prepared {
  std::unique_ptr<SvgDrawing> drawing;
  Raster raster;
  std::vector<uint32_t> padded;
};

// Sprites rasterised on worker threads in the order asked. The main thread takes a job still waiting in the queue
// over and does it itself, and waits only for one a worker has begun.
class Preparer {
 public:
  struct Job {
    SpriteKey key;
    std::filesystem::path file;
    float density = 1;
    enum class State { Queued, Running, Done } state = State::Queued;
    Prepared result;
    std::exception_ptr error;
  };

  ~Preparer() {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
      queue_.clear();
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
  }

  void add(std::shared_ptr<Job> job) {
    {
      std::lock_guard lock(mutex_);
      queue_.push_back(std::move(job));
      if (threads_.size() < workerCount() && threads_.size() < queue_.size()) {
        // SDL fills its table of the processor's features on the first question, without a lock. A worker's first
        // conversion asks it too; racing the main thread's audio set-up, that set-up once read "no SSE2" and chose
        // no sample converters at all, and the music failed to decode. Asked here first, the table is whole.
        if (threads_.empty()) SDL_HasSSE2();
        threads_.emplace_back([this] { work(); });
      }
    }
    wake_.notify_one();
  }

  // The job's result, done here if no worker began it; rethrows what its rasterisation threw.
  Prepared take(Job& job) {
    std::unique_lock lock(mutex_);
    if (job.state == Job::State::Queued) {
      job.state = Job::State::Running;
      std::erase_if(queue_, [&](const std::shared_ptr<Job>& j) { return j.get() == &job; });
      lock.unlock();
      run(job);
      lock.lock();
      job.state = Job::State::Done;
    }
    done_.wait(lock, [&] { return job.state == Job::State::Done; });
    if (job.error) std::rethrow_exception(job.error);
    return std::move(job.result);
  }

  // Forgets jobs not begun (a change of density); those running finish and are thrown away by their owner.
  void cancelQueued() {
    std::lock_guard lock(mutex_);
    queue_.clear();
  }

 private:
  // Half the cores, two at the least and four at the most: the main thread keeps drawing the while.
  static size_t workerCount() { return std::clamp<size_t>(std::thread::hardware_concurrency() / 2, 2, 4); }

  static void run(Job& job) {
    try {
      job.result.drawing = readDrawing(job.file, job.key.name);
      job.result.raster = rasteriseAt(*job.result.drawing, job.key, job.density);
      job.result.padded = extruded(job.result.raster, SpriteLibrary::kPadding);
    } catch (...) {
      job.error = std::current_exception();
    }
  }

  void work() {
    for (;;) {
      std::shared_ptr<Job> job;
      {
        std::unique_lock lock(mutex_);
        if (queue_.empty() && !stop_) {
          // The rasteriser's scratch memory was this thread's: give the pages back before it sleeps.
          lock.unlock();
          malloc_trim(0);
          lock.lock();
        }
        wake_.wait(lock, [&] { return stop_ || !queue_.empty(); });
        if (stop_) return;
        job = std::move(queue_.front());
        queue_.pop_front();
        job->state = Job::State::Running;
      }
      run(*job);
      {
        std::lock_guard lock(mutex_);
        job->state = Job::State::Done;
      }
      done_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_, done_;
  std::deque<std::shared_ptr<Job>> queue_;
  std::vector<std::thread> threads_;
  bool stop_ = false;
};

struct Shelf {
  int y, height, x;
};

struct Page {
  int width = 0, height = 0;
  std::unique_ptr<Texture> texture;
  std::vector<Shelf> shelves;
  int nextY = 0;

  // Shelf packing: the shelf that wastes the least height, else a new shelf.
  bool place(int w, int h, int& outX, int& outY) {
    Shelf* best = nullptr;
    for (Shelf& s : shelves)
      if (s.height >= h && s.x + w <= width && (!best || s.height < best->height)) best = &s;
    if (!best || best->height > h * 2) {
      if (nextY + h <= height && w <= width) {
        shelves.push_back({nextY, h, 0});
        nextY += h;
        best = &shelves.back();
      } else if (!best) {
        return false;
      }
    }
    outX = best->x;
    outY = best->y;
    best->x += w;
    return true;
  }
};

}  // namespace

struct SpriteLibrary::State {
  struct Entry {
    SpriteKey key;
    Sprite sprite;
    int page = -1;
    Entry* base = nullptr;  // for a grey twin: the sprite it is the desaturated copy of
  };

  Renderer& renderer;
  std::filesystem::path artDir;
  float density = 1;
  std::map<std::string, std::unique_ptr<SvgDrawing>> drawings;
  std::unordered_map<std::string, std::unique_ptr<Entry>> entries;
  std::vector<Entry*> order;  // creation order, for re-rasterising
  std::unordered_map<const Sprite*, Entry*> bySprite;
  std::vector<Page> pages;
  std::unordered_map<std::string, std::shared_ptr<Preparer::Job>> prepared;  // by key text; declared before the
  Preparer preparer;  // workers, which are joined first when the library goes

  State(Renderer& r, std::filesystem::path dir) : renderer(r), artDir(std::move(dir)) {}

  SDL_Renderer* sdl() const { return renderer.display() ? renderer.display()->renderer() : nullptr; }

  std::filesystem::path pathOf(const std::string& name) const { return artDir / (name + ".svg"); }

  std::unique_ptr<SvgDrawing> read(const std::string& name) const { return readDrawing(pathOf(name), name); }

  const SvgDrawing& drawing(const std::string& name) {
    auto it = drawings.find(name);
    if (it == drawings.end()) it = drawings.emplace(name, read(name)).first;
    return *it->second;
  }

  Raster rasterise(const Entry& e) { return rasteriseAt(drawing(e.key.name), e.key, density); }

  // The prepared picture of this key at the present density, if it was prepared; its drawing is kept.
  std::optional<Prepared> takePrepared(const std::string& k) {
    auto it = prepared.find(k);
    if (it == prepared.end()) return std::nullopt;
    std::shared_ptr<Preparer::Job> job = std::move(it->second);
    prepared.erase(it);
    Prepared p = preparer.take(*job);
    if (job->density != density) return std::nullopt;
    if (!drawings.count(job->key.name)) drawings.emplace(job->key.name, std::move(p.drawing));
    return p;
  }

  void prepare(const SpriteKey& key) {
    if (key.grey || !sdl()) return;
    std::string k = keyText(key);
    if (entries.count(k) || prepared.count(k)) return;
    auto job = std::make_shared<Preparer::Job>();
    job->key = key;
    job->file = pathOf(key.name);
    job->density = density;
    prepared.emplace(k, job);
    preparer.add(std::move(job));
  }

  // Pages as large as the renderer allows up to kPageSize: the fewer pages, the fewer texture switches.
  int pageSize() const { return std::min(kPageSize, maxTexture()); }

  int maxTexture() const {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(sdl(), &info) == 0 && info.max_texture_width > 0)
      return std::min(info.max_texture_width, info.max_texture_height);
    return kPageSize;
  }

  // Puts a padded picture on a page with room (or on its own page when it is larger than a page).
  void pack(Entry& e, const std::vector<uint32_t>& padded, int pw, int ph) {
    int x = 0, y = 0, page = -1;
    const int size = pageSize();
    if (pw > size || ph > size) {
      if (pw > maxTexture() || ph > maxTexture())
        throw FileFormatError(drawing(e.key.name).file(), 0,
                              fmt::format("{}x{} px at this density is larger than a texture can be: tile it", pw, ph));
      Log::warning("sprite {} is {}x{} px and gets a page of its own; large pictures are better tiled", e.key.name, pw,
                   ph);
      pages.push_back({pw, ph, nullptr, {}, ph});
      page = static_cast<int>(pages.size()) - 1;
    } else {
      for (size_t i = 0; i < pages.size() && page < 0; ++i)
        if (pages[i].place(pw, ph, x, y)) page = static_cast<int>(i);
      if (page < 0) {
        pages.push_back({size, size, nullptr, {}, 0});
        page = static_cast<int>(pages.size()) - 1;
        pages.back().place(pw, ph, x, y);
      }
    }
    Page& pg = pages[static_cast<size_t>(page)];
    if (!pg.texture)
      pg.texture = std::make_unique<Texture>(sdl(), pg.width, pg.height, nullptr, fmt::format("atlas {}", page));
    pg.texture->update(x, y, pw, ph, padded.data());
    e.page = page;
    e.sprite.texture = pg.texture.get();
    e.sprite.region = {static_cast<float>(x + kPadding), static_cast<float>(y + kPadding),
                       static_cast<float>(pw - 2 * kPadding), static_cast<float>(ph - 2 * kPadding)};
  }

  void make(Entry& e, std::optional<Prepared> ready = std::nullopt) {
    const SvgDrawing& d = drawing(e.key.name);
    e.sprite.size = d.size();
    e.sprite.pivot = d.pivot();
    e.sprite.border = {d.border()[0], d.border()[1], d.border()[2], d.border()[3]};
    e.sprite.density = density;
    if (e.base) return makeGrey(e);
    if (!sdl()) {  // no display: measured, never drawn
      e.sprite.texture = nullptr;
      e.sprite.region = {0, 0, std::round(d.size().x * density), std::round(d.size().y * density)};
      return;
    }
    if (ready) {
      pack(e, ready->padded, ready->raster.width + 2 * kPadding, ready->raster.height + 2 * kPadding);
      e.sprite.density = ready->raster.width / std::max(1.f, d.size().x);
      return;
    }
    Raster r = rasterise(e);
    pack(e, extruded(r, kPadding), r.width + 2 * kPadding, r.height + 2 * kPadding);
    e.sprite.density = r.width / std::max(1.f, d.size().x);
  }

  // The grey twin is a sprite of its own on the pages, so that only the pictures asked for in grey take room.
  void makeGrey(Entry& e) {
    Entry& b = *e.base;
    e.sprite = b.sprite;
    e.page = b.page;
    b.sprite.grey = &e.sprite;
    if (!sdl() || b.page < 0) return;
    Raster r = rasterise(b);
    std::vector<uint32_t> padded = extruded(r, kPadding);
    desaturate(padded);
    pack(e, padded, r.width + 2 * kPadding, r.height + 2 * kPadding);
  }

  Entry& get(const SpriteKey& key) {
    std::string k = keyText(key);
    if (auto it = entries.find(k); it != entries.end()) return *it->second;
    auto e = std::make_unique<Entry>();
    e->key = key;
    if (key.grey) {
      SpriteKey normal = key;
      normal.grey = false;
      e->base = &get(normal);
    }
    make(*e, takePrepared(k));  // throws before anything is kept
    Entry& ref = *e;
    entries.emplace(k, std::move(e));
    order.push_back(&ref);
    bySprite[&ref.sprite] = &ref;
    return ref;
  }

  void rebuild() {
    preparer.cancelQueued();
    prepared.clear();
    pages.clear();
    for (Entry* e : order) e->sprite.grey = nullptr;
    for (Entry* e : order)
      if (!e->base) make(*e);
    for (Entry* e : order)
      if (e->base) make(*e);
  }
};

SpriteLibrary::SpriteLibrary(Renderer& renderer, std::filesystem::path artDir)
    : state_(std::make_unique<State>(renderer, std::move(artDir))) {}

SpriteLibrary::~SpriteLibrary() = default;

const Sprite& SpriteLibrary::get(const std::string& name) { return get(SpriteKey{name}); }

const Sprite& SpriteLibrary::get(const SpriteKey& key) { return state_->get(key).sprite; }

bool SpriteLibrary::exists(const std::string& name) const { return std::filesystem::exists(state_->pathOf(name)); }

void SpriteLibrary::setDensity(float density) {
  if (density <= 0 || density == state_->density) return;
  state_->density = density;
  state_->rebuild();
}

float SpriteLibrary::density() const { return state_->density; }

void SpriteLibrary::prepare(const std::vector<SpriteKey>& keys) {
  for (const SpriteKey& k : keys) state_->prepare(k);
}

int SpriteLibrary::preparedCount() const { return static_cast<int>(state_->prepared.size()); }

void SpriteLibrary::validate(const std::string& name) const {
  std::unique_ptr<SvgDrawing> d = state_->read(name);
  // A small picture is enough to learn whether the rasteriser takes the file at all.
  rasteriseSvg(d->variant({}), 16, std::max(1, static_cast<int>(16 * d->size().y / d->size().x)), d->file());
}

const Sprite& SpriteLibrary::greyOf(const Sprite& sprite) {
  auto it = state_->bySprite.find(&sprite);
  if (it == state_->bySprite.end()) throw NotFoundError("greyOf: the sprite was not made by this library");
  if (it->second->key.grey) return sprite;
  SpriteKey k = it->second->key;
  k.grey = true;
  return get(k);
}

int SpriteLibrary::pageCount() const { return static_cast<int>(state_->pages.size()); }

int SpriteLibrary::spriteCount() const { return static_cast<int>(state_->order.size()); }

std::vector<std::pair<std::string, Color>> parseColorSlots(const std::string& text) {
  std::vector<std::pair<std::string, Color>> out;
  std::istringstream in(text);
  std::string pair;
  while (std::getline(in, pair, ';')) {
    auto eq = pair.find('=');
    std::string slot = pair.substr(0, eq), hex = eq == std::string::npos ? "" : pair.substr(eq + 1);
    char* end = nullptr;
    unsigned long v = hex.size() == 7 && hex[0] == '#' ? std::strtoul(hex.c_str() + 1, &end, 16) : 0;
    if (slot.empty() || !end || *end) throw std::invalid_argument("\"" + pair + "\" is not slot=#rrggbb");
    out.push_back({slot, Color::rgb(static_cast<uint32_t>(v))});
  }
  return out;
}

}  // namespace Lumen::Engine
