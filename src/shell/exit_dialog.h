#pragma once

#include "clip/clock.h"
#include "platform/ports.h"
#include "shell/sound.h"

namespace lockmere {

/// The yes/no question that the back key asks, on every screen.
class ExitDialog {
 public:
  ExitDialog(Clip& dialog, Clock& clock, Sound& sound, Device& device);

  void show();

 private:
  void yesFunclose1();
  void noFunclose1();

  Clip& dialog_;
  Point parked_;
  Agenda agenda_;  ///< Its own, since its fade goes on across a change of screen.
  Sound& sound_;
  Device& device_;
};

}  // namespace lockmere
