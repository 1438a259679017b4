/*
 * Builds small noises from filtered noise, decaying partials and trains of impulses. The struck
 * sounds each lay a short crack over a ring, and rub sends the impulses from slips through a set
 * of resonances. Chance comes from the one generator in the object, so changing the order of calls
 * can change what a seed sounds like.
 */
#include "sounds/foley.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace lockmere::sounds {

Signal Foley::crack(double hertz, double seconds) {
  return damp(bandPass(whiteNoise(seconds, random_), hertz, 0.9));
}

Signal Foley::rustle(double hertz, double seconds) {
  const Signal band = bandPass(whiteNoise(seconds, random_), hertz, 1);
  return fade(bandPass(band, hertz, 0.7), 0.3 * seconds, 0.4 * seconds);
}

Signal Foley::woodKnock(double hertz) {
  Signal knock =
      ring(hertz, {{1, 0.6, 0.16}, {1.6, 0.4, 0.11}, {2.7, 0.3, 0.07}, {4.4, 0.2, 0.04}});
  // The crack scales with the pitch: a knock at 130 Hz gets noise around 780 Hz.
  mixInto(knock, crack(6 * hertz, 0.04), 1.2);
  return knock;
}

Signal Foley::metalClick(double hertz) {
  Signal click = ring(hertz, {{1, 0.4, 0.07}, {1.47, 0.3, 0.09}, {2.31, 0.2, 0.05}});
  mixInto(click, crack(2 * hertz, 0.02), 1.2);
  return click;
}

Signal Foley::glassClink(double hertz, double seconds) {
  // No two pieces of glass have the same overtones.
  Signal clink = ring(hertz, {{1, 0.5, seconds},
                              {random_.between(1.5, 1.9), 0.3, 0.7 * seconds},
                              {random_.between(2.3, 2.9), 0.25, 0.5 * seconds}});
  mixInto(clink, crack(7000, 0.01), 0.6);
  return clink;
}

Signal Foley::rub(const Friction& friction, double bodyHertz) {
  constexpr double sharpness = 14;
  const Signal impulses = slips(friction);
  Signal wood;
  for (const double ratio : {1.0, 1.7, 2.6, 3.9, 5.8}) {
    // Higher resonances are weaker: the gain falls from 40 at the lowest to about 3.4 at 5.8 times
    // its pitch.
    mixInto(wood, bandPass(impulses, ratio * bodyHertz, sharpness), 40 / std::pow(ratio, 1.4));
  }
  return fade(std::move(wood), 0.15 * friction.seconds, 0.2 * friction.seconds);
}

Signal Foley::slips(const Friction& friction) {
  Signal impulses(toFrames(friction.seconds));
  for (std::size_t frame = 0; frame < impulses.size();) {
    impulses[frame] = random_.between(0.6, 1);
    const double progress = toSeconds(frame) / friction.seconds;
    // The swing is 0 at both ends and peaks at about 0.63 of the way, so the movement gathers
    // speed slowly and slackens faster.
    const double swing = std::sin(std::numbers::pi * std::pow(progress, 1.5));
    const double waver = 1 + 0.08 * std::sin(23 * progress) + 0.04 * std::sin(61 * progress);
    const double rate = std::lerp(friction.slowest, friction.fastest, swing) * waver;
    // The gap is one period of the current rate, stretched or shrunk by chance. An unevenness
    // below 1 keeps it above zero.
    frame += toFrames((1 + friction.unevenness * random_.between(-1, 1)) / rate);
  }
  return impulses;
}

}  // namespace lockmere::sounds
