#pragma once

#include "sounds/track.h"

namespace lockmere::sounds {

/// Performs the waltz as a loop whose last frame runs straight into its first.
Track renderTune();

}  // namespace lockmere::sounds
