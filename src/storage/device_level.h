#pragma once

#include <vector>

#include "mechanics/level.h"
#include "shell/lockmere.h"
#include "storage/storage_device.h"

namespace lockmere::storage {

using namespace steps;

class DeviceLevel;
using Step = steps::Step<DeviceLevel>;
using Test = steps::Test<DeviceLevel>;

/// An item on the target `hitstobj`K.
struct Rule {
  int item;
  int target;
  Step then;
  Test needs = always;
};

/// One visit to a level that is played with a storage device. Items and targets answer a press,
/// and the buttons of its clips a click.
class DeviceLevel : public Level<DeviceLevel> {
 public:
  DeviceLevel(Lockmere& game, Clip& clip, StorageDevice& device, std::vector<Rule> rules);

  Lockmere& game() const { return game_; }
  StorageDevice& device() const { return device_; }
  Flags& flags() const { return device_.flags(); }
  ItemBar& bar() const { return device_.bar(); }
  static Pointer tap() { return Pointer::click; }

  void pickUp(Clip& thing);
  void target(Clip& target);

  /// The door `fdoor`: shut with its `lock` as a target, opening, and open. `opened` runs when it
  /// stands open, and `leave` on the first click on `fhit`.
  void exitDoor(const char* lock, Step opened, Step leave);

 private:
  void hitobject(const Clip& target);

  Lockmere& game_;
  StorageDevice& device_;
  std::vector<Rule> rules_;
};

/// A step: the selected item is used up, the room's target is gone, and a clip starts on frame 2.
inline auto starts(Name target, Name clip) {
  return inTurn(useUp, hide(target), show(clip, 2));
}

/// A step: the selected item is used up and opens the exit.
inline auto opensExit() {
  return inTurn(useUp, show("fdoor", 2));
}

/// A step: a stored item's picture goes to a frame (its likeness follows after the event).
inline auto picture(int item, int frame) {
  return [=](DeviceLevel& level) { level.bar().icon(item)[numberedName("obj", item)].show(frame); };
}

/// Has an item's picture follow a clip on each of the given frames.
void pictureFollows(DeviceLevel& level, int item, Name clip, std::initializer_list<int> frames);

}  // namespace lockmere::storage
