#pragma once

#include <cstdint>
#include <vector>

#include "pilot/pilot.h"

namespace lockmere::pilot {

/// Enters a walkthrough's level, makes random moves in it, and then has the walkthrough finish the
/// level from there. Throws, with the seed and the moves as a script, if the level can no longer be
/// finished, if a name is missing, or if the item bar is ever unsound.
void stumble(Pilot& pilot, const std::vector<Line>& walkthrough, int moves, std::uint32_t seed);

/// Enters a walkthrough's level, and makes random moves from there over the whole game, with the
/// options, the back key, shakes and changes of focus among them. Fails in the same way.
void roam(Pilot& pilot, const std::vector<Line>& walkthrough, int moves, std::uint32_t seed);

}  // namespace lockmere::pilot
