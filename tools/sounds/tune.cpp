#include "sounds/tune.h"

#include <array>

#include "sounds/instruments.h"
#include "sounds/score.h"

namespace lockmere::sounds {
namespace {

constexpr double beatsPerMinute = 100;
constexpr double eighthSeconds = 60 / beatsPerMinute / 2;
constexpr double barSeconds = eighthsPerBar * eighthSeconds;
constexpr double peakDecibels = -9;
constexpr Room ballroom{.decay = 2.6, .wetness = 0.7};

/// How firmly each eighth of the bar is played.
constexpr std::array<double, eighthsPerBar> accents{1, 0.65, 0.85, 0.7, 0.8, 0.65};

/// One pluck of the harp's figure.
struct Pluck {
  int eighth;
  std::size_t voice;
};

// The harp marks the second and third beats in one bar and ripples through the next.
constexpr auto waltzFigure = std::to_array<Pluck>({{2, 0}, {2, 2}, {4, 1}, {4, 2}});
constexpr auto rippleFigure = std::to_array<Pluck>({{1, 0}, {2, 1}, {3, 2}, {4, 1}, {5, 0}});

/// Plays bar after bar into a track, with the slight unevenness of human hands.
class Ensemble {
 public:
  explicit Ensemble(Track& track) : track_(track) {}

  double elapsed() const { return barsPlayed_ * barSeconds; }

  void play(const Bar& bar) {
    for (const Note& note : readNotes(bar.melody)) strike(celesta(note.hertz), note.eighth, 1, 0.2);
    strike(bass(pitchOf(bar.chord.bass)), 0, 0.5, 0);
    accompany(readNotes(bar.chord.voices));
    ++barsPlayed_;
  }

 private:
  void accompany(const std::vector<Note>& voices) {
    using Figure = std::span<const Pluck>;
    for (const Pluck& pluck : barsPlayed_ % 2 == 0 ? Figure(waltzFigure) : Figure(rippleFigure)) {
      strike(harp(voices.at(pluck.voice).hertz), pluck.eighth, 0.36, -0.4);
    }
    double pan = -0.6;
    for (const Note& voice : voices) {
      track_.add(pad(voice.hertz, barSeconds), {.at = elapsed(), .gain = 0.06, .pan = pan});
      pan += 0.6;
    }
  }

  void strike(const Signal& sound, int eighth, double gain, double pan) {
    const double lateness = random_.between(0, 0.012);
    const double touch = accents.at(static_cast<std::size_t>(eighth)) * random_.between(0.9, 1);
    track_.add(sound, {elapsed() + eighth * eighthSeconds + lateness, gain * touch, pan});
  }

  Track& track_;
  Random random_{1};
  int barsPlayed_ = 0;
};

}  // namespace

Track renderTune() {
  Track track;
  Ensemble ensemble(track);
  for (const Bar& bar : waltz()) ensemble.play(bar);
  track.addReverb(ballroom);
  track.wrapIntoLoop(ensemble.elapsed());
  track.normalize(peakDecibels);
  return track;
}

}  // namespace lockmere::sounds
