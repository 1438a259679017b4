#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "clip/clip.h"
#include "mechanics/copies.h"

namespace lockmere {

/// A row of pieces that each step to their next frame on a tap, and round again: dials, colour
/// cells, cubes, switches. The clips hold all the state, so copies of a Dials are the same puzzle.
class Dials {
 public:
  struct Form {
    std::string_view prefix;  ///< The pieces are the children `prefix``first` onward.
    int count = 0;
    int states = 0;
    std::string_view handler;
    Pointer tap = Pointer::press;
    int first = 1;
  };

  /// The lock is the clip whose scene states the answer; it is the holder unless given.
  Dials(const Clip& holder, const Form& form) : Dials(holder, form, holder) {}
  Dials(const Clip& holder, const Form& form, const Clip& lock);

  /// Has further clips show what the pieces show, each numbered like its piece after `prefix`.
  void mirrorIn(Copies& copies, const Clip& holder, std::string_view prefix) const;
  /// Makes clips show what the pieces show now.
  void copyTo(const Clip& holder, std::string_view prefix) const;

  /// Lets the pieces take taps. `afterTurn` runs after each, and decides what a solve means.
  void arm(std::function<void(const Dials&)> afterTurn) const;
  void disarm() const;
  bool isSolved() const;
  /// Turns the pieces back to the start, unless they have been disarmed.
  void reset() const;

 private:
  std::vector<Clip*> pieces_;
  std::vector<int> answer_;
  Pointer tap_;
  std::string handler_;
};

}  // namespace lockmere
