/*
 * Plays the pages around the levels with pilot scripts: preloader, start page, stage and level
 * selection, options, end page, and the progress record behind them. Shell is a Flight that has
 * already reached the stage select, with small rooms in place of stages 2 to 5, so that a level
 * can be left with one tap. Checks are mostly written inside the scripts, where a wrong value
 * throws. The record tests put a file into a scratch folder first, or start a second game on the
 * folder of the first.
 */
#include "game/game.h"
#include "shell/screens.h"
#include "support.h"

namespace lockmere {
namespace {

/// A stage of one bare room. Its `exit` leads to a screen, and its `slowExit` to the next level.
class FixtureStage : public Stage {
 public:
  FixtureStage(Lockmere& game, std::string last) : game_(game), last_(std::move(last)) {}

  void enterPage() override {}
  void startLevel() override {
    // The definition is built on the first call and then shared by the stages and games of this
    // test program.
    static const auto bare = sceneOf(R"(return clip {
        hit "exit" { box = { 500, 100, 100, 100 } }, hit "slowExit" { box = { 700, 100, 100, 100 } } })");
    const Clip& room = game_.host().open(bare, game_.choice().lev);
    const auto handOver = [this] {
      ++game_.choice().lev;
      game_.record().incFun5();
      startLevel();
    };
    room["exit"].arm(Pointer::press, {"exit", [this](Clip&) { game_.goTo(last_); }});
    // handOver is a local of startLevel, so the handler keeps a copy, which is still there when
    // the press comes after startLevel has returned.
    room["slowExit"].arm(Pointer::press, {"next", [=, this](Clip&) {
                                            game_.host().agenda().after(500ms, handOver);
                                          }});
  }

 private:
  Lockmere& game_;
  std::string last_;
};

/// A game on its stage select, with fixture rooms in stages 2 to 5.
class Shell : public Flight {
 public:
  explicit Shell(const std::filesystem::path& recordFolder = {})
      : Flight({.recordFolder = recordFolder}) {
    for (int stage = 2; stage <= 5; ++stage) {
      game().addStage(stage, std::make_unique<FixtureStage>(
                                 game(), stage == 5 ? "play_again_bg" : "select_page"));
    }
    (*this)("wait 3000; tap play_btn; print events");
  }

