/*
 * Keeps a region as rectangles that do not overlap, so that areas can be added up without counting
 * a pixel twice. Adding a rectangle may enlarge the region beyond what was put in, while cutting
 * rectangles out of another is exact.
 */
#include "painter/rect_set.h"

#include <algorithm>
#include <array>
#include <utility>

namespace lockmere {

// Without common pixels the width or height comes out zero or negative, which `isEmpty` takes as
// empty: x spans 0 to 4 and 6 to 9 give left 6 and width 4 - 6 = -2.
PixelRect PixelRect::overlap(const PixelRect& other) const {
  const int left = std::max(x, other.x);
  const int top = std::max(y, other.y);
  return {left, top, std::min(right(), other.right()) - left,
          std::min(bottom(), other.bottom()) - top};
}

PixelRect PixelRect::joined(const PixelRect& other) const {
  if (isEmpty()) return other;
  if (other.isEmpty()) return *this;
  const int left = std::min(x, other.x);
  const int top = std::min(y, other.y);
  return {left, top, std::max(right(), other.right()) - left,
          std::max(bottom(), other.bottom()) - top};
}

void RectSet::include(const PixelRect& rect) {
  if (rect.isEmpty()) return;
  // Whatever it meets becomes part of it, until it meets nothing more.
  PixelRect grown = rect;
  // The scan starts again after each merge, since the larger rectangle may now meet one already
  // passed over.
  for (auto met = rects_.begin(); met != rects_.end();) {
    if (!met->meets(grown)) {
      ++met;
      continue;
    }
    grown = grown.joined(*met);
    rects_.erase(met);
    met = rects_.begin();
  }
  rects_.push_back(grown);
  if (rects_.size() <= mostRectangles) return;
  PixelRect around;
  for (const PixelRect& part : rects_) around = around.joined(part);
  rects_ = {around};
}

double RectSet::pixelsUnder(const PixelRect& rect) const {
  double pixels = 0;
  for (const PixelRect& part : rects_) pixels += part.overlap(rect).area();
  return pixels;
}

std::vector<PixelRect> RectSet::outside(const std::vector<PixelRect>& rects,
                                        const PixelRect& whole) {
  // Cutting {2, 3, 4, 5} out of {0, 0, 10, 10} leaves 30 and 20 pixels in full-width strips above
  // and below, and 10 and 20 beside the cut: 80 in all.
  std::vector<PixelRect> rest{whole};
  for (const PixelRect& cut : rects) {
    std::vector<PixelRect> left;
    for (const PixelRect& part : rest) {
      const PixelRect common = part.overlap(cut);
      if (common.isEmpty()) {
        left.push_back(part);
        continue;
      }
      // What lies above, below, to the left and to the right of what is cut away.
      const std::array<PixelRect, 4> pieces{{
          {part.x, part.y, part.width, common.y - part.y},
          {part.x, common.bottom(), part.width, part.bottom() - common.bottom()},
          {part.x, common.y, common.x - part.x, common.height},
          {common.right(), common.y, part.right() - common.right(), common.height},
      }};
      for (const PixelRect& piece : pieces) {
        if (!piece.isEmpty()) left.push_back(piece);
      }
    }
    rest = std::move(left);
  }
  return rest;
}

}  // namespace lockmere
