// What the walkthroughs of stage 4 do not meet.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "support.h"

namespace lockmere {
namespace {

TEST(TowerTest, AHalfFilledPictureKeepsTheOtherEmpty) {
  // Item 4 begins one picture. Item 3 is then refused by hitobj14, which belongs to the other, and
  // remains available to complete the first on hitobj13.
  take({{"room 3", "4-03", "use",
         "use 4 hitobj12; use 3 hitobj14; expect game.use14 no; use 3 hitobj13; wait 300;"
         "expect frame2.frame 2"}});
}

TEST(TowerTest, AnItemLeftInTheBarIsGoneInTheNextRoom) {
  Flight play;
  play("level 4 23; tap object22; tap SmartP; wait 500");
  const Clip& lock = (*play.game().host().bgClip())["panel17_mc.PuzzA3"];
  // The combination is read from the lock itself, so the test does not depend on particular
  // digits.
  play.pilot().hand().dial("PuzzA3.s", lock.answer(5));
  play("wait 1300; tap Lpdoor23; expect level 24; expect bar -; expect obj22.visible no");
}

TEST(TowerTest, AClueTakenAwayWhileItIsLookedAtStaysAway) {
  // The presses solve the puzzle, and the clue is opened before their effect has run its course.
  // Closing it after that must not put it back into the bar or the room.
  take({{"room 14", "4-14", "tap object18",
         "tap object18; select 18; wait 500; tap cruchh1; tap close11; wait 500;"
         "tap puz.s1 3; tap puz.s2 2; tap puz.s3 4; select 18; wait 1000; tap close11;"
         "expect bar -; expect obj18.visible no"}});
}

TEST(TowerTest, APressSequenceWantsItsClueAndStartsOverOnASlip) {
  const char* const presses = "tap puz.s1 3; tap puz.s2 2; tap puz.s3 4; wait 600;";
  Flight play;
  // Without the clue even the right presses leave both clips on frame 1.
  play(std::string("level 4 14;") + presses + "expect jokers.frame 1; expect tally.frame 1");
  play("tap object18; select 18; wait 500; tap cruchh1; tap close11; wait 500");
  // One press too many on s1 spoils the sequence that follows.
  play(std::string("tap puz.s1;") + presses + "expect jokers.frame 1");
  // The tally keeps what has counted after the buttons come back up, and a slip puts it out.
  play(
      "tap puz.s1 2; wait 600; expect tally.frame 3; expect puz.s1.frame 1; tap puz.s3; expect "
      "tally.frame 1");
  // The tally starts on frame 1 and moves on by one for each press that counts: 3 + 2 + 4 presses
  // end on frame 10.
  play(std::string(presses) + "expect jokers.frame 3; expect tally.frame 10");
}

TEST(TowerTest, ShakesAreLatchedAndTheButtonsDoAsWell) {
  Flight pipe;
  // These two shakes are too weak to move the pipe, which leaves frame 1 only after the next pair.
  pipe("level 4 11; wait 100; shake 0.2 -0.2 0; shake 0.3 0 0; wait 100; expect bigpipe.frame 1");
  pipe("shake 0 0 -0.3; shake 1 -1 0; wait 100; expect bigpipe.frame 4");
  pipe("tap shapp; tap object2; use 2 hitobj18; wait 900; tap Lpdoor11; expect level 12");

  // The first case skips with the button and shakes afterwards, the second finishes room 20 with
  // the button and no shake at all.
  take({
      {"a skip before the listening begins", "4-10", "expect level",
       "tap shapp; wait 600; shake 1 -1 0; wait 100; expect bigpipe.frame 14"},
      {"room 20 unshaken", "4-20", "shake",
       "tap shaps; expect pl.visible no; tap Adoor20; wait 500; dial PuzzA7.s 7 4 9 3; wait 1300;"
       "tap Lpdoor19; expect level 21"},
  });
}

/// The colours that the player sees in a rectangle of the screen.
std::vector<std::uint32_t> coloursSeen(Flight& play, int left, int top, int width, int height) {
  Canvas canvas(1280, 720);
  // Painting the whole stage takes in whatever covers the board, which a look at the clips' frames
  // would not show. The colours are listed row by row, so two results for the same rectangle can
  // be compared directly.
  canvas.paint(play.game().director().root());
  std::vector<std::uint32_t> colours;
  for (int y = top; y < top + height; ++y) {
    for (int x = left; x < left + width; ++x) colours.push_back(canvas.colourAt(x, y));
  }
  return colours;
}

TEST(TowerTest, ASolvedBoardOfTheCrossedPairStaysWholeOnceItsTilesGoBack) {
  Flight play;
  play("level 4 10; tap puzz1; wait 500; order pp2.s pp1.s; wait 100");
  // Within the right-hand board, clear of the glow around it.
  const auto solved = [&] { return coloursSeen(play, 740, 216, 320, 320); };
  // Taken while the board is newly solved, as the picture to compare with later.
  const auto whole = solved();
  play("wait 1200");
  const Clip& board = (*play.game().host().bgClip())["panel7_mc.PuzSwapP.pp2"];
  const auto tiles = board.numbered("s", 1, 9);
  // The tiles must really have left their places by now, or the comparison below would pass
  // without testing anything.
  ASSERT_FALSE(std::ranges::all_of(tiles, [](const Clip* tile) {
    return tile->frame() == tile->number();
  })) << "the tiles have not gone back to the shuffle";
  // Comparing inside EXPECT_TRUE keeps a failure from printing the lists, which hold 320 x 320 =
  // 102400 colours each.
  EXPECT_TRUE(solved() == whole);
}

TEST(TowerTest, TheSticksCountAsOneItemThatServesOnlyWhenWhole) {
  Flight play;
  // With three of the four sticks the place to use them stays hidden. The fourth makes them serve
  // as item 19, and after its use nothing remains selected.
  play("level 4 16; tap sticks21; tap sticks22; tap sticks23; expect hitobj24.visible no");
  play("tap sticks24; expect bar 19; expect stick_txt.text 4");
  play("use 19 hitobj24; expect topview.frame 1; expect selected 0");
}

}  // namespace
}  // namespace lockmere
