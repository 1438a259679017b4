#pragma once

#include <filesystem>
#include <memory>

#include "shell/lockmere.h"

namespace lockmere {

/// The settings that the game was built with. A walkthrough link that was left empty leads to the
/// stage's page of solutions in the data folder.
Settings builtSettings(const std::filesystem::path& dataFolder);

/// A new game at its preloader, with all its stages.
std::unique_ptr<Lockmere> newGame(Platform platform, SceneLibrary& scenes, Settings settings,
                                  Director::FaultReporter reportFault);

}  // namespace lockmere
