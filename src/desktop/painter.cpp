#include "desktop/painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>

#include "desktop/sdl.h"

namespace lockmere {
namespace {

/// The cache holds this many screens' worth of pixels, or what the present frame needs and what is
/// drawn ahead if more.
constexpr double cachedScreens = 4;
/// Looks drawn ahead are kept up to this many screens' worth of pixels.
constexpr double aheadScreens = 4;
/// A call to draw ahead takes on at most this many looks.
constexpr std::size_t aheadAtOnce = 8;
/// A region of more rectangles than this is taken as the one rectangle around them.
constexpr std::size_t mostRectangles = 12;

/// Rectangles smaller than this, in pixels, are not worth cutting where a sprite hides others.
constexpr int smallestHidden = 16'384;
/// A rectangle is cut up this often at most, each time where one sprite hides others.
constexpr int mostCuts = 2;

/// The largest rectangle of a raster that is wholly opaque, as far as its strips tell.
SDL_Rect largestSolid(const Outline& outline) {
  SDL_Rect largest{};
  for (auto first = outline.begin(); first != outline.end(); ++first) {
    int left = first->solidLeft;
    int right = first->solidRight;
    for (auto last = first; last != outline.end() && left < right; ++last) {
      if (last != first && last->top != std::prev(last)->top + std::prev(last)->height) break;
      left = std::max(left, last->solidLeft);
      right = std::min(right, last->solidRight);
      const int height = last->top + last->height - first->top;
      if (right > left && (right - left) * height > largest.w * largest.h) {
        largest = {left, first->top, right - left, height};
      }
    }
  }
  return largest;
}

/// How many sprites a still that holds the first `held` of the last frame may be worth holding of
/// this one: as many as are the same as before; all up to the last that it holds now, wherever
/// they have gone; and all up to each run of sprites that have come, so that these stay in front.
std::vector<std::size_t> stillHoldings(const ListChange& change, std::size_t same,
                                       std::size_t held) {
  std::vector<std::size_t> holdings{std::min(same, held)};
  for (std::size_t i = held; i-- > 0;) {
    if (change.stayedAt[i] == ListChange::gone) continue;
    holdings.push_back(change.stayedAt[i] + 1);
    break;
  }
  const std::size_t most = holdings.back();
  for (std::size_t i = 0; i < most; ++i) {
    if (change.hasCome[i] && (i == 0 || !change.hasCome[i - 1])) holdings.push_back(i);
  }
  return holdings;
}

/// Whether a picture, moved by `offset`, is placed just as `wanted`.
bool isMoved(const PlacedPicture& placed, Point offset, const PlacedPicture& wanted) {
  constexpr double near = 1e-9;
  const auto equal = [](double one, double other) { return std::abs(one - other) < near; };
  const Transform& m = placed.transform;
  const Transform& w = wanted.transform;
  return equal(m.a, w.a) && equal(m.b, w.b) && equal(m.c, w.c) && equal(m.d, w.d) &&
         equal(m.e + offset.x, w.e) && equal(m.f + offset.y, w.f) && placed.crop == wanted.crop;
}

int areaOf(const SDL_Rect& rect) {
  return rect.w * rect.h;
}

SDL_Rect pixelsOf(const Rect& rect) {
  return {static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.width),
          static_cast<int>(rect.height)};
}

void fillWithGround(SDL_Renderer& renderer, const SDL_Rect& rect) {
  SDL_SetRenderDrawColor(&renderer, 0x12, 0x0c, 0x26, SDL_ALPHA_OPAQUE);
  SDL_RenderFillRect(&renderer, &rect);
}

}  // namespace

std::size_t Painter::LookHash::operator()(const Look& look) const {
  std::size_t hash = look.pictures.size();
  for (const auto& [picture, transform, crop] : look.pictures) {
    hash = hash * 31 + std::hash<const Picture*>{}(picture.get());
    hash = hash * 31 + std::hash<double>{}(transform.a + 3 * transform.e + 7 * transform.f);
  }
  return hash;
}

