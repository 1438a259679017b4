#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "clip/display_list.h"
#include "desktop/workers.h"

namespace lockmere {

/// Where a look is drawn, and the pixels it is drawn on: ARGB with straight alpha, which every SDL
/// renderer can blend. They are only ever copied one to one, so no filter mixes in the colour of a
/// transparent pixel. The pixels belong to whoever asked for the drawing.
struct Raster {
  int x = 0;  ///< From the sprite's anchor.
  int y = 0;
  int width = 0;
  int height = 0;
  std::uint32_t* pixels = nullptr;
  int pitch = 0;  ///< From the start of one row of pixels to that of the next, in pixels.

  bool isEmpty() const { return width <= 0 || height <= 0; }
  Rect rect() const {
    return {static_cast<double>(x), static_cast<double>(y), static_cast<double>(width),
            static_cast<double>(height)};
  }
  std::uint32_t* row(int number) const {
    return pixels + static_cast<std::ptrdiff_t>(number) * pitch;
  }
};

/// Where pictures draw, as far as they have been measured: librsvg takes about as long to measure a
/// picture as to draw it. A picture seen at the same size and angle again, anywhere, is not
/// measured again. Safe to use from several threads.
class InkMeasures {
 public:
  /// Throws a SceneError for a picture that librsvg refuses.
  Rect inkOf(const PlacedPicture& placed);

 private:
  /// A transform without its translation.
  using Shape = std::array<double, 4>;
  struct Measured {
    std::weak_ptr<const Picture> picture;  ///< To tell it from a later one at its address.
    std::vector<std::pair<Shape, Rect>> inks;
  };

  std::mutex mutex_;
  std::unordered_map<const Picture*, Measured> measured_;
  std::size_t forgetAt_ = 1024;  ///< Pictures no longer there are forgotten at this many.
};

/// Draws looks with librsvg, on all cores at once.
class Rasteriser {
 public:
  Rasteriser();

  /// Where each look draws, as far as it lies within `reach` of its anchor: the rasters to
  /// draw on, without their pixels. Throws a SceneError for a picture that librsvg refuses.
  std::vector<Raster> measure(const std::vector<const Look*>& looks, const Rect& reach);
  /// Draws the looks on the pixels given to the rasters that `measure` has made for them.
  void draw(const std::vector<const Look*>& looks, const std::vector<Raster>& rasters);

 private:
  /// Where each picture of each look draws.
  std::vector<std::vector<Rect>> inksOf(const std::vector<const Look*>& looks);

  std::size_t threads_;  ///< This one and the workers.
  Workers workers_;
  InkMeasures inks_;
};

}  // namespace lockmere
