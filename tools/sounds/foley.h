#pragma once

#include "sounds/synth.h"

namespace lockmere::sounds {

/// Two surfaces that catch and slip against each other, many times a second.
struct Friction {
  double seconds;
  double slowest;     ///< Slips per second as the movement starts and ends.
  double fastest;     ///< Slips per second at its height.
  double unevenness;  ///< From 0, a clear pitch, to nearly 1, a rattle.
};

/// The small noises of wood, metal and glass from which the effects are put together.
class Foley {
 public:
  explicit Foley(std::uint32_t seed) : random_(seed) {}

  /// A burst of noise around `hertz` that dies away at once.
  Signal crack(double hertz, double seconds);

  /// A breath of noise around `hertz` that swells and fades.
  Signal rustle(double hertz, double seconds);

  Signal woodKnock(double hertz);
  Signal metalClick(double hertz);
  Signal glassClink(double hertz, double seconds);

  /// Friction heard through a wooden body whose lowest resonance is `bodyHertz`.
  Signal rub(const Friction& friction, double bodyHertz);

 private:
  /// One impulse for each slip.
  Signal slips(const Friction& friction);

  Random random_;
};

}  // namespace lockmere::sounds