Painter::Painter(SDL_Renderer& renderer) : renderer_(renderer) {
  SDL_RendererInfo info{};
  readsTextures_ =
      SDL_GetRendererInfo(&renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SDL_Point Painter::size() const {
  SDL_Point size{};
  SDL_GetRendererOutputSize(&renderer_, &size.x, &size.y);
  return size;
}

bool Painter::paint(DisplayList list) {
  if (isShown_ && list == painted_) return false;
  ++frame_;
  const bool fits = fitLayers();
  startDrawing(list);
  try {
    compose(list, fits);
  } catch (...) {
    try {
      finishDrawing();
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): the first fault is told
    }
    throw;
  }
  painted_ = std::move(list);
  isShown_ = true;
  evict();
  return true;
}

void Painter::compose(const DisplayList& list, bool fits) {
  const std::span<const Sprite> sprites(list);
  const ListChange change = fits ? changeBetween(painted_, list)
                                 : ListChange{std::vector(painted_.size(), ListChange::gone),
                                              std::vector(list.size(), true)};
  Region changes;
  for (std::size_t i = 0; i < painted_.size(); ++i) {
    if (change.stayedAt[i] == ListChange::gone) include(changes, placeOf(painted_[i]));
  }
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (change.hasCome[i]) include(changes, placeOf(list[i]));
  }
  const auto same =
      static_cast<std::size_t>(fits ? std::ranges::mismatch(list, painted_).in1 - list.begin() : 0);

  // While the new looks are drawn, what needs none of them is composed.
  const auto ready = static_cast<std::size_t>(
      std::ranges::find_if(list, [&](const Sprite& sprite) { return !isReady(sprite); }) -
      list.begin());
  const StillWay way = chooseStillWay(change, sprites, same, changes);
  const bool waits = ready < std::max(way.held, same);
  if (waits) finishDrawing();
  SDL_SetRenderTarget(&renderer_, still_.get());
  const std::size_t held = updateStill(way, sprites, same);
  SDL_SetRenderTarget(&renderer_, screen_.get());
  copy(still_.get(), changes);
  const std::size_t composed = waits ? held : ready;
  drawOver(sprites.first(composed).subspan(held), changes);
  finishDrawing();
  drawOver(sprites.subspan(composed), changes);
  if (outside(changes, whole()).empty()) {
    // All of the screen is new, and so it is just what the still would hold with every sprite.
    SDL_SetRenderTarget(&renderer_, still_.get());
    SDL_RenderCopy(&renderer_, screen_.get(), nullptr, nullptr);
    stillSprites_ = list.size();
  }
  SDL_SetRenderTarget(&renderer_, nullptr);
  SDL_RenderCopy(&renderer_, screen_.get(), nullptr, nullptr);
  SDL_RenderFlush(&renderer_);
}

bool Painter::isReady(const Sprite& sprite) const {
  return cache_.at(sprite.look).isReady;
}

