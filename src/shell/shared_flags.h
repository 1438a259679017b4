#pragma once

#include "mechanics/flags.h"

namespace lockmere {

/// The flags and counters of Lockmere, as they stand at start-up.
Flags sharedFlags();

/// The fresh start of stages 1 to 3.
void refreshfun(Flags& flags);

/// The fresh start of a level of stage 4 or 5.
void refr(Flags& flags);

}  // namespace lockmere
