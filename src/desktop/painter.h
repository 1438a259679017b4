#pragma once

#include <SDL.h>

#include <cstddef>
#include <span>
#include <unordered_map>

#include "clip/display_list.h"
#include "desktop/owned.h"

namespace lockmere {

/// Composes display lists with an SDL renderer. A look is rasterised when it is first seen, at the
/// size at which it is seen, and kept until the cache needs its room.
class Painter {
 public:
  explicit Painter(SDL_Renderer& renderer) : renderer_(renderer) {}

  /// The renderer's size in pixels, which display lists must be made for.
  SDL_Point size() const;
  /// Paints a frame, unless it would equal the last. Returns whether it has painted.
  bool paint(DisplayList list);
  /// The last frame is no longer on the screen.
  void invalidate() { painted_.clear(); }
  /// Drops every texture, as when the renderer has lost them.
  void forget();

 private:
  struct Texture {
    Owned<SDL_Texture, SDL_DestroyTexture> texture;
    Rect rect;  ///< From the anchor.
    long lastFrame = 0;
  };
  struct LookHash {
    std::size_t operator()(const Look& look) const;
  };

  void prepare(const DisplayList& list);
  void updateStill(std::span<const Sprite> sprites, std::size_t unchanged);
  void draw(const Sprite& sprite);
  void evict();

  SDL_Renderer& renderer_;
  std::unordered_map<Look, Texture, LookHash> cache_;
  DisplayList painted_;
  long frame_ = 0;

  /// The hindmost sprites, as far as they have not been changing, composed once and for all.
  Owned<SDL_Texture, SDL_DestroyTexture> still_;
  SDL_Point stillSize_{};
  DisplayList stillSprites_;
};

}  // namespace lockmere