Painter::StillWay Painter::chooseStillWay(const ListChange& change, std::span<const Sprite> sprites,
                                          std::size_t same, const Region& changes) const {
  // The still may come to hold the first few sprites of the frame, however many. Where it shows a
  // sprite that is not among them, or lacks one that is, it must be drawn again; and all sprites in
  // front of it must be drawn again where the screen changes. The number that draws least is taken.
  std::vector<std::size_t> stillAt(sprites.size(), ListChange::gone);  // Where each was in it.
  for (std::size_t i = 0; i < stillSprites_; ++i) {
    if (change.stayedAt[i] != ListChange::gone) stillAt[change.stayedAt[i]] = i;
  }
  const auto holding = [&](std::size_t held) {
    StillWay way{held, {}};
    for (std::size_t i = 0; i < stillSprites_; ++i) {
      if (change.stayedAt[i] >= held) include(way.outdated, placeOf(painted_[i]));
    }
    for (std::size_t i = 0; i < held; ++i) {
      if (stillAt[i] == ListChange::gone) include(way.outdated, placeOf(sprites[i]));
    }
    return way;
  };
  // A sprite that has just come, as one that moves does each frame, is likely to change again, and
  // the still that held it would have to be drawn again there: that is counted as well.
  const auto work = [&](const StillWay& way) {
    Region likelyAgain;
    for (std::size_t i = 0; i < way.held; ++i) {
      if (change.hasCome[i]) include(likelyAgain, placeOf(sprites[i]));
    }
    const std::span<const Sprite> held = sprites.first(way.held);
    return pixelsIn(held, way.outdated) + pixelsIn(held, likelyAgain) +
           pixelsIn(sprites.subspan(way.held), changes);
  };

  const std::vector<std::size_t> candidates = stillHoldings(change, same, stillSprites_);
  StillWay best = holding(candidates.front());
  double least = work(best);
  for (const std::size_t held : std::span(candidates).subspan(1)) {
    StillWay way = holding(held);
    const double pixels = work(way);
    if (pixels < least || (pixels == least && held > best.held)) {
      least = pixels;
      best = std::move(way);
    }
  }
  return best;
}

std::size_t Painter::updateStill(const StillWay& way, std::span<const Sprite> sprites,
                                 std::size_t same) {
  copy(nullptr, way.outdated);
  drawOver(sprites.first(way.held), way.outdated);
  std::size_t held = way.held;

  // Then it takes in all that are as they were behind the first change. Where no sprite in front
  // of these lay, the screen shows just what the still is to hold.
  if (held < same) {
    Region inFront;
    for (const Sprite& sprite : std::span(painted_).subspan(same)) {
      include(inFront, placeOf(sprite));
    }
    drawOver(sprites.subspan(held, same - held), inFront);
    for (const SDL_Rect& rect : outside(inFront, whole())) {
      SDL_RenderCopy(&renderer_, screen_.get(), &rect, &rect);
    }
    held = same;
  }
  stillSprites_ = held;
  return held;
}

double Painter::pixelsIn(std::span<const Sprite> sprites, const Region& region) const {
  double pixels = 0;
  for (const Sprite& sprite : sprites) {
    const SDL_Rect place = placeOf(sprite);
    for (const SDL_Rect& rect : region) {
      SDL_Rect common;
      if (SDL_IntersectRect(&place, &rect, &common)) {
        pixels += static_cast<double>(common.w) * common.h;
      }
    }
  }
  return pixels;
}

void Painter::forget() {
  cache_.clear();
  screen_.reset();
  still_.reset();
  painted_.clear();
  isShown_ = false;
}

bool Painter::fitLayers() {
  const SDL_Point now = size();
  if (screen_ && now.x == layerSize_.x && now.y == layerSize_.y) return true;
  const auto layer = [&] {
    return orThrow(SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET,
                                     now.x, now.y),
                   "cannot paint");
  };
  screen_.reset(layer());
  still_.reset(layer());
  layerSize_ = now;
  SDL_SetRenderTarget(&renderer_, still_.get());
  fillWithGround(renderer_, {0, 0, now.x, now.y});
  stillSprites_ = 0;
  return false;
}

void Painter::startDrawing(const DisplayList& list) {
  std::vector<const Look*> missing;
  std::vector<const Sprite*> halos;
  for (const Sprite& sprite : list) {
    const auto [entry, isNew] = cache_.try_emplace(sprite.look);
    entry->second.lastFrame = frame_;
    if (!isNew) continue;
    missing.push_back(&entry->first);
    halos.push_back(sprite.look.glow ? &sprite : nullptr);
  }
  startDrawing(std::move(missing), list, halos);
}

