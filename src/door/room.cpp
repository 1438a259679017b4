/*
 * Connects presses to the item bar and the flags. A press on an object puts it in the bar, one on
 * an icon selects that item, and one on a hit area goes to `hitfunction`. The icons outlive a
 * room, so the constructor has `startGAME` wire them to the new one.
 */
#include "door/room.h"

#include "door/use_rules.h"

namespace lockmere::door {

Room::Room(Lockmere& game, Clip& clip, Callback leave)
    : Level(clip, game.director().root(), game.host().agenda()),
      game_(game),
      leave_(std::move(leave)),
      bar_(game["inventory"],
           {.slots = 30, .slotsPerPage = 30, .iconGlow = glowVarh, .slotGlow = glowVarh}) {
  game.host().useBar(bar_);
  startGAME();
}

void Room::pickUp(Clip& object) {
  object.arm(tap(), {"addfun", [this](Clip& pressed) { addfun(pressed); }});
  // An object taken before stays hidden: number 2 sets flag n2 when picked up and is not shown
  // again while that is set.
  if (flags()[numberedName("n", object.number())]) object.setVisible(false);
}

void Room::target(Clip& hitArea) {
  hitArea.arm(tap(), {"hitfunction", [this](Clip& pressed) { hitfunction(*this, pressed); }});
}

CloseUpPanel Room::closeUp(Clip& panel, const Slide& slide) const {
  // The room's close-ups share one blocker and one flag, `panelvar1`, which `selectfn` reads
  // before it opens an item's panel.
  return {panel, slide, (*this)["panel_stop"], flags(), "panelvar1", agenda()};
}

void Room::startGAME() {
  unblock(*this);
  flags().set("gameSTART");
  bar_.deselect();
  for (Clip* icon : bar_.icons()) {
    // The last room may have left it showing, and has left it wired to itself.
    icon->setVisible(false);
    icon->disarm(tap(), "selectfn");
    icon->arm(tap(), {"selectfn", [this](Clip& pressed) { selectfn(pressed); }});
  }
}

void Room::addfun(Clip& object) {
  object.setVisible(false);
  flags().set(numberedName("n", object.number()));
  bar_.place(object.number());
}

void Room::selectfn(const Clip& icon) {
  const int item = icon.number();
  bar_.select(item);
  flags().setCount("num", item);
  if (examined_ && examined_->item == item && !flags()["panelvar1"]) examined_->open(*this);
}

}  // namespace lockmere::door
