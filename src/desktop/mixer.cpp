/*
 * Plays effects and one looping tune through SDL's audio. An effect is loaded when first played
 * and kept by name, while the tune is loaded anew on each call and replaces the last. If the audio
 * can't be opened, playing, looping and stopping return at once.
 */
#include "desktop/mixer.h"

#include <SDL.h>

#include <iostream>

namespace lockmere {
namespace {

constexpr int samplesPerSecond = 44100;  // As the files have it, so that nothing is resampled.
constexpr int samplesPerBuffer = 2048;
constexpr int anyChannel = -1;
constexpr int forEver = -1;

void complain(std::string_view what) {
  std::cerr << "lockmere: " << what << ": " << SDL_GetError() << '\n';
}

}  // namespace

Mixer::Mixer(std::filesystem::path folder)
    : folder_(std::move(folder)),
      isOpen_(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
              Mix_OpenAudio(samplesPerSecond, AUDIO_S16SYS, 2, samplesPerBuffer) == 0) {
  if (!isOpen_) complain("playing without sound");
}

Mixer::~Mixer() {
  // Members are destroyed after this body, so without these two lines the sounds would be freed
  // once the audio is closed.
  effects_.clear();
  tune_.reset();
  if (isOpen_) Mix_CloseAudio();
}

void Mixer::play(std::string_view sound) {
  if (!isOpen_) return;
  auto& effect = effects_[std::string(sound)];
  // A failed load leaves a null entry, so the next call tries the file again.
  if (!effect) effect.reset(Mix_LoadWAV(fileOf(sound).c_str()));
  if (!effect) return complain(sound);
  Mix_PlayChannel(anyChannel, effect.get(), 0);
}

void Mixer::loop(std::string_view sound) {
  if (!isOpen_) return;
  tune_.reset(Mix_LoadMUS(fileOf(sound).c_str()));
  if (!tune_) return complain(sound);
  Mix_PlayMusic(tune_.get(), forEver);
}

void Mixer::stopAll() {
  if (!isOpen_) return;
  Mix_HaltMusic();
  Mix_HaltChannel(anyChannel);
}

std::string Mixer::fileOf(std::string_view sound) const {
  return (folder_ / sound).string() + ".wav";
}

}  // namespace lockmere
