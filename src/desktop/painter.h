#pragma once

#include <SDL.h>

#include <cstddef>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "clip/display_list.h"
#include "desktop/list_change.h"
#include "desktop/owned.h"
#include "desktop/rasteriser.h"

namespace lockmere {

/// Composes display lists with an SDL renderer. A look is rasterised when it is first seen, at the
/// size at which it is seen, and kept until the cache needs its room. A frame is composed again
/// only where it differs from the last.
class Painter {
 public:
  explicit Painter(SDL_Renderer& renderer);

  /// The renderer's size in pixels, which display lists must be made for.
  SDL_Point size() const;
  /// Paints a frame, unless it would equal the last one on the screen. Returns whether it has.
  bool paint(DisplayList list);
  /// Draws, with a frame's worth of work, some of the looks that are not shown yet but may soon
  /// be, so that they need no drawing then. They are kept as long as they are asked for, up to a
  /// few screens' worth. Returns whether any are left to draw.
  bool drawAhead(const std::vector<Look>& looks);
  /// The last frame is no longer on the screen.
  void invalidate() { isShown_ = false; }
  /// Drops every texture, as when the renderer has lost them.
  void forget();

 private:
  struct Texture {
    Owned<SDL_Texture, SDL_DestroyTexture> texture;
    Rect rect;  ///< From the anchor.
    Outline outline;
    SDL_Rect solid{};     ///< The largest rectangle of it that is wholly opaque, from its corner.
    bool isReady = true;  ///< Not while its look is being drawn.
    long lastFrame = 0;
    long lastAhead = 0;  ///< The last call to draw ahead that asked for it.
  };
  struct LookHash {
    std::size_t operator()(const Look& look) const;
  };
  /// Which pixels of a sprite's texture go where on the screen.
  struct Blit {
    SDL_Texture* texture;
    const Outline* outline;
    SDL_Rect from;
    SDL_Rect to;
    double alpha;
    SDL_Rect hides;  ///< Where it hides all behind it.
  };
  /// Some pixels of the screen, as a few rectangles.
  using Region = std::vector<SDL_Rect>;

  static void include(Region& region, SDL_Rect rect);
  SDL_Rect whole() const { return {0, 0, layerSize_.x, layerSize_.y}; }
  /// What is left of `whole` without `region`.
  static Region outside(const Region& region, const SDL_Rect& whole);

  /// Starts drawing the looks that the list shows for the first time.
  void startDrawing(const DisplayList& list);
  /// Starts drawing looks that are not in the cache yet. For each that is a halo, `halos` holds a
  /// sprite of the list that shows it, whose other sprites may have drawn its pictures already.
  void startDrawing(std::vector<const Look*> missing, const DisplayList& list,
                    std::span<const Sprite* const> halos);
  /// Lends the pixels of the textures that show the pictures of halos on their own, as far as
  /// the renderer lets them be read, until they are handed back.
  std::vector<Rasteriser::Drawn> drawnForHalos(const DisplayList& list,
                                               std::span<const Sprite* const> halos);
  /// The pixels of a texture, placed by `offset`, if it may be read.
  std::optional<Raster> lend(const Texture& entry, Point offset);
  /// Waits until they are drawn.
  void finishDrawing();
  /// Hands the textures of the looks that were being drawn back to the renderer.
  void unlock();
  /// Composes the frame on the screen, over the last one if the layers still fit.
  void compose(const DisplayList& list, bool fits);
  bool isReady(const Sprite& sprite) const;
  bool fitLayers();
  std::optional<Blit> blitOf(const Sprite& sprite) const;
  void draw(const Blit& blit, const SDL_Rect& within);
  /// Draws sprites within a rectangle of the render target, passing over those that another
  /// hides, `cuts` times over.
  void drawWithin(std::span<const Blit> blits, const SDL_Rect& rect, int cuts);
  /// Where a sprite is seen, if anywhere.
  SDL_Rect placeOf(const Sprite& sprite) const;
  /// How many pixels drawing the sprites within the region takes.
  double pixelsIn(std::span<const Sprite> sprites, const Region& region) const;
  /// How the still is to be brought up to date with a frame whose first `same` sprites are those
  /// of the last: it is to hold the first `held` sprites, and be drawn again where outdated.
  struct StillWay {
    std::size_t held = 0;
    Region outdated;
  };
  StillWay chooseStillWay(const ListChange& change, std::span<const Sprite> sprites,
                          std::size_t same, const Region& changes) const;
  /// Brings the still, the present render target, up to date that way, and then takes in all
  /// sprites behind the first change. Returns how many sprites it holds.
  std::size_t updateStill(const StillWay& way, std::span<const Sprite> sprites, std::size_t same);
  /// Fills a region of the render target with `under`, or with the ground if null.
  void copy(SDL_Texture* under, const Region& region);
  /// Draws the sprites within a region of the render target.
  void drawOver(std::span<const Sprite> sprites, const Region& region);
  void evict();

  SDL_Renderer& renderer_;
  std::unordered_map<Look, Texture, LookHash> cache_;
  DisplayList painted_;
  bool isShown_ = false;
  long frame_ = 0;
  long ahead_ = 0;  ///< Calls to draw ahead.

  SDL_Point layerSize_{};
  /// The last frame, composed again only where it changes.
  Owned<SDL_Texture, SDL_DestroyTexture> screen_;
  /// The hindmost sprites of the last frame, without those in front that keep changing: where the
  /// screen changes, it is copied from here and only the sprites in front are drawn again.
  Owned<SDL_Texture, SDL_DestroyTexture> still_;
  std::size_t stillSprites_ = 0;
  std::vector<Texture*> drawing_;   ///< Of the looks being drawn.
  std::vector<SDL_Texture*> read_;  ///< Lent to be read.
  bool readsTextures_;              ///< Only SDL's own renderer lets textures be read once written.
  /// Last, so that it is gone, and has finished any drawing, before the textures it draws on.
  Rasteriser rasteriser_;
};

}  // namespace lockmere
