// What the walkthroughs of stage 1 do not meet: haste, wrong orders and second thoughts.

#include <set>

#include "support.h"

namespace lockmere {
namespace {

// The second use comes before the first has run its delay. In the first row two such pairs follow
// 300 apart and are checked together: colorBox at frame 6, 45 and 46 left in the bar, nothing
// selected.
TEST(ManorTest, TwoUsesWithinOneDelaySpendTheToolOnce) {
  take({
      {"the screwdriver", "1-27", "use 47",
       "use 47 screwHit1; use 47 screwHit2; wait 300; use 47 screwHit3; use 47 screwHit4; wait "
       "1000;"
       "expect colorBox.frame 6; expect bar 45 46; expect selected 0"},
      {"the other screwdriver", "1-32", "use 67 shHit3",
       "use 67 shHit3; use 67 shHit4; wait 1000; expect bar -; expect selected 0"},
      {"the spanner", "1-38", "use 94",
       "use 94 wheelScrewHit1; use 94 wheelScrewHit2; wait 1000; expect bar 95; expect selected 0"},
      {"the tool from the loft", "1-39", "use 86",
       "use 86 bbHit1; use 86 bbHit2; wait 1000; expect bar -; expect buttonCupboard.frame 4"},
  });
}

// The second tap on dus1 comes after 300, and wcout must still read 1, not 2.
TEST(ManorTest, HasteLosesNothingAndGainsNothing) {
  take({
      {"a patch is cleaned once", "1-12", "tap dus1",
       "tap dus1; wait 300; tap dus1; wait 1000; expect game.wcout 1"},
      {"a quick pair keeps its bolt", "1-16", "tap whe5",
       "tap whe5; tap whe3; wait 600; expect wood1.frame 2"},
      {"a melted gnome stays melted", "1-36", "use 91 micky",
       "use 93 micky; wait 300; use 91 micky; wait 1000; tap cap; expect object111.reachable yes"},
      {"the room's key is the panel's key", "1-38", "tap clockStickPanel.object98",
       "tap close305; tap clockStickBox.object98; expect bar 98;"
       "expect clockStickPanel.object98.visible no"},
  });
}

// The heights tell the slots apart. In the second row object2 is to go to y 302; once it is taken
// the marker moves to 186 for object39, and with both in the bar it is hidden.
TEST(ManorTest, AThingThatEmptiesWhatItCameOutOfWaitsForThatSlot) {
  take({
      {"the bowl of milk takes the empty bowl's place", "1-35", "tap object54",
       "expect inv_box.awaits.y 186; tap object54; expect bar 54"},
      {"of two, the first goes to the next slot and the last to its holder's", "1-05",
       "tap object2",
       "expect inv_box.awaits.y 302; tap object2; expect inv_box.awaits.y 186; tap object39;"
       "expect bar 2 39; expect inv_box.awaits.visible no"},
  });
}

// Four digits fit, so 14625 is kept as 1462 and has to be cleared before 4625 can match. Digits
// left on closing are shown again, but the next one starts a new entry: after 46, typing 2 shows 2
// and not 462.
TEST(ManorTest, TheKeypadWantsItsClueFoundAndExactlyItsCode) {
  take({
      {"a guess opens nothing", "1-12", "tap blac",
       "tap pw7; type pass.n 4625; wait 1000; expect dis_txt.text 4625; expect door19.frame 1"},
      {"a fifth digit is ignored", "1-12", "type",
       "type pass.n 14625; expect dis_txt.text 1462; tap clear_mc; type pass.n 4625;"
       "expect dis_txt.text open"},
      {"what was typed is shown again", "1-12", "type",
       "type pass.n 46; tap close_pw1; tap pw7; expect dis_txt.text 46; type pass.n 2;"
       "expect dis_txt.text 2"},
      {"reopening does not lose the door", "1-12", "wait 1000",
       "tap close_pw1; tap pw7; wait 1000; expect door19.frame 2"},
  });
}

// Closing after 61 empties the field, so half an entry cannot join the digits typed later.
TEST(ManorTest, ThePasswordForgetsOnClosingAndMatchesOnce) {
  take({{"room 29", "1-29", "type",
         "type passWord.num 61; tap close100; tap psHit2; expect passWordTxt.text;"
         "tap passWord.numc; type passWord.num 6195; expect passWordTxt.text open; print events;"
         "tap passWord.numc; type passWord.num 6195; expect events -"}});
}

// The room is left through goTo while game.pc is yes. Entering room 1 must find it no, and a panel
// must open there.
TEST(ManorTest, LeavingWithAPanelOpenLocksNothing) {
  Flight play;
  play("level 1 8; tap puzzHit; expect game.pc yes");
  play.game().goTo("level_page");
  play("tap l1; wait 500; expect game.pc no; tap colorPuzHit; expect close304.reachable yes");
}

// One page further moves the strip by 1185, from 721 to -464. In the last row l15 is tapped with
// no wait after nextBtn1, so the strip is still on its way.
TEST(ManorTest, TheLastRoomOfAPageTurnsToTheNextPage) {
  take({
      {"room 15", "1-15", "expect screen", "expect levelsMc.x 721; expect game.lsVar1 1"},
      {"room 30", "1-30", "expect screen", "expect levelsMc.x -464; expect game.lsVar1 2"},
      {"room 15 entered as the strip slides", "1-15", "expect screen",
       "tap prevBtn1; wait 1000; tap nextBtn1; tap l15; wait 500; tap object4; tap object5;"
       "tap object6; tap object7; use 4 wheel1; use 5 wheel2; use 6 wheel3; use 7 wheel4;"
       "wait 900; tap doorhit3; expect game.lsVar1 1; expect levelsMc.reachable yes"},
  });
}

TEST(ManorTest, NoTwoRoomsShareACode) {
  std::set<std::vector<int>> codes;
  for (int room = 1; room <= 45; ++room) {
    const std::vector<int> code =
        gameScenes().clipClass("rooms/levels" + std::to_string(room))->answer;
    // Empty answers are let through before the insert, or the second room without a code would
    // count as a repeat.
    EXPECT_TRUE(code.empty() || codes.insert(code).second) << "room " << room;
  }
  // Without this the loop would also pass if no room had a code at all.
  EXPECT_GT(codes.size(), 10U);
}

}  // namespace
}  // namespace lockmere
