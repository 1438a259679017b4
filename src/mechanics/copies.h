#pragma once

#include <string>
#include <vector>

#include "clip/clip.h"

namespace lockmere {

/// The small copies in a room of what its close-ups show: a lock's dials on its door, a board on
/// the wall, a display on a plate. Brought up to date after every event, each copy that is there,
/// even one that comes later or comes back new on another frame, shows what its original shows now.
class Copies {
 public:
  /// A clip by its path within another, which outlasts the copies. An original's empty path is
  /// that clip.
  struct Place {
    const Clip& within;
    std::string path;
  };

  Copies() = default;
  Copies(const Copies&) = delete;
  Copies& operator=(const Copies&) = delete;

  /// The copy shows the frame and the text that the original shows, and so do the parts of the one
  /// that are named like parts of the other, on down.
  void add(Place original, Place copy);
  /// The same for the parts alone, of an original that is itself unlike its copy: a close-up.
  void addParts(Place original, Place copy);

  /// Brings every copy that is there up to date.
  void show() const;

 private:
  struct Copy {
    Place original;
    Place copy;
    bool isWhole;
  };

  std::vector<Copy> copies_;
};

}  // namespace lockmere
