/*
 * Plays all the walkthroughs in one game with one new record, so whatever a level leaves behind
 * meets the next.
 */
#include "pilot/tour.h"
#include "support.h"

namespace lockmere {
namespace {

TEST(WholeGameTest, OneRunLeadsFromThePreloaderThroughEveryLevelToTheEndPage) {
  const Scratch folder;
  Flight play({.recordFolder = folder.path()});
  play.pilot().run(pilot::wholeGame(testFolder / "walkthroughs"));
  play("expect game.lev 1; expect saved.selectCnt5 25");
}

}  // namespace
}  // namespace lockmere
