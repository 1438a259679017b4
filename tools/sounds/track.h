#pragma once

#include <cstddef>

#include "sounds/reverb.h"
#include "sounds/synth.h"

namespace lockmere::sounds {

/// When, how loud and where a signal is heard in a track.
struct Placement {
  double at = 0;  ///< Seconds from the start.
  double gain = 1;
  double pan = 0;  ///< From -1 (left) to 1 (right).
};

/// A stereo recording that grows as signals are mixed into it.
class Track {
 public:
  const Signal& left() const { return left_; }
  const Signal& right() const { return right_; }
  std::size_t frames() const { return left_.size(); }

  /// The largest magnitude in either channel.
  double peak() const;

  void add(const Signal& signal, const Placement& placement = {});
  void addReverb(const Room& room);

  /// Cuts the track to `seconds` and mixes whatever rang on beyond that into the beginning, just
  /// as it would be heard if the piece were played again.
  void wrapIntoLoop(double seconds);

  /// Brings both ends to exact silence, quickly enough at the start to keep a sharp attack.
  void fadeEnds();

  /// Scales the track so that its peak is `decibels` from full scale.
  void normalize(double decibels);

 private:
  Signal left_;
  Signal right_;
};

}  // namespace lockmere::sounds
