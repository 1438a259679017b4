/*
 * Shapes the notes of four instruments: three are sets of partials that ring and die away, and pad
 * is a held drone. Each is faded at both ends.
 */
#include "sounds/instruments.h"

#include <utility>

namespace lockmere::sounds {

Signal celesta(double hertz) {
  Signal bar = ring(
      hertz, {{1, 1, 2.8}, {2, 0.25, 1.6}, {3, 0.07, 0.9}, {4.02, 0.14, 0.6}, {6.27, 0.05, 0.25}});
  return fade(std::move(bar), 0.003, 0.2);
}

Signal harp(double hertz) {
  Signal string =
      ring(hertz, {{1, 1, 2.4}, {2, 0.5, 1.5}, {3, 0.25, 0.9}, {4, 0.1, 0.6}, {5, 0.06, 0.4}});
  return fade(std::move(string), 0.005, 0.2);
}

Signal bass(double hertz) {
  return fade(ring(hertz, {{1, 1, 3.6}, {2, 0.55, 2.8}, {3, 0.2, 1.6}, {4, 0.07, 1}}), 0.02, 0.5);
}

Signal pad(double hertz, double seconds) {
  constexpr double crossfade = 0.7;
  // Two voices this close beat slowly against each other: 250 Hz against 251 Hz swells once a
  // second.
  constexpr double detune = 1.004;
  Signal voices = drone(hertz, seconds + crossfade, {1, 0.3, 0.12, 0.04});
  mixInto(voices, drone(hertz * detune, seconds + crossfade, {1, 0.3, 0.12}), 0.4);
  return fade(std::move(voices), crossfade, crossfade);
}

}  // namespace lockmere::sounds
