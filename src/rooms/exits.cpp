/*
 * Records a room as solved and leads out of it to the level page or the stage select. Both door
 * functions tie the save to the door's frame 2.
 */
#include "rooms/exits.h"

#include "shell/shared_flags.h"

namespace lockmere::rooms {

void saveProgress(Room& room) {
  room.game().record().incFun();
  room.game().record().flush();
}

void doorSave(Room& room) {
  room.playsound("doorOpenSound");
  saveProgress(room);
}

void posFunc1(Room& room) {
  room.game().roomStrip().posFunc1(room.number());
}

void levelSelectingFunc(Room& room) {
  room.game().goTo("level_page");
  refreshfun(room.flags());
}

// A caller only has to show frame 2: the exit, the sound and the save follow from it.
void exitDoor(Room& room, Name door) {
  room.script(door, {{2, leadsOut("outerBg")}, {2, does(doorSave)}});
}

void lastExitDoor(Room& room, Name door) {
  room[door].onFrame(2, [&room, door] {
    room.onTap(room[door]["outerBg"], "leaveStage",
               [](Room& left) { left.game().goTo("select_page"); });
    room.flags().set("doorVar");
    room.game().choice().nos3 = 1;
    doorSave(room);
  });
}

}  // namespace lockmere::rooms
