#pragma once

#include <string_view>
#include <vector>

#include "sounds/track.h"

namespace lockmere::sounds {

/// A short sound and the file in which the game looks for it.
struct Effect {
  std::string_view fileName;
  Track track;
};

/// All the game's effects, each beginning and ending in silence.
std::vector<Effect> renderEffects();

}  // namespace lockmere::sounds
