/*
 * Connects one room's clips with the item bar and the use rules. A tapped object goes through
 * addinv into a bar slot, a press on its icon selects it, and a tap on a target hands the selected
 * item to applyUseRules, whose answer fixed turns into the "fix" flag. Progress is kept in the
 * game's flags, so the handlers hold no state of their own beyond the bar.
 */
#include "rooms/room.h"

#include <algorithm>

#include "rooms/close_ups.h"
#include "rooms/pick_ups.h"
#include "rooms/use_rules.h"

namespace lockmere::rooms {

Room::Room(Lockmere& game, Clip& clip, int number, std::string& tmpstr)
    : Level(clip, game.director().root(), game.host().agenda()),
      game_(game),
      number_(number),
      bar_(game["inv_box"], {.doneClosePrefix = "close",
                             .usesUp = [this](int item) { return emptiedByTaking(*this, item); }}),
      tmpstr_(tmpstr) {
  game.host().useBar(bar_);
  for (Clip* icon : bar_.icons()) {
    icon->arm(Pointer::press,
              {"selectobj", [this](Clip& pressed) { selectobj(pressed.number()); }});
  }
}

void Room::pickUp(Clip& object) {
  object.arm(tap(), {"addinv", [this](Clip& tapped) { addinv(tapped); }});
}

void Room::target(Clip& target) {
  target.arm(tap(), {"hitobject", [this](Clip& tapped) { hitobject(tapped); }});
}

void Room::pageBar() {
  onTap(game_["nextInv"], "nextInvFunc", &Room::nextInvFunc);
  onTap(game_["prevInv"], "prevInvFunc", &Room::prevInvFunc);
  game_["nextInv"].pose().alpha = game_["prevInv"].pose().alpha = 1;
  bar_.pointArrows(game_["prevInv"], game_["nextInv"]);
}

void Room::fixed(bool used) {
  if (used) flags().set("fix");
  bar_.deselect();
}

void Room::addinv(Clip& object) {
  if (bar_.getfreespace() == 0) return;
  playsound("click");
  object.setVisible(false);
  notePickUp(*this, object.number());
  // Counted before place runs, so the flag still includes the slot this item is about to take.
  flags().setCount("space", bar_.getfreespace());
  bar_.place(object.number());
}

void Room::selectobj(int item) {
  flags().setCount("num", item);
  bar_.select(item);
  examineIfPossible(*this, item);
}

// The selection is dropped even when no rule fits, because fixed deselects in both cases.
void Room::hitobject(const Clip& target) {
  if (bar_.selected() == 0) return;
  flags().set("fix", false);
  fixed(applyUseRules(*this, bar_.selected(), target));
}

/// Up to two taps are counted, although there is only one further page.
void Room::nextInvFunc() {
  flags().setCount("scount1", std::min(flags().count("scount1") + 1, 2));
  bar_.showPage(1);
}

// After two taps forward the count is 2, so the first tap back shows page 1 again and the second
// page 0.
void Room::prevInvFunc() {
  const int taps = std::max(flags().count("scount1") - 1, 0);
  flags().setCount("scount1", taps);
  bar_.showPage(taps);
}

}  // namespace lockmere::rooms
