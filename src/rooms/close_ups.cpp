#include "rooms/close_ups.h"

#include <algorithm>
#include <array>

namespace lockmere::rooms {
namespace {

/// The items of rooms 1 to 25 that have a close-up. The k-th opens `panel`k.
constexpr std::array arr1{10, 11, 13, 16, 17, 19, 26, 27, 28, 30, 29, 38, 8};
/// Those of rooms 26 to 45. Item N opens `panel`N.
constexpr std::array panelArray{45, 49, 52, 62, 63, 61, 75, 92, 95, 101, 105, 110, 112, 113};

bool isLateItem(int item) {
  return std::ranges::count(panelArray, item) > 0;
}

/// The number of an item's close-up, or 0.
int closeUpOf(int item) {
  if (isLateItem(item)) return item;
  const auto* found = std::ranges::find(arr1, item);
  return found == arr1.end() ? 0 : static_cast<int>(found - arr1.begin()) + 1;
}

/// Wires a close button to park its panel, run a last step and end the selection.
void wireCloseFunc(Room& room, Clip& panel, int code, Pointer tap, Step afterClosing) {
  const auto closeFunc = [&room, &panel, afterClosing = std::move(afterClosing)](Clip&) {
    closeUp(room, panel).close();
    afterClosing(room);
    room.fixed(room.flags()["fix"]);
  };
  panel[numberedName("close", code)].arm(tap, {"closeFunc", closeFunc});
}

/// What the icons of rooms 26 to 45 show, by the flags. A later row wins.
const std::vector<Step>& iconStates() {
  static const std::vector<Step> table{
      when(is("d1"), show("inv_box.obj45", 2)),
      when(is("d11"), show("inv_box.obj49", 2)),
      when(is("d12"), show("inv_box.obj52", 2)),
      when(is("d15", "d16"), show("inv_box.obj61", 3)),
      when(is("d57"), show("inv_box.obj63", 2)),
      when(is("d37"), show("inv_box.obj92", 2)),
      when(is("d38"), show("inv_box.obj92", 3)),
      when(is("d62"), show("inv_box.obj95", 2), when(is("n19"), hide("inv_box.obj95.object96")),
           when(is("n20"), hide("inv_box.obj95.object97"))),
      when(is("d44"), fill("inv_box.obj101.upperInv")),
      when(is("d45"), fill("inv_box.obj101.lowerInv")),
      when(is("d63"), show("inv_box.obj105", 2)),
      when(is("d54"), hide("inv_box.obj105.wood106")),
      when(is("d55"), hide("inv_box.obj105.wood107")),
      when(is("aa1"), show("inv_box.obj110", 2)),  // its candle lit by the match
      when(is("d64"), show("inv_box.obj110", 4)),
      when(is("d65"), show("inv_box.obj110", 5)),
      when(is("d67"), show("inv_box.obj112", 2)),
  };
  return table;
}

void showIconStates(Room& room) {
  for (const Step& state : iconStates()) state(room);
}

}  // namespace

CloseUpPanel closeUp(Room& room, Clip& panel) {
  return {panel, Slide{}, room["panel_stop_mc"], room.flags(), "pc", room.agenda()};
}

void opensPanel(Room& room, Clip& hotspot, const PuzzlePanel& panel) {
  Clip& clip = room[panel.panel];
  Clip* copy = panel.roomCopy.empty() ? nullptr : &room[panel.roomCopy];
  const auto open = [&room, &clip, copy, panel](Clip&) {
    const bool hasOpened = panel.mayOpen(room) && closeUp(room, clip).open(panel.opening);
    if (hasOpened && copy) copy->setVisible(false);
  };
  hotspot.arm(Pointer::click, {panel.opener, open});
  wireCloseFunc(room, clip, panel.code, panel.closeTap, [copy, panel](Room& closed) {
    if (copy) copy->setVisible(true);
    panel.afterClosing(closed);
  });
}

void examineIfPossible(Room& room, int item) {
  const int number = closeUpOf(item);
  if (number == 0) return;
  Clip& panel = room[numberedName("panel", number)];
  const bool hasOpened = closeUp(room, panel).open();
  if (hasOpened) room.bar().lendOut(item, panel);
  if (hasOpened || !isLateItem(item)) room.bar().clearGlows();
  // Looking at either of these two notes is finding the room's clue.
  if (hasOpened && item == 11) room.flags().set("t1");
  if (hasOpened && item == 26) room.flags().set("t16");
}

void examinable(Room& room, int item, Step updateIcon) {
  const int number = closeUpOf(item);
  if (isLateItem(item)) updateIcon = showIconStates;
  room.bar().updatesIcon(item, [&room, updateIcon] { updateIcon(room); });
  const Step afterClosing = isLateItem(item) ? Step(giveBack) : inTurn(showAgain(item), updateIcon);
  wireCloseFunc(room, room[numberedName("panel", number)], number, Pointer::press, afterClosing);
}

void giveBack(Room& room) {
  for (const int item : panelArray) room.bar().showAgain(item);
  showIconStates(room);
}

}  // namespace lockmere::rooms
