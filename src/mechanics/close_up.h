#pragma once

#include <string_view>

#include "clip/clock.h"
#include "mechanics/flags.h"

namespace lockmere {

/// How a panel comes and goes. It is never removed: it is parked off the screen with its state.
struct Slide {
  Point shown;
  Point parked{0, designArea.height};
  Time travel{};  ///< None for a panel that jumps.

  void show(Clip& panel, Agenda& agenda) const;
  /// From this moment on the panel takes no input, even while it is still sliding away.
  void park(Clip& panel, Agenda& agenda) const;
};

/// How much of the usual opening a close-up goes through.
struct Opening {
  bool waitsForOthers = true;  ///< It refuses while the open flag is set.
  bool setsFlag = true;
  bool coversRoom = true;  ///< It shows the blocker.
};

/// A close-up that neither asks for the open flag nor sets it.
inline constexpr Opening unguarded{.waitsForOthers = false, .setsFlag = false};

/// A panel that is shown over a room, with the blocker behind it and the flag that says it is open.
struct CloseUpPanel {
  Clip& panel;
  Slide slide;
  Clip& blocker;
  Flags& flags;
  std::string_view openFlag;  ///< Empty for a close-up that has none.
  Agenda& agenda;

  /// Returns false if it has refused.
  bool open(Opening opening = {}) const;
  void close() const;
};

}  // namespace lockmere
