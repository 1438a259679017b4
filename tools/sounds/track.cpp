/*
 * Builds a stereo track from mono signals and finishes it as a whole. The two channels get the
 * same starts and lengths throughout, which lets frames() look at the left one alone. Reverb
 * belongs before wrapIntoLoop(), so that its tail is folded in, and normalize() after it, because
 * folding changes the peak.
 */
#include "sounds/track.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace lockmere::sounds {

double Track::peak() const {
  double largest = 0;
  for (const Signal* channel : {&left_, &right_}) {
    for (const double sample : *channel) largest = std::max(largest, std::abs(sample));
  }
  return largest;
}

void Track::add(const Signal& signal, const Placement& placement) {
  // Turns pan into a quarter circle, so the squared gains add up to the same power everywhere: the
  // centre gives each side about 0.707.
  const double angle = (placement.pan + 1) * std::numbers::pi / 4;
  mixInto(left_, signal, placement.gain * std::cos(angle), toFrames(placement.at));
  mixInto(right_, signal, placement.gain * std::sin(angle), toFrames(placement.at));
}

void Track::addReverb(const Room& room) {
  constexpr std::size_t rightEarSpread = 30;
  left_ = reverberate(std::move(left_), room, 0);
  right_ = reverberate(std::move(right_), room, rightEarSpread);
}

void Track::wrapIntoLoop(double seconds) {
  const std::size_t length = toFrames(seconds);
  for (Signal* channel : {&left_, &right_}) {
    // The modulo folds in tails longer than the loop too: with a length of 100, frame 250 lands on
    // 50. `seconds` must come to at least one frame.
    for (std::size_t frame = length; frame < channel->size(); ++frame) {
      (*channel)[frame % length] += (*channel)[frame];
    }
    channel->resize(length);
  }
}

void Track::fadeEnds() {
  for (Signal* channel : {&left_, &right_}) *channel = fade(std::move(*channel), 0.0005, 0.02);
}

void Track::normalize(double decibels) {
  const double largest = peak();
  // A silent track has no peak to scale from, and the division would fail.
  if (largest == 0) return;
  // One gain for both channels keeps the stereo balance; -9 dB puts the peak at about 0.355.
  const double gain = std::pow(10, decibels / 20) / largest;
  for (Signal* channel : {&left_, &right_}) {
    for (double& sample : *channel) sample *= gain;
  }
}

}  // namespace lockmere::sounds