std::optional<Raster> Painter::lend(const Texture& entry, Point offset) {
  if (!entry.isReady || !entry.texture) return std::nullopt;
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(entry.texture.get(), nullptr, &pixels, &pitch) != 0) return std::nullopt;
  read_.push_back(entry.texture.get());
  return Raster{
      static_cast<int>(entry.rect.x + offset.x), static_cast<int>(entry.rect.y + offset.y),
      static_cast<int>(entry.rect.width),        static_cast<int>(entry.rect.height),
      static_cast<std::uint32_t*>(pixels),       pitch / 4};
}

std::vector<Rasteriser::Drawn> Painter::drawnForHalos(const DisplayList& list,
                                                      std::span<const Sprite* const> halos) {
  std::vector<Rasteriser::Drawn> drawn;
  if (!readsTextures_ || std::ranges::all_of(halos, [](const Sprite* halo) { return !halo; })) {
    return drawn;
  }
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
        const Point offset{sprite.anchor.x - halo.anchor.x, sprite.anchor.y - halo.anchor.y};
        if (!isMoved(sprite.look.pictures[0], offset, wanted)) continue;
        if (const auto pixels = lend(cache_.at(sprite.look), offset)) {
          drawn.push_back({i, k, *pixels});
          break;
        }
      }
    }
  }
  return drawn;
}

bool Painter::drawAhead(const std::vector<Look>& looks) {
  ++ahead_;
  const double most = aheadScreens * size().x * size().y;
  double kept = 0;
  std::vector<const Look*> missing;
  bool isLeft = false;
  for (const Look& look : looks) {
    if (const auto found = cache_.find(look); found != cache_.end()) {
      if (found->second.lastAhead == ahead_) continue;
      found->second.lastAhead = ahead_;
      kept += found->second.rect.width * found->second.rect.height;
    } else if (missing.size() < aheadAtOnce && kept < most) {
      const auto entry = cache_.try_emplace(look).first;
      entry->second.lastAhead = ahead_;
      missing.push_back(&entry->first);
    } else {
      isLeft = isLeft || kept < most;
    }
  }
  if (missing.empty()) return false;
  startDrawing(std::move(missing), {}, {});
  finishDrawing();
  return isLeft;
}

void Painter::startDrawing(std::vector<const Look*> missing, const DisplayList& list,
                           std::span<const Sprite* const> halos) {
  if (missing.empty()) return;
  const double width = size().x;
  const double height = size().y;
  std::vector<Raster> rasters =
      rasteriser_.measure(missing, {-width, -height, 2 * width, 2 * height});

  // The looks are drawn straight into the memory of their textures.
  try {
    for (std::size_t i = 0; i < missing.size(); ++i) {
      Raster& raster = rasters[i];
      Texture& entry = cache_.at(*missing[i]);
      drawing_.push_back(&entry);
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
      entry.isReady = false;
      raster.pixels = static_cast<std::uint32_t*>(pixels);
      raster.pitch = pitch / 4;
    }
  } catch (...) {
    unlock();
    throw;
  }
  // A halo's pictures that are drawn already need not be drawn again.
  const std::vector<Rasteriser::Drawn> drawn = drawnForHalos(list, halos);
  rasteriser_.beginDrawing(std::move(missing), std::move(rasters), drawn);
  for (SDL_Texture* texture : std::exchange(read_, {})) SDL_UnlockTexture(texture);
}

void Painter::finishDrawing() {
  if (drawing_.empty()) return;
  try {
    std::vector<Outline> outlines = rasteriser_.finishDrawing();
    for (std::size_t i = 0; i < drawing_.size(); ++i) {
      drawing_[i]->outline = std::move(outlines[i]);
      drawing_[i]->solid = largestSolid(drawing_[i]->outline);
    }
  } catch (...) {
    unlock();
    throw;
  }
  unlock();
}

void Painter::unlock() {
  for (Texture* entry : drawing_) {
    if (entry->isReady) continue;
    SDL_UnlockTexture(entry->texture.get());
    SDL_SetTextureScaleMode(entry->texture.get(), SDL_ScaleModeNearest);
    entry->isReady = true;
  }
  drawing_.clear();
}

