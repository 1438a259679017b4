#include "desktop/painter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "desktop/rasteriser.h"
#include "desktop/sdl.h"

namespace lockmere {
namespace {

/// The cache holds this many screens' worth of pixels, or what the present frame needs if more.
constexpr double cachedScreens = 4;

SDL_Rect pixelsOf(const Rect& rect) {
  return {static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.width),
          static_cast<int>(rect.height)};
}

SDL_Texture* upload(SDL_Renderer& renderer, const Raster& raster) {
  if (!raster.pixels) return nullptr;
  SDL_Texture* texture = SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_STATIC, raster.width, raster.height);
  SDL_UpdateTexture(texture, nullptr, raster.pixels.get(), raster.width * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
  return texture;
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

SDL_Point Painter::size() const {
  SDL_Point size{};
  SDL_GetRendererOutputSize(&renderer_, &size.x, &size.y);
  return size;
}

bool Painter::paint(DisplayList list) {
  if (list == painted_) return false;
  const auto firstChange = std::ranges::mismatch(list, painted_).in1 - list.begin();
  painted_ = std::move(list);
  ++frame_;
  prepare(painted_);

  const std::span<const Sprite> sprites(painted_);
  updateStill(sprites, static_cast<std::size_t>(firstChange));
  SDL_RenderCopy(&renderer_, still_.get(), nullptr, nullptr);
  for (const Sprite& sprite : sprites.subspan(stillSprites_.size())) draw(sprite);
  SDL_RenderFlush(&renderer_);
  evict();
  return true;
}

void Painter::forget() {
  cache_.clear();
  still_.reset();
  invalidate();
}

void Painter::updateStill(std::span<const Sprite> sprites, std::size_t unchanged) {
  const auto [width, height] = size();
  const bool fits = still_ && width == stillSize_.x && height == stillSize_.y;
  if (!fits) {
    still_.reset(orThrow(SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_RGB888,
                                           SDL_TEXTUREACCESS_TARGET, width, height),
                         "cannot paint"));
    stillSize_ = {width, height};
  }
  SDL_SetRenderTarget(&renderer_, still_.get());
  if (!fits || std::ranges::mismatch(stillSprites_, sprites).in1 != stillSprites_.end()) {
    stillSprites_.clear();
    SDL_SetRenderDrawColor(&renderer_, 0x12, 0x0c, 0x26, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(&renderer_);
  }
  while (stillSprites_.size() < unchanged)
    draw(stillSprites_.emplace_back(sprites[stillSprites_.size()]));
  SDL_SetRenderTarget(&renderer_, nullptr);
}

void Painter::prepare(const DisplayList& list) {
  std::vector<const Look*> missing;
  for (const Sprite& sprite : list) {
    const auto [entry, isNew] = cache_.try_emplace(sprite.look);
    entry->second.lastFrame = frame_;
    if (isNew) missing.push_back(&entry->first);
  }
  const double width = size().x;
  const double height = size().y;
  const std::vector<Raster> rasters = rasterise(missing, {-width, -height, 2 * width, 2 * height});
  for (std::size_t i = 0; i < missing.size(); ++i) {
    Texture& entry = cache_.at(*missing[i]);
    entry.texture.reset(upload(renderer_, rasters[i]));
    entry.rect = rasters[i].rect();
  }
}

void Painter::draw(const Sprite& sprite) {
  const Texture& entry = cache_.at(sprite.look);
  const Point corner{sprite.anchor.x + entry.rect.x, sprite.anchor.y + entry.rect.y};
  const Rect seen =
      sprite.window.overlap({corner.x, corner.y, entry.rect.width, entry.rect.height});
  if (!entry.texture || seen.isEmpty()) return;

  const SDL_Rect from = pixelsOf({seen.x - corner.x, seen.y - corner.y, seen.width, seen.height});
  const SDL_Rect to = pixelsOf(seen);
  SDL_SetTextureAlphaMod(entry.texture.get(), static_cast<Uint8>(std::lround(255 * sprite.alpha)));
  SDL_RenderCopy(&renderer_, entry.texture.get(), &from, &to);
}

void Painter::evict() {
  const auto areaOf = [](const Texture& entry) { return entry.rect.width * entry.rect.height; };
  double excess = -cachedScreens * size().x * size().y;
  std::vector<decltype(cache_)::iterator> unused;
  for (auto entry = cache_.begin(); entry != cache_.end(); ++entry) {
    excess += areaOf(entry->second);
    if (entry->second.lastFrame != frame_) unused.push_back(entry);
  }
  if (excess <= 0) return;

  std::ranges::sort(unused, {}, [](auto entry) { return entry->second.lastFrame; });
  for (auto oldest = unused.begin(); oldest != unused.end() && excess > 0; ++oldest) {
    excess -= areaOf((*oldest)->second);
    cache_.erase(*oldest);
  }
}

}  // namespace lockmere
