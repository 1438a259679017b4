/*
 * Maps rectangles through affine transforms, chains and undoes those maps, and turns a pose into
 * one. Rectangles stay upright, so a turned one comes back as its bounding box.
 */
#include "clip/geometry.h"

#include <cmath>
#include <numbers>

namespace lockmere {

Rect Transform::operator()(const Rect& rect) const {
  const Point centre = (*this)(rect.centre());
  // Half-extents add up by absolute value. For a quarter turn (a=0, b=1, c=-1, d=0) a 4 by 2
  // rectangle comes out 2 by 4.
  const double width = std::abs(a) * rect.width + std::abs(c) * rect.height;
  const double height = std::abs(b) * rect.width + std::abs(d) * rect.height;
  return {centre.x - width / 2, centre.y - height / 2, width, height};
}

Transform Transform::operator*(const Transform& inner) const {
  const Point origin = (*this)(Point{inner.e, inner.f});
  return {.a = a * inner.a + c * inner.b,
          .b = b * inner.a + d * inner.b,
          .c = a * inner.c + c * inner.d,
          .d = b * inner.c + d * inner.d,
          .e = origin.x,
          .f = origin.y};
}

Transform Transform::inverse() const {
  const double determinant = a * d - b * c;
  if (determinant == 0) return *this;
  const Transform undone{
      .a = d / determinant, .b = -b / determinant, .c = -c / determinant, .d = a / determinant};
  // `undone` has no shift yet, so this is the old shift seen through the inverse. Doubling with
  // e=10 gives 5, hence x/2 - 5, which takes 10 back to 0.
  const Point origin = undone(Point{e, f});
  return {undone.a, undone.b, undone.c, undone.d, -origin.x, -origin.y};
}

// Scales first, then turns, then moves. Alpha takes no part.
Transform Pose::transform() const {
  const double radians = rotation * std::numbers::pi / 180;
  const double cos = std::cos(radians);
  const double sin = std::sin(radians);
  return {scaleX * cos, scaleX * sin, -scaleY * sin, scaleY * cos, x, y};
}

}  // namespace lockmere
