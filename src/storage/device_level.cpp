/*
 * Joins a level's clips to its storage device: pressed things go into the bar, and pressed targets
 * try the selected item against the level's rules. The host must already hold an open room, since
 * its agenda is dereferenced on construction.
 */
#include "storage/device_level.h"

namespace lockmere::storage {

DeviceLevel::DeviceLevel(Lockmere& game, Clip& clip, StorageDevice& device, std::vector<Rule> rules)
    : Level(clip, game.director().root(), game.host().agenda()),
      game_(game),
      device_(device),
      rules_(std::move(rules)) {
  game.host().useBar(device.bar());
  clip["panel_stop_mc"].setVisible(false);
}

void DeviceLevel::pickUp(Clip& thing) {
  thing.arm(Pointer::press,
            {"addstoragefunction", [this](Clip& pressed) { device_.addstoragefunction(pressed); }});
}

void DeviceLevel::target(Clip& target) {
  target.arm(Pointer::press, {"hitobject", [this](Clip& pressed) { hitobject(pressed); }});
}

void DeviceLevel::exitDoor(const char* lock, Step opened, Step leave) {
  const auto armExit = [leave = std::move(leave)](DeviceLevel& level, Clip& door) {
    level.onFirstTap(door["fhit"], "fhitfun", leave);
  };
  script("fdoor",
         {{1, targets(lock)}, {2, waits(300ms, 3)}, {3, does(std::move(opened))}, {3, armExit}});
}

void DeviceLevel::hitobject(const Clip& target) {
  const int item = bar().selected();
  if (item == 0) return;
  for (const Rule& rule : rules_) {
    // The loop doesn't stop at a match, so a later rule's `needs` sees what an earlier one has
    // changed.
    if (rule.item == item && rule.target == target.number() && rule.needs(*this)) rule.then(*this);
  }
  // An item counts as used once it has left the bar; if no rule applied, it is still there and is
  // just deselected.
  device_.stobjfixed(!bar().holds(item));
}

void pictureFollows(DeviceLevel& level, int item, Name clip, std::initializer_list<int> frames) {
  for (const int frame : frames) level.script(clip, {{frame, does(picture(item, frame))}});
}

}  // namespace lockmere::storage
