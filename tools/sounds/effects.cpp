#include "sounds/effects.h"

#include <cmath>

#include "sounds/foley.h"

namespace lockmere::sounds {
namespace {

constexpr Room closeUp{.decay = 0.08, .wetness = 0.2};
constexpr Room parlour{.decay = 0.3, .wetness = 0.5};
constexpr Room hallway{.decay = 0.6, .wetness = 0.6};

/// Sets a dry effect in its room and at its place in the game's mix.
Track finish(Track track, const Room& room, double peakDecibels) {
  track.addReverb(room);
  track.fadeEnds();
  track.normalize(peakDecibels);
  return track;
}

Track softTick() {
  Foley foley(1);
  Track track;
  track.add(ring(880, {{1, 1, 0.06}, {0.5, 0.4, 0.05}, {2.4, 0.3, 0.025}}));
  track.add(foley.crack(3000, 0.012), {.gain = 0.6});
  return finish(track, closeUp, -11);
}

/// The handle turns, the latch springs back and the hinge complains.
Track doorOpening() {
  constexpr Friction hinge{.seconds = 1.25, .slowest = 28, .fastest = 230, .unevenness = 0.03};
  Foley foley(2);
  Track track;
  track.add(foley.metalClick(1900), {.gain = 0.45, .pan = -0.2});
  track.add(foley.metalClick(1350), {.at = 0.13, .gain = 0.9, .pan = -0.2});
  track.add(foley.woodKnock(130), {.at = 0.135, .gain = 0.7});
  track.add(foley.rub(hinge, 430), {.at = 0.32, .gain = 1.2, .pan = 0.15});
  track.add(foley.rustle(180, 1.2), {.at = 0.3, .gain = 0.4});
  return finish(track, hallway, -5);
}

/// A blow, the pane bursting, and a shower of shards that thins out.
Track glassShattering() {
  constexpr int shards = 90;
  Foley foley(3);
  Track track;
  track.add(foley.woodKnock(110), {.gain = 1.4});
  track.add(foley.glassClink(1450, 0.3), {.gain = 0.8});
  track.add(foley.crack(3200, 0.5), {.at = 0.012, .gain = 1.5, .pan = -0.4});
  track.add(foley.crack(6500, 0.8), {.at = 0.025, .gain = 1.0, .pan = 0.4});

  Random random(30);
  for (int shard = 0; shard < shards; ++shard) {
    const double lateness = std::pow(random.between(0, 1), 2.2);
    const double hertz = random.between(2000, 7000);
    const double seconds = random.between(0.06, 0.3);
    track.add(foley.glassClink(hertz, seconds),
              {.at = 0.02 + 1.05 * lateness,
               .gain = random.between(0.2, 0.6) * (1 - 0.8 * lateness),
               .pan = random.between(-0.8, 0.8)});
  }
  return finish(track, parlour, -3);
}

/// The seal peels and pops, the bottles in the door jostle and the motor hums.
Track fridgeOpening() {
  constexpr Friction seal{.seconds = 0.17, .slowest = 120, .fastest = 600, .unevenness = 0.8};
  Foley foley(4);
  Track track;
  track.add(foley.rub(seal, 600), {.gain = 0.45});
  track.add(ring(85, {{1, 0.8, 0.22}, {1.9, 0.5, 0.14}, {3.3, 0.3, 0.08}}), {.at = 0.14});
  track.add(foley.crack(1100, 0.35), {.at = 0.14, .gain = 0.9});
  track.add(foley.glassClink(2150, 0.4), {.at = 0.34, .gain = 0.45, .pan = 0.4});
  track.add(foley.glassClink(2680, 0.35), {.at = 0.43, .gain = 0.35, .pan = 0.2});
  track.add(foley.glassClink(1830, 0.45), {.at = 0.60, .gain = 0.28, .pan = 0.5});
  track.add(foley.glassClink(2150, 0.3), {.at = 0.68, .gain = 0.14, .pan = 0.4});
  track.add(fade(drone(100, 1.5, {1, 0.6, 0.4, 0.15, 0.1}), 0.3, 0.7), {.at = 0.2, .gain = 0.07});
  track.add(foley.rustle(700, 1.5), {.at = 0.2, .gain = 0.08});
  return finish(track, parlour, -4);
}

/// Tuned to the waltz's keynote, so that tapping in a code does not jar.
Track keypadBeep() {
  constexpr double highD = 1174.66;
  Track track;
  track.add(fade(drone(highD, 0.1, {1, 0.05, 0.12}), 0.004, 0.03));
  return finish(track, closeUp, -15);
}

/// A clasp flicks up, and a small lid squeaks over and comes to rest.
Track boxOpening() {
  constexpr Friction hinge{.seconds = 0.34, .slowest = 130, .fastest = 480, .unevenness = 0.03};
  Foley foley(5);
  Track track;
  track.add(foley.metalClick(3300), {.gain = 0.5});
  track.add(foley.metalClick(2500), {.at = 0.06});
  track.add(foley.woodKnock(420), {.at = 0.062, .gain = 0.3});
  track.add(foley.rub(hinge, 950), {.at = 0.2, .gain = 0.3});
  track.add(foley.woodKnock(310), {.at = 0.57, .gain = 0.6});
  track.add(foley.woodKnock(330), {.at = 0.635, .gain = 0.18});
  return finish(track, parlour, -4);
}

/// Wood slides on wood until it knocks against the stop and the handle rattles.
Track drawerOpening() {
  constexpr Friction runners{.seconds = 0.6, .slowest = 45, .fastest = 170, .unevenness = 0.85};
  Foley foley(6);
  Track track;
  track.add(foley.woodKnock(210), {.gain = 0.25});
  track.add(foley.rub(runners, 190), {.at = 0.02, .gain = 1.0});
  track.add(foley.rustle(400, 0.62), {.at = 0.02, .gain = 0.9, .pan = -0.2});
  track.add(foley.rustle(1500, 0.62), {.at = 0.02, .gain = 0.25, .pan = 0.2});
  track.add(foley.woodKnock(150), {.at = 0.58});
  track.add(foley.metalClick(2100), {.at = 0.62, .gain = 0.1});
  return finish(track, parlour, -4);
}

}  // namespace

std::vector<Effect> renderEffects() {
  return {
      {"click.wav", softTick()},
      {"doorOpenSound.wav", doorOpening()},
      {"GlassHammer.wav", glassShattering()},
      {"FridgeOpen.wav", fridgeOpening()},
      {"Numberset.wav", keypadBeep()},
      {"BoxOpen.wav", boxOpening()},
      {"drawopen.wav", drawerOpening()},
  };
}

}  // namespace lockmere::sounds
