#pragma once

#include <array>
#include <string>

namespace lockmere {

/// What a module of stage 5 must be for the game to run it.
struct ModuleDigest {
  std::size_t size = 0;
  std::string sha256;
};

/// What is fixed when the game is built; see cmake/Settings.cmake.
struct Settings {
  std::string bannerUnit;
  std::string interstitialUnit;
  std::string videoUnit;
  std::string ratePage;
  std::string makerPage;
  std::array<std::string, 17> otherGames;
  std::array<std::string, 5> walkthroughs;  ///< One for each stage.
  std::string levelServer;                  ///< The base address of the modules.
  std::array<ModuleDigest, 25> modules;
};

}  // namespace lockmere
