#pragma once

#include <filesystem>

namespace lockmere {

/// The folder of scenes, sounds and solutions: share/lockmere, beside the program or one level up.
std::filesystem::path dataFolder();

/// The folder of the player's own that holds the progress record.
std::filesystem::path userFolder();

}  // namespace lockmere
