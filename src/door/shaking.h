#pragma once

#include "door/room.h"

/// The two clips that answer when the device is shaken. Each has a button that does as much.
namespace lockmere::door {

/// Room 11's pipe, which gives up the key after four shakes.
void bigpipe(Room& room);
/// Room 20's clue, which the first shake reveals.
void skipshake(Room& room);

}  // namespace lockmere::door
