/*
 * Fills a RoomFrame with what is particular to one of ten levels. A setup function is picked from
 * the table at the end and mostly registers callbacks: steps for when a clip reaches a frame,
 * taps, panels and use rules. Play then runs through these. A taken object sets an n flag, a used
 * item sets an h flag and some puzzles set an a flag, and later steps test those flags before they
 * act. The h flags are numbered by a rule's place in the list given to useRules, so moving a rule
 * changes what is("h1") and its like stand for.
 */
#include "eighteen/framed_levels.h"

#include <array>

#include "eighteen/puzzles.h"

namespace lockmere::eighteen {
namespace {

using Rule = RoomFrame::Rule;

// The name does two jobs: hitfunction compares it with the tapped clip's own name, and show looks
// the clip up in the room.
Rule keyOfExit(int item) {
  return {item, "final_door", show("final_door", 2)};
}

/// A compartment that its door opens, and that a further button shuts again, if it has one.
void compartment(RoomFrame& level, Name clip, Name door, const char* object, Name shuts = {}) {
  level.script(clip, {{1, button(door, 2)}, {2, offers(object)}});
  // Frame 2 gets this button besides its object. The door may be shut and opened again and again,
  // because pickUp keeps an object hidden once its n flag is set.
  if (!shuts.empty()) level.script(clip, {{2, button(shuts, 1)}});
}

// The shepherd's cottage. The dog leaves the hearth for its bowl, and the fire can be put out.
void level1(RoomFrame& level) {
  level.setUp(targets("final_door", "bowl_mc", "fire_mc"));
  compartment(level, "cupboard1", "door1", "object2");
  compartment(level, "cupboard2", "door2", "object1");
  // Flags fix the order of play. Item 1 on the bowl is the first rule and sets h1, then a tap on
  // the dog sets e1, and then item 2 can put out the fire. h1 stands ahead of once, as an early
  // tap must not use up e1.
  level.onTap(level["dog_mc"], "dog_fun",
              when(allOf(is("h1"), once("e1")), hide("bowl_mc"), show("dog_mc", 2)));
  level.script("fire_mc", {{2, waits(200ms, 3)}, {3, offers("object3")}});
  level.useRules({{1, "bowl_mc", playFrom("bowl_mc", 2)},
                  {2, "fire_mc", show("fire_mc", 2), is("e1")},
                  keyOfExit(3)});
}

// The lamp shop. Four pieces open the case with the bulb, and the bulb lights the clue.
void level2(RoomFrame& level) {
  level.setUp(targets("fit_panel.box1", "fit_panel.box2", "fit_panel.box3", "fit_panel.box4",
                      "final_door"));
  compartment(level, "compartment1", "door1", "object1", "dor3");
  compartment(level, "compartment2", "door2", "object2", "dor2");
  compartment(level, "compartment3", "door3", "object3", "dor1");
  compartment(level, "compartment4", "door4", "object4", "dor");

  const CloseUpPanel fitPanel =
      level.opensPanel(level["pan_door"], {"fit_panel", 1, {607.9, 214.4}, 1174.4, false});
  // The handler is taken off by the name opensPanel gave it, pan_fun with the panel's number 1.
  // Left armed, it would bring the panel up again at a tap on the opened door.
  const auto openfunc = [fitPanel](RoomFrame& here) {
    here["pan_door"].disarm(RoomFrame::tap(), "pan_fun1");
    fitPanel.close();
    here["pan_door"].show(2);
  };
  // A rule names its target by the clip's own name, box1, while the steps need the path,
  // fit_panel.box1. Each piece shows both in the panel and on the door outside. Three pieces only
  // add to the count; the fourth also runs openfunc, 200 ms later.
  const auto piece = [&](int item, Name socket, Name inPanel, Name mark) -> Rule {
    return {item, socket,
            inTurn(show(inPanel, 2), show(mark, 2),
                   when(countsTo("count", 4), after(200ms, openfunc)))};
  };
  level.script("pan_door", {{2, offers("object5")}});

  const auto armHint = [](RoomFrame& here, Clip& door) {
    here.opensPanel(door["hint"], {"pan3", 3, {614.45, 301.4}, 1174.4});
  };
  level["self.door2"].setVisible(false);
  // bright_mc becomes a target at frame 2, so door5 has to be opened before the bulb can be used.
  // The bulb's rule then shows frame 3, which plays on from 4, and the hint is armed at frame 11.
  level.script("self.door_mc", {{1, button("door5", 2)},
                                {2, targets("bright_mc")},
                                {3, does(playFrom("self.door_mc", 4))},
                                {11, armHint}});
  // The bulb's rule is the fifth in the list below, so it sets h5. A right code typed before that
  // opens nothing.
  codeKeypad(level, {.number = 2, .guarded = false, .digits = 3, .needs = "h5"});

  level.useRules({
      piece(1, "box1", "fit_panel.box1", "pan_door.bo.bo1"),
      piece(2, "box2", "fit_panel.box2", "pan_door.bo.bo2"),
      piece(3, "box3", "fit_panel.box3", "pan_door.bo.bo3"),
      piece(4, "box4", "fit_panel.box4", "pan_door.bo.bo4"),
      {5, "bright_mc", inTurn(hide("self.door"), unhide("self.door2"), show("self.door_mc", 3))},
  });
}

// The cobbler's. A broom, put together from three parts, sweeps the clue clear under the mat.
void level3(RoomFrame& level) {
  level.setUp(targets("panel1.boom", "final_door"));
  compartment(level, "compartment1", "door1", "object1", "dor2");
  compartment(level, "compartment2", "door2", "object2", "dor1");
  compartment(level, "compartment3", "door3", "object3");
  // Taking item 4 out of the close-up also takes item 1 out of the bar. Until then each closing
  // gives the icon the frame boom has reached, so a half-made broom looks the same in both places.
  level.makeExaminable(
      {.item = 1, .yields = 4, .afterClosing = copyFrame("panel1.boom", "inventory.obj1")});
  level.script("panel1.boom", {{3, offers("object4")}});

  const auto armHint = [](RoomFrame& here, Clip& mat) {
    here.opensPanel(mat["hint"], {"pan1", 1, {614.45, 307.1}, 1174.4});
  };
  level.onFirstTap(level["mat_mc"], "mat_fun", show("mat_mc", 2));
  // The first tap brings frame 2, where the dust can be swept. Item 4 moves the clip to frame 3,
  // it runs on to 6, and there the hint is armed.
  level.script("mat_mc", {{2, targets("dust_mc")}, {3, runsTo(6, 200ms)}, {6, armHint}});

  // h3 is the third rule below, the broom on the dust; right dials are not accepted before it. The
  // solved panel parks at the x it is shown at, 578.55, and so drops straight down, where the
  // default would carry it across to 447.65.
  dialPanel(level, {.hotspot = "self_mc.slf1",
                    .panel = {"pan2", 2, {578.55, 212.25}, 1174.4},
                    .mirror = "self_mc.slf1.puzz_mc",
                    .opens = "self_mc.slf1",
                    .solvedFlag = "a1",
                    .needs = is("h3"),
                    .solvedX = 578.55});
  level.script("self_mc.slf1", {{2, offers("object5")}});

  // The parts go on in order. While h1 is unset, item 3 fits no rule and stays in the bar.
  level.useRules({{2, "boom", show("panel1.boom", 2)},
                  {3, "boom", show("panel1.boom", 3), is("h1")},
                  {4, "dust_mc", show("mat_mc", 3)},
                  keyOfExit(5)});
}

// The glazier's. Four coloured panes, once fitted, show the combination.
void level4(RoomFrame& level) {
  level.setUp(offers("object4", "cub.object6"), targets("final_door", "panel1.bak", "pan1.clr1",
                                                        "pan1.clr2", "pan1.clr3", "pan1.clr4"));
  compartment(level, "compartment1", "door1", "object1");
  compartment(level, "compartment2", "door2", "object2");
  compartment(level, "compartment3", "door3", "object3");

  const auto isOpening = [](RoomFrame& here) { return here["panel1.bak"].frame() >= 3; };
  // Closed while bak is on frame 1 or 2, the panel leaves the icon as it was; from frame 3 on, the
  // icon takes bak's frame. The arrow is worked out again in either case.
  level.makeExaminable(
      {.item = 1,
       .yields = 5,
       .afterClosing = inTurn(when(isOpening, copyFrame("panel1.bak", "inventory.obj1")),
                              &RoomFrame::lightNextArrow)});
  level.script("panel1.bak", {{2, runsTo(4, 200ms)}, {4, offers("object5")}});

  CloseUpPanel filled = level.opensPanel(level["fit_mc"], {"pan1", 1, {686.9, 488.85}, 1474.4});
  // The close button holds its own copy of the panel and still parks it at x 686.9. This copy,
  // closed after the fourth pane, goes to (777, 1474.4).
  filled.slide.parked.x = 777;
  const auto openfunc = inTurn([filled](RoomFrame&) { filled.close(); }, set("a3"));
  // Item and fitting numbers differ: item 3 belongs in clr1 and item 5 in clr2. A pane tried on
  // another's fitting finds no rule, so it stays in the bar and is not counted. The fourth right
  // one leads to a3, without which the dials below cannot win.
  const auto colour = [&](int item, Name fitting, Name inPanel, Name mark) -> Rule {
    return {item, fitting,
            inTurn(fill(inPanel), fill(mark), when(countsTo("count", 4), after(300ms, openfunc)))};
  };

  dialPanel(level, {.hotspot = "puzzle_mc",
                    .panel = {"pan2", 2, {447.65, 317.65}, 1474.4},
                    .mirror = "puzzle_mc",
                    .opens = "puzzle_mc",
                    .solvedFlag = "a4",
                    .needs = is("a3")});
  level.script("puzzle_mc", {{2, offers("object7")}});

  level.useRules({
      {6, "bak", show("panel1.bak", 2)},
      colour(3, "clr1", "pan1.clr1", "fit_mc.hm.cl1"),
      colour(5, "clr2", "pan1.clr2", "fit_mc.hm.cl2"),
      colour(4, "clr3", "pan1.clr3", "fit_mc.hm.cl3"),
      colour(2, "clr4", "pan1.clr4", "fit_mc.hm.cl4"),
      keyOfExit(7),
  });
}

// The bell ringers' chamber. Each of four bells is rung its number of times.
void level5(RoomFrame& level) {
  pressCountLock(level);
}

// The toy shop. One toy leads to the next, and the last is a flower of five dials.
void level6(RoomFrame& level) {
  level.setUp(offers("object1"), targets("self", "final_door"));
  level.opensPanel(level["clor"], {"pan1", 1, {589.85, 363.1}, 1474.4});

  level.makeExaminable({.item = 1,
                        .yields = 2,
                        .afterClosing = copyFrame("panel1.box", "inventory.obj1"),
                        .y = 315.75});
  level.script("panel1.box", {{1, button("box_mc", 2)}, {2, offers("object2")}});
  level.script("self", {{2, runsTo(7, 200ms)}, {7, offers("object3")}});

  level.makeExaminable({.item = 3, .panel = 2, .yields = 4, .y = 315.75});
  // The dials sit in item 3's close-up and are copied on its icon, so the centre is opened on
  // both. The script below is on the panel's centre, and that is where item 4 is taken.
  const auto openCentre =
      inTurn(set("a4"), show("panel2.flow.cen_mc", 2), show("inventory.obj3.cen_mc", 2));
  dialPuzzle(level, {.dials = "panel2.flow",
                     .mirror = "inventory.obj3",
                     .count = 5,
                     .states = 5,
                     .won = inTurn(interAdFun, after(300ms, openCentre))});
  level.script("panel2.flow.cen_mc", {{2, offers("object4")}});

  level.useRules({{2, "self", show("self", 2)}, keyOfExit(4)});
}

/// Each of level 7's switches opens its flower, once.
void switch_fun(RoomFrame& level) {
  // This runs 100 ms after the electric box is solved, so the switches have no handler before
  // then.
  for (Clip* lever : level.clip().numbered("switch", 1, 4)) {
    level.onFirstTap(*lever, "slect", [lever](RoomFrame& here) {
      lever->show(2);
      here[numberedName("flower", lever->number())].show(2);
      // Each lever adds one to the count, as its handler runs on the first tap alone. The fourth
      // sets a2, which the table's dials need.
      when(countsTo("count", 4), after(100ms, set("a2")))(here);
    });
  }
}

/// Level 7's electric box has dials of its own besides those in its panel. Either set can win.
void armElectricBox(RoomFrame& level, Clip& box) {
  level.opensPanel(box["electric_box"], {"pan1", 1, {307.7, 444.35}, 1474.4});
  const Dials::Form form{"n", 4, 5, "turnDial"};
  const Dials inPanel(level["pan1.puzzle"], form);
  const Dials inBox(box["ob"], form, level["pan1.puzzle"]);

  const auto lightUp = [](RoomFrame& here) {
    here.flags().set("a4");
    here["pan1.power"].show(2);
    for (const Name solved : {"pan1.boxx", "electric_box11.ob"}) here[solved].setGlow(glow);
  };
  // Both sets of dials report here. A right setting without item 1, the card, is passed over, and
  // taking the card later does not test the dials again: the next turn does.
  const auto afterTurn = [&level, inPanel, inBox, lightUp](const Dials& turned) {
    if (!turned.isSolved() || !level.flags()["n1"]) return;
    // Both sets go dead before anything else, so a win on one cannot be repeated on the other. The
    // switches come alive 100 ms later and the lights 300 ms later.
    inPanel.disarm();
    inBox.disarm();
    inTurn(takeAway(1), interAdFun, after(100ms, switch_fun), after(300ms, lightUp))(level);
  };
  // Each set shows how the other has been turned.
  inPanel.arm([&box, afterTurn](const Dials& turned) {
    // The copy has to come before the test. A win disarms both sets, and by then the other one
    // must show the last turn too.
    turned.copyTo(box["ob"], "n");
    afterTurn(turned);
  });
  inBox.arm([&level, afterTurn](const Dials& turned) {
    turned.copyTo(level["pan1.puzzle"], "n");
    afterTurn(turned);
  });
}

// The tea room. With the power on, four flower lamps show the table's combination.
void level7(RoomFrame& level) {
  level.setUp(targets("final_door"));
  compartment(level, "compartment", "door3", "object1");
  // The box shows the wiring card in its holder from the moment it is taken.
  level.script("compartment", {{2, [](RoomFrame& here, Clip& compartment) {
                                  // addinv sets n1, so it must have handled the same tap first.
                                  // With no free slot it returns without setting the flag, and the
                                  // holder stays empty.
                                  here.onTap(compartment["object1"], "holds_card",
                                             when(is("n1"), show("pan1.holder", 2)));
                                }}});
  level.makeExaminable({.item = 1});
  level.onTap(level["electric_box11"], "elefun", show("electric_box11", 2));
  level.script("electric_box11", {{2, armElectricBox}});
  // a2 comes from the fourth switch, so the level runs from card to box, switches, table and key.
  dialPanel(level, {.hotspot = "puzzleTable.pu",
                    .panel = {"pan2", 2, {449.75, 342.7}, 1474.4},
                    .mirror = "puzzleTable",
                    .opens = "puzzleTable",
                    .solvedFlag = "a5",
                    .needs = is("a2")});
  level.script("puzzleTable", {{2, offers("object2")}});
  level.useRules({keyOfExit(2)});
}

// The stationer's. Two locks hold a paper, and what brings out the writing on it.
void level8(RoomFrame& level) {
  level.setUp(targets("panel1.paper"));
  tileSwapPuzzle(level,
                 level.opensPanel(level["puzx.puzzle_mc"], {"pan1", 1, {277, 407.85}, 1474.4}));
  level.script("puzx", {{2, offers("object1")}});

  // This one is put together from dialPuzzle and not dialPanel. Closed unsolved, it keeps its
  // dials as they were set, and after a win it stays up for the whole 300 ms.
  const CloseUpPanel dials =
      level.opensPanel(level["table_mc.self"], {"pan2", 2, {441.65, 246.15}, 1474.4});
  const auto down_fun1 = [dials](RoomFrame&) { dials.close(); };
  dialPuzzle(level,
             {.dials = "pan2.puzzle",
              .mirror = "table_mc.pu",
              .states = 4,
              .won = inTurn(interAdFun, after(300ms, down_fun1, set("a4"), show("table_mc", 2)))});
  level.script("table_mc", {{2, offers("object2")}});

  // The paper goes on to frame 3 by itself, 200 ms after item 2 is used on it. A panel closed
  // sooner leaves the icon unchanged.
  const auto showsClue = [](RoomFrame& here) { return here["panel1.paper"].frame() == 3; };
  level.makeExaminable({.item = 1, .afterClosing = when(showsClue, show("inventory.obj1", 3))});
  level.script("panel1.paper", {{2, waits(200ms, 3)}});
  // h1 is item 2 used on the paper, so the code alone is not enough. No item opens this exit; the
  // keypad does.
  codeKeypad(level, {.number = 3, .guarded = true, .digits = 4, .needs = "h1"});
  level.useRules({{2, "paper", show("panel1.paper", 2)}});
}

/// Levels 9 and 10: a dial lock on a display that holds the key.
void lockedDisplay(RoomFrame& level, Name display, Name hotspot, Name solvedFlag,
                   bool asksForAdLate) {
  level.setUp(targets("final_door"));
  // Without .needs the dials win as soon as they are right. They take turns only after the first
  // 100 ms.
  dialPanel(level, {.hotspot = hotspot,
                    .panel = {"pan1", 1, {449.75, 342.7}, 1474.4, false},
                    .mirror = display,
                    .opens = display,
                    .solvedFlag = solvedFlag,
                    .startDelay = 100ms,
                    .asksForAdLate = asksForAdLate});
  level.script(display, {{2, offers("object1")}});
  level.useRules({keyOfExit(1)});
}

// The greengrocer's.
void level9(RoomFrame& level) {
  // The true puts the interstitial 300 ms after the win, behind the opening of the display. Level
  // 10 asks for it at the winning press.
  lockedDisplay(level, "dustpin", "dustpin.puzzle_mc", "a5", true);
}

// The clockmaker's.
void level10(RoomFrame& level) {
  lockedDisplay(level, "self", "self.puzzle_mc", "a6", false);
}

}  // namespace

void setUpFramedLevel(int number, RoomFrame& level) {
  // The table must stay in level order, level 1 being entry 0. Any number outside 1 to 10 makes at
  // throw std::out_of_range, 0 included, because -1 turns into a huge index.
  constexpr std::array setUps{level1, level2, level3, level4, level5,
                              level6, level7, level8, level9, level10};
  setUps.at(static_cast<std::size_t>(number - 1))(level);
}

}  // namespace lockmere::eighteen
