#pragma once

#include <cstddef>
#include <vector>

namespace lockmere {

/// A rectangle of whole pixels.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  int right() const { return x + width; }
  int bottom() const { return y + height; }
  bool isEmpty() const { return width <= 0 || height <= 0; }
  double area() const { return isEmpty() ? 0 : static_cast<double>(width) * height; }
  /// What the two have in common; empty when they do not meet.
  PixelRect overlap(const PixelRect& other) const;
  /// The smallest rectangle that holds both. An empty one adds nothing.
  PixelRect joined(const PixelRect& other) const;
  bool meets(const PixelRect& other) const { return !overlap(other).isEmpty(); }

  bool operator==(const PixelRect&) const = default;
};

/// Some pixels of the screen, gathered as a few rectangles that do not overlap. It holds at least
/// every pixel put in, and may hold more: rectangles that meet are taken as the one around them,
/// and so are all of them once there are too many to be worth keeping apart.
class RectSet {
 public:
  /// A set of more rectangles than this is taken as the one rectangle around them.
  static constexpr std::size_t mostRectangles = 12;

  RectSet() = default;
  explicit RectSet(const PixelRect& rect) { include(rect); }

  void include(const PixelRect& rect);
  bool isEmpty() const { return rects_.empty(); }
  const std::vector<PixelRect>& rects() const { return rects_; }
  /// How many of its pixels the rectangle covers.
  double pixelsUnder(const PixelRect& rect) const;
  /// Whether it holds every pixel of `whole`.
  bool covers(const PixelRect& whole) const { return outside(rects_, whole).empty(); }

  /// What is left of `whole` without these rectangles, as rectangles that do not overlap: exactly
  /// those pixels, however many rectangles they take.
  static std::vector<PixelRect> outside(const std::vector<PixelRect>& rects,
                                        const PixelRect& whole);

 private:
  std::vector<PixelRect> rects_;
};

}  // namespace lockmere
