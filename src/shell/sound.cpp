/*
 * Sends every start of the tune through one mute check, so coming back to the foreground never
 * unmutes it.
 */
#include "shell/sound.h"

namespace lockmere {

void Sound::startTune() {
  if (!muted_) audio_.loop("bgSound");
}

void Sound::mutefun2() {
  muted_ = !muted_;
  if (muted_) stopAll();
  startTune();
}

void Sound::onActivate() {
  if (followsActivation_) startTune();
}

void Sound::onDeactivate() {
  if (followsActivation_) stopAll();
}

}  // namespace lockmere
