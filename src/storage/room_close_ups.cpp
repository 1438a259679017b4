/*
 * Connects a room's hotspots to its close-up panels and builds dial locks on top of them. A
 * hotspot opens the panel, closing it by its button resets the dials, and a solved lock closes the
 * panel itself and opens its holder.
 */
#include "storage/room_close_ups.h"

namespace lockmere::storage {

CloseUpPanel opensCloseUp(DeviceLevel& level, Clip& hotspot, const RoomCloseUp& form,
                          Step afterClosing) {
  const Clip& room = level.clip();
  const CloseUpPanel closeUp{
      room[numberedName("panel", form.number)], form.slide,    room["panel_stop_mc"],
      form.flags ? *form.flags : level.flags(), form.openFlag, level.agenda()};
  level.on(form.openTap, hotspot, "panelfun", [closeUp, form](DeviceLevel& here) {
    if (closeUp.open(form.opening) && form.deselects) here.bar().deselectStillGlowing();
  });
  level.onTap(closeUp.panel[numberedName("close", form.number)], "closefunc",
              [closeUp, form, afterClosing = std::move(afterClosing)](DeviceLevel& here) {
                closeUp.close();
                if (form.deselects) here.bar().deselect();
                afterClosing(here);
              });
  return closeUp;
}

void dialLock(DeviceLevel& level, const DialLock& lock) {
  Clip& holder = level[lock.holder];
  Dials dials(level["panel1.puz"], {"s", lock.dials, lock.states, "turnDial"});
  if (lock.isMirrored) dials.mirrorIn(level.copies(), holder["puz"], "s");
  const CloseUpPanel closeUp =
      opensCloseUp(level, holder["hit1"], lock.closeUp, [dials](DeviceLevel&) { dials.reset(); });

  const auto afterTurn = [&level, &holder, closeUp, gate = lock.gate](const Dials& turned) {
    // The gate is tested only on a turn: dials set right before level 10's glass reaches frame 10
    // need one more turn after it.
    if (!turned.isSolved() || !gate(level)) return;
    // No further turn can spoil the solution during the 300 ms wait.
    turned.disarm();
    level.agenda().after(300ms, [&holder, closeUp] {
      // Closes the panel directly and not through its button, so the dials are not reset.
      closeUp.close();
      holder.show(2);
    });
  };
  level.agenda().after(100ms, [dials, afterTurn] { dials.arm(afterTurn); });
}

}  // namespace lockmere::storage
