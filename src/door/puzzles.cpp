/*
 * Builds dial locks, tile boards and button rows, which test themselves after each move or press.
 * A solved puzzle stops taking input and leads to the caller's step, and one in a panel also has
 * that panel put away. Handlers and timers run after the building function has returned, so they
 * work on copies of the steps and tests, and refer to the room and to puzzle objects attached to
 * clips.
 */
#include "door/puzzles.h"

#include <optional>

#include "mechanics/dials.h"
#include "mechanics/tile_swap.h"
#include "nature/random_number.h"

namespace lockmere::door {
namespace {

// Where a panel goes when its puzzle is solved.
constexpr Point afterDials{580, 1230};
constexpr Point afterOthers{523.3, 1495.2};

void interAdFun(Room& room) {
  room.game().ads().interAdFun();
}

auto putAway(const DoorPanel& panel, Point parked) {
  return [=](Room& room) { panel.putAway(room, parked); };
}

Dials dialsOf(const Clip& holder, const Lock& lock) {
  return {holder[lock.name], {"s", lock.dials, lock.states, "turnDial"}};
}

void armSoon(Room& room, const Dials& dials, const Test& needs, const Step& solved) {
  const auto check = [=, &room](const Dials& turned) {
    // `needs` is asked when a turn solves the lock, not when the dials are armed. While it fails
    // the dials stay armed, so a right setting made too early counts only once a later turn leads
    // to it again.
    if (!turned.isSolved() || !needs(room)) return;
    turned.disarm();
    inTurn(after(beat, solved), interAdFun)(room);
  };
  room.agenda().after(100ms, [=] { dials.arm(check); });
}

std::vector<int> shuffle(Room& room) {
  return randomNumber::generateRandom(1, 9, room.game().platform().chance);
}

/// Each button must be pressed as often as the answer says, from the first button to the last. The
/// puzzle's `tally` shows how many presses have counted, so that a right press is seen to stay.
class PressSequence {
 public:
  PressSequence(Room& room, const Clip& puzzle, Sequence sequence, Step solved)
      : room_(room),
        sequence_(std::move(sequence)),
        solved_(std::move(solved)),
        buttons_(puzzle["puz"].numbered("s", 1, sequence_.buttons)),
        tally_(puzzle["tally"]) {
    // An answer of 2, 0, 1 makes `expected_` s1, s1, s3: a zero adds nothing, and the order of the
    // buttons is the order of the presses.
    auto presses = puzzle.answer(buttons_.size()).begin();
    for (Clip* button : buttons_) {
      expected_.insert(expected_.end(), static_cast<std::size_t>(*presses++), button);
    }
    room.agenda().after(beat, [this] { arm(); });
  }

 private:
  void arm() {
    for (Clip* button : buttons_) {
      button->arm(Room::tap(), {"pressButton", [this](Clip& pressed) { press(pressed); }});
    }
  }

  bool isNext(const Clip& button) const {
    // The condition for beginning matters only while nothing has counted yet.
    if (count_ == 0 && !sequence_.mayBegin(room_)) return false;
    // `count_` equals the size when every press has counted but `mayEnd` refused. The size test
    // then keeps the index in range, and the next press counts as wrong.
    return count_ < expected_.size() && expected_[count_] == &button;
  }

  // Suppose s1, s1, s3 is expected. Two presses of s1 bring the tally to frame 3, and s2 then sets
  // it back to frame 1. A wrong press is not tried as a new beginning, even if it is on s1.
  void press(Clip& button) {
    button.show(2);
    if (isNext(button)) {
      ++count_;
      button.setGlow(glowVarh);
    } else {
      count_ = 0;
      clearGlows();
    }
    tally_.show(static_cast<int>(count_) + 1);

    if (count_ != expected_.size()) {
      room_.agenda().after(beat, [this] { release(); });
    } else if (sequence_.mayEnd(room_)) {
      for (Clip* each : buttons_) each->disarm(Room::tap(), "pressButton");
      inTurn(after(200ms, solved_), interAdFun)(room_);
    }
  }

