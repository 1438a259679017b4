#pragma once

#include <filesystem>

#include "sounds/track.h"

namespace lockmere::sounds {

/// Saves the track as 16-bit stereo PCM. Throws std::runtime_error if it cannot.
void writeWav(const std::filesystem::path& path, const Track& track);

}  // namespace lockmere::sounds
