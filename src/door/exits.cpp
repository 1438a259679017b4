/*
 * Each door here runs the same three opening steps at its open frame, then leaves the room on a
 * tap or, for the last door, after a beat.
 */
#include "door/exits.h"

namespace lockmere::door {
namespace {

void removefun11(Room& room) {
  room.flags().resetFlags({"n1..30"});
}

void incFunc(Room& room) {
  room.game().record().incFunc();
}

const auto standsOpen = inTurn(unblock, removefun11, incFunc);

}  // namespace

Room::Cue opensAt(int frame, Name way) {
  return {frame, [way](Room& room, Clip& door) {
            standsOpen(room);
            room.onTap(door[way], "removefun21", &Room::leave);
          }};
}

// With `open` at 2, as `level2` passes it, both cues belong to frame 2.
void exitDoor(Room& room, Name door, Name way, int open) {
  room.script(door, {{2, runsTo(open, beat)}, opensAt(open, way)});
}

void lastDoor(Room& room, Name door) {
  room.script(door, {{2, does(standsOpen, after(beat, &Room::leave))}});
}

}  // namespace lockmere::door
