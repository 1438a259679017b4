#include "mechanics/close_up.h"

namespace lockmere {
namespace {

void move(Clip& panel, Point to, Time travel, Agenda& agenda) {
  if (travel == Time::zero()) return panel.moveTo(to);
  agenda.tween(panel, {.x = to.x, .y = to.y}, travel);
}

}  // namespace

void CloseUpPanel::show(Clip& panel, Agenda& agenda) const {
  panel.setInert(false);
  move(panel, shown, travel, agenda);
}

void CloseUpPanel::park(Clip& panel, Agenda& agenda) const {
  panel.setInert(true);
  move(panel, parked, travel, agenda);
}

}  // namespace lockmere
