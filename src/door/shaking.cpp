/*
 * Turns acceleration readings into shakes, which reveal the clue in bg20 or move the pipe in bg11
 * on. `bigpipe` and `skipshake` start the listening after 500ms, and `shakkingre` ends it. In
 * between, `updateHandler2` gets the readings, and two flags of the game remember half a shake
 * from one reading to the next.
 */
#include "door/shaking.h"

#include <algorithm>

namespace lockmere::door {
namespace {

constexpr int emptiedPipe = 14;

void revealClue(const Clip& clue) {
  constexpr int symbols = 6;
  clue["shaps"].setVisible(false);
  clue["pl"].setVisible(false);
  auto frame = clue.answer(symbols).begin();
  for (const Clip* symbol : clue.numbered("ss", 1, symbols)) (*symbol)["s1"].show(*frame++);
}

/// A shake is a pull one way and, then or later, a pull the other way.
bool completesShake(Flags& flags, Acceleration reading) {
  constexpr double threshold = 0.2;
  // A reading of 0.3, 0, -0.1 sets only shake1, and a later one with -0.25 on whichever axis
  // completes the shake. A single reading with both pulls completes it too.
  const auto [least, most] = std::minmax({reading.x, reading.y, reading.z});
  if (most > threshold) flags.set("shake1");
  if (least < -threshold) flags.set("shake2");
  if (!flags.all({"shake1..2"})) return false;
  flags.resetFlags({"shake1..2"});
  return true;
}

/// The listening can outlast the room that began it, so this asks which room is shown.
void updateHandler2(Lockmere& game, Acceleration reading) {
  const Clip* room = game.host().bgClip();
  // The shake is tested first, so its flags are used up even when no room is shown.
  if (!completesShake(game.flags(), reading) || !room) return;
  if (room->label() == "bg20") revealClue((*room)["skipshake"]);
  if (room->label() == "bg11") {
    Clip& pipe = (*room)["bigpipe"];
    // A shake during play is spent without effect. From frame 1 the stops are 4, 7, 10 and 14,
    // hence four shakes.
    if (!pipe.isPlaying() && pipe.frame() < emptiedPipe) pipe.playFrom(pipe.frame() + 1);
  }
}

void shakking(Room& room) {
  Lockmere& game = room.game();
  if (!game.platform().device.hasAccelerometer()) return;
  game.listenToAcceleration([&game](Acceleration reading) { updateHandler2(game, reading); });
}

void shakkingre(Room& room) {
  room.game().listenToAcceleration(nullptr);
}

}  // namespace

void bigpipe(Room& room) {
  const auto stops = does();
  room.script("bigpipe", {{1, does(after(500ms, shakking))},
                          {1, button("shapp", emptiedPipe, set("ph17"))},
                          {4, stops},
                          {7, stops},
                          {10, stops},
                          {emptiedPipe, does(shakkingre, unblock)},
                          {emptiedPipe, offers("object2")}});
}

void skipshake(Room& room) {
  const auto reveal = [](Room& here) { revealClue(here["skipshake"]); };
  after(500ms, shakking)(room);
  room.onTap(room["skipshake.shaps"], "skip", inTurn(shakkingre, set("openvvar"), reveal));
}

}  // namespace lockmere::door
