/*
 * Wires the buttons and strip arrows that several screens share. A press on a wired arrow looks up
 * the strip's present x in that arrow's table of moves, and the match decides both where the strip
 * slides and which arrows show.
 */
#include "shell/buttons.h"

#include <algorithm>

namespace lockmere {

std::vector<Clip*> enableButtons(const Clip& holder, std::string_view prefix, int count,
                                 Pointer tap, const Handler& handler) {
  std::vector<Clip*> buttons = holder.numbered(prefix, 1, count);
  for (Clip* button : buttons) {
    button->show(2);
    button->arm(tap, handler);
  }
  return buttons;
}

Handler linkTo(Lockmere& game, std::string name, std::string url) {
  return {std::move(name),
          [&game, url = std::move(url)](Clip&) { game.platform().device.openLink(url); }};
}

void showArrows(Lockmere& game, bool back, bool next) {
  game["prevlevel"].setVisible(back);
  game["nextlevel"].setVisible(next);
}

void wireArrow(Lockmere& game, std::string_view arrow, std::string handler, Clip& strip,
               std::vector<StripMove> moves) {
  // The table moves into the closure, but the strip is held by reference and must outlive the
  // arrow's handler.
  const auto slide = [&game, &strip, moves = std::move(moves)](Clip&) {
    // The match is exact, so a press while x lies between two stops finds no move.
    const auto move = std::ranges::find(moves, strip.pose().x, &StripMove::from);
    if (move == moves.end()) return;
    showArrows(game, move->back, move->next);
    game.visit().tween(strip, {.x = move->to}, 1s);
  };
  game[arrow].arm(Pointer::press, {std::move(handler), slide});
}

}  // namespace lockmere
