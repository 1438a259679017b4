// The small copies in the rooms of what their close-ups show, in every stage.

#include <thread>

#include "pilot/reach.h"
#include "support.h"

namespace lockmere {
namespace {

/// A close-up's `count` pieces `parts``first` onward, and the copy in the room that shows them; or,
/// with no parts, a display and its copy.
struct Copied {
  const char* level;  ///< Its walkthrough, "4-05".
  const char* original;
  const char* copy;
  const char* parts;
  int count;
  const char* change;  ///< Steps from the level's start that change what is copied.
  const char* solved;  ///< The walkthrough's line before which the lock is open.
  int first = 1;
};

/// The pairs of clips that must show the same; none where the copy is not there, nor for a piece
/// that the close-up has put away once solved.
std::vector<std::pair<const Clip*, const Clip*>> pairsOf(Flight& play, const Copied& copied) {
  const pilot::Reach reach(play.game().director().root());
  const Clip* copy = reach.matches(copied.copy).empty() ? nullptr : &reach.resolve(copied.copy);
  if (!copy) return {};
  const Clip& original = reach.resolve(copied.original);
  if (copied.count == 0) return {{&original, copy}};
  std::vector<std::pair<const Clip*, const Clip*>> pairs;
  for (int n = copied.first; n < copied.first + copied.count; ++n) {
    const std::string part = numberedName(copied.parts, n);
    if (const Clip* piece = original.find(part)) pairs.emplace_back(piece, copy->find(part));
  }
  return pairs;
}

void expectAlike(Flight& play, const Copied& copied, const std::string& when, bool isThere) {
  const auto pairs = pairsOf(play, copied);
  EXPECT_TRUE(!isThere || !pairs.empty()) << copied.level << " has no copy " << when;
  for (const auto& [original, copy] : pairs) {
    if (!copy) {
      EXPECT_FALSE(isThere) << copied.level << ": " << copied.copy << " lacks a part " << when;
      continue;
    }
    EXPECT_EQ(copy->frame(), original->frame())
        << copied.level << ": " << copy->path() << " " << when;
    if (copied.count == 0) {
      EXPECT_EQ(copy->text(), original->text()) << copied.level << " " << when;
    }
  }
}

/// Enters the level that a walkthrough plays, and for stage 5 waits, in real time, for its module.
void enter(Flight& play, const std::string& level) {
  play("level " + level.substr(0, 1) + " " + std::to_string(std::stoi(level.substr(2))));
  for (int tries = 0; tries < 2000 && !play.game().host().bgClip(); ++tries) {
    std::this_thread::sleep_for(5ms);
    play("wait 20");
  }
  play("wait 500");
}

TEST(CopiesTest, EachCopyShowsWhatItCopiesAtEntryAfterAChangeAndOnceSolved) {
  for (const Copied& copied : std::initializer_list<Copied>{
           {"1-33", "psGate", "psRobot", "gNum", 4,
            "tap psRobot; wait 500; tap gNum1; tap gNum3 2; tap close99; wait 500", "tap outerBg"},
           {"1-02", "panel_pw1.dis_txt", "pw8.display", "", 0,
            "tap pw8; wait 500; type pass.n 50; tap close_pw1; wait 500", "tap close_pw1"},
           {"1-32", "puz32Panel", "puz32", "sd", 15,
            "tap puzHit32; wait 500; tap sd1; tap sd3 2; tap close201; wait 500", "tap object67"},
           {"1-36", "candlePuzzlePanel", "candlePuz", "pat", 9,
            "tap candlePuzHit; wait 500; tap pat1; tap pat3 3; tap close301; wait 500",
            "tap candlePuzzlePanel.object110"},
           {"1-41", "cube2", "cubic2", "cub", 4,
            "tap cubeHit2; wait 500; tap cub4; tap cub6 2; tap close103; wait 500", "tap object81",
            4},
           {"2-09", "pan1.puzzle", "dustpin", "n", 4, "tap puzzle_mc; wait 1000; tap pan1.n2",
            "tap object1"},
           {"3-01", "panel1.puz", "cup.puz", "s", 4, "tap cup.hit1; wait 500; tap room.panel1.s3",
            "tap thing2"},
           {"4-05", "puzSwap", "frames1", "s", 9,
            "tap flow; wait 500; tap puzSwap.s1; tap puzSwap.s5; tap close3; wait 500",
            "tap object2"},
           {"4-08", "PuzzA6", "ex8door", "s", 4, "tap rDoor; wait 500; tap PuzzA6.s2 3",
            "tap Lpdoor8"},
           {"4-10", "PuzSwapP.pp2", "board2", "s", 9,
            "tap puzz1; wait 500; tap PuzSwapP.pp1.s1; tap PuzSwapP.pp1.s5", "tap object14"},
           {"4-10", "PuzSwapP.pp2", "board2", "", 0,
            "tap puzz1; wait 500; order pp2.s pp1.s; wait 1300", "tap object14"},
           {"4-19", "puzSSwap", "wallswap", "s", 9,
            "tap swapclikck; wait 500; tap puzSSwap.s2; tap puzSSwap.s6", "tap object2"},
           {"5-11", "lock.display", "plate.display", "", 0, "tap keypad; wait 300; type n 61",
            "tap way"},
           {"5-13", "till.display", "register.display", "", 0,
            "tap object1; tap cat.back; tap object2; tap object4; use 4 beak; tap object3; "
            "use 3 box; use 1 box; use 2 box; wait 300; tap booth.till; wait 300; type n 58; "
            "tap close; wait 300",
            "tap way"},
           {"5-21", "keypad.display", "pad.display", "", 0,
            "tap plate; wait 300; type n 52; tap keypad.close; wait 300", "tap way"},
           {"5-22", "code.display", "plate.display", "", 0,
            "tap keypad; wait 300; type code.n 47; tap code.close; wait 300", "tap way"},
       }) {
    Flight play;
    enter(play, copied.level);
    expectAlike(play, copied, "at entry", true);
    play(copied.change);
    expectAlike(play, copied, "after a change", true);

    Flight solving;
    solving.followUntil(copied.level, copied.solved);
    expectAlike(solving, copied, "once solved", false);
  }
}

}  // namespace
}  // namespace lockmere
