#pragma once

#include "rooms/room.h"

namespace lockmere::rooms {

/// Sets the flags that record an item as taken, and does what follows from them. It runs before the
/// item is placed, so an item can land in the slot of the thing that it came out of.
void notePickUp(Room& room, int item);

/// The item of the bar that taking this one would leave empty, and so use up at once, or 0.
int emptiedByTaking(const Room& room, int item);

}  // namespace lockmere::rooms
