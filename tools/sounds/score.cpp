/*
 * Holds the waltz as text and turns note names into frequencies. The caller takes the bars from
 * waltz() and passes their melody and chord lines to readNotes(), which has pitchOf() work out the
 * frequencies. Names are read only when a bar is played, so a new one must fit what pitchOf()
 * expects: a capital letter, an optional sharp or flat, and one octave digit.
 */
#include "sounds/score.h"

#include <array>
#include <cmath>
#include <sstream>
#include <string>

namespace lockmere::sounds {
namespace {

// Three voices are needed in a chord: the harp figures in tune.cpp pick them by index 0 to 2, and
// the pads are panned from left to right in this order.
constexpr Chord dMinor{"D2", "A3 D4 F4"};
constexpr Chord dMinorOverF{"F2", "A3 D4 F4"};
constexpr Chord dMinorOverA{"A2", "A3 D4 F4"};
constexpr Chord eFlatOverG{"G2", "Bb3 Eb4 G4"};
constexpr Chord eSeventh{"E2", "G#3 D4 E4"};
constexpr Chord fMajor{"F2", "A3 C4 F4"};
constexpr Chord gMinor{"G2", "Bb3 D4 G4"};
constexpr Chord aMajor{"A2", "A3 C#4 E4"};
constexpr Chord aMinor{"A2", "A3 C4 E4"};
constexpr Chord aSeventh{"A2", "G3 C#4 E4"};
constexpr Chord bFlatMajor{"Bb2", "Bb3 D4 F4"};
constexpr Chord cSeventh{"C3", "G3 Bb3 E4"};

// clang-format off
constexpr auto bars = std::to_array<Bar>({
    // The theme tiptoes upstairs and stops on a question.
    {dMinor,      "A4  -   D5  -   F5  -"},
    {dMinor,      "A5  -   -   G#5 A5  -"},
    {bFlatMajor,  "F5  -   -   E5  D5  -"},
    {aMajor,      "E5  -   -   -   -   -"},
    {gMinor,      "Bb4 -   D5  -   G5  -"},
    {dMinorOverF, "F5  -   -   E5  F5  -"},
    {eSeventh,    "D5  -   -   C5  B4  -"},
    {aMajor,      "C#5 -   -   -   -   -"},
    // The answer climbs higher and comes home by a strange door.
    {dMinor,      "A4  -   D5  -   F5  -"},
    {dMinor,      "A5  -   -   G#5 A5  -"},
    {gMinor,      "Bb5 -   -   A5  G5  -"},
    {dMinorOverF, "A5  -   -   -   F5  -"},
    {eFlatOverG,  "G5  -   Eb5 -   Bb4 -"},
    {aSeventh,    "C#5 -   -   D5  E5  -"},
    {dMinor,      "D5  -   -   -   -   -"},
    {cSeventh,    "-   -   C5  E5  G5  Bb5"},
    // The moon comes out: eight bars that begin in the major.
    {fMajor,      "A5  -   -   -   C6  -"},
    {aMinor,      "E6  -   -   D6  C6  -"},
    {bFlatMajor,  "D6  -   -   C6  Bb5 -"},
    {fMajor,      "A5  -   -   -   F5  -"},
    {gMinor,      "G5  -   Bb5 -   D6  -"},
    {dMinorOverF, "A5  -   -   G5  F5  -"},
    {eSeventh,    "E5  -   G#5 -   B5  -"},
    {aSeventh,    "A5  -   G5  F5  E5  C#5"},
    // The theme returns, settles, and leaves a bar of breath before it starts over.
    {dMinor,      "D5  -   F5  -   A5  -"},
    {dMinorOverF, "D6  -   -   C#6 D6  -"},
    {gMinor,      "Bb5 -   -   A5  G5  -"},
    {eFlatOverG,  "Eb5 -   G5  -   Bb5 -"},
    {dMinorOverA, "A5  -   -   F5  D5  -"},
    {aSeventh,    "E5  -   -   F5  C#5 -"},
    {dMinor,      "D5  -   -   -   -   -"},
    {aMajor,      "-   -   -   -   -   -"},
});
// clang-format on

}  // namespace

// The view stays valid for the whole run, since `bars` has static storage. The even count of 32
// lets the harp's two alternating figures keep taking turns across the loop point.
std::span<const Bar> waltz() {
  return bars;
}

double pitchOf(std::string_view name) {
  constexpr std::string_view keyboard = "C.D.EF.G.A.B";
  // The index counts semitones up from C, with dots for the black keys, so A is 9. "C#5" gives 0 -
  // 9 + 1 = -8, and then 440 * 2^(5 - 4 - 8/12), about 554.4 Hz.
  int semitonesFromA = static_cast<int>(keyboard.find(name.front())) - 9;
  if (name[1] == '#') ++semitonesFromA;
  if (name[1] == 'b') --semitonesFromA;
  const int octave = name.back() - '0';
  return 440 * std::exp2(octave - 4 + semitonesFromA / 12.0);
}

std::vector<Note> readNotes(std::string_view line) {
  std::vector<Note> notes;
  std::istringstream words{std::string(line)};
  std::string word;
  // A hyphen adds no note but still advances the count: "A5 - - G#5 A5 -" gives eighths 0, 3 and
  // 4.
  for (int eighth = 0; words >> word; ++eighth) {
    if (word != "-") notes.push_back({eighth, pitchOf(word)});
  }
  return notes;
}

}  // namespace lockmere::sounds
