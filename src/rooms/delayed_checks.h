#pragma once

#include "rooms/room.h"

/// What runs a moment after a rule has done one part of a job: is the whole job done now? A tool
/// is used up when it is, and comes back when it is not.
namespace lockmere::rooms {

void free47thObj(Room& room);        ///< Room 27: the four screws of the wire box.
void free46thObj(Room& room);        ///< Room 27: the three wires.
void dummyFunc(Room& room);          ///< Room 29: the two batteries of the remote.
void free67thObj(Room& room);        ///< Room 32: the four screws of the gate.
void robotEyesFunc(Room& room);      ///< Room 33: the robot's two batteries.
void get103rdObj(Room& room);        ///< Room 34: the two handles of the box.
void microwaveOvenFunc(Room& room);  ///< Room 35: the oven starts.
void rem(Room& room);                ///< Room 36: item 91 has done both its jobs.
void free94thObj(Room& room);        ///< Room 38: the two bolts of the wheel box.
void getKeyFunc38(Room& room);       ///< Room 38: either wheel frees the clock sticks.
void free86thObj(Room& room);        ///< Room 39: the two missing buttons.
void woodPuzFunc(Room& room);        ///< Room 40: the last wood opens the cupboard.
void joinKeyFunc(Room& room);        ///< Room 41: the two bits of the key.
void free88thObj(Room& room);        ///< Room 45: the five walls.

}  // namespace lockmere::rooms
