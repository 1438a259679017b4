/*
 * Builds locks from dials, tiles, a keypad and counted buttons on the clips of a RoomFrame. They
 * share one course: a press changes the puzzle, a callback tests it, and a win opens something
 * after a short delay on the agenda. dialPanel wraps dialPuzzle in a panel with its own way of
 * closing. Tiles, keypad and press counts are attached to the level's clip, and the callbacks
 * refer to them there.
 */
#include "eighteen/puzzles.h"

#include "mechanics/keypad.h"
#include "mechanics/tile_swap.h"
#include "nature/random_number.h"

namespace lockmere::eighteen {

void interAdFun(RoomFrame& level) {
  level.game().ads().interAdFun();
}

Dials dialPuzzle(RoomFrame& level, const DialPuzzle& puzzle) {
  Dials dials(level[puzzle.dials], {"n", puzzle.count, puzzle.states, "turnDial"});
  dials.mirrorIn(level.copies(), level[puzzle.mirror], "n");
  // The needs are tested at a turn and not when they come true, so dials set right too early win
  // only at a further turn. Disarming ahead of won keeps the win to one run. The puzzle is
  // captured by copy, since callers pass a temporary.
  const auto afterTurn = [&level, puzzle](const Dials& turned) {
    if (!turned.isSolved() || !puzzle.needs(level)) return;
    turned.disarm();
    puzzle.won(level);
  };
  level.agenda().after(puzzle.startDelay, [dials, afterTurn] { dials.arm(afterTurn); });
  return dials;
}

void dialPanel(RoomFrame& level, const DialPanel& form) {
  const std::string path = std::string(form.panel.panel) + ".puzzle";
  Clip& hotspot = level[form.hotspot];
  // A second description of the same panel, used for the win, which differs in where it parks. The
  // close button armed by opensPanel keeps the plain one.
  CloseUpPanel solved = level.panelOf(form.panel);
  solved.slide.parked.x = form.solvedX;
  const auto sedf2 = [&hotspot, solved, form](RoomFrame&) {
    hotspot.disarm(RoomFrame::tap(), numberedName("pan_fun", form.panel.number));
    solved.close();
  };
  // The panel starts to leave 1 ms after the winning press. The flag and the clip follow at 300
  // ms, while the panel's slide of 1 s is still under way.
  const auto won = [form, sedf2](RoomFrame& here) {
    if (!form.asksForAdLate) interAdFun(here);
    after(1ms, sedf2)(here);
    after(300ms, set(form.solvedFlag), show(form.opens, 2))(here);
    if (form.asksForAdLate) after(300ms, interAdFun)(here);
  };
  const Dials dials = dialPuzzle(level, {.dials = path,
                                         .mirror = form.mirror,
                                         .startDelay = form.startDelay,
                                         .needs = form.needs,
                                         .won = won});
  // The reset hangs on the close button. A win closes the panel through sedf2 instead, so the
  // winning setting is not wiped.
  level.opensPanel(hotspot, form.panel, [dials](RoomFrame&) { dials.reset(); });
}

void tileSwapPuzzle(RoomFrame& level, const CloseUpPanel& panel) {
  const std::vector<int> ranArray2 =
      randomNumber::generateRandom(1, 9, level.game().platform().chance);
  // Held by the level's clip, the tiles outlast this function, as the references captured below
  // require.
  auto& tiles = level.clip().attach<TileSwap>(panel.panel["pu"], "p", Pointer::press, ranArray2);
  tiles.mirrorIn(level.copies(), level["puzx.puzzle_mc"]);
  const auto down_fun = [panel](RoomFrame&) { panel.close(); };
  const auto afterTap = [&level, &tiles, down_fun] {
    if (tiles.isPending() || !tiles.isSolved()) return;
    tiles.disarm();
    inTurn(set("a1"), interAdFun, show("puzx", 2), after(300ms, down_fun))(level);
  };
  level.agenda().after(100ms, [&tiles, afterTap] { tiles.arm("swapTile", afterTap); });
}

void codeKeypad(RoomFrame& level, const CodeKeypad& form) {
  const RoomFrame::Panel places{"panel_mc2", form.number, {606.35, 196.2}, 1186.2, form.guarded};
  const CloseUpPanel panel = level.panelOf(places);
  Clip& opener = level["pw4"];
  const auto echo = [&opener](const Keypad& keypad) { opener["dis_txt"].setText(keypad.text()); };
  const auto openExit = [&opener, panel, form](RoomFrame& here) {
    panel.close();
    opener.disarm(RoomFrame::tap(), numberedName("pan_fun", form.number));
    here["final_door"].show(2);
  };
  const auto onChange = [&level, form, echo, openExit](Keypad& keypad) {
    echo(keypad);
    // The order of the tests matters. once uses up its flag, so it comes last, when a wrong code
    // or an unmet need has already returned. It also keeps keys pressed during the next 300 ms
    // from queuing a second opening.
    if (!keypad.matches(level.clip(), form.digits) || !level.flags()[form.needs] ||
        !level.flags().once("matched"))
      return;
    // The accepted text shows at 300 ms, and the exit opens 500 ms after that, 800 ms from the
    // last digit.
    level.agenda().after(300ms, [&level, &keypad, echo, openExit] {
      keypad.accept();
      echo(keypad);
      after(500ms, openExit)(level);
    });
  };
  auto& keypad =
      level.clip().attach<Keypad>(panel.panel["dis_txt"], Keypad::Form{.keyPrefix = "n",
                                                                       .clearKey = "clear_mc",
                                                                       .digitHandler = "type",
                                                                       .clearHandler = "clear",
                                                                       .onChange = onChange});
  keypad.arm(panel.panel);
  level.opensPanel(opener, places, [&keypad, echo](RoomFrame&) {
    keypad.restart();
    echo(keypad);
  });
}

void pressCountLock(RoomFrame& level) {
  const std::vector<Clip*> buttons = level.clip().numbered("btn", 1, 4);
  const std::vector<int>& goals = level.clip().answer(buttons.size());
  auto& counts = level.clip().attach<std::vector<int>>(buttons.size());

  const auto setfun = [buttons, &goals, &counts](RoomFrame& here) {
    // The counts are read 100 ms after the press, as they stand by then, so one press too many
    // within that time keeps the exit shut.
    if (counts != goals) return;
    for (Clip* key : buttons) key->disarm(RoomFrame::tap(), "button_fun");
    here["final_door"].show(2);
  };
  for (std::size_t pressed = 0; pressed < buttons.size(); ++pressed) {
    Clip& key = *buttons[pressed];
    level.script(key.name(), {{2, waits(200ms, 1)}});
    level.onTap(key, "button_fun", [&key, &goals, &counts, pressed, setfun](RoomFrame& here) {
      key.show(2);
      // Take goals 3 and 2 with counts 3 and 1. Pressing the first button sets the second back to
      // 0, as 1 is not its goal, and takes the first to 3 % 3 + 1 = 1. A button at its goal keeps
      // its count while others are pressed, so they can be done in any order. Goals must be at
      // least 1, as they are divisors.
      for (std::size_t other = 0; other < counts.size(); ++other) {
        if (other != pressed && counts[other] != goals[other]) counts[other] = 0;
      }
      counts[pressed] = counts[pressed] % goals[pressed] + 1;
      after(100ms, setfun)(here);
    });
  }
}

}  // namespace lockmere::eighteen
