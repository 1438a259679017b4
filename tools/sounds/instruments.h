#pragma once

#include "sounds/synth.h"

namespace lockmere::sounds {

/// Felt hammers on steel bars: a pure note with a brief glint on top.
Signal celesta(double hertz);

/// A string plucked with the fingertip, its upper harmonics dying first.
Signal harp(double hertz);

/// A round plucked bass, with enough overtones to be heard on small speakers.
Signal bass(double hertz);

/// A slow, shimmering swell that is held for `seconds` and then melts into the next one.
Signal pad(double hertz, double seconds);

}  // namespace lockmere::sounds