  void choose(int stage) {
    // Stages 4 and 5 come into reach after two slides of the strip. Each needs its wait, because a
    // tap during a slide is ignored.
    if (stage > 3) (*this)("tap nextlevel; wait 1000; tap nextlevel; wait 1000");
    (*this)("tap stage" + std::to_string(stage));
  }
  void enter(int stage) {
    // The first level button is called leve1 in stage 2 and l1 in the others.
    choose(stage);
    (*this)(stage == 2 ? "tap leve1; wait 10" : "tap l1; wait 10");
  }
};

Settings settings() {
  return builtSettings(dataFolder());
}

TEST(ShellTest, ThePreloaderTakesAHundredFramesAndASecond) {
  Flight play;
  // The two waits bracket the end of the preloader: no screen after 2660 ms, the start page 40 ms
  // later. Being deactivated and activated meanwhile adds no event.
  play(
      "expect events ad:banner; deactivate; activate; wait 2660; expect screen -; expect events -");
  play("wait 40; expect screen start_page; expect events silence tune");
  play("tap Rate_mc; expect events link:" + settings().ratePage);
  play("tap play_btn; tap more_btn; expect events link:" + settings().makerPage);
}

TEST(ShellTest, EveryStageLeadsToItsLevelsAndBackThroughTheOptions) {
  for (const StagePages& pages : stagePages) {
    const std::string onGamePage =
        "expect screen " + std::string(pages.gamePage) + "; expect level 1;";
    // The list counts from 0, so stage 1 has entry 0. at() throws if a stage has no entry.
    const std::string link = settings().walkthroughs.at(static_cast<std::size_t>(pages.stage - 1));
    Shell play;
    play.enter(pages.stage);
    // enter leaves one click for stages 1 and 2 and two from stage 3 on. Sliding the strip adds
    // none.
    play(onGamePage + "expect events sound:click" + (pages.stage > 2 ? " sound:click" : ""));
    play("tap option_btn; expect game.pc yes; tap walk_btn; expect events link:" + link);
    play("tap close_btn; expect game.pc no; expect menu_btn.reachable no");
    play("tap option_btn; tap level_btn; expect screen " + std::string(pages.levelPage));
    play(pages.stage == 2 ? "tap leve1" : "tap l1; wait 10");
    // Clearing the events here leaves only those of the way back to the start page for the next
    // check.
    play(onGamePage + "print events; tap option_btn; tap menu_btn");
    play("expect screen start_page; expect events silence tune");
    EXPECT_EQ(play.game().host().bgClip(), nullptr);
  }
}

TEST(ShellTest, StripsMoveOnlyFromTheirStops) {
  Shell play;
  // The second tap comes 500 ms into the slide and is lost, so the strip stops at -1000 and not at
  // 60. The same holds for prevlevel on the level strip: it rests at 766 first, and only a tap
  // made there takes it to 1922.
  play(R"(expect comlevel.x -2000; expect prevlevel.visible no; expect stage1.reachable yes
    tap nextlevel; wait 500; tap nextlevel; wait 2000; expect comlevel.x -1000
    tap nextlevel; wait 1000; expect comlevel.x 60; expect nextlevel.visible no
    tap stage4; expect option_btn.visible no; expect l16.reachable no
    tap nextlevel; wait 500; tap prevlevel; wait 2000; expect levelselect.x 766; expect l25.frame 2
    tap prevlevel; wait 1000; expect levelselect.x 1922; expect prevlevel.visible no)");
}

TEST(ShellTest, TheRoomStripRemembersItsPage) {
  Shell play;
  // One page is 1185 wide: 1906, 721, -464. Two quick taps count as one, hence 721. Two steps back
  // reach 1906, which must still be the position after a visit to level 2.
  play(R"(tap stage1; expect prevBtn1.visible no
    tap nextBtn1; tap nextBtn1; wait 1000; expect levelsMc.x 721
    tap nextBtn1; wait 1000; expect levelsMc.x -464; expect nextBtn1.visible no
    tap prevBtn1; wait 1000; tap prevBtn1; wait 1000; tap l2
    tap option_btn; tap level_btn; expect levelsMc.x 1906; expect game.lsVar1 0)");
}

TEST(ShellTest, AStageTwoButtonSwellsAndGlowsUnderThePointer) {
  Shell play;
  play("tap stage2; hover leve3; expect leve3.glowing yes; hover leve4; expect leve3.glowing no");
  EXPECT_DOUBLE_EQ(play.game()["leve3"].pose().scaleY, 1);
  EXPECT_DOUBLE_EQ(play.game()["leve4"].pose().scaleY, 1.02);
}

TEST(ShellTest, TheSecondAndEveryThirdArrivalBringsAVideo) {
  Shell play;
  play("tap stage1; expect events sound:click");
  // Tapping stage1 was the first arrival on the level page. These rounds are arrivals 2 to 5, so
  // the video comes at 2 and again at 5.
  for (const char* ad : {"ad:video", "-", "-", "ad:video"}) {
    play(std::string("tap l1; tap option_btn; tap level_btn; expect events ") + ad);
  }
}

TEST(ShellTest, MutingStopsTheTuneButNotTheEffectsAndShowsOnEveryPage) {
  Shell play;
  play("deactivate; activate; expect events silence tune");
  play.enter(1);
  // While muted, neither the activation nor the start page brings the tune back, though the click
  // of stage2 is still heard. The button shows frame 2 in another stage's level too, and a tap
  // there starts the tune again.
  play(R"(print events; tap option_btn; tap mute_mc; activate; tap menu_btn
    expect events silence silence
    tap play_btn; tap stage2; expect events sound:click
    tap leve1; expect mute_mc.frame 2; tap option_btn; tap mute_mc; expect events tune)");
}

TEST(ShellTest, TheBackKeyAsksOnEveryScreen) {
  Flight play;
  // The second question is asked before the preloader is over and must stay on top of the start
  // page, which cannot be tapped under it. At the end, yes still counts 300 ms after no, while the
  // question is going away.
  play(R"(back; tap no_btn; wait 600; back; wait 3000; expect gamesClose_mc.alpha 1
    expect play_btn.reachable no; tap no_btn; wait 700; expect gamesClose_mc.visible no
    print events; back; tap no_btn; wait 300; tap yes_btn; expect events silence exit)");
}

TEST(ShellTest, LeavingAPageEndsWhatWasPendingOnIt) {
  Shell play;
  play.enter(3);
  // slowExit would raise the level after 500 ms. The page is left before that, so lev must still
  // be 1 a second later.
  play("tap slowExit; tap option_btn; tap level_btn; wait 1000; expect game.lev 1");
  // Here the level is left without any wait after the tap on l2, and nothing may bring its page
  // back later.
  play("tap l2; tap option_btn; tap level_btn; wait 1000; expect screen level_page3");
  // The room is left with the options open, and the next level must not start with them open.
  play("tap l2; wait 10; tap option_btn; tap room.exit; tap stage1; tap l1; expect game.pc no");
}

TEST(ShellTest, TheEndPageAsksForARatingAndIgnoresActivation) {
  Shell play;
  play.enter(5);
  const std::string rate = "expect events link:" + settings().ratePage;
  // The page opens the rating link by itself, exactly once. Going away and coming back adds
  // neither a second link nor a sound.
  play("print events; tap room.exit; expect screen play_again_bg; deactivate; activate;" + rate);
  play("wait 10; tap Rate_mc;" + rate);

  play("expect down_mc.visible no; tap up_mc; tap up_mc; wait 500; expect clip_mc.y 1008");
  // Each wait lets the list come to rest before the next tap. These rows lead to the end of the
  // list, where link17 opens the last of the other games.
  for (int row = 0; row < 13; ++row) play("tap up_mc; wait 500");
  play("expect up_mc.visible no; tap link17; expect events link:" + settings().otherGames.back());
  for (int row = 0; row < 14; ++row) play("tap down_mc; wait 500");
  play("expect down_mc.visible no; expect link1.reachable yes");
  play("tap close_mc; wait 700; expect link1.reachable no");
  // The last silence belongs to deactivate, the events before it to the return to the start page.
  play("tap replay_btn; deactivate; expect events silence silence tune silence");
}

TEST(RecordTest, ProgressOnlyRisesAndSurvivesARestart) {
  const Scratch folder;
  {
    // This game ends with the block, so the one below has to read its progress from the folder.
    Shell play(folder.path());
    play.enter(5);
    play("expect saved.selectCnt5 -; print events; tap slowExit; wait 500");
    play("expect events ad:interstitial flush; tap slowExit; wait 500; expect saved.selectCnt5 3");
  }
  Shell play(folder.path());
  play.choose(5);
  play("expect l3.frame 2; expect l4.frame 1; tap l4; expect screen level_page5");
  // Finishing level 1 again would store 2, but the record already holds 3 and keeps it.
  play("tap l1; wait 10; tap slowExit; wait 500; expect saved.selectCnt5 3");
}

TEST(RecordTest, EachUnlockRaisesItsOwnCountersBelowTheirLimits) {
  const Scratch folder;
  folder.write("levels", "selectCnt=44\nselectCnt1=2\nselectCnt2=2\nselectCnt3=2\nstageCnt=1\n");
  Flight play({.recordFolder = folder.path()});
  play.game().choice() = {.nos = 45, .nos2 = 4, .nos3 = 1, .lev = 7};
  // With nos at 45 and nos2 at 4, selectCnt becomes 46 and selectCnt1 becomes 5. selectCnt2 stays
  // at 2 until incFun2 takes it to 7, the value of lev; incFunc takes selectCnt3 to 8, one more
  // than lev.
  play.game().record().incFun();
  play("expect saved.selectCnt 46; expect saved.selectCnt1 5; expect saved.stageCnt 2");
  play("expect saved.nextVar1 no; expect saved.selectCnt2 2");
  play.game().record().incFun2();
  play.game().record().incFunc();
  play("expect saved.selectCnt2 7; expect saved.selectCnt3 8");
}

TEST(RecordTest, ARecordWithABadLineKeepsTheProgressOfItsGoodOnes) {
  const Scratch folder;
  // Spaces around the equals sign, carriage returns and empty lines are accepted. Only the second
  // line is bad, and the whole text is then kept as levels.unreadable, byte for byte in length.
  const std::string record = "selectCnt5 = 7\r\n\x01\xff\r\nstageCnt=5\r\n\r\n";
  folder.write("levels", record);
  Flight play({.recordFolder = folder.path()});
  play.game().choice().lev = 3;
  // With lev at 3 this must not lower the 7 read from the good line.
  play.game().record().incFun5();
  play("expect saved.selectCnt5 7; expect saved.stageCnt 5");
  EXPECT_EQ(std::filesystem::file_size(folder.path() / "levels.unreadable"), record.size());

  Shell again(folder.path());
  again.choose(5);
  again("expect l7.frame 2; expect l8.frame 1");
}

TEST(RecordTest, OddCountersStillEnableSensibleButtons) {
  // Frame 2 is an open button, frame 1 a shut one. Values that are too large or not numbers open
  // the last button, while -3 still opens the first. For stage 4 the counter works as a switch: 1
  // keeps l2 shut, 2 opens even l25. stageCnt also chooses where the strip starts, such as -1000
  // for 3.
  const auto cases = std::to_array<std::pair<const char*, const char*>>({
      {"selectCnt=many", "tap stage1; expect l45.frame 2"},
      {"selectCnt=-3", "tap stage1; expect l1.frame 2; expect l2.frame 1"},
      {"selectCnt1=1e30", "tap stage2; expect leve18.frame 2"},
      {"selectCnt2=nan", "tap stage3; expect l25.frame 2"},
      {"selectCnt3=1", "tap stage4; expect l2.frame 1"},
      {"selectCnt3=2", "tap stage4; expect l25.frame 2"},
      {"stageCnt=0", "expect stage1.frame 2; expect stage2.frame 1"},
      {"stageCnt=3", "expect comlevel.x -1000; expect prevlevel.visible yes"},
      {"stageCnt=4", "expect stage4.reachable yes; expect nextlevel.visible no"},
      {"stageCnt=99", "expect stage5.frame 2; expect comlevel.x -2000"},
  });
  for (const auto& [record, script] : cases) {
    const Scratch folder;
    folder.write("levels", std::string(record) + '\n');
    Shell play(folder.path());
    EXPECT_NO_THROW(play(script)) << record;
  }
}

}  // namespace
}  // namespace lockmere
