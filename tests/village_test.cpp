// What the walkthroughs of stage 2 do not meet.

#include "support.h"

namespace lockmere {
namespace {

// The first close comes after one wrong turn and must put n1 back to frame 1, on the panel and on
// dustpin alike. The second comes right after the win, and must not cost the player object1.
TEST(VillageTest, ClosingADialPanelResetsItUnlessItIsSolved) {
  take({
      {"every unsolved close", "2-09", "dial",
       "tap pan1.n1; tap close_pan1; wait 1000; tap puzzle_mc; wait 1000; tap pan1.n1;"
       "tap close_pan1; wait 1000; expect pan1.n1.frame 1; expect dustpin.n1.frame 1"},
      {"a close straight after the win", "2-09", "wait 1100",
       "tap close_pan1; wait 1100; expect object1.reachable yes"},
  });
}

// The events are printed first so that the expectation after them covers just the last second, in
// which a second opening would be heard.
TEST(VillageTest, AKeypadThatMatchesTwiceOpensOnce) {
  take(
      {{"level 2", "2-02", "wait 1800",
        "tap clear_mc; type panel_mc2.n 469; wait 800; print events; wait 1000; expect events -"}});
}

TEST(VillageTest, ADoubleClickOnCloseLeavesTheKeyInTheBar) {
  take({{"level 13", "2-13", "tap close2",
         "tap close2; expect close2.reachable no; wait 500; expect bar 1"}});
}

// After the win a tap on n4 must leave it on frame 4 and make no sound, and the card must be gone
// from the bar.
TEST(VillageTest, TheTeaRoomsFirstWinEndsItsLockAndItsCard) {
  take({{"level 7", "2-07", "dial pan1",
         "dial pan1.n 3 5 2 4; wait 400; print events; tap pan1.n4; expect pan1.n4.frame 4;"
         "expect events -;"
         "expect bar -; expect inventory.obj1.visible no"}});
}

// The dials 3 5 2 4 do nothing without the card. Putting the card in afterwards does not switch
// the power on either; that takes a turn of a dial, here the taps on n2, which also uses up the
// card.
TEST(VillageTest, TheTeaRoomsBoxShowsTheCardAndReadsItsDialsAsTheyTurn) {
  take({{"dials set before the card is taken", "2-07", "tap door3",
         "tap electric_box11; tap electric_box; wait 1000; dial pan1.n 3 5 2 4; wait 400;"
         "expect pan1.holder.frame 1; expect pan1.power.frame 1; tap close_pan1; wait 1000;"
         "tap door3; tap object1; tap electric_box; wait 1000; expect pan1.holder.frame 2;"
         "wait 400; expect pan1.power.frame 1; expect bar 1;"
         "tap pan1.n2 5; wait 400; expect pan1.power.frame 2; expect pan1.holder.frame 2; expect "
         "bar -"}});
}

}  // namespace
}  // namespace lockmere
