#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "clip/touch.h"

namespace lockmere::pilot {

/// Where a finger can reach a clip.
struct Target {
  Clip* clip;
  Point point;  ///< A whole point that hits it.
  Rect extent;  ///< Around all of the area that hits it.
};

/// What a finger can reach at one moment.
class Reach {
 public:
  explicit Reach(Clip& root);

  /// Prefers the clip's own area to that of a wired child, through which events also arrive.
  std::optional<Target> of(Clip& clip) const;
  /// Every wired clip that can be reached.
  std::vector<Target> targets() const;

  /// The clips that a dotted path may mean, where names in between may be left out.
  std::vector<Clip*> matches(std::string_view path) const;
  /// The shallowest of the matches. Throws a Refusal for none, or for a tie.
  Clip& resolve(std::string_view path) const;
  /// The same, among the matches that can be reached.
  Target aimAt(std::string_view path) const;
  bool canReach(std::string_view path) const;

 private:
  Clip& root_;
  std::vector<TouchArea> exposed_;  ///< The parts of boxes that nothing lies over.
};

}  // namespace lockmere::pilot
