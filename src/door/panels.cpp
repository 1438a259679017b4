/*
 * Ties close-ups to what opens them: a hotspot for a door panel, the selecting of an icon for an
 * item panel. In both, one CloseUpPanel is copied into an opening and a closing step, and those
 * steps also bring the bar's selection and icons into line.
 */
#include "door/panels.h"

namespace lockmere::door {
namespace {

constexpr Slide doorPanels{.shown = {593.3, 329}, .parked = {593.3, 1226}, .travel = 500ms};
constexpr Slide itemPanels{.shown = {563.3, 329.2}, .parked = {523.3, 1495.2}, .travel = 500ms};

std::string panelName(int number) {
  return numberedName("panel", number) + "_mc";
}

void onClosing(Room& room, int number, Step step) {
  const std::string button = numberedName("close", number);
  room.on(Pointer::click, room[panelName(number)][button], button + "funck", std::move(step));
}

}  // namespace

Clip& DoorPanel::arm(Room& room) const {
  const CloseUpPanel closeUp = room.closeUp(room[panelName(number)], doorPanels);
  room.onTap(room[hotspot], opener, [closeUp](Room& here) {
    here.bar().deselectStillGlowing();
    closeUp.open({.waitsForOthers = false});
  });
  onClosing(room, number, [closeUp](Room& here) {
    here.bar().deselectStillGlowing();
    closeUp.close();
  });
  return closeUp.panel;
}

void DoorPanel::putAway(Room& room, Point parked) const {
  room[hotspot].setVisible(false);
  // Only `parked` and `travel` are given, since this close-up is closed and never opened.
  room.closeUp(room[panelName(number)], {.parked = parked, .travel = 1s}).close();
}

void examinable(Room& room, const ItemPanel& examined) {
  const CloseUpPanel closeUp = room.closeUp(room[panelName(examined.number)], itemPanels);
  const int item = examined.item;
  const auto showIconFrames = [&room, examined] {
    // There is no break, so a later entry overrides an earlier one: with the flags for frames 2
    // and 3 both set, frame 3 stays.
    for (const auto& [flag, frame] : examined.iconFrames) {
      if (room.flags()[flag]) room.bar().icon(examined.item).show(frame);
    }
  };
  room.bar().updatesIcon(item, showIconFrames);
  // The room keeps a single step of this kind, so a second call for the same room replaces the
  // first.
  room.onSelecting(item, [=](Room& here) {
    here.bar().deselectStillGlowing();
    here.bar().lendOut(item, closeUp.panel);
    closeUp.open();
  });
  onClosing(room, examined.number, [=](Room& here) {
    closeUp.close();
    here.bar().deselect();
    showIconFrames();
    // An empty `spentBy` means that closing never consumes the item, so it is tested before the
    // flag is looked up.
    const bool isSpent = !examined.spentBy.empty() && here.flags()[examined.spentBy];
    isSpent ? here.bar().consume(item) : here.bar().showAgain(item);
  });
}

void clueItem(Room& room, int item, int panel, Name opener, Name seen) {
  examinable(room, {.number = panel, .item = item, .iconFrames = {{seen, 2}}});
  room.script(panelName(panel) + ".clue", {{1, button(opener, 2, set(seen))}});
}

}  // namespace lockmere::door
