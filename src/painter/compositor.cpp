/*
 * Carries out a frame plan on two textures, the screen and the still, and copies the finished
 * screen to the renderer's output. The layers must be fitted first, since their size also bounds
 * where sprites are placed. To draw, each sprite becomes a blit, rectangles are cut where one blit
 * hides others, and what remains is copied strip by strip. Sprites run from back to front, and
 * that order has to be kept throughout.
 */
#include "painter/compositor.h"

#include <algorithm>
#include <cmath>

#include "painter/sdl.h"

namespace lockmere {
namespace {

/// Rectangles smaller than this, in pixels, are not worth cutting where a sprite hides others.
constexpr int smallestHidden = 16'384;
/// A rectangle is cut up this often at most, each time where one sprite hides others.
constexpr int mostCuts = 2;

int areaOf(const SDL_Rect& rect) {
  return rect.w * rect.h;
}

SDL_Rect sdlRect(const PixelRect& rect) {
  return {rect.x, rect.y, rect.width, rect.height};
}

// Fractions are cut off, not rounded: a width of 0.9 becomes 0, which blitOf then takes as nothing
// to draw.
SDL_Rect pixelsOf(const Rect& rect) {
  return {static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.width),
          static_cast<int>(rect.height)};
}

void fillWithGround(SDL_Renderer& renderer, const SDL_Rect& rect) {
  SDL_SetRenderDrawColor(&renderer, 0x12, 0x0c, 0x26, SDL_ALPHA_OPAQUE);
  SDL_RenderFillRect(&renderer, &rect);
}

}  // namespace

PixelRect Compositor::screen() const {
  SDL_Point size{};
  SDL_GetRendererOutputSize(&renderer_, &size.x, &size.y);
  return {0, 0, size.x, size.y};
}

bool Compositor::fitLayers() {
  const PixelRect now = screen();
  // Both layers are tested, because if making the second one throws, the first is left alone; the
  // next call then makes both anew.
  if (screen_ && still_ && now.width == layerSize_.x && now.height == layerSize_.y) return true;
  const auto layer = [&] {
    return orThrow(SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET,
                                     now.width, now.height),
                   "cannot paint");
  };
  forgetLayers();
  screen_.reset(layer());
  still_.reset(layer());
  layerSize_ = {now.width, now.height};
  return false;
}

SDL_Texture* Compositor::layer(FramePlan::Layer layer) const {
  return layer == FramePlan::Layer::still ? still_.get() : screen_.get();
}

void Compositor::compose(const FramePlan& plan, std::span<const Sprite> sprites,
                         const LookCache& looks, const std::function<void()>& wait) {
  using Kind = FramePlan::Step::Kind;
  SDL_Texture* target = nullptr;
  for (const FramePlan::Step& step : plan.steps) {
    // The target is remembered across a wait, so wait() must leave the renderer's target as it
    // found it.
    if (step.kind == Kind::wait) {
      wait();
      continue;
    }
    if (layer(step.onto) != target) {
      target = layer(step.onto);
      SDL_SetRenderTarget(&renderer_, target);
    }
    // A copy step reads from the layer that is not being drawn on, as a texture cannot be source
    // and target at once.
    SDL_Texture* other = target == still_.get() ? screen_.get() : still_.get();
    for (const PixelRect& rect : step.where) {
      const SDL_Rect part = sdlRect(rect);
      if (step.kind == Kind::ground) fillWithGround(renderer_, part);
      if (step.kind == Kind::copy) SDL_RenderCopy(&renderer_, other, &part, &part);
    }
    if (step.kind == Kind::draw) {
      // The last sprite is not included: first 2 and last 5 draw sprites 2, 3 and 4.
      drawOver(sprites.subspan(step.first, step.last - step.first), looks, step.where);
    }
  }
  // A null target is the renderer's own output. SDL may hold its commands back in a batch, and the
  // flush carries them out, so that a surface behind the renderer has its pixels.
  SDL_SetRenderTarget(&renderer_, nullptr);
  SDL_RenderCopy(&renderer_, screen_.get(), nullptr, nullptr);
  SDL_RenderFlush(&renderer_);
}

// Uses the same reckoning as drawing does, so the places a plan is made from are the pixels that
// compose touches.
PixelRect Compositor::placeOf(const Sprite& sprite, const DrawnLook& drawn) const {
  const auto blit = blitOf(sprite, drawn);
  return blit ? PixelRect{blit->to.x, blit->to.y, blit->to.w, blit->to.h} : PixelRect{};
}

