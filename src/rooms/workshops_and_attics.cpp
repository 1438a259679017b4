/*
 * Sets up the fifteen rooms of the third floor, one function per room. A set-up arms what can be
 * reached at once and scripts the rest by frame: a tap or a use rule sends a clip to a frame, and
 * the step scripted for that frame offers objects or arms targets for the next move. Nothing is
 * stored here between visits; progress lies in the clips' frames and in the game's flags, which
 * the use rules raise and several locks ask for.
 */
#include <array>

#include "rooms/call_backs.h"
#include "rooms/close_ups.h"
#include "rooms/code_locks.h"
#include "rooms/exits.h"
#include "rooms/puzzle_panels.h"
#include "rooms/set_ups.h"

namespace lockmere::rooms {
namespace {

// The schoolroom. All that is needed is there to be read.
void levels31(Room& room) {
  // The lock and the exit below must name the same clip, which in this room is "door30".
  passwordDoor(room, {.opener = "psHit1", .door = "door30", .needs = once("d87")});
  exitDoor(room, "door30");
}

// The box room. A cobweb hides the clue, and a screwed-down gate the lock.
void levels32(Room& room) {
  // Item 68 clears the web and raises "d93", which the dial lock on the gate asks for.
  room.setUp(targets("gate1", "web"));
  room["door32"].setHandCursor(true);
  // Four taps lead through frames 1, 2, 3 and 4 to 6, where object68 lies; the fourth skips frame
  // 5.
  room.script("woodBoxes", {{1, button("woodBox1", 2)},
                            {2, button("woodBox2", 3)},
                            {3, button("woodBox3", 4)},
                            {4, button("woodBox5", 6)},
                            {6, offers("object68")}});
  opensPanel(room, room["puzHit32"],
             {.panel = "puz32Panel", .code = 201, .opener = "openPuz32Panel", .roomCopy = "puz32"});
  // Panel and room copy must carry the same names as in opensPanel above. The pieces are found by
  // prefix and number, sd1 to sd15, and the panel offers object67, the tool for the gate.
  steppingPanel(room, {.panel = "puz32Panel",
                       .roomCopy = "puz32",
                       .prefix = "sd",
                       .count = 15,
                       .states = 4,
                       .handler = "solvePuz32Func",
                       .inRoom = dFunc11,
                       .offers = "object67"});
  // At frame 1 the four hits take item 67 and raise one flag each, "d49" to "d52". The lock is not
  // armed before frame 6.
  room.script("gate1", {{1, targets("shHit1", "shHit2", "shHit3", "shHit4")},
                        {6, opensDialLock("g1", "door32", is("d93"))}});
  exitDoor(room, "door32");
}

// The inventor's workshop. Put together, the robot gives the combination.
void levels33(Room& room) {
  // The cupboards and the clock alone hold seven items, object69 to object74 and object77, which
  // is more than four slots can show.
  room.pageBar();
  room.setUp(targets("door33"), opensDialLock("psRobot", "door33", is("d94")));
  // The six cupboards share one handler name; the path is what tells them apart.
  room.cupboard("rCupboard1", "openrCupboard1", "object69");
  room.cupboard("rCupboard2", "openrCupboard1", "object70");
  room.cupboard("rCupboard3", "openrCupboard1", "object71");
  room.cupboard("rCupboard4", "openrCupboard1", "object72");
  room.cupboard("rCupboard5", "openrCupboard1", "object73");
  room.cupboard("rCupboard6", "openrCupboard1", "object74");
  room.cupboard("clock", "moveClock", "object77");
  opensPanel(room, room["robot"],
             {.panel = "robotPanel", .code = 98, .opener = "robotPanelFunc", .roomCopy = "robot"});
  // Item 71 moves the panel to frame 3 and fits only after all four limbs, so the batteries have
  // no target before then.
  room.script("robotPanel.robotPanel1",
              {{1, targets("leftArm", "leftHand", "rightArm", "rightHand", "robotHit")},
               {3, targets("bat1", "bat2")}});
  exitDoor(room, "door33");
}

void lightLamps(const Clip& board) {
  for (Clip* lamp : board.numbered("no", 1, 4)) lamp->show(2);
}

/// Room 34's iron box has been broken open, and its two switches can be reached.
void armRedSwitch(Room& room, Clip& ironBox) {
  // Two clips are called "redSwitch": the board, and the switch on it. The tap handler below keeps
  // a reference to the board, so the clip must outlive it.
  Clip& board = ironBox["redSwitch"];
  board.show(5);
  room.onTap(board["redSwitch"], "pressRedSwitch", [&board](Room&) { lightLamps(board); });
  // "d46" is set before the move to frame 1, because the script for that frame reads it to decide
  // whether the lamps are lit.
  room.onTap(board["switchu"], "lightOffFunc", inTurn(set("d46"), show("dark34", 1)));
}

// The darkroom. Its lamps carry the code, and can be read only in the dark.
void levels34(Room& room) {
  const auto inTheDark = [](Room& here, Clip& view) {
    if (here.flags()["d46"]) lightLamps(view["switchSys.redSwitch"]);
  };
  // The drawers and the iron box are armed from frame 2 and not in the set-up, so they answer once
  // the light has come on.
  const auto inTheLight = [](Room& here, Clip& view) {
    view["light2"].show(2);
    here.cupboard("dark34.beerow34.draw1", "openDraw1", "object99");
    here.cupboard("dark34.beerow34.draw2", "openDraw2", "object100");
    here.cupboard("dark34.beerow34.draw3", "openDraw3", "object101", "object102");
    here.target(view["ironTurner"]);
  };
  // The switch is wired outside the script because it must work with the light on and with it off.
  room.onTap(room["dark34.switchBoard34.switch34"], "lightOnFunc",
             [](Room& here) { here["dark34"].cycle(); });
  room.script("dark34", {{1, inTheDark}, {2, inTheLight}});
  // Item 103 sends the clip to frame 2 and it runs on to 4; item 102 sends it to 5, and after 300
  // ms it goes to 8, where the switches are armed.
  room.script("dark34.ironTurner", {{2, runsTo(4, 300ms)},
                                    {4, targets("brokenIronTurner")},
                                    {5, waits(300ms, 8)},
                                    {8, armRedSwitch}});
  // Items 100 and 99 are fitted at frame 1 while the close-up is open. object103, offered at frame
  // 2, then starts the chain on the iron turner above.
  room.script("panel101", {{1, targets("blackHandle", "redHandle")}, {2, offers("object103")}});
  examinable(room, 101);
  passwordDoor(room, {.opener = "dark34.psHit34",
                      .door = "dark34.door34",
                      .needs = once("d91"),
                      .openerHasKeys = true});
  exitDoor(room, "dark34.door34");
}

// The garret. Warm milk lures the cat off the mat that the key is under.
void levels35(Room& room) {
  // Item 53 is used on the bowl in the close-up of item 52, which moves the bowl to frame 2 and
  // offers object54 for the oven.
  room.setUp(targets("door35", "panel52.bowl"));
  room.cupboard("fridge", "openFridgeFunc", "object53");
  room.cupboard("bowlCupboard", "openBowlCupboard", "object52");
  room.script("panel52.bowl", {{2, offers("object54")}});
  examinable(room, 52);

  // Item 54 was put to work in the oven, not used up, so this tap brings back the same item with
  // its icon at frame 2 instead of offering a new object.
  const auto offerWarmBowl = [](Room& here, Clip& oven) {
    here.onFirstTap(oven["milkBowl2"], "milkBowl2Func",
                    inTurn(set("d70"), hide("oven.milkBowl2"), show("inv_box.obj54", 2),
                           showAgain(54), dFunc15));
  };
  room.onFirstTap(room["oven"], "openMicrowaveOven", show("oven", 2));
  room.script("oven", {{2, targets("ovenHit")}, {3, waits(900ms, 4)}, {4, offerWarmBowl}});
  room.script("cat", {{2, targets("cat1")}, {3, button("catHit", 4)}, {4, offers("object55")}});
  exitDoor(room, "door35");
}

// The chandlery. The wax gnome is melted for what is under its cap.
void levels36(Room& room) {
  room.pageBar();
  // Three of these targets lie inside close-ups and are armed from the start. Their rules ask for
  // "pc", so they fit nothing while no close-up is open.
  room.setUp(targets("capLocker", "panel92.object92", "panel110.micky", "panel112.object112"));
  room.cupboard("candleCupboard1", "openCandleCupboard1", "object90");
  room.cupboard("candleCupboard2", "openCandleCupboard2", "object91");
  room.cupboard("candleCupboard3", "openCandleCupboard3", "object92");
  room.cupboard("candleCupboard4", "openCandleCupboard4", "object112");
  room.script("capLocker", {{2, offers("object89")}});

  opensPanel(room, room["candlePuzHit"],
             {.panel = "candlePuzzlePanel",
              .code = 301,
              .opener = "openCandlePuzzlePanel",
              .roomCopy = "candlePuz"});
  steppingPanel(room, {.panel = "candlePuzzlePanel",
                       .roomCopy = "candlePuz",
                       .prefix = "pat",
                       .count = 9,
                       .states = 4,
                       .handler = "patternDesFunc",
                       .inRoom = dFunc12,
                       .offers = "object110"});

  room.script("panel92.object92", {{3, offers("object93")}});
  // Item 93 sends the gnome to frame 3, and 300 ms later it goes to 4, where a tap on the cap sets
  // "d65" and leads to object111. That item opens capLocker for object89, which in turn brings out
  // object113.
  room.script("panel110.micky",
              {{3, waits(300ms, 4)}, {4, button("cap", 5, set("d65"))}, {5, offers("object111")}});
  room.script("panel112.object112", {{2, offers("object113")}});
  for (const int item : {92, 110, 112, 113}) examinable(room, item);

  // No use rule uses up item 113, so the door has to take it out of the bar.
  passwordDoor(room, {.opener = "psHit36",
                      .door = "door36",
                      .needs = once("d92"),
                      .also = inTurn(set("d66"), takeAway(113))});
  exitDoor(room, "door36");
}

/// Room 37's four buttons form a chain, in the order of the box's answer: each passes the flag of
/// the one before it on to its own. The last flag opens the box, once the fire is out.
void armShapes(Room& room, Clip& box) {
  constexpr std::array<Name, 4> shapes{"star", "square", "circle", "pentagon"};
  // Answers count from 1 and the array from 0, so 3 gives "circle". For a number outside 1 to 4,
  // at throws.
  const auto shapeOf = [&](int number) { return shapes.at(static_cast<std::size_t>(number - 1)); };
  const auto flagOf = [&](int number) { return std::string(shapeOf(number)) + "Var"; };
  const std::vector<int>& chain = box.answer(shapes.size());

  // The handler outlives this call, so the name of the last flag is copied into it, while room and
  // box are held by reference and must live as long as the shapes.
  const auto fireCageShapeFunc = [&room, &box, last = flagOf(chain.back())](Clip& shape) {
    // This comes first because reaching frame 2 is what updates the shape's own flag, which the
    // next line may read.
    shape.show(2);
    if (room.flags().all({last, "d14"})) box.show(2);
  };
  std::string before;
  for (const int number : chain) {
    Clip& shape = box[shapeOf(number)];
    // With the answer 3, 1, 4, 2, circle sets its flag at any time, star copies circle's, pentagon
    // star's and square pentagon's. Star pressed before circle stores false and must be pressed
    // again. The test for an empty name comes first, as the first shape has no earlier flag to
    // look up.
    shape.onFrame(2, [&room, before, own = flagOf(number)] {
      room.flags().set(own, before.empty() || room.flags()[before]);
    });
    shape.arm(Pointer::press, {"fireCageShapeFunc", fireCageShapeFunc});
    // The release goes back to frame 1, so that the next press reaches frame 2 anew and updates
    // the flag again.
    shape.wire(Pointer::release, {"fireCageShapeFunc1", [](Clip& released) { released.show(1); }});
    // Moved on after the handler above has taken its copy; any earlier, and the shape would wait
    // for its own flag.
    before = flagOf(number);
  }
}

// The forge. A fire, lit and quenched, shows the order of the shapes.
void levels37(Room& room) {
  room.setUp(offers("object56", "object58"), targets("fireCage", "waterTank", "door37"));
  room.cupboard("matchBoxCupboard", "openMatchBoxCupboard", "object57");
  // Item 56 leads to frame 2, item 57 to 3 and item 59 to 4. The last also sets "d14", without
  // which the shape box below stays shut even when the order is right.
  room.script("fireCage",
              {{2, targets("fireCageHit")}, {3, targets("firee")}, {4, waits(300ms, 5)}});
  room.script("waterTank", {{2, waits(300ms, 3)}, {3, offers("object59")}});
  room.script("fireCageShapeBox", {{1, armShapes}, {2, offers("object60")}});
  exitDoor(room, "door37");
}

// The clock loft. A wheel in either seat of the works frees the three hands.
void levels38(Room& room) {
  room.setUp(targets("door38"));
  room.cupboard("spannerCupboard38", "openSpannerCupboard38", "object94");
  room.cupboard("wheelCupboard38", "openWheelCupboard38", "object95");
  room.cupboard("panel95.object95", "openWheelCoverFunc", "object96", "object97");
  // Frame 2 already has its offers from cupboard above; this adds a flag that records the opened
  // cover.
  room.script("panel95.object95", {{2, does(set("d62"))}});
  examinable(room, 95);
  // Item 94 works on the two screws at frame 1; the wheels, items 96 and 97, find their seats at
  // frame 4.
  room.script("wheelScrewBox", {{1, targets("wheelScrewHit1", "wheelScrewHit2")},
                                {4, targets("fitWheel1", "fitWheel2")}});
  opensPanel(room, room["clockStickBox"],
             {.panel = "clockStickPanel",
              .code = 305,
              .opener = "openClockStickPanel",
              .roomCopy = "clockStickBox"});
  // object98 is offered in the close-up and also on its copy in the room, so it can be taken from
  // either.
  room.script("clockStickPanel", {{2, offers("object98")}});
  room.script("clockStickBox", {{2, offers("object98")}});
  exitDoor(room, "door38");
}

// The motor house. Each of four buttons lowers the weight that holds the door.
void levels39(Room& room) {
  // The raised count is used directly as the weight's frame, and frame 5 arms the door. The
  // buttons answer a first tap, so pressing the same one again does not move the weight further.
  const auto moveWeightFunc = [](Room& here) { here["weight"].show(here.flags().raise("no")); };
  // Captures by value, since the script runs it after this function has returned and
  // moveWeightFunc is gone.
  const auto armButtons = [=](Room& here, Clip& cupboard) {
    for (Clip* key : cupboard.numbered("btn", 1, 4))
      here.onFirstTap(*key, "moveWeightFunc", moveWeightFunc);
  };
  const auto openDoor39 = [](Room& here) {
    here.onFirstTap(here["door39"], "openDoor392nd", show("door39", 2));
  };
  room.setUp(offers("object85"), targets("ladderHit"));
  room.script("buttonCupboard", {{1, targets("bbHit1", "bbHit2")}, {4, armButtons}});
  room.script("weight", {{5, does(openDoor39)}});
  exitDoor(room, "door39");
}

// The joiner's shop. The marquetry cupboard wants its tiles in order, and three pieces of wood.
void levels40(Room& room) {
  room.setUp(offers("object105"), targets("door40"));
  room.cupboard("s", "openSCupboard", "object108");
  room.script("drawer", {{1, button("rDraw", 2)}, {2, offers("object84")}});
  // object105 is an item in the room and also a target in its own close-up: item 108 used there
  // sends panel105 to frame 2, which holds the two pieces of wood, object106 and object107.
  room.script("panel105", {{1, targets("object105")}, {2, offers("object106", "object107")}});
  examinable(room, 105);
  opensPanel(room, room["cirPuz"],
             {.panel = "circlePuzPanel",
              .code = 104,
              .opener = "openCirclePuzPanel",
              .roomCopy = "cirPuz"});
  circleTiles(room);
  room.script("cirPuz", {{5, waits(300ms, 6)}});
  exitDoor(room, "door40");
}

// The toymaker's attic. Two sets of cubes hold the wings of a broken winder.
void levels41(Room& room) {
  // Item 76 moves joinKey1 to frame 2, where joinKey4 takes items 80 and 81 from the two cubes.
  // Frame 3 offers object82, which opens cupboard41 for object83, and that is used on door41.
  room.setUp(targets("cupboard41", "door41", "panel75.joinKey1"));
  room.cupboard("keyyCupboard", "openkeyyCupboard", "object75");
  room.cupboard("fevitarnCupboard", "openfevitarnCupboard", "object76");
  room.script("cupboard41", {{2, offers("object83")}});

  opensPanel(room, room["cubeHit1"],
             {.panel = "cube1", .code = 102, .opener = "openCube1Panel", .roomCopy = "cubic1"});
  steppingPanel(room, {.panel = "cube1",
                       .roomCopy = "cubic1",
                       .prefix = "cub",
                       .count = 3,
                       .states = 3,
                       .handler = "cubFunc1",
                       .needs = once("d25"),
                       .inRoom = dFunc14,
                       .offers = "object80"});
  opensPanel(room, room["cubeHit2"],
             {.panel = "cube2", .code = 103, .opener = "openCube2Panel", .roomCopy = "cubic2"});
  // The numbering runs on from the first cube: that one has cub1 to cub3, this one cub4 to cub7.
  // Each cube has its own flag, so they can be solved in either order.
  steppingPanel(room, {.panel = "cube2",
                       .roomCopy = "cubic2",
                       .prefix = "cub",
                       .first = 4,
                       .count = 4,
                       .states = 3,
                       .handler = "cubFunc2",
                       .needs = once("d26"),
                       .inRoom = dFunc13,
                       .offers = "object81"});

  room.script("panel75.joinKey1", {{2, targets("joinKey4")}, {3, offers("object82")}});
  examinable(room, 75);
  exitDoor(room, "door41");
}

// The antiquary's loft. A Roman mosaic gives the combination.
void levels42(Room& room) {
  opensPanel(room, room["romanDes"],
             {.panel = "romanPanel300", .code = 300, .opener = "openPanel300"});
  for (Clip* piece : room["romanPanel300"].numbered("cdl", 1, 25)) piece->setHandCursor(true);
  room.onTap(room["psCupboard42"], "openPsCupboard42", show("psCupboard42", 2));
  room.script("psCupboard42", {{2, opensDialLock("numPsHit42", "door42")}});
  exitDoor(room, "door42");
}

// The naturalist's den. A chart turns what is on display into numbers.
void levels43(Room& room) {
  room.setUp(targets("cupboard43"));
  room.cupboard("cabinet.numRefCupboard", "opennumRefCupboard", "object79");
  // The panel closes on a press, although this room's own taps are clicks.
  opensPanel(room, room["numRefHit"],
             {.panel = "panel97",
              .code = 97,
              .opener = "openNumRefPanel",
              .opening = unguarded,
              .closeTap = Pointer::press,
              .afterClosing = giveBack});
  room.script("cupboard43", {{6, opensDialLock("psGate43", "door43")}});
  exitDoor(room, "door43");
}

// The weaving loft. Four curves, set right, show the code beneath them.
void levels44(Room& room) {
  opensPanel(room, room["curvePuz"],
             {.panel = "panel96",
              .code = 96,
              .opener = "openCurvePanel",
              .opening = unguarded,
              .afterClosing = giveBack});
  curveBoxes(room);
  passwordDoor(room, {.opener = "psHit44", .door = "door44", .needs = is("d24")});
  exitDoor(room, "door44");
}

// The painter's studio. Five walls, painted in their colours, show the last code.
void levels45(Room& room) {
  room.setUp(targets("bluePaint", "redPaint", "yellowPaint", "greenPaint", "orangePaint"));
  // onTap goes on answering, so once is what keeps a later tap from sending the window back from
  // frame 3 to frame 2.
  room.onTap(room["knifeWindow"], "openKnifeWindow", when(once("d68"), show("knifeWindow", 2)));
  room.script("knifeWindow", {{2, waits(300ms, 3)}, {3, offers("object87")}});
  room.script("floor", {{1, targets("floorHit")}, {2, offers("object88")}});
  room.script("wall",
              {{1, targets("redWall", "blueWall", "greenWall", "yellowWall", "orangeWall")}});
  passwordDoor(room, {.opener = "psHit45", .door = "door45", .needs = is("d73"), .digits = 5});
  lastExitDoor(room, "door45");
}

}  // namespace

Floor workshopsAndAttics() {
  // The position decides the room: index 0 is room 31 and index 14 room 45. A missing entry would
  // still compile and leave a null pointer at the end.
  return {levels31, levels32, levels33, levels34, levels35, levels36, levels37, levels38,
          levels39, levels40, levels41, levels42, levels43, levels44, levels45};
}

}  // namespace lockmere::rooms
