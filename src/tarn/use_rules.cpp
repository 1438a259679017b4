/*
 * Tells what happens when an item is used on a target: each rule pairs an item number with a
 * target number and an action, and some add a test of the room. The helpers above the table are
 * the actions and the test that it needs beyond the shared ones.
 */
#include "tarn/levels.h"

namespace lockmere::tarn {
namespace {

// Holds the label by value, because the test is called long after this function has returned.
auto inRoom(Name label) {
  return [=](DeviceLevel& level) { return level.clip().label() == label; };
}

void turnKey(DeviceLevel& level) {
  level.flags().set("th1", false);
  level.game().record().incFun2();
  // opensExit() only makes the action; the second pair of brackets runs it on this level.
  opensExit()(level);
}

/// The thrown thing flies from where the finger is to where it lands.
void throwBig(DeviceLevel& level) {
  Clip& big = level["big"];
  // Has to precede the tween, which starts from wherever the clip then is.
  big.moveTo(level.game().director().pointer());
  level.agenda().tween(big, {.x = 882, .y = 562}, 500ms, [&big] { big.show(2); });
}

void liftDarkness(DeviceLevel& level) {
  // Returns while the fade still has 3 s to run, so the action after it in the rule for item 25
  // does not wait for the light.
  level.agenda().tween(level["balckbg"], {.alpha = 0}, 3s);
}

}  // namespace

std::vector<Rule> hitobject1() {
  return {
      {1, 1, turnKey},
      {4, 2, inTurn(useUp, show("panel1.toy", 3)), inRoom("level7")},
      {5, 3, inTurn(useUp, show("baloon", 2)), inRoom("level8")},
      {6, 4, starts("hitstobj4", "water"), inRoom("level9")},
      {7, 5, inTurn(useUp, hide("hitstobj5"), playFrom("glass", 2)), inRoom("level10")},
      {9, 6, starts("hitstobj6", "box"), inRoom("level12")},
      {10, 7, starts("hitstobj7", "gift"), inRoom("level13")},
      {11, 8, inTurn(useUp, hide("hitstobj8"), throwBig), inRoom("level14")},
      {15, 9, starts("hitstobj9", "cup")},
      {16, 10, starts("hitstobj10", "box")},
      {19, 11, starts("panel8.hitstobj11", "panel8.key")},
      {20, 12, starts("hitstobj12", "place1")},
      {21, 13, starts("hitstobj13", "place1")},
      {22, 14, starts("hitstobj14", "place1")},
      {23, 15, starts("hitstobj15", "place1")},
      {25, 16, inTurn(liftDarkness, starts("hitstobj16", "place1"))},
  };
}

}  // namespace lockmere::tarn
