#pragma once

#include <array>
#include <string>

namespace lockmere {

/// What is fixed when the game is built; see cmake/Settings.cmake.
struct Settings {
  std::string bannerUnit;
  std::string interstitialUnit;
  std::string videoUnit;
  std::string ratePage;
  std::string makerPage;
  std::array<std::string, 17> otherGames;
  std::array<std::string, 5> walkthroughs;  ///< One for each stage.
};

}  // namespace lockmere