std::optional<Painter::Blit> Painter::blitOf(const Sprite& sprite) const {
  const Texture& entry = cache_.at(sprite.look);
  const Point corner{sprite.anchor.x + entry.rect.x, sprite.anchor.y + entry.rect.y};
  const Rect screen{0, 0, static_cast<double>(layerSize_.x), static_cast<double>(layerSize_.y)};
  const Rect seen = sprite.window.overlap(screen).overlap(
      {corner.x, corner.y, entry.rect.width, entry.rect.height});
  if (!entry.texture || seen.isEmpty()) return std::nullopt;
  Blit blit{entry.texture.get(),
            &entry.outline,
            pixelsOf({seen.x - corner.x, seen.y - corner.y, seen.width, seen.height}),
            pixelsOf(seen),
            sprite.alpha,
            {}};
  if (SDL_RectEmpty(&blit.to)) return std::nullopt;
  if (entry.isReady && std::lround(255 * sprite.alpha) == 255) {
    const SDL_Rect solid{static_cast<int>(corner.x) + entry.solid.x,
                         static_cast<int>(corner.y) + entry.solid.y, entry.solid.w, entry.solid.h};
    SDL_IntersectRect(&solid, &blit.to, &blit.hides);
  }
  return blit;
}

void Painter::draw(const Blit& blit, const SDL_Rect& within) {
  SDL_Rect seen;
  if (!SDL_IntersectRect(&blit.to, &within, &seen)) return;
  const auto opacity = static_cast<Uint8>(std::lround(255 * blit.alpha));
  SDL_SetTextureAlphaMod(blit.texture, opacity);
  // From the texture to the screen.
  const int right = blit.to.x - blit.from.x;
  const int down = blit.to.y - blit.from.y;
  const auto copy = [&](int left, int top, int width, int height, SDL_BlendMode mode) {
    const SDL_Rect part{left + right, top + down, width, height};
    SDL_Rect to;
    if (!SDL_IntersectRect(&part, &seen, &to)) return;
    const SDL_Rect from{to.x - right, to.y - down, to.w, to.h};
    SDL_SetTextureBlendMode(blit.texture, mode);
    SDL_RenderCopy(&renderer_, blit.texture, &from, &to);
  };
  for (const Strip& strip : *blit.outline) {
    if (strip.top + down >= seen.y + seen.h) break;
    if (strip.top + strip.height + down <= seen.y) continue;
    if (opacity < 255 || strip.solidLeft >= strip.solidRight) {
      copy(strip.left, strip.top, strip.right - strip.left, strip.height, SDL_BLENDMODE_BLEND);
      continue;
    }
    copy(strip.left, strip.top, strip.solidLeft - strip.left, strip.height, SDL_BLENDMODE_BLEND);
    copy(strip.solidLeft, strip.top, strip.solidRight - strip.solidLeft, strip.height,
         SDL_BLENDMODE_NONE);
    copy(strip.solidRight, strip.top, strip.right - strip.solidRight, strip.height,
         SDL_BLENDMODE_BLEND);
  }
}

void Painter::include(Region& region, SDL_Rect rect) {
  if (SDL_RectEmpty(&rect)) return;
  // Whatever it meets becomes part of it, until it meets nothing more.
  for (auto met = region.begin(); met != region.end();) {
    if (!SDL_HasIntersection(&*met, &rect)) {
      ++met;
      continue;
    }
    SDL_UnionRect(&*met, &rect, &rect);
    region.erase(met);
    met = region.begin();
  }
  region.push_back(rect);
  if (region.size() <= mostRectangles) return;
  SDL_Rect around = region.front();
  for (const SDL_Rect& part : region) SDL_UnionRect(&around, &part, &around);
  region = {around};
}

