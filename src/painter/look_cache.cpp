/*
 * Keeps textures of drawn looks, and moves each look from `drawing_` to `cache_` once its pixels
 * are finished. startDrawing() collects what a list lacks and beginDrawing() locks textures and
 * hands their memory to the rasteriser; finishDrawing() waits, unlocks and admits them.
 * drawAhead() takes the same path but waits at once. Between start and finish, `order_` ties the
 * rasteriser's indices to the entries in `drawing_`, so those entries must stay put. The counters
 * `frame_` and `ahead_`, stamped on entries, tell evict() what is still wanted.
 */
#include "painter/look_cache.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "painter/sdl.h"

namespace lockmere {
namespace {

/// The cache holds this many screens' worth of pixels, or what the present frame needs and what is
/// drawn ahead if more.
constexpr double cachedScreens = 4;
/// Looks drawn ahead are kept up to this many screens' worth of pixels.
constexpr double aheadScreens = 4;
/// A call to draw ahead takes on at most this many looks.
constexpr std::size_t aheadAtOnce = 8;

/// Whether a picture, moved by `offset`, is placed just as `wanted`.
bool isMoved(const PlacedPicture& placed, Point offset, const PlacedPicture& wanted) {
  // Offsets come from subtracting anchors, so equal places may differ by rounding. A picture at e
  // = 3 moved by 10 matches one wanted at 13.
  constexpr double near = 1e-9;
  const auto equal = [](double one, double other) { return std::abs(one - other) < near; };
  const Transform& m = placed.transform;
  const Transform& w = wanted.transform;
  return equal(m.a, w.a) && equal(m.b, w.b) && equal(m.c, w.c) && equal(m.d, w.d) &&
         equal(m.e + offset.x, w.e) && equal(m.f + offset.y, w.f) && placed.crop == wanted.crop;
}

double areaOf(const DrawnLook& drawn) {
  return drawn.rect.width * drawn.rect.height;
}

}  // namespace

// Glow, crop and part of the transform are left out, so looks that differ only there share a hash
// and are told apart by the map's equality.
std::size_t LookCache::LookHash::operator()(const Look& look) const {
  std::size_t hash = look.pictures.size();
  for (const auto& [picture, transform, crop] : look.pictures) {
    hash = hash * 31 + std::hash<const Picture*>{}(picture.get());
    hash = hash * 31 + std::hash<double>{}(transform.a + 3 * transform.e + 7 * transform.f);
  }
  return hash;
}

LookCache::LookCache(SDL_Renderer& renderer) : renderer_(renderer) {
  SDL_RendererInfo info{};
  readsTextures_ =
      SDL_GetRendererInfo(&renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

double LookCache::screenArea() const {
  SDL_Point size{};
  SDL_GetRendererOutputSize(&renderer_, &size.x, &size.y);
  return static_cast<double>(size.x) * size.y;
}

const DrawnLook& LookCache::at(const Look& look) const {
  if (const auto found = cache_.find(look); found != cache_.end()) return found->second;
  // Throws out_of_range if the look is in neither map. Admission moves the map's node, so a
  // reference taken while the look is being drawn stays valid afterwards.
  return drawing_.at(look);
}

void LookCache::startDrawing(const DisplayList& list) {
  finishDrawing();
  ++frame_;
  std::vector<const Look*> missing;
  std::vector<const Sprite*> halos;
  for (const Sprite& sprite : list) {
    if (const auto found = cache_.find(sprite.look); found != cache_.end()) {
      found->second.lastFrame = frame_;
      continue;
    }
    // Sprites that share a look find the entry made by the first of them, so it is drawn once.
    // `halos` grows in step with `missing`, with null for looks that do not glow.
    const auto [entry, isNew] = drawing_.try_emplace(sprite.look);
    entry->second.lastFrame = frame_;
    if (!isNew) continue;
    missing.push_back(&entry->first);
    halos.push_back(sprite.look.glow ? &sprite : nullptr);
  }
  beginDrawing(std::move(missing), list, halos);
}

bool LookCache::drawAhead(const std::vector<Look>& looks) {
  finishDrawing();
  ++ahead_;
  const double most = aheadScreens * screenArea();
  double kept = 0;
  std::vector<const Look*> missing;
  bool isLeft = false;
  for (const Look& look : looks) {
    if (const auto found = cache_.find(look); found != cache_.end()) {
      // A look asked for twice in one call counts its area once.
      if (found->second.lastAhead == ahead_) continue;
      found->second.lastAhead = ahead_;
      kept += areaOf(found->second);
    } else if (drawing_.contains(look)) {
      // Already taken on earlier in this same call, since finishDrawing() has emptied `drawing_`.
      continue;
    } else if (missing.size() < aheadAtOnce && kept < most) {
      const auto entry = drawing_.try_emplace(look).first;
      entry->second.lastAhead = ahead_;
      missing.push_back(&entry->first);
    } else {
      // With 20 small looks uncached and ample room, three calls draw 8, 8 and 4, and return true,
      // true and false. Looks passed over for want of room do not count as left, or the caller
      // would ask forever.
      isLeft = isLeft || kept < most;
    }
  }
  if (missing.empty()) return false;
  beginDrawing(std::move(missing), {}, {});
  finishDrawing();
  return isLeft;
}

void LookCache::beginDrawing(std::vector<const Look*> looks, const DisplayList& list,
                             std::span<const Sprite* const> halos) {
  if (looks.empty()) return;
  SDL_Point size{};
  SDL_GetRendererOutputSize(&renderer_, &size.x, &size.y);
  // Reaches one screen each way from the anchor. On a screen 800 wide, an anchor at 700 sees it
  // from -700 to 100, within -800 to 800.
  const Rect reach{-static_cast<double>(size.x), -static_cast<double>(size.y), 2.0 * size.x,
                   2.0 * size.y};
  Rasteriser::Measured measured;
  // The looks are drawn straight into the memory of their textures.
  try {
    measured = rasteriser_.measure(looks, reach);
    for (std::size_t i = 0; i < looks.size(); ++i) {
      Raster& raster = measured.rasters[i];
      DrawnLook& entry = drawing_.at(*looks[i]);
      // Entered before anything below can throw, so that abandonDrawing() finds each texture
      // already locked. The key and entry keep their addresses even if the map rehashes.
      order_.emplace_back(looks[i], &entry);
      if (!measured.faults[i].empty()) tell(measured.faults[i]);
      entry.rect = raster.rect();
      if (raster.isEmpty()) continue;
      entry.texture.reset(
          orThrow(SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_ARGB8888,
                                    SDL_TEXTUREACCESS_STREAMING, raster.width, raster.height),
                  "cannot paint"));
      void* pixels = nullptr;
      int pitch = 0;
      if (SDL_LockTexture(entry.texture.get(), nullptr, &pixels, &pitch) != 0) {
        throw std::runtime_error(std::string("cannot paint: ") + SDL_GetError());
      }
      // Set only once the lock has succeeded: unlock() takes a look that is not ready to have a
      // locked texture.
      entry.isReady = false;
      raster.pixels = static_cast<std::uint32_t*>(pixels);
      // SDL gives the pitch in bytes, the raster counts it in pixels of four bytes.
      raster.pitch = pitch / 4;
    }
  } catch (...) {
    abandonDrawing();
    throw;
  }
  // A halo's pictures that are drawn already need not be drawn again.
  const std::vector<Rasteriser::Drawn> drawn = drawnForHalos(list, halos);
  rasteriser_.beginDrawing(std::move(looks), std::move(measured.rasters), drawn);
  // The lent pixels are handed back here, so the rasteriser may read them only during the call
  // above.
  for (SDL_Texture* texture : std::exchange(read_, {})) SDL_UnlockTexture(texture);
}

std::vector<Rasteriser::Drawn> LookCache::drawnForHalos(const DisplayList& list,
                                                        std::span<const Sprite* const> halos) {
  std::vector<Rasteriser::Drawn> drawn;
  if (!readsTextures_ || std::ranges::all_of(halos, [](const Sprite* halo) { return !halo; })) {
    return drawn;
  }
  // One picture may be shown by several sprites at different places, so all are kept as
  // candidates, and the first that fits and can be lent is taken.
  std::unordered_multimap<const Picture*, const Sprite*> alone;
  for (const Sprite& sprite : list) {
    if (sprite.look.pictures.size() != 1 || sprite.look.glow) continue;
    alone.emplace(sprite.look.pictures[0].picture.get(), &sprite);
  }
  for (std::size_t i = 0; i < halos.size(); ++i) {
    if (!halos[i]) continue;
    const Sprite& halo = *halos[i];
    for (std::size_t k = 0; k < halo.look.pictures.size(); ++k) {
      const PlacedPicture& wanted = halo.look.pictures[k];
      const auto [first, last] = alone.equal_range(wanted.picture.get());
      for (auto candidate = first; candidate != last; ++candidate) {
        const Sprite& sprite = *candidate->second;
        // A sprite at 110 and its halo at 100 give an offset of 10, which carries places from the
        // sprite's anchor to the halo's.
        const Point offset{sprite.anchor.x - halo.anchor.x, sprite.anchor.y - halo.anchor.y};
        if (!isMoved(sprite.look.pictures[0], offset, wanted)) continue;
        if (const auto pixels = lend(sprite.look, offset)) {
          drawn.push_back({i, k, *pixels});
          break;
        }
      }
    }
  }
  return drawn;
}

std::optional<Raster> LookCache::lend(const Look& look, Point offset) {
  // Only what is admitted is drawn; what is being drawn has no pixels yet.
  const auto found = cache_.find(look);
  if (found == cache_.end() || !found->second.texture) return std::nullopt;
  const DrawnLook& drawn = found->second;
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(drawn.texture.get(), nullptr, &pixels, &pitch) != 0) return std::nullopt;
  read_.push_back(drawn.texture.get());
  return Raster{
      static_cast<int>(drawn.rect.x + offset.x), static_cast<int>(drawn.rect.y + offset.y),
      static_cast<int>(drawn.rect.width),        static_cast<int>(drawn.rect.height),
      static_cast<std::uint32_t*>(pixels),       pitch / 4};
}

void LookCache::finishDrawing() {
  if (order_.empty()) return;
  Rasteriser::Finished finished;
  try {
    if (rasteriser_.isDrawing()) finished = rasteriser_.finishDrawing();
  } catch (...) {
    abandonDrawing();
    throw;
  }
  // Must come after the workers are done writing and before a faulty entry below lets go of its
  // texture.
  unlock();
  for (std::size_t i = 0; i < finished.outlines.size(); ++i) {
    DrawnLook& entry = *order_[i].second;
    if (!finished.faults[i].empty()) {
      tell(finished.faults[i]);
      // The stamps survive, so the empty look still counts as wanted, and once cached it is not
      // tried again each frame.
      entry = {.lastFrame = entry.lastFrame, .lastAhead = entry.lastAhead};
      continue;
    }
    entry.outline = std::move(finished.outlines[i]);
    entry.solid = largestSolid(entry.outline);
  }
  order_.clear();
  // Merging moves the nodes without copying, so entries keep their addresses.
  cache_.merge(drawing_);
}

void LookCache::abandonDrawing() noexcept {
  // The workers write into locked textures, so they must have stopped before these are unlocked
  // and destroyed.
  if (rasteriser_.isDrawing()) {
    try {
      rasteriser_.finishDrawing();
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): the first fault is told
    }
  }
  unlock();
  order_.clear();
  drawing_.clear();
}

