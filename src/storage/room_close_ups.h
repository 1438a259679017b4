#pragma once

#include "mechanics/dials.h"
#include "storage/device_level.h"

/// The close-ups that belong to a level itself, and not to an item in the device.
namespace lockmere::storage {

/// The room's own `panel`N, which `close`N closes.
struct RoomCloseUp {
  int number = 1;
  Slide slide{.travel = 500ms};
  Pointer openTap = Pointer::press;
  Flags* flags = nullptr;  ///< Those that hold `openFlag`, if they are not the device's.
  Name openFlag = {};
  Opening opening = {};
  bool deselects = true;
};

/// Wires a hotspot to open a close-up, and its close button.
CloseUpPanel opensCloseUp(DeviceLevel& level, Clip& hotspot, const RoomCloseUp& form,
                          Step afterClosing = inTurn());

/// A lock of dials `s`1 onward, in `panel1.puz`, that the `hit1` of a room clip brings up. Solved,
/// it sends that clip to frame 2; closed unsolved, it starts over.
struct DialLock {
  Name holder;
  int dials = 4;
  int states;
  bool isMirrored = true;  ///< The holder has a copy `puz` of the dials.
  Test gate = always;
  RoomCloseUp closeUp = {};
};
void dialLock(DeviceLevel& level, const DialLock& lock);

}  // namespace lockmere::storage
