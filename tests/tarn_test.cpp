// What the walkthroughs of stage 3 do not meet.

#include "support.h"

namespace lockmere {
namespace {

TEST(TarnTest, ACloseUpThatIsSlidingAwayTakesNoTaps) {
  // thing1 must be reachable before the tap on close1, or the check 20 ms into the slide would
  // prove nothing.
  take({{"level 7", "3-07", "tap thing1",
         "expect thing1.reachable yes; tap close1; wait 20; expect thing1.reachable no; wait 500;"
         "expect bar 3"}});
}

TEST(TarnTest, ClosingADialLockResetsItUnlessItIsSolved) {
  // followUntil stops before the named line. The second detour therefore closes the panel where
  // the walkthrough would wait 800 ms, and the solution must still count.
  take({
      {"unsolved", "3-01", "dial", "tap close1; wait 600; expect room.panel1.s1.frame 1"},
      {"just solved", "3-01", "wait 800", "tap close1; wait 800; expect thing2.reachable yes"},
  });
}

TEST(TarnTest, TheKitchenSlateCountsEachCupOnce) {
  // cup2 has been turned before, so the tally stays on frame 3.
  take({{"a cup turned again", "3-02", "tap cup3",
         "expect tally.frame 3; tap cup2; expect tally.frame 3"}});
}

TEST(TarnTest, TheBirdHideShowsWhatItsTilesWaitFor) {
  // guide_holder shows 3 for ordered tiles with the guide shut, 1 once they are out of order
  // again, and 2 when the guide has been opened. The cup stays on frame 1 until both are done; the
  // last case does them in the opposite order to the walkthrough.
  take({
      {"tiles in order, the guide shut", "3-11", "tap room.close1",
       "order room.panel1.s; wait 800; expect room.panel1.guide_holder.frame 3;"
       "expect room.panel1.order_sign.frame 2; expect room.panel1.key_sign.frame 1;"
       "expect cup.frame 1"},
      {"tiles out of order again", "3-11", "tap room.close1",
       "order room.panel1.s; tap room.panel1.s1; tap room.panel1.s2;"
       "expect room.panel1.guide_holder.frame 1; expect room.panel1.order_sign.frame 1"},
      {"the guide opened", "3-11", "expect bar 8", "expect room.panel1.guide_holder.frame 2"},
      {"solved", "3-11", "wait 800", "expect room.panel1.key_sign.frame 2"},
      {"tiles in order first, then the guide", "3-11", "tap room.close1",
       "order room.panel1.s; tap room.close1; wait 500; tap thing8; select 8; wait 500; tap "
       "book.hit1;"
       "tap close3; wait 500; tap cup.hit1; wait 500; tap room.panel1.s5; wait 800; expect "
       "cup.frame 2"},
  });
}

TEST(TarnTest, ThePieOnItsSlotLosesTheSlicesThatAreServedInItsCloseUp) {
  Flight play;
  play.followUntil("3-15", "turn");
  play("tap panel4.hit1; tap panel4.hit1");
  // The slices are taken in panel4, but the check looks at the separate likeness in storagedevice,
  // which must follow: two taps, frame 3.
  const Clip& likeness = play.game()["storagedevice.likeness12"];
  EXPECT_EQ(likeness.children().front()->frame(), 3);
}

TEST(TarnTest, LeavingAsTheExitIsTakenBuildsNoLevelElsewhere) {
  Flight play;
  play.followUntil("3-13", "tap fhit");
  play("tap fhit");
  // No time passes between the tap and this call, so the change to the next level is still
  // pending. If it ran later, lev would not stay at 13 and a room would be open.
  play.game().goTo("level_page3");
  play("wait 1000; expect screen level_page3; expect game.lev 13");
  EXPECT_EQ(play.game().host().bgClip(), nullptr);
}

}  // namespace
}  // namespace lockmere
