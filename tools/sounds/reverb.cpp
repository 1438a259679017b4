#include "sounds/reverb.h"

#include <array>
#include <cmath>

namespace lockmere::sounds {
namespace {

// Path lengths in frames. They are primes, so that the echoes do not pile up on one pitch.
constexpr std::array<std::size_t, 8> echoPaths{1213, 1327, 1451, 1583, 1709, 1861, 2003, 2179};
constexpr std::array<std::size_t, 3> diffusionPaths{523, 311, 139};

/// Repeats of the signal, `delay` frames apart, each quieter and duller than the one before.
Signal echo(const Signal& signal, std::size_t delay, double decay) {
  constexpr double brightness = 0.6;
  const double feedback = std::pow(0.001, toSeconds(delay) / decay);
  Signal echoes(signal.size());
  double dulled = 0;
  for (std::size_t frame = delay; frame < signal.size(); ++frame) {
    dulled += brightness * (signal[frame - delay] + echoes[frame - delay] - dulled);
    echoes[frame] = feedback * dulled;
  }
  return echoes;
}

/// An all-pass filter: it smears separate echoes into a wash without colouring them.
void diffuse(Signal& signal, std::size_t delay) {
  constexpr double feedback = 0.6;
  Signal memory(delay);
  for (std::size_t frame = 0; frame < signal.size(); ++frame) {
    double& slot = memory[frame % delay];
    const double delayed = slot;
    slot = signal[frame] + feedback * delayed;
    signal[frame] = delayed - feedback * slot;
  }
}

}  // namespace

Signal reverberate(Signal signal, const Room& room, std::size_t spread) {
  signal.resize(signal.size() + toFrames(room.decay));
  Signal wash;
  for (const std::size_t path : echoPaths) {
    mixInto(wash, echo(signal, path + spread, room.decay), 1.0 / echoPaths.size());
  }
  for (const std::size_t path : diffusionPaths) diffuse(wash, path + spread);
  mixInto(signal, wash, room.wetness);
  return signal;
}

}  // namespace lockmere::sounds
