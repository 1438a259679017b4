// What the walkthroughs of stage 3 do not meet.

#include "support.h"

namespace lockmere {
namespace {

TEST(TarnTest, ACloseUpThatIsSlidingAwayTakesNoTaps) {
  take({{"level 7", "3-07", "tap thing1",
         "expect thing1.reachable yes; tap close1; wait 20; expect thing1.reachable no; wait 500;"
         "expect bar 3"}});
}

TEST(TarnTest, ClosingADialLockResetsItUnlessItIsSolved) {
  take({
      {"unsolved", "3-01", "dial", "tap close1; wait 600; expect room.panel1.s1.frame 1"},
      {"just solved", "3-01", "wait 800", "tap close1; wait 800; expect thing2.reachable yes"},
  });
}

TEST(TarnTest, TheKitchenSlateCountsEachCupOnce) {
  take({{"a cup turned again", "3-02", "tap cup3",
         "expect tally.frame 3; tap cup2; expect tally.frame 3"}});
}

TEST(TarnTest, LeavingAsTheExitIsTakenBuildsNoLevelElsewhere) {
  Flight play;
  play.followUntil("3-13", "tap fhit");
  play("tap fhit");
  play.game().goTo("level_page3");
  play("wait 1000; expect screen level_page3; expect game.lev 13");
  EXPECT_EQ(play.game().host().bgClip(), nullptr);
}

}  // namespace
}  // namespace lockmere
