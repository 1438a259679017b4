/*
 * Sums up a raster's alpha, so that composing can pass over empty areas and need not blend opaque
 * ones. outlineOf scans the pixels into strips, and largestSolid works from those strips alone.
 */
#include "painter/raster.h"

#include <algorithm>
#include <iterator>

namespace lockmere {

void Raster::clear() const {
  // Goes row by row, since the pitch may exceed the width and the pixels between rows must stay
  // untouched.
  for (int number = 0; number < height; ++number) std::fill_n(row(number), width, 0);
}

Outline outlineOf(const Raster& raster) {
  constexpr int rows = 16;
  constexpr int shortestSolid = 32;  // Shorter runs are not worth a copy of their own.
  Outline outline;
  std::vector<std::uint8_t> solid(static_cast<std::size_t>(raster.width));
  for (int top = 0; top < raster.height; top += rows) {
    Strip strip{.top = top, .height = std::min(rows, raster.height - top), .left = raster.width};
    std::ranges::fill(solid, 1);
    for (int row = top; row < top + strip.height; ++row) {
      const std::uint32_t* pixels = raster.row(row);
      for (int x = 0; x < raster.width; ++x) {
        const std::uint32_t alpha = pixels[x] >> 24;
        if (alpha != 0) {
          strip.left = std::min(strip.left, x);
          strip.right = std::max(strip.right, x + 1);
        }
        if (alpha != 255) solid[static_cast<std::size_t>(x)] = 0;
      }
    }
    // Leaves a gap in the outline, which largestSolid has to notice.
    if (strip.left >= strip.right) continue;
    for (int x = strip.left; x < strip.right;) {
      const auto from = static_cast<int>(
          std::find(solid.begin() + x, solid.begin() + strip.right, 1) - solid.begin());
      x = static_cast<int>(std::find(solid.begin() + from, solid.begin() + strip.right, 0) -
                           solid.begin());
      // A run must be at least 32 pixels long and longer than the best so far, so the leftmost of
      // equal runs is kept.
      if (x - from > std::max(shortestSolid - 1, strip.solidRight - strip.solidLeft)) {
        strip.solidLeft = from;
        strip.solidRight = x;
      }
    }
    outline.push_back(strip);
  }
  return outline;
}

PixelRect largestSolid(const Outline& outline) {
  PixelRect largest;
  for (auto first = outline.begin(); first != outline.end(); ++first) {
    int left = first->solidLeft;
    int right = first->solidRight;
    // Extends downwards, narrowing to the columns that are solid in every strip so far. With
    // strips of 16 rows, solid from 0 to 100 and from 20 to 80, the first alone gives 1600 pixels
    // and both give 60 * 32 = 1920, so the pair wins.
    for (auto last = first; last != outline.end() && left < right; ++last) {
      if (last != first && last->top != std::prev(last)->top + std::prev(last)->height) break;
      left = std::max(left, last->solidLeft);
      right = std::min(right, last->solidRight);
      const int height = last->top + last->height - first->top;
      if (right > left && (right - left) * height > largest.width * largest.height) {
        largest = {left, first->top, right - left, height};
      }
    }
  }
  return largest;
}

}  // namespace lockmere