  void release() const {
    for (Clip* button : buttons_) button->show(1);
    clearGlows();
  }

  void clearGlows() const {
    for (Clip* button : buttons_) button->setGlow(std::nullopt);
  }

  Room& room_;
  // Must stay above `buttons_`: members are initialised in the order of declaration, and
  // `buttons_` reads `sequence_.buttons`.
  Sequence sequence_;
  Step solved_;
  std::vector<Clip*> buttons_;
  Clip& tally_;
  std::vector<const Clip*> expected_;
  std::size_t count_ = 0;
};

}  // namespace

void dialLock(Room& room, const Clip& holder, const Lock& lock, const Step& solved) {
  armSoon(room, dialsOf(holder, lock), lock.needs, solved);
}

void doorLock(Room& room, const DoorPanel& panel, const Lock& lock, Name door, Step solved) {
  Dials dials = dialsOf(panel.arm(room), lock);
  dials.mirrorIn(room.copies(), room[door], "s");
  armSoon(room, dials, lock.needs,
          inTurn(std::move(solved), putAway(panel, afterDials), show(door, 2)));
}

void swapPuzzle(Room& room, const DoorPanel& panel, Name board, Name copy, const Step& solved,
                std::vector<int> alike) {
  Clip& tray = panel.arm(room)[board];
  auto& tiles = tray.attach<TileSwap>(tray, "s", Room::tap(), shuffle(room));
  tiles.mirrorIn(room.copies(), room[copy]);
  tiles.treatAsAlike(std::move(alike));
  tiles.arm("swapTiles", [=, &room, &tiles] {
    if (!tiles.isSolved()) return;
    tiles.disarm();
    inTurn(after(beat, putAway(panel, afterOthers), solved), interAdFun)(room);
  });
}

void crossedBoards(Room& room, const DoorPanel& panel, Step solved) {
  const Clip& puzzle = panel.arm(room)["PuzSwapP"];
  const std::vector<int> start = shuffle(room);
  // Each board runs this after it is solved. It goes on only with both flags set, so the first
  // board alone does not put the panel away.
  const Step finish = when(is("swapVar1..2"), putAway(panel, afterOthers), std::move(solved));

  const auto cross = [&](Clip& board, const Clip& tapped, Name done, const Step& also) {
    auto& tiles = board.attach<TileSwap>(board, "s", Room::tap(), start);
    room.copies().add({board, ""}, {room.clip(), numberedName("board", board.number())});
    const auto fade = [=, &board, &tiles](Room&) {
      board.setGlow(std::nullopt);
      tiles.show(start);
    };
    tiles.takeTapsFrom(tapped, "s");
    tiles.arm("swapTiles", [=, &room, &board, &tiles] {
      if (!tiles.isSolved()) return;
      tiles.disarm();
      board.setGlow(glowVarh);
      board.show(2);  // Whole and sealed, over the tiles that go back to the shuffle.
      // The flag is set at once, while `finish` waits 500ms and then a beat of 300ms, so this
      // board's flag is there when `finish` looks for it.
      inTurn(set(done), after(500ms, fade, after(beat, finish), also))(room);
    });
  };
  cross(puzzle["pp1"], puzzle["pp2"], "swapVar1", inTurn());
  cross(puzzle["pp2"], puzzle["pp1"], "swapVar2", interAdFun);
}

void pressPuzzle(Room& room, const Clip& holder, const Sequence& sequence, Step solved) {
  Clip& puzzle = holder[sequence.name];
  // Attached to the clip so that it outlasts this call, as its handlers and timers hold `this`.
  puzzle.attach<PressSequence>(room, puzzle, sequence, std::move(solved));
}

void pressPuzzle(Room& room, const DoorPanel& panel, const Sequence& sequence, Step solved) {
  pressPuzzle(room, panel.arm(room), sequence,
              inTurn(putAway(panel, afterOthers), std::move(solved)));
}

}  // namespace lockmere::door
