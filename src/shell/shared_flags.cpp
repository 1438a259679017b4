#include "shell/shared_flags.h"

namespace lockmere {
namespace {

/// What every item bar and its close-ups note down.
void resetBar(Flags& flags) {
  flags.resetFlags({
      "fix",        // a rule used the selected item on the last tap
      "panelvar1",  // a close-up of the storage device or of stage 4 is open
      "inVar1..5",  // the state of the bar's arrows
  });
  flags.resetCounters({
      "num",         // the item selected last
      "space",       // the slot that the last pick-up found
      "scount1..3",  // paging
      "gcout",
  });
}

}  // namespace

Flags sharedFlags() {
  Flags flags;
  flags.resetFlags({
      "pc",       // a stage-1 close-up or the options panel is open
      "doorVar",  // the exit of a keypad room, or of room 45, stands open
      "tmpvar",   // the keypad has opened a door since it was last brought up
  });
  flags.resetCounters({"no"});  // the frame that room 39's weight has sunk to
  flags.setCount("no", 1);
  refreshfun(flags);
  refr(flags);
  return flags;
}

void refreshfun(Flags& flags) {
  resetBar(flags);
  flags.resetFlags({
      "n1..44",           // items taken, and the guards of what follows from that
      "e1..8",            // further such guards
      "t1..20",           // clues found and puzzles solved in rooms 1 to 25
      "h1..6",            // items used in rooms 1 to 25
      "d1..94",           // steps done, mostly in rooms 26 to 45
      "arrFreeVar1..10",  // the keypad has opened this room's door
      "ee1",
      "ee2",  // room 16's door is opening; room 38's sticks are solved
      "aa1",  // room 36's gnome has met the flame
      "bluePaintVar",
      "redPaintVar",
      "yellowPaintVar",
      "greenPaintVar",
      "orangePaintVar",
      "starVar",
      "squareVar",
      "circleVar",
      "pentagonVar",
      "gamestart",
      "gamestart1",  // the storage device is armed for stage 2, for stage 3
      "use1..10",
      "th1..25",  // its items used and taken
  });
  flags.resetCounters({
      "bcout",  // wheels fitted in room 15
      "ccout",  // cards placed in room 6
      "zcout",  // wires fitted in room 13
      "count",  // balloons popped in room 11
      "scout",  // patches wiped in room 17
      "wcout",  // patches cleaned in room 12
  });
}

void refr(Flags& flags) {
  resetBar(flags);
  flags.resetFlags({"n1..30",    "ph1..50",   "use1..39",  "k19..24",  "fr1..7",      "open1..4",
                    "openBPuzz", "openA1cnt", "openSSwap", "openPuzz", "openSwap",    "openCCnt",
                    "openCam",   "openShake", "openvvar",  "swapVar",  "swapVar1..2", "gameSTART",
                    "a12",       "a2",        "selvar",    "accVar",   "accVar1",     "shake",
                    "shake1..2", "ggvar",     "gvar"});
  flags.resetCounters({"lastcnt", "str", "str1", "ab", "ggcout"});
}

}  // namespace lockmere
