#pragma once

#include "clip/clock.h"

namespace lockmere {

/// How a panel comes and goes. It is never removed: it is parked off the screen with its state.
struct CloseUpPanel {
  Point shown;
  Point parked;
  Time travel{};  ///< None for a panel that jumps.

  void show(Clip& panel, Agenda& agenda) const;
  /// From this moment on the panel takes no input, even while it is still sliding away.
  void park(Clip& panel, Agenda& agenda) const;
};

}  // namespace lockmere
