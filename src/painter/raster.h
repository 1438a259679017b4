#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "clip/geometry.h"
#include "painter/rect_set.h"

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
  /// Makes every pixel transparent.
  void clear() const;
};

/// A band of rows of a raster, and which of their pixels show at all and which hide all behind
/// them: composing need not blend these, and can pass over the rest.
struct Strip {
  int top = 0;
  int height = 0;
  int left = 0;  ///< From here to `right`, pixels show.
  int right = 0;
  int solidLeft = 0;  ///< From here to `solidRight`, all are opaque.
  int solidRight = 0;
};
/// The strips of a raster from the top down, each with some pixel that shows.
using Outline = std::vector<Strip>;

/// Where a raster's pixels show, and where they hide what is behind, in strips of a few rows.
Outline outlineOf(const Raster& raster);
/// The largest rectangle of a raster that is wholly opaque, as far as its strips tell, from its
/// corner.
PixelRect largestSolid(const Outline& outline);

}  // namespace lockmere
