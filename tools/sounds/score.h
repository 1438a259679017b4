#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace lockmere::sounds {

constexpr int eighthsPerBar = 6;

/// A harmony, spelt as note names.
struct Chord {
  std::string_view bass;
  std::string_view voices;  ///< Three notes, lowest first.
};

/// One bar of three-four time.
struct Bar {
  Chord chord;
  std::string_view melody;  ///< One word for each eighth: a note name, or "-" to let it ring.
};

/// A pitch and its place in the bar.
struct Note {
  int eighth;
  double hertz;
};

/// The manor's waltz, from its first bar to the one that leads back there.
std::span<const Bar> waltz();

/// The frequency of a note name such as "A4", "C#5" or "Bb2".
double pitchOf(std::string_view name);

/// Reads a line such as "A5 - - G#5 A5 -".
std::vector<Note> readNotes(std::string_view line);

}  // namespace lockmere::sounds
