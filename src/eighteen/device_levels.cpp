#include "eighteen/device_levels.h"

#include <algorithm>
#include <array>

#include "storage/room_close_ups.h"

namespace lockmere::eighteen {
namespace {

using namespace storage;

/// An item whose close-up is clicked through to the key. Its picture follows on the given frames.
void holdsKey(DeviceLevel& level, int item, int panel, std::initializer_list<int> pictureFrames) {
  const std::string content = numberedName("panel", panel) + ".content";
  level.device().makeExaminable({item, panel, "th1"});
  level.script(content, {{1, stepsOn("hit1")}, {std::max(pictureFrames), offers("thing1")}});
  pictureFollows(level, item, content, pictureFrames);
}

// The sweet shop. A coin in the machine brings the key rolling down.
void level11(DeviceLevel& level) {
  level.setUp(offers("thing2"), targets("hitstobj15"));
  level.script("place1", {{2, runsTo(5, 300ms)}, {5, offers("thing1")}});
}

// The station's waiting room. The door has lost its handle.
void level12(DeviceLevel& level) {
  level.setUp(offers("thing3"));
}

// The post office. The key is in a well-wrapped parcel.
void level13(DeviceLevel& level) {
  level.setUp(offers("thing7"));
  holdsKey(level, 7, 2, {2, 3, 4, 5});
}

// The fishmonger's. The key is in a salmon, and the salmon in a block of ice.
void level14(DeviceLevel& level) {
  level.setUp(offers("thing4"), targets("hitstobj16"));
  level.script("place1", {{2, stepsOn("hit1")}, {5, does(show("fish", 2))}});
  level.script("fish", {{2, waits(300ms, 3)}, {3, offers("thing1")}});
}

// The pottery. The kiln, fired and opened, gives a pot with the key in it.
void level15(DeviceLevel& level) {
  level.script("holder", {{1, button("hit1", 2)},
                          {2, runsTo(5, 300ms)},
                          {5, button("hit1", 6)},
                          {6, runsTo(9, 300ms)},
                          {9, offers("thing5")}});
  holdsKey(level, 5, 1, {2});
}

// The florist's. Whichever pot is watered second flowers with the key.
void level16(DeviceLevel& level) {
  int& count = level.clip().attach<int>(0);
  const auto hasGrown = [&count](DeviceLevel& here, Clip& place) {
    if (++count == 2) return here.pickUp(place["thing1"]);
    place.show(51);
  };
  level.setUp(offers("thing6"), targets("hitstobj17", "hitstobj18"));
  for (const Name place : {"place1", "place2"})
    level.script(place, {{50, hasGrown}, {51, does(showAgain(6))}});
}

// The barber's. The cabinet's three dials are set from what hangs about the shop.
void level17(DeviceLevel& level) {
  dialLock(level, {.holder = "cup",
                   .dials = 3,
                   .states = 3,
                   .isMirrored = false,
                   .closeUp = {.slide = {{577, 320}, {574, 1289}, 500ms},
                               .openTap = Pointer::click,
                               .deselects = false}});
  level.script("cup", {{2, offers("thing1")}});
}

// The inn. A tapped barrel gives up a bottle with the last key in it.
void level18(DeviceLevel& level) {
  level.setUp(offers("thing8"), targets("hitstobj19"));
  level.script("place1", {{2, runsTo(6, 300ms)}, {6, offers("thing9")}});
  holdsKey(level, 9, 3, {5});
}

/// Item 6 serves two places, and is used up by whichever comes second.
Rule servesOneOfTwo(int target, Name hitArea, Name place, Name done) {
  return {6, target,
          inTurn(set(done), either(is("use9", "use10"), useUp, putToWork), hide(hitArea),
                 playFrom(place, 2))};
}

}  // namespace

std::vector<Rule> hitobject4() {
  return {
      {1, 1, inTurn(clear("th1"), opensExit())},
      {2, 15, starts("hitstobj15", "place1")},
      {3, 1, opensExit()},
      {4, 16, starts("hitstobj16", "place1")},
      servesOneOfTwo(17, "hitstobj17", "place1", "use9"),
      servesOneOfTwo(18, "hitstobj18", "place2", "use10"),
      {8, 19, starts("hitstobj19", "place1")},
  };
}

void setUpDeviceLevel(int number, DeviceLevel& level) {
  constexpr std::array setUps{level11, level12, level13, level14,
                              level15, level16, level17, level18};
  setUps.at(static_cast<std::size_t>(number - 11))(level);
}

}  // namespace lockmere::eighteen
