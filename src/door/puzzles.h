#pragma once

#include "door/panels.h"

/// The tower's three families of puzzle. Each is given the step that its solving leads to.
namespace lockmere::door {

/// A row of dials `s1` onward, in the clip `name`.
struct Lock {
  Name name;
  int dials;
  int states;
  Test needs = always;
};

/// A lock that stands in the room.
void dialLock(Room& room, const Clip& holder, const Lock& lock, const Step& solved);
/// A lock in a panel. It turns the dials on a door along with its own, and opens that door.
void doorLock(Room& room, const DoorPanel& panel, const Lock& lock, Name door, Step solved);

/// A board of shuffled tiles in a panel, which the room's board `copy` shows. The pieces that are
/// `alike` may take each other's places.
void swapPuzzle(Room& room, const DoorPanel& panel, Name board, Name copy, const Step& solved,
                std::vector<int> alike = {});
/// `PuzSwapP`: two such boards, each of which is moved by taps on the other. The room's `board1`
/// and `board2` show them, whole once solved.
void crossedBoards(Room& room, const DoorPanel& panel, Step solved);

/// A row of buttons `puz.s1` onward, in the clip `name`.
struct Sequence {
  Name name;
  int buttons;
  Test mayBegin = always;
  Test mayEnd = always;
};

/// Buttons that stand in the room.
void pressPuzzle(Room& room, const Clip& holder, const Sequence& sequence, Step solved);
/// Buttons in a panel.
void pressPuzzle(Room& room, const DoorPanel& panel, const Sequence& sequence, Step solved);

}  // namespace lockmere::door
