#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <random>
#include <vector>

namespace lockmere::sounds {

constexpr int sampleRate = 44100;

/// One channel of sound, with full scale at -1 and 1.
using Signal = std::vector<double>;

constexpr std::size_t toFrames(double seconds) {
  return static_cast<std::size_t>(std::lround(seconds * sampleRate));
}

constexpr double toSeconds(std::size_t frames) {
  return static_cast<double>(frames) / sampleRate;
}

/// Seeded chance that is the same with every standard library, which the distributions are not.
class Random {
 public:
  explicit Random(std::uint32_t seed) : engine_(seed) {}

  double between(double low, double high);

 private:
  std::mt19937 engine_;
};

/// One of the sine waves in which a struck or plucked object rings.
struct Partial {
  double ratio;  ///< Frequency as a multiple of the fundamental.
  double gain;
  double decay;  ///< Seconds to fall by 60 dB.
};

/// A struck object, heard until its longest partial has died away.
Signal ring(double hertz, std::initializer_list<Partial> partials);

/// A steady tone, given the gain of each harmonic from the fundamental upwards.
Signal drone(double hertz, double seconds, std::initializer_list<double> harmonics);

Signal whiteNoise(double seconds, Random& random);

/// Keeps the frequencies around `hertz`; the higher the `sharpness` (Q), the longer they ring.
Signal bandPass(Signal signal, double hertz, double sharpness);

/// Eases in from silence over the first `attack` seconds and back out over the last `release`.
Signal fade(Signal signal, double attack, double release);

/// Makes the signal die away exponentially, to 60 dB down at its end.
Signal damp(Signal signal);

/// Adds `source` to `target` from `startFrame` on, lengthening `target` if need be.
void mixInto(Signal& target, const Signal& source, double gain, std::size_t startFrame = 0);

}  // namespace lockmere::sounds
