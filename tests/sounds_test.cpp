/*
 * Renders the music and the effects and measures the samples themselves, with levels in decibels
 * where 1.0 is 0. The tune is checked as a loop, so its last samples must lead into its first. The
 * effects must start and end in silence. Reading notes and failing to write a file are checked
 * apart from that.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <span>
#include <stdexcept>

#include "sounds/effects.h"
#include "sounds/score.h"
#include "sounds/tune.h"
#include "sounds/wav.h"

namespace lockmere::sounds {
namespace {

constexpr double smallestAudibleSample = 1.0 / 32768;

double decibels(double level) {
  return 20 * std::log10(level);
}

// The root of the mean square. An empty span gives NaN, which fails every comparison.
double loudness(std::span<const double> samples) {
  const double energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
  return decibels(std::sqrt(energy / static_cast<double>(samples.size())));
}

TEST(Sounds, TuneIsALongQuietLoopWithoutASeam) {
  const Track tune = renderTune();
  ASSERT_GE(toSeconds(tune.frames()), 48);
  EXPECT_LE(toSeconds(tune.frames()), 64);
  EXPECT_NEAR(decibels(tune.peak()), -9, 0.5);

  for (const std::span<const double> channel : {std::span(tune.left()), std::span(tune.right())}) {
    // The step between the last two samples predicts the first one: after 0.010 and 0.012 the loop
    // should go on near 0.014.
    const double lastSlope = channel.back() - channel[channel.size() - 2];
    EXPECT_NEAR(channel.front(), channel.back() + lastSlope, 0.0005) << "a click at the seam";
    EXPECT_GT(loudness(channel.last(toFrames(0.01))), -45) << "a gap before the seam";
    EXPECT_GT(loudness(channel.first(toFrames(0.01))), -45) << "a gap after the seam";
  }
}

TEST(Sounds, EffectsAreAudibleUnclippedAndSilentAtBothEnds) {
  const std::vector<Effect> effects = renderEffects();
  EXPECT_EQ(effects.size(), 7U);
  for (const auto& [fileName, track] : effects) {
    SCOPED_TRACE(fileName);
    EXPECT_LT(decibels(track.peak()), -1);
    for (const Signal* channel : {&track.left(), &track.right()}) {
      // This stops the test for an empty channel before front() and back() are called on it.
      ASSERT_GT(loudness(*channel), -40);
      EXPECT_NEAR(channel->front(), 0, smallestAudibleSample);
      EXPECT_NEAR(channel->back(), 0, smallestAudibleSample);
    }
  }
}

TEST(Sounds, NotesAreReadInTuneAndInTime) {
  // Each column is one eighth and a dash takes up a column, so Bb2 in the sixth has eighth 5.
  const std::vector<Note> notes = readNotes("A4  -   C#5 -   -   Bb2");
  ASSERT_EQ(notes.size(), 3U);
  EXPECT_NEAR(notes[0].hertz, 440, 0.01);
  EXPECT_NEAR(notes[1].hertz, 554.37, 0.01);
  EXPECT_NEAR(notes[2].hertz, 116.54, 0.01);
  EXPECT_EQ(notes[2].eighth, 5);
}

TEST(Sounds, AFileThatCannotBeWrittenIsAnError) {
  // The path is a folder, so it cannot be opened as a file.
  EXPECT_THROW(writeWav(testing::TempDir(), Track{}), std::runtime_error);
}

}  // namespace
}  // namespace lockmere::sounds
