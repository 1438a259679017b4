#pragma once

#include "eighteen/room_frame.h"
#include "mechanics/dials.h"

/// The dials, tiles and keypads of levels 2 to 10.
namespace lockmere::eighteen {

/// A step: an interstitial, for a solved puzzle.
void interAdFun(RoomFrame& level);

/// Dials `n`1 onward that a display elsewhere in the level copies.
struct DialPuzzle {
  Name dials;
  Name mirror;
  int count = 4;
  int states = 11;
  Time startDelay = 1ms;
  RoomFrame::Test needs = always;
  RoomFrame::Step won;  ///< Runs at the winning press, when the dials have been disarmed.
};
Dials dialPuzzle(RoomFrame& level, const DialPuzzle& puzzle);

/// A dial puzzle, `puzzle`, in a panel that leaves for good when it is solved. Closed unsolved, it
/// starts over. 300 ms after the win a flag is set and a clip of the room opens.
struct DialPanel {
  Name hotspot;
  RoomFrame::Panel panel;
  Name mirror;
  Name opens;
  Name solvedFlag;
  RoomFrame::Test needs = always;
  Time startDelay = 1ms;
  bool asksForAdLate = false;  ///< With the 300 ms step, and not at the winning press.
  double solvedX = 447.65;     ///< Where it parks once solved.
};
void dialPanel(RoomFrame& level, const DialPanel& form);

/// Level 8's nine tiles in `pan1`, which the room's `puzx` copies.
void tileSwapPuzzle(RoomFrame& level, const CloseUpPanel& panel);

/// The keypad `panel_mc2`, which `pw4` brings up and echoes. The right code opens the exit.
struct CodeKeypad {
  int number;  ///< Of its panel.
  bool guarded;
  std::size_t digits;
  Name needs;
};
void codeKeypad(RoomFrame& level, const CodeKeypad& form);

/// Level 5's four buttons. Each must be pressed its own number of times in an unbroken run.
void pressCountLock(RoomFrame& level);

}  // namespace lockmere::eighteen
