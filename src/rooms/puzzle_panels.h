#pragma once

#include "mechanics/tile_swap.h"
#include "rooms/room.h"

/// The puzzles that are played in a close-up and belong to one room.
namespace lockmere::rooms {

/// Room 1: two rows of six colours.
void colourRows(Room& room);
/// Room 14: two rings of seven studs, on the item that the player examines.
void rings(Room& room);
/// Room 38: frees the three clock sticks.
void clockStkFunc(Room& room);
/// Room 44: four curves, which the room's copy shows once they are right.
void curveBoxes(Room& room);

/// A panel of stepping pieces that, once they are right, offers an item on its frame 2.
struct SteppingPanel {
  Name panel;
  Name roomCopy;  ///< Shows the pieces, which it names like the panel.
  Name prefix;
  int first = 1;
  int count;
  int states;
  const char* handler;
  Test needs = always;  ///< Asked only when the pieces are right.
  Step inRoom;
  const char* offers;
};
void steppingPanel(Room& room, const SteppingPanel& puzzle);

/// Rooms 8 and 24: nine tiles in a fixed disorder. Solved, they glow, and a step follows.
TileSwap& fixedTiles(Room& room, Clip& board, Glow solvedGlow, Step solved);
/// Room 30: nine shuffled tiles that guard the key.
void shuffledTiles(Room& room);
/// Room 40: nine shuffled tiles, and then three sockets for wood.
void circleTiles(Room& room);

}  // namespace lockmere::rooms
