#pragma once

#include <vector>

#include "clip/clip.h"

namespace lockmere {

/// The box of a clip as it lies on the screen, cut by the masks around it.
struct TouchArea {
  Clip* clip;
  Rect rect;
};

/// Every box that takes the pointer now, from the back to the front. Alpha does not matter, and
/// pictures have no box: light, shade and scenery let the pointer through.
std::vector<TouchArea> touchAreas(Clip& root);

/// The map from a clip's own coordinates to the screen's, as it stands now.
Transform screenTransform(const Clip& clip);

/// The topmost clip under a point, or null.
Clip* clipAt(Clip& root, Point point);

}  // namespace lockmere
