/*
 * Generates raw sounds and shapes them. ring(), drone() and whiteNoise() make new signals;
 * bandPass(), fade() and damp() take one by value and return it changed, so they can be chained.
 * mixInto() then adds the result to a longer signal. Durations come in as seconds and are rounded
 * to whole frames.
 */
#include "sounds/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lockmere::sounds {
namespace {

constexpr double minus60Decibels = 0.001;

double radiansPerFrame(double hertz) {
  return 2 * std::numbers::pi * hertz / sampleRate;
}

/// Adds a sine that shrinks by the factor `sustain` each frame. It is worked out by recurrence,
/// which is several times faster than std::sin. Pitches too high to sample are left out.
void addSine(Signal& signal, double hertz, double gain, double sustain) {
  // From half the sample rate upwards, a sine would fold back as a false lower pitch.
  if (2 * hertz >= sampleRate) return;
  const double step = radiansPerFrame(hertz);
  const double feedback = 2 * sustain * std::cos(step);
  double current = 0;
  // Frame n holds gain * sustain^n * sin(n * step). Frames 0 and 1 are set directly, and each
  // later one follows from the two before it.
  double next = gain * sustain * std::sin(step);
  for (double& sample : signal) {
    sample += current;
    const double afterNext = feedback * next - sustain * sustain * current;
    current = next;
    next = afterNext;
  }
}

/// The factor per frame that loses 60 dB in `seconds`.
double sustainFor(double seconds) {
  // One second gives 0.001^(1/44100), about 0.99984.
  return std::pow(minus60Decibels, 1 / (seconds * sampleRate));
}

/// An S-curve that rises from 0 to 1 while `frame` goes from 0 to `length`.
double ease(std::size_t frame, std::size_t length) {
  // Also catches a `length` of 0, which would otherwise divide by zero.
  if (frame >= length) return 1;
  const double progress = static_cast<double>(frame) / static_cast<double>(length);
  return progress * progress * (3 - 2 * progress);
}

}  // namespace

double Random::between(double low, double high) {
  // Both bounds can be reached. Each call takes one draw, so adding or reordering calls changes
  // all later values from the same seed.
  return std::lerp(low, high, static_cast<double>(engine_()) / std::mt19937::max());
}

Signal ring(double hertz, std::initializer_list<Partial> partials) {
  // Needs at least one partial, as an empty list has no maximum.
  Signal signal(toFrames(std::ranges::max(partials, {}, &Partial::decay).decay));
  for (const Partial& partial : partials) {
    addSine(signal, hertz * partial.ratio, partial.gain, sustainFor(partial.decay));
  }
  return signal;
}

Signal drone(double hertz, double seconds, std::initializer_list<double> harmonics) {
  Signal signal(toFrames(seconds));
  int harmonic = 0;
  // A gain of 0 still uses up its harmonic, so {1, 0, 0.5} sounds the first and third. A sustain
  // of 1 keeps the level steady.
  for (const double gain : harmonics) addSine(signal, hertz * ++harmonic, gain, 1);
  return signal;
}

Signal whiteNoise(double seconds, Random& random) {
  Signal signal(toFrames(seconds));
  for (double& sample : signal) sample = random.between(-1, 1);
  return signal;
}

Signal bandPass(Signal signal, double hertz, double sharpness) {
  const double step = radiansPerFrame(hertz);
  const double width = std::sin(step) / (2 * sharpness);
  const double feedback = 2 * std::cos(step);
  double last = 0;
  double beforeLast = 0;
  for (double& sample : signal) {
    // A two-pole resonator that passes `hertz` itself at unchanged level. `hertz` must lie between
    // 0 and half the sample rate and `sharpness` above 0, or `width` is not positive and the
    // ringing no longer dies away.
    const double state = (sample + feedback * last - (1 - width) * beforeLast) / (1 + width);
    sample = width * (state - beforeLast);
    beforeLast = last;
    last = state;
  }
  return signal;
}

Signal fade(Signal signal, double attack, double release) {
  const std::size_t attackFrames = toFrames(attack);
  const std::size_t releaseFrames = toFrames(release);
  for (std::size_t frame = 0; frame < signal.size(); ++frame) {
    // The first and last frames get a factor of 0. If the signal is shorter than both fades
    // together, they overlap and multiply.
    signal[frame] *= ease(frame, attackFrames) * ease(signal.size() - 1 - frame, releaseFrames);
  }
  return signal;
}

Signal damp(Signal signal) {
  const double sustain = sustainFor(toSeconds(signal.size()));
  double gain = 1;
  for (double& sample : signal) {
    sample *= gain;
    gain *= sustain;
  }
  return signal;
}

void mixInto(Signal& target, const Signal& source, double gain, std::size_t startFrame) {
  // Never shortens `target`; any gap before `startFrame` is filled with silence.
  target.resize(std::max(target.size(), startFrame + source.size()));
  for (std::size_t frame = 0; frame < source.size(); ++frame) {
    target[startFrame + frame] += gain * source[frame];
  }
}

}  // namespace lockmere::sounds
