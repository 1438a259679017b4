#pragma once

#include "door/room.h"

namespace lockmere::door {

/// A cue for a door's open frame: progress is saved, and the child `way` leads to the next room.
Room::Cue opensAt(int frame, Name way);

/// A door that, once sent to frame 2, steps by itself to its `open` frame.
void exitDoor(Room& room, Name door, Name way, int open = 5);

/// The last door, which nobody needs to tap: the stage ends a moment after it opens.
void lastDoor(Room& room, Name door);

}  // namespace lockmere::door
