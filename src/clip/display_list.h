#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "clip/clip.h"

namespace lockmere {

/// A picture at the size and angle at which it is seen, in pixels from its sprite's anchor.
struct PlacedPicture {
  std::shared_ptr<const Picture> picture;
  Transform transform;
  std::optional<Rect> crop;

  bool operator==(const PlacedPicture&) const = default;
};

/// What a sprite looks like, wherever it is: equal looks can share their pixels.
struct Look {
  std::vector<PlacedPicture> pictures;
  std::optional<Glow> glow;  ///< If set, the look is the pictures' halo. Its blur is in pixels.

  bool operator==(const Look&) const = default;
};

struct Sprite {
  Look look;
  Point anchor;  ///< Always a whole pixel, so that a clip that slides keeps its looks.
  double alpha = 1;
  Rect window;  ///< The pixels that the masks around it leave open.

  bool operator==(const Sprite&) const = default;
};

/// What the player sees, from the back to the front. Equal lists give equal frames.
using DisplayList = std::vector<Sprite>;

/// Adds a tree of clips to a list, with the design area stretched to a display of the given size.
void display(const Clip& root, int width, int height, DisplayList& list);

/// Adds the looks of what is awaited but not shown, as they will be seen when it is: first of each
/// awaited clip whose own mask lies wholly beyond the display, and then of what each other
/// awaited clip shows on its other frames.
void displayParked(const Clip& root, int width, int height, std::vector<Look>& looks);

}  // namespace lockmere