Painter::Region Painter::outside(const Region& region, const SDL_Rect& whole) {
  Region rest{whole};
  for (const SDL_Rect& cut : region) {
    Region left;
    for (const SDL_Rect& part : rest) {
      SDL_Rect common;
      if (!SDL_IntersectRect(&part, &cut, &common)) {
        left.push_back(part);
        continue;
      }
      // What lies above, below, to the left and to the right of what is cut away.
      const int bottom = part.y + part.h;
      const int commonBottom = common.y + common.h;
      const std::array<SDL_Rect, 4> pieces{{
          {part.x, part.y, part.w, common.y - part.y},
          {part.x, commonBottom, part.w, bottom - commonBottom},
          {part.x, common.y, common.x - part.x, common.h},
          {common.x + common.w, common.y, part.x + part.w - common.x - common.w, common.h},
      }};
      for (const SDL_Rect& piece : pieces) {
        if (!SDL_RectEmpty(&piece)) left.push_back(piece);
      }
    }
    rest = std::move(left);
  }
  return rest;
}

SDL_Rect Painter::placeOf(const Sprite& sprite) const {
  const auto blit = blitOf(sprite);
  return blit ? blit->to : SDL_Rect{};
}

void Painter::copy(SDL_Texture* under, const Region& region) {
  for (const SDL_Rect& rect : region) {
    if (under) {
      SDL_RenderCopy(&renderer_, under, &rect, &rect);
    } else {
      fillWithGround(renderer_, rect);
    }
  }
}

void Painter::drawOver(std::span<const Sprite> sprites, const Region& region) {
  if (region.empty()) return;
  std::vector<Blit> blits;
  for (const Sprite& sprite : sprites) {
    if (const auto blit = blitOf(sprite)) blits.push_back(*blit);
  }
  for (const SDL_Rect& rect : region) drawWithin(blits, rect, mostCuts);
}

void Painter::drawWithin(std::span<const Blit> blits, const SDL_Rect& rect, int cuts) {
  // Where a sprite hides much of the rectangle, what lies behind it there is passed over: the
  // sprite that hides the most drawing is taken, and the rest of the rectangle is cut up anew.
  std::size_t hider = 0;
  SDL_Rect hidden{};
  double passedOver = smallestHidden;
  const int area = areaOf(rect);
  for (std::size_t i = 1; cuts > 0 && area >= smallestHidden && i < blits.size(); ++i) {
    SDL_Rect inner;
    if (!SDL_IntersectRect(&blits[i].hides, &rect, &inner)) continue;
    if (areaOf(inner) < std::max(smallestHidden, area / 4)) continue;
    double behind = 0;
    for (const Blit& blit : blits.first(i)) {
      SDL_Rect common;
      if (SDL_IntersectRect(&blit.to, &inner, &common)) behind += areaOf(common);
    }
    if (behind > passedOver) {
      passedOver = behind;
      hider = i;
      hidden = inner;
    }
  }
  if (hider == 0) {
    for (const Blit& blit : blits) draw(blit, rect);
    return;
  }
  for (const Blit& blit : blits.subspan(hider)) draw(blit, hidden);
  for (const SDL_Rect& piece : outside({hidden}, rect)) drawWithin(blits, piece, cuts - 1);
}

void Painter::evict() {
  const auto areaOf = [](const Texture& entry) { return entry.rect.width * entry.rect.height; };
  double excess = -cachedScreens * size().x * size().y;
  std::vector<decltype(cache_)::iterator> unused;
  for (auto entry = cache_.begin(); entry != cache_.end(); ++entry) {
    excess += areaOf(entry->second);
    if (entry->second.lastFrame != frame_ && entry->second.lastAhead != ahead_) {
      unused.push_back(entry);
    }
  }
  if (excess <= 0) return;

  std::ranges::sort(unused, {}, [](auto entry) { return entry->second.lastFrame; });
  for (auto oldest = unused.begin(); oldest != unused.end() && excess > 0; ++oldest) {
    excess -= areaOf((*oldest)->second);
    cache_.erase(*oldest);
  }
}

}  // namespace lockmere
