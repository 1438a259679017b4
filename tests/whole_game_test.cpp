#include "support.h"

namespace lockmere {
namespace {

TEST(WholeGameTest, OneRunLeadsFromThePreloaderThroughEveryLevelToTheEndPage) {
  const Scratch folder;
  Flight play({.recordFolder = folder.path()});
  pilot::Hand& hand = play.pilot().hand();
  play("wait 3000; tap play_btn");

  hand.chooseStage(1);
  for (int room = 1; room <= 45; ++room) {
    hand.chooseLevel(1, room);
    play.finish(1, room);
  }
  for (const auto& [stage, levels] : {std::pair{2, 18}, {3, 25}, {4, 25}, {5, 25}}) {
    hand.chooseStage(stage);
    hand.chooseLevel(stage, 1);
    for (int level = 1; level <= levels; ++level) {
      play("wait 500; expect bar -; expect level " + std::to_string(level));
      play.finish(stage, level);
    }
  }
  play("expect screen play_again_bg; expect game.lev 1; expect saved.selectCnt5 25");
}

}  // namespace
}  // namespace lockmere
