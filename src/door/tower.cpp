/*
 * Plays the rooms in turn: leaving one moves `lev` on and opens the next, until `lastLevel` sets
 * it back to 1 and shows select_page.
 */
#include "door/tower.h"

#include "door/levels.h"
#include "shell/shared_flags.h"

namespace lockmere::door {

void Tower::startFunction() {
  const int number = game_.choice().lev;
  Clip& room = game_.openRoom("door/level", number);
  setUpOf(number)(room.attach<Room>(game_, room, [this] { removefun21(); }));
}

void Tower::removefun21() {
  refr(game_.flags());
  int& lev = game_.choice().lev;
  if (lev == lastLevel) {
    lev = 1;
    return game_.goTo("select_page");
  }
  ++lev;
  startFunction();
}

}  // namespace lockmere::door
