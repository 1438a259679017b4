#pragma once

#include "rooms/room.h"

namespace lockmere::rooms {

/// Records the room as solved, without a sound.
void saveProgress(Room& room);
/// The door's sound, and the room recorded as solved.
void doorSave(Room& room);
/// The level page will open on the page after this room's.
void posFunc1(Room& room);
/// Leaves the room for the level page.
void levelSelectingFunc(Room& room);

/// A cue: the child is the way out.
inline auto leadsOut(Name hitArea) {
  return [=](Room& room, Clip& door) {
    room.onTap(door[hitArea], "levelSelectingFunc", levelSelectingFunc);
  };
}

/// The door of rooms 26 to 44, which saves by itself when it reaches its open frame.
void exitDoor(Room& room, Name door);
/// The door of room 45, which leads to the stage select.
void lastExitDoor(Room& room, Name door);

}  // namespace lockmere::rooms
