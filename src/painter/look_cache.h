#pragma once

#include <SDL.h>

#include <cstddef>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "clip/display_list.h"
#include "painter/owned.h"
#include "painter/rasteriser.h"

namespace lockmere {

/// A look drawn on a texture of its own, at the size and angle at which it is seen.
struct DrawnLook {
  Owned<SDL_Texture, SDL_DestroyTexture> texture;  ///< None if it draws nothing.
  Rect rect;                                       ///< From the anchor.
  Outline outline;
  PixelRect solid;      ///< The largest rectangle of it that is wholly opaque, from its corner.
  bool isReady = true;  ///< Not while it is being drawn: then it has no outline yet.
  long lastFrame = 0;
  long lastAhead = 0;  ///< The last call to draw ahead that asked for it.
};

/// The looks of what is on the screen, or may soon be, each drawn once. A look is drawn on other
/// threads straight into the locked memory of its texture, and admitted to the cache only once it
/// is drawn; until then it is being drawn, and not ready. A look with a picture that cannot be
/// drawn is admitted as drawing nothing, and why is told once. The cache holds a few screens'
/// worth of pixels, or what the last frame and the last call to draw ahead need if more: the
/// looks that neither asked for and that were seen least lately go first.
class LookCache {
 public:
  explicit LookCache(SDL_Renderer& renderer);

  /// Starts drawing the looks of the list that are neither in the cache nor being drawn, and
  /// counts every look of it as used by the last frame. Finishes any drawing under way first.
  void startDrawing(const DisplayList& list);
  /// Waits until what is being drawn is, and admits it.
  void finishDrawing();
  /// After a fault: waits for the workers, and forgets what was being drawn, which is drawn anew
  /// when it is asked for again.
  void abandonDrawing() noexcept;
  /// Draws, with a frame's worth of work, some of the looks that are not in the cache yet, which
  /// are kept as long as they are asked for, up to a few screens' worth. Returns whether any are
  /// left to draw.
  bool drawAhead(const std::vector<Look>& looks);

  /// A look that is in the cache or being drawn.
  const DrawnLook& at(const Look& look) const;
  /// Drops the looks that are not needed, until it is within its room again.
  void evict();
  void clear();
  /// Why looks could not be drawn, since last asked: each reason only the first time.
  std::vector<std::string> takeFaults() { return std::exchange(faults_, {}); }

 private:
  struct LookHash {
    std::size_t operator()(const Look& look) const;
  };
  using Looks = std::unordered_map<Look, DrawnLook, LookHash>;

  /// Starts drawing looks that have just been put among those being drawn. For each that is a
  /// halo, `halos` holds a sprite of the list that shows it, whose other sprites may have drawn
  /// its pictures already.
  void beginDrawing(std::vector<const Look*> looks, const DisplayList& list,
                    std::span<const Sprite* const> halos);
  /// Lends the pixels of the textures that show the pictures of halos on their own, as far as
  /// the renderer lets them be read, until they are handed back.
  std::vector<Rasteriser::Drawn> drawnForHalos(const DisplayList& list,
                                               std::span<const Sprite* const> halos);
  /// The pixels of a look's texture, placed by `offset`, if it is drawn and may be read.
  std::optional<Raster> lend(const Look& look, Point offset);
  /// Hands the textures being drawn on back to the renderer.
  void unlock();
  void tell(const std::string& fault);
  double screenArea() const;

  SDL_Renderer& renderer_;
  Looks cache_;
  Looks drawing_;  ///< Being drawn, and not admitted yet.
  /// Those being drawn, in the order the rasteriser has them.
  std::vector<std::pair<const Look*, DrawnLook*>> order_;
  std::vector<SDL_Texture*> read_;  ///< Lent to be read.
  bool readsTextures_;              ///< Only SDL's own renderer lets textures be read once written.
  long frame_ = 0;
  long ahead_ = 0;  ///< Calls to draw ahead.
  std::vector<std::string> faults_;
  std::set<std::string> told_;
  /// Last, so that it is gone, and has finished any drawing, before the textures it draws on.
  Rasteriser rasteriser_;
};

}  // namespace lockmere