std::optional<Compositor::Blit> Compositor::blitOf(const Sprite& sprite,
                                                   const DrawnLook& drawn) const {
  const Point corner{sprite.anchor.x + drawn.rect.x, sprite.anchor.y + drawn.rect.y};
  const Rect screen{0, 0, static_cast<double>(layerSize_.x), static_cast<double>(layerSize_.y)};
  // With its corner at x = -30 and a width of 100, a picture is seen from 0 for 70 pixels, and its
  // texture is read from column 30.
  const Rect seen = sprite.window.overlap(screen).overlap(
      {corner.x, corner.y, drawn.rect.width, drawn.rect.height});
  if (!drawn.texture || seen.isEmpty()) return std::nullopt;
  Blit blit{drawn.texture.get(),
            &drawn.outline,
            pixelsOf({seen.x - corner.x, seen.y - corner.y, seen.width, seen.height}),
            pixelsOf(seen),
            sprite.alpha,
            {}};
  if (SDL_RectEmpty(&blit.to)) return std::nullopt;
  // The alpha is rounded as draw() rounds it: 0.999 gives 255 and counts as opaque, 0.99 gives 252
  // and does not. Otherwise, or while the look is not ready, the sprite hides nothing and what is
  // behind it is drawn.
  if (drawn.isReady && std::lround(255 * sprite.alpha) == 255) {
    const SDL_Rect solid{static_cast<int>(corner.x) + drawn.solid.x,
                         static_cast<int>(corner.y) + drawn.solid.y, drawn.solid.width,
                         drawn.solid.height};
    SDL_IntersectRect(&solid, &blit.to, &blit.hides);
  }
  return blit;
}

void Compositor::drawOver(std::span<const Sprite> sprites, const LookCache& looks,
                          std::span<const PixelRect> where) {
  // Worked out once for all the rectangles. The blits point into the looks, which must stay
  // unchanged until drawing is done.
  std::vector<Blit> blits;
  for (const Sprite& sprite : sprites) {
    if (const auto blit = blitOf(sprite, looks.at(sprite.look))) blits.push_back(*blit);
  }
  for (const PixelRect& rect : where) drawWithin(blits, sdlRect(rect), mostCuts);
}

void Compositor::drawWithin(std::span<const Blit> blits, const SDL_Rect& rect, int cuts) {
  // Where a sprite hides much of the rectangle, what lies behind it there is passed over: the
  // sprite that hides the most drawing is taken, and the rest of the rectangle is cut up anew.
  std::size_t hider = 0;
  SDL_Rect hidden{};
  // Starting at the threshold means that a cut must spare more than 16,384 pixels of drawing to be
  // made at all.
  double passedOver = smallestHidden;
  const int area = areaOf(rect);
  // The sprite at the back has nothing behind it to hide, so the search starts at 1 and a hider of
  // 0 can mean none.
  for (std::size_t i = 1; cuts > 0 && area >= smallestHidden && i < blits.size(); ++i) {
    SDL_Rect inner;
    if (!SDL_IntersectRect(&blits[i].hides, &rect, &inner)) continue;
    // The hidden part must be a quarter of the rectangle and no less than the threshold: 25,000
    // pixels of 100,000, but 16,384 of 40,000.
    if (areaOf(inner) < std::max(smallestHidden, area / 4)) continue;
    double behind = 0;
    // Each sprite behind counts by itself, so two that fill the hidden part count its area twice.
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
  // The hider covers this part completely, so drawing starts with it and goes on with those in
  // front.
  for (const Blit& blit : blits.subspan(hider)) draw(blit, hidden);
  const PixelRect whole{rect.x, rect.y, rect.w, rect.h};
  const PixelRect cut{hidden.x, hidden.y, hidden.w, hidden.h};
  // The pieces must not overlap, or a translucent sprite would be blended twice there. With two
  // cuts allowed, a piece of a piece is drawn without further search.
  for (const PixelRect& piece : RectSet::outside({cut}, whole)) {
    drawWithin(blits, sdlRect(piece), cuts - 1);
  }
}

void Compositor::draw(const Blit& blit, const SDL_Rect& within) {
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
    // A part of no width ends here too, as when a strip is solid right up to its edge.
    if (!SDL_IntersectRect(&part, &seen, &to)) return;
    const SDL_Rect from{to.x - right, to.y - down, to.w, to.h};
    // The blend mode belongs to the texture and stays set, so each copy sets its own.
    SDL_SetTextureBlendMode(blit.texture, mode);
    SDL_RenderCopy(&renderer_, blit.texture, &from, &to);
  };
  for (const Strip& strip : *blit.outline) {
    // Stopping at the first strip below the rectangle relies on the outline running from top to
    // bottom.
    if (strip.top + down >= seen.y + seen.h) break;
    if (strip.top + strip.height + down <= seen.y) continue;
    // A faded sprite has no opaque pixels, so its strips are blended whole, like those without a
    // solid run.
    if (opacity < 255 || strip.solidLeft >= strip.solidRight) {
      copy(strip.left, strip.top, strip.right - strip.left, strip.height, SDL_BLENDMODE_BLEND);
      continue;
    }
    // A strip from 0 to 100 that is solid from 10 to 90 is blended over 10 pixels at either end,
    // and the 80 between are copied without blending.
    copy(strip.left, strip.top, strip.solidLeft - strip.left, strip.height, SDL_BLENDMODE_BLEND);
    copy(strip.solidLeft, strip.top, strip.solidRight - strip.solidLeft, strip.height,
         SDL_BLENDMODE_NONE);
    copy(strip.solidRight, strip.top, strip.right - strip.solidRight, strip.height,
         SDL_BLENDMODE_BLEND);
  }
}

}  // namespace lockmere
