#pragma once

#include <string_view>

#include "platform/ports.h"

namespace lockmere {

/// The background tune, the effects and the mute. Muting silences the tune only.
class Sound {
 public:
  explicit Sound(Audio& audio) : audio_(audio) {}

  void playsound(std::string_view effect) { audio_.play(effect); }
  void stopAll() { audio_.stopAll(); }
  /// Starts the tune from its beginning, unless muted.
  void startTune();

  /// Whether the player has muted the sound.
  bool pauseSoundVar() const { return muted_; }
  /// Toggles the mute.
  void mutefun2();

  /// Whether the tune follows the application into the background and back.
  void followActivation(bool follows) { followsActivation_ = follows; }
  void onActivate();
  void onDeactivate();

 private:
  Audio& audio_;
  bool muted_ = false;
  bool followsActivation_ = false;
};

}  // namespace lockmere
