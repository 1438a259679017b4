// Which item does what on which hit area, in all twenty-five rooms.

#include "door/use_rules.h"

#include <algorithm>

namespace lockmere::door {
namespace {

constexpr int key = 2;
constexpr int sticks = 19;

struct Rule {
  int hitArea;
  int item;
  Step then;
  Test needs = always;
  bool hidesHitArea = true;
};

/// The item is used up and sets a clip going, which the player must wait for.
Rule starts(int hitArea, int item, Name clip) {
  return {hitArea, item, inTurn(block, show(clip, 2), useUp)};
}

/// The item is used up on a door that then waits for a tap.
Rule primes(int hitArea, int item, Name door) {
  return {hitArea, item, inTurn(show(door, 2), useUp)};
}

/// One of room 2's four pieces.
Rule piece(int hitArea, int item, Name place, int frame) {
  const auto openIfWhole = when(is("use4..7"), after(beat, show("ex2door", 2)));
  return {hitArea, item, inTurn(show(place, frame), useUp, openIfWhole)};
}

/// One of room 3's two pictures, which each take both items.
struct Picture {
  Name clip;
  Name firstUse;
  Name secondUse;
  int placedFrame;
};
constexpr Picture frame2{"frame2", "use12", "use13", 5};
constexpr Picture frame3{"frame3", "use14", "use15", 2};

/// A placed item is out of reach until its picture is done, so one item in each picture would be
/// the end of the room: while the other picture is half filled, this one takes nothing.
Rule placement(int hitArea, int item, Picture into, Name place, Picture other, Name otherUse) {
  const auto put = [=](Room& room) { room[into.clip][place].show(into.placedFrame); };
  const auto otherIsNotBegun = [=](Room& room) {
    return room.flags()[other.firstUse] == room.flags()[other.secondUse];
  };
  return {hitArea, item,
          inTurn(put, when(is(into.firstUse, into.secondUse), after(beat, show(into.clip, 2))),
                 either(is(otherUse), useUp, putToWork)),
          otherIsNotBegun};
}

void layStick(Room& room) {
  const int left = room.flags().count("ggcout") - 1;
  room.flags().setCount("ggcout", left);
  room["topview"].nextFrame();
  showStickCount(room);
  if (left == 0) inTurn(useUp, hide("hitobj24"))(room);
}

/// One of room 18's seven holes, which gives the item back when it is done.
Rule hole(int hitArea, Name clip) {
  return {hitArea, 22, inTurn(show(clip, 2), putToWork)};
}

const std::vector<Rule>& rules() {
  static const std::vector<Rule> table{
      starts(1, 1, "cupboard"),
      starts(2, key, "ex2door"),
      starts(3, key, "ex5door"),
      piece(4, 5, "m1", 2),
      piece(5, 6, "m2", 3),
      piece(6, 7, "m3", 4),
      piece(7, 8, "m4", 5),
      starts(8, 9, "brcups"),
      starts(9, key, "ex6doors"),
      {10, 11, inTurn(block, show("panel4_mc.revalvar", 3), useUp), always, false},
      primes(11, 12, "ex7doors"),
      placement(12, 4, frame2, "s1", frame3, "use15"),
      placement(13, 3, frame2, "s2", frame3, "use14"),
      placement(14, 3, frame3, "s3", frame2, "use13"),
      placement(15, 4, frame3, "s4", frame2, "use12"),
      starts(16, key, "ex10door"),
      starts(17, 15, "panel8_mc.jointkey"),
      starts(18, key, "ex11door"),
      primes(19, 16, "ex12door"),
      starts(20, key, "ex13door"),
      starts(21, key, "ex14door"),
      starts(22, key, "ex15door"),
      starts(23, key, "ex16door"),
      {24, sticks, layStick, is("ggvar"), false},
      starts(25, 20, "spaner1"),
      starts(26, 21, "ex17door"),
      hole(27, "ho1"),
      hole(28, "ho2"),
      hole(29, "ho3"),
      hole(30, "ho4"),
      hole(31, "ho5"),
      hole(32, "ho6"),
      hole(33, "ho7"),
      starts(34, key, "ex18door"),
      starts(35, key, "ex19door"),
      starts(36, 22, "Helmets"),
      starts(37, 24, "Bigball"),
  };
  return table;
}

}  // namespace

void hitfunction(Room& room, Clip& hitArea) {
  room.flags().setCount("str1", hitArea.number());
  const int item = room.bar().selected();
  if (item == 0) return;

  const auto rule = std::ranges::find(rules(), hitArea.number(), &Rule::hitArea);
  if (rule != rules().end() && rule->item == item && rule->needs(room)) {
    room.flags().set("fix");
    room.flags().set(numberedName("use", rule->hitArea));
    if (rule->hidesHitArea) hitArea.setVisible(false);
    rule->then(room);
  }
  room.bar().deselect();
}

void showStickCount(Room& room) {
  room.bar().icon(sticks)["stick_txt"].setText(std::to_string(room.flags().count("ggcout")));
}

}  // namespace lockmere::door
