/*
 * Wires the close-up puzzles to their rooms. Each public function binds stepping dials or swapping
 * tiles to a panel clip and arms them with a handler that runs as the player moves a piece. The
 * handlers do nothing further until the pieces are right, then set flags, change frames or
 * schedule what follows. Where the room shows its own copy of a puzzle, the pieces are mirrored
 * there or copied across on solving.
 */
#include "rooms/puzzle_panels.h"

#include "mechanics/dials.h"
#include "mechanics/tile_swap.h"
#include "nature/random_number.h"
#include "rooms/call_backs.h"
#include "rooms/exits.h"

namespace lockmere::rooms {
namespace {

TileSwap& shuffle(Room& room, Clip& board, Name prefix) {
  return board.attach<TileSwap>(board, prefix, Pointer::click,
                                randomNumber::generateRandom(1, 9, room.game().platform().chance));
}

}  // namespace

void colourRows(Room& room) {
  const Dials upper(room["colorPuzPanel.color1"], {"c", 6, 4, "colorfun1"});
  const Dials lower(room["colorPuzPanel.color2"], {"c", 6, 4, "colorfun2"});
  const auto afterTurn = [&room, upper, lower](const Dials&) {
    // Both flags are rewritten after every turn of either row, so a row that is right and then
    // turned away counts as wrong again until both are right together.
    room.flags().set("t7", upper.isSolved());
    room.flags().set("t8", lower.isSolved());
    if (!room.flags().all({"t7", "t8"})) return;
    dummyFuncClrPuz(room);
    upper.disarm();
    lower.disarm();
    after(800ms, doorSave, show("door12", 2))(room);
  };
  upper.arm(afterTurn);
  lower.arm(afterTurn);
}

void rings(Room& room) {
  Clip& puzzle = room["panel12.puz3"];
  const auto armRing = [&](Name ring, const char* handler, Name isRight) {
    Dials(puzzle[ring], {"c", 7, 2, handler}).arm([&room, &puzzle, isRight](const Dials& cells) {
      if (!cells.isSolved()) return;
      // Unlike the colour rows, a ring locks as soon as it is right, so its flag stays set while
      // the player works on the other; whichever ring comes second finishes the puzzle.
      cells.disarm();
      room.flags().set(isRight);
      if (!room.flags().all({"t9", "t10"})) return;
      puzzle.setGlow(wideGlow);
      puzzle["hub"].show(2);  // its lamps light, as the door's bolt does
      room.bar().takeAway(38);
      after(500ms, doorSave, dFunc3)(room);
    });
  };
  armRing("ring1", "ringfun1", "t9");
  armRing("ring2", "ringfun2", "t10");
}

void clockStkFunc(Room& room) {
  Dials(room["clockStickPanel"], {"clockStick", 3, 5, "clockStickFunc", Pointer::click})
      .arm([&room](const Dials& sticks) {
        const auto clockDummyFunc = [&room, sticks] {
          // Several clicks within 100 ms queue several checks; ee2 lets only the first solved one
          // act.
          if (!sticks.isSolved() || !room.flags().once("ee2")) return;
          room["clockStickPanel"].show(2);
          dFunc16(room);
        };
        room.agenda().after(100ms, clockDummyFunc);
      });
}

void curveBoxes(Room& room) {
  Clip& panel = room["panel96"];
  const auto panel96Fn = [&copy = room["curvePuz"]](const Dials& boxes) {
    boxes.copyTo(copy, "c");
    boxes.copyTo(copy, "wNum");
  };
  Dials curves(panel, {"curveBox", 4, 4, "curveBoxFunc", Pointer::click});
  curves.mirrorIn(room.copies(), panel, "wNum");
  curves.arm([&room, &panel, panel96Fn](const Dials& boxes) {
    if (!boxes.isSolved() || !room.flags().once("d24")) return;
    panel.setGlow(glow);
    panel96Fn(boxes);
    boxes.disarm();
  });
}

void steppingPanel(Room& room, const SteppingPanel& puzzle) {
  Clip& panel = room[puzzle.panel];
  room.script(puzzle.panel, {{2, offers(puzzle.offers)}});
  const Dials pieces(panel, {puzzle.prefix, puzzle.count, puzzle.states, puzzle.handler,
                             Pointer::click, puzzle.first});
  pieces.mirrorIn(room.copies(), room[puzzle.roomCopy], puzzle.prefix);
  pieces.arm([&room, &panel, puzzle](const Dials& turned) {
    // While needs fails, the pieces stay armed and the panel unchanged, so the question is asked
    // again the next time they come right.
    if (!turned.isSolved() || !puzzle.needs(room)) return;
    puzzle.inRoom(room);
    panel.show(2);
  });
}

TileSwap& fixedTiles(Room& room, Clip& board, Glow solvedGlow, Step solved) {
  // Holds each number from 1 to 9 once, so every tile has exactly one starting place.
  const std::vector<int> disorder{3, 5, 7, 6, 4, 1, 9, 2, 8};
  auto& tiles = board.attach<TileSwap>(board, "p", Pointer::press, disorder);
  tiles.arm("clik_fun", [&room, &board, &tiles, solvedGlow, solved = std::move(solved)] {
    if (!tiles.isSolved()) return;
    tiles.disarm();
    board.setGlow(solvedGlow);
    after(500ms, solved)(room);
  });
  return tiles;
}

void shuffledTiles(Room& room) {
  Clip& panel = room["cPuzzlePanel"];
  TileSwap& tiles = shuffle(room, panel, "cPuz");
  // The picture on the wall shows the tiles as they lie.
  tiles.mirrorIn(room.copies(), room["cPuzzle"]);
  const auto cPuzFunc2 = [&room, &panel, &tiles] {
    // A check queued by one move may run after later moves, so the order is tested afresh here,
    // and d48 lets the panel open only once.
    if (!tiles.isSolved() || !room.flags().once("d48")) return;
    panel.show(3);
    dFunc10(room);
  };
  tiles.arm("cPuzFunc", [&room, &tiles, cPuzFunc2] {
    if (!tiles.isPending()) room.agenda().after(300ms, cPuzFunc2);
  });
  room.script("cPuzzlePanel", {{3, offers("object104")}});
}

void circleTiles(Room& room) {
  Clip& panel = room["circlePuzPanel"];
  TileSwap& tiles = shuffle(room, panel, "c");
  tiles.mirrorIn(room.copies(), room["cirPuz"]);
  tiles.arm("solveCirPuzFunc", [&room, &panel, &tiles] {
    if (!tiles.isSolved()) return;
    // Frame 2 hands over to the script below, which works through the wood sockets and offers
    // object109 on frame 6.
    panel.show(2);
    room["cirPuz"].show(3);
  });
  room.script("circlePuzPanel", {{2, targets("woodHit1", "woodHit2")},
                                 {3, targets("woods2Hit")},
                                 {5, waits(300ms, 6)},
                                 {6, offers("object109")}});
}

}  // namespace lockmere::rooms
