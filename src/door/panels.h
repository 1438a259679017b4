#pragma once

#include <vector>

#include "door/room.h"

/// The two kinds of close-up. Number N is the clip `panel`N`_mc`, with the button `close`N.
namespace lockmere::door {

/// A panel that a hotspot of the room opens. It holds a puzzle or a picture.
struct DoorPanel {
  int number;
  Name hotspot;
  const char* opener;

  /// Wires the hotspot and the close button, and returns the panel.
  Clip& arm(Room& room) const;
  /// Its puzzle is solved: the panel goes to where it is `parked`, and cannot be opened again.
  void putAway(Room& room, Point parked) const;
};

/// A panel that shows an item when that is selected.
struct ItemPanel {
  struct IconFrame {
    Name flag;
    int frame;
  };

  int number;
  int item;
  std::vector<IconFrame> iconFrames;  ///< On closing, the last whose flag is set is shown.
  Name spentBy;  ///< If this flag is set on closing, the item has given up what it held.
};

void examinable(Room& room, const ItemPanel& examined);

/// An item whose close-up has the clip `clue`. A press on its `opener` shows the clue and sets a
/// flag.
void clueItem(Room& room, int item, int panel, Name opener, Name seen);

}  // namespace lockmere::door
