#pragma once

#include "door/room.h"

namespace lockmere::door {

/// Uses the selected item on a hit area `hitobj`N, if a rule lets it, and ends the selection.
void hitfunction(Room& room, Clip& hitArea);

/// Writes the number of sticks in hand on their icon.
void showStickCount(Room& room);

}  // namespace lockmere::door
