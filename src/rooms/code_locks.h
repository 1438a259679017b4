#pragma once

#include "rooms/room.h"

/// The three locks that several rooms share. The code is the answer that the room's scene states.
namespace lockmere::rooms {

/// A room that ends on the keypad `panel_pw1`.
struct KeypadDoor {
  Name opener;
  Name door;
  Name exit;       ///< The open door's hit area.
  Name clue;       ///< The code counts only while this flag is set,
  Name once = {};  ///< and while this one, which it sets, is clear.
  int takes = 0;   ///< The item that has served its purpose.
};
void keypadDoor(Room& room, const KeypadDoor& lock);

/// A room that ends on the password panel `passWord`.
struct PasswordDoor {
  Name opener;
  Name door;
  Test needs;  ///< Asked only when the code has been typed.
  std::size_t digits = 4;
  bool openerHasKeys = false;  ///< The opener is a small copy of the pad, and types as well.
  Step also = inTurn();
};
void passwordDoor(Room& room, const PasswordDoor& lock);

/// Wires a hotspot to the four-dial lock `psGate`, which opens a door.
void dialLock(Room& room, Clip& opener, Name door, Test needs = always);

/// A cue: the child opens the four-dial lock.
inline auto opensDialLock(Name opener, Name door, const Test& needs = always) {
  return [=](Room& room, auto& holder) { dialLock(room, holder[opener], door, needs); };
}

}  // namespace lockmere::rooms