void LookCache::unlock() {
  for (auto& [look, entry] : order_) {
    if (entry->isReady) continue;
    SDL_UnlockTexture(entry->texture.get());
    // Looks are drawn at the size at which they are seen, so their pixels need no smoothing.
    SDL_SetTextureScaleMode(entry->texture.get(), SDL_ScaleModeNearest);
    entry->isReady = true;
  }
}

void LookCache::tell(const std::string& fault) {
  if (told_.insert(fault).second) faults_.push_back(fault);
}

void LookCache::evict() {
  // What is being drawn stays until it is admitted.
  if (!order_.empty()) return;
  // Starts at minus the room, so that a positive sum is what must go: at 800 by 600 the room is
  // 1,920,000 pixels, and a cache of 2,000,000 has 80,000 too many.
  double excess = -cachedScreens * screenArea();
  std::vector<Looks::iterator> unused;
  for (auto entry = cache_.begin(); entry != cache_.end(); ++entry) {
    excess += areaOf(entry->second);
    if (entry->second.lastFrame != frame_ && entry->second.lastAhead != ahead_) {
      unused.push_back(entry);
    }
  }
  if (excess <= 0) return;

  // Looks drawn ahead but never shown still have frame 0, so they go first once no longer asked
  // for. If dropping all the unused is not enough, the cache stays over its room.
  std::ranges::sort(unused, {}, [](auto entry) { return entry->second.lastFrame; });
  for (auto oldest = unused.begin(); oldest != unused.end() && excess > 0; ++oldest) {
    excess -= areaOf((*oldest)->second);
    cache_.erase(*oldest);
  }
}

void LookCache::clear() {
  abandonDrawing();
  cache_.clear();
}

}  // namespace lockmere
