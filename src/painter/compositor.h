#pragma once

#include <SDL.h>

#include <functional>
#include <optional>
#include <span>

#include "painter/frame_plan.h"
#include "painter/look_cache.h"

namespace lockmere {

/// Carries out frame plans with an SDL renderer, on the two layers that they name, the size of the
/// renderer's output, and then shows the screen layer. Its speed lies in copying few pixels: a
/// sprite is copied strip by strip, where it shows at all, and blended only where it is not
/// opaque; and where an opaque sprite hides much of a rectangle, what lies behind it there is not
/// drawn at all.
class Compositor {
 public:
  explicit Compositor(SDL_Renderer& renderer) : renderer_(renderer) {}

  /// The size of the renderer's output.
  PixelRect screen() const;
  /// Makes the layers fit the screen. Returns false if they are new, and hold nothing yet.
  bool fitLayers();
  /// Drops the layers, as when what they hold is not known, or the renderer has lost them.
  void forgetLayers() {
    screen_.reset();
    still_.reset();
  }
  /// Where a sprite is seen on the screen, if anywhere.
  PixelRect placeOf(const Sprite& sprite, const DrawnLook& drawn) const;

  /// Takes the plan's steps for the sprites, whose looks are in `looks`, and shows the screen.
  /// `wait` is called for the plan's wait, and must leave every look ready.
  void compose(const FramePlan& plan, std::span<const Sprite> sprites, const LookCache& looks,
               const std::function<void()>& wait);

 private:
  /// Which pixels of a sprite's texture go where on the screen.
  struct Blit {
    SDL_Texture* texture;
    const Outline* outline;
    SDL_Rect from;
    SDL_Rect to;
    double alpha;
    SDL_Rect hides;  ///< Where it hides all behind it.
  };

  std::optional<Blit> blitOf(const Sprite& sprite, const DrawnLook& drawn) const;
  /// Draws the sprites within some rectangles of the render target.
  void drawOver(std::span<const Sprite> sprites, const LookCache& looks,
                std::span<const PixelRect> where);
  /// Draws sprites within a rectangle of the render target, passing over those that another
  /// hides, `cuts` times over.
  void drawWithin(std::span<const Blit> blits, const SDL_Rect& rect, int cuts);
  /// Copies a sprite's strips that lie within a rectangle of the render target.
  void draw(const Blit& blit, const SDL_Rect& within);
  SDL_Texture* layer(FramePlan::Layer layer) const;

  SDL_Renderer& renderer_;
  SDL_Point layerSize_{};
  Owned<SDL_Texture, SDL_DestroyTexture> screen_;
  Owned<SDL_Texture, SDL_DestroyTexture> still_;
};

}  // namespace lockmere
