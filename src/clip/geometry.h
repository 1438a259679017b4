#pragma once

#include <algorithm>

namespace lockmere {

struct Point {
  double x = 0;
  double y = 0;

  bool operator==(const Point&) const = default;
};

/// An upright rectangle. It holds its left and top edges but not its right and bottom ones.
struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  static Rect fromEdges(double left, double top, double right, double bottom) {
    return {left, top, right - left, bottom - top};
  }

  double right() const { return x + width; }
  double bottom() const { return y + height; }
  Point centre() const { return {x + width / 2, y + height / 2}; }
  bool isEmpty() const { return width <= 0 || height <= 0; }
  bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
  Rect grown(double by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }

  /// What the two have in common; empty when they do not meet.
  Rect overlap(const Rect& other) const {
    return fromEdges(std::max(x, other.x), std::max(y, other.y), std::min(right(), other.right()),
                     std::min(bottom(), other.bottom()));
  }

  /// The smallest rectangle that holds both. An empty one adds nothing.
  Rect joined(const Rect& other) const {
    if (isEmpty()) return other;
    if (other.isEmpty()) return *this;
    return fromEdges(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                     std::max(bottom(), other.bottom()));
  }

  bool operator==(const Rect&) const = default;
};

/// Every scene is laid out in this area, which is then stretched to fill the display.
inline constexpr Rect designArea{0, 0, 1280, 720};

/// An affine map, with the members of SVG's matrix(a b c d e f).
struct Transform {
  double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

  Point operator()(Point p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }

  /// The upright rectangle around the mapped one.
  Rect operator()(const Rect& rect) const;

  /// The map that applies `inner` first and this one after it.
  Transform operator*(const Transform& inner) const;

  /// The map that undoes this one. A map that flattens the plane has none; it gives itself back.
  Transform inverse() const;

  bool operator==(const Transform&) const = default;
};

/// Where and how a thing stands in its parent.
struct Pose {
  double x = 0;
  double y = 0;
  double scaleX = 1;
  double scaleY = 1;
  double rotation = 0;  ///< Degrees, clockwise.
  double alpha = 1;

  Transform transform() const;
};

}  // namespace lockmere
