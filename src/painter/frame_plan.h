#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "clip/display_list.h"
#include "painter/rect_set.h"

namespace lockmere {

/// A display list as the painter sees it: for each sprite, where it is seen on the screen, which
/// is empty if nowhere.
struct Frame {
  std::span<const Sprite> sprites;
  std::span<const PixelRect> places;
};

/// How a frame is composed on the two layers that the painter keeps. The screen layer holds the
/// last frame, and is composed again only where the new one differs. The still holds the hindmost
/// sprites of the last frame, without those in front that keep changing: where the screen changes,
/// it is copied from the still and only the sprites in front of these are drawn again.
struct FramePlan {
  enum class Layer { still, screen };
  struct Step {
    enum class Kind {
      ground,  ///< Fills `where` on the layer with the ground.
      copy,    ///< Copies `where` from the other layer.
      draw,    ///< Draws the sprites from `first` to before `last` within `where`.
      wait,    ///< Waits until every look is drawn; before it, only those ready are drawn.
    };
    Kind kind;
    Layer onto = Layer::screen;
    std::vector<PixelRect> where;
    std::size_t first = 0;
    std::size_t last = 0;

    bool operator==(const Step&) const = default;
  };

  std::vector<Step> steps;  ///< In the order they are taken, each onto one layer.
  RectSet changes;          ///< Where the screen differs from the last frame.
  /// Once the steps are taken, the still holds the first this many sprites of the new frame.
  std::size_t stillHolds = 0;
};

/// What the layers hold before a frame.
struct Layers {
  Frame shown;                 ///< What the screen shows, unless the layers are new.
  std::size_t stillHolds = 0;  ///< The still holds the first this many sprites of it.
  bool areNew = true;          ///< Then they hold nothing worth keeping.
  PixelRect screen;            ///< Their size.
};

/// Plans how the layers come to show `next`, of whose sprites the first `ready` have their looks
/// drawn; the rest are being drawn meanwhile. It draws as few pixels as it can tell, and when it
/// is done, the screen shows just `next` and the still just its first `stillHolds` sprites.
/// Throws a logic_error if the plan breaks a rule of its own: it draws a sprite that is not ready
/// before waiting for it, or anything beyond the screen or the list.
FramePlan planFrame(const Layers& layers, const Frame& next, std::size_t ready);

}  // namespace lockmere
