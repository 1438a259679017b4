#pragma once

#include <string>

namespace lockmere {

/// Which stage and level the player is at, and where they asked to go.
struct Choice {
  int nos1 = 0;       ///< The stage chosen last on the stage select.
  int nos = 0;        ///< The stage-1 room chosen last.
  int levelStr2 = 1;  ///< The stage-1 room being played.
  int nos2 = 0;       ///< The stage-2 level chosen or finished last.
  int nos3 = 0;       ///< 1 once the last door of stage 1 has opened.
  int lev = 1;        ///< The level being played in stages 2 to 5.

  bool menuVar = false;         ///< The options panel is leading to the start page.
  bool levelSelVar = false;     ///< The options panel is leading to a level page.
  std::string currentValStore;  ///< The game page that it was opened on.
};

}  // namespace lockmere
