#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shell/lockmere.h"

/// What the buttons of several screens have in common.
namespace lockmere {

/// Unlocks the buttons `prefix`1 to `prefix``count`, and returns them.
std::vector<Clip*> enableButtons(const Clip& holder, std::string_view prefix, int count,
                                 Pointer tap, const Handler& handler);

/// A handler that opens an address outside the game.
Handler linkTo(Lockmere& game, std::string name, std::string url);

/// Shows or hides the arrows `prevlevel` and `nextlevel` of a strip.
void showArrows(Lockmere& game, bool back, bool next);

/// One move of a strip: from where, to where, and which arrows show from then on.
struct StripMove {
  double from;
  double to;
  bool back;
  bool next;
};

/// Wires an arrow to slide a strip. It acts only while the strip stands where a move begins.
void wireArrow(Lockmere& game, std::string_view arrow, std::string handler, Clip& strip,
               std::vector<StripMove> moves);

}  // namespace lockmere
