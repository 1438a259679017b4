/*
 * Opens a panel by raising its flag, showing the blocker and bringing it in, and closes it by
 * undoing the same steps.
 */
#include "mechanics/close_up.h"

namespace lockmere {
namespace {

void move(Clip& panel, Point to, Time travel, Agenda& agenda) {
  if (travel == Time::zero()) return panel.moveTo(to);
  agenda.tween(panel, {.x = to.x, .y = to.y}, travel);
}

}  // namespace

void Slide::show(Clip& panel, Agenda& agenda) const {
  panel.setInert(false);
  move(panel, shown, travel, agenda);
}

void Slide::park(Clip& panel, Agenda& agenda) const {
  panel.setInert(true);
  move(panel, parked, travel, agenda);
}

bool CloseUpPanel::open(Opening opening) const {
  if (!openFlag.empty()) {
    // The refusal comes before any change, so a panel that shares its flag with an open one leaves
    // blocker and flag untouched.
    if (opening.waitsForOthers && flags[openFlag]) return false;
    if (opening.setsFlag) flags.set(openFlag);
  }
  if (opening.coversRoom) blocker.setVisible(true);
  slide.show(panel, agenda);
  return true;
}

void CloseUpPanel::close() const {
  if (!openFlag.empty()) flags.set(openFlag, false);
  blocker.setVisible(false);
  slide.park(panel, agenda);
}

}  // namespace lockmere
