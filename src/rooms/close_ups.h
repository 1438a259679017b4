#pragma once

#include "mechanics/close_up.h"
#include "rooms/room.h"

/// The panels of the game page that are shown over the room: an item examined, or a puzzle.
namespace lockmere::rooms {

/// A panel of the game page as a close-up. It jumps, and `pc` tells that it is open.
CloseUpPanel closeUp(Room& room, Clip& panel);

/// A panel that a hotspot of the room opens, and that `closeFunc` closes.
struct PuzzlePanel {
  Name panel;
  int code;  ///< Its close button is `close` and this number.
  const char* opener;
  Name roomCopy = {};  ///< The clip of the room that is hidden while the panel stands in for it.
  Opening opening = {};
  Pointer closeTap = Pointer::click;
  Test mayOpen = always;
  Step afterClosing = inTurn();
};

/// Wires a hotspot to open a panel, and the panel's close button.
void opensPanel(Room& room, Clip& hotspot, const PuzzlePanel& panel);

/// Opens the close-up of an item that has just been selected, if it has one and no other is open.
void examineIfPossible(Room& room, int item);

/// Wires the close button of an item's close-up. In rooms 1 to 25, `updateIcon` brings the item's
/// picture in the bar into line with what was done to it: on closing, and for its faint likeness
/// while the close-up is open.
void examinable(Room& room, int item, Step updateIcon = inTurn());

/// Returns the examined items of rooms 26 to 45 to the bar, each as the flags describe it.
void giveBack(Room& room);

}  // namespace lockmere::rooms
