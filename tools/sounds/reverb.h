#pragma once

#include <cstddef>

#include "sounds/synth.h"

namespace lockmere::sounds {

/// How a space answers the sounds made in it.
struct Room {
  double decay;    ///< Seconds for the echoes to fall by 60 dB.
  double wetness;  ///< Level of the echoes beside the direct sound.
};

/// The signal as heard in `room`, longer by the room's decay. `spread` lengthens every echo path
/// by that many frames: giving each ear its own makes the room sound wide.
Signal reverberate(Signal signal, const Room& room, std::size_t spread);

}  // namespace lockmere::sounds
