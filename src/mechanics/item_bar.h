#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "clip/clip.h"
#include "mechanics/glows.h"

namespace lockmere {

/// A column of slots and the icons of the items in them. Items and slots are numbered from 1, and
/// item 0 is none. An icon rests outside the bar's mask until its item is placed.
///
/// Taking away and showing again act only on an item that a slot still holds, so a late timer can
/// neither free another item's slot nor bring a spent item back.
///
/// While an item is out in its close-up, its slot shows a faint likeness of it as it is now, so
/// that the player sees the item is only being looked at. While a thing that the close-up has
/// finished waits there to be taken, it glows, and the empty slot it would go to shows the bar's
/// dashed rim `awaits`, the sign that a thing goes here, at the end of the dotted trail
/// `awaits_trail` that runs to it from a hand tapping the thing. Closed on a thing that still
/// waits, a close-up leaves the hand `beckons` tapping its item's icon until the thing is taken.
/// Where the form names them, a close-up whose item has left the bar while it is open glows on its
/// close button until it closes. The bar's page arrows show on their frames "onward" and "nowhere"
/// whether they lead to another page.
class ItemBar {
 public:
  /// What differs between the bars of the five stages.
  struct Form {
    std::string slotPrefix = "pos";
    int slots = 8;
    int slotsPerPage = 4;
    std::string iconPrefix = "obj";
    /// The names of the things that may be taken where they lie, by item.
    std::string thingPrefix = "object";
    /// The close buttons of the close-ups that glow once their item has left the bar, as one
    /// under the pointer does: all there was to do there is done. Empty for a bar without them.
    std::string doneClosePrefix;
    /// The item that taking a thing uses up at once, or 0; the thing may land in its slot.
    std::function<int(int item)> usesUp;
    Glow iconGlow = glow;
    Glow slotGlow = glow1;
  };

  /// Starts empty, with the slots' present places as their homes.
  ItemBar(Clip& bar, Form form);

  Clip& icon(int item) const;
  /// Every icon that the scene has, whether held or not.
  std::vector<Clip*> icons() const;
  /// The item in each slot.
  std::vector<int> contents() const;
  /// The slot that holds an item, or 0.
  int slotOf(int item) const;
  Clip& slot(int number) const;
  bool holds(int item) const { return item != 0 && slotOf(item) != 0; }
  /// The first empty slot, or 0 when the bar is full.
  int getfreespace() const { return slotOf(0); }

  /// Puts an item into the first empty slot, unless it is held already or there is none.
  void place(int item);
  /// Hides an item and empties its slot, leaving a gap.
  void takeAway(int item);
  /// Takes an item away and closes up.
  void consume(int item);
  /// One upward pass: each item that follows an empty slot moves down by one.
  void closeUp();

  /// Hides an item that keeps its slot, while it is at work.
  void hide(int item) const;
  /// Hides an item that keeps its slot while its close-up shows it, and leaves its likeness there.
  void lendOut(int item, Clip& closeUp);
  /// Shows a hidden or lent item in its slot again.
  void showAgain(int item);
  /// Gives what brings an item's icon up to what its close-up shows, when that waits for the close.
  void updatesIcon(int item, std::function<void()> update);
  /// After every event: the likenesses follow their items, the empty slot where a finished thing
  /// that waits in a close-up would go shows the dashed rim, and a close-up left with nothing to do
  /// glows on its close button.
  void showLent();

  int selected() const { return selected_; }
  /// Selects an item, and gives it and its slot their glows.
  void select(int item);
  void deselect();
  /// Ends the selection, but leaves the glows where they are until they are next changed.
  void deselectStillGlowing() { selected_ = 0; }
  /// Takes the glows away; the selection stays.
  void clearGlows();

  /// Brings the slots of a page, counted from 0, to the places of the first page.
  void showPage(int page);
  /// From now on the arrows show whether there is a page before or after the one shown.
  void pointArrows(Clip& back, Clip& next);

 private:
  struct InventorySlot {
    Clip* clip;
    Point home;
    int objId = 0;
  };
  struct Lent {
    int item;
    Clip* closeUp;
  };

  /// Puts every held icon on its slot, the glows on the selection, and the arrows in line.
  void arrange();
  Clip* likenessOf(int item) const;
  /// The faint copy of a lent item's icon as it is now, in its place on the bar but out of reach.
  Clip& likeness(int item);
  void takeBack(int item);
  /// A thing that waits to be taken in a close-up: its item, its clip, and the item lent out.
  struct Awaited {
    int item = 0;
    Clip* thing = nullptr;
    int lent = 0;
  };
  Awaited waitingIn(const Lent& lent) const;
  Awaited awaited() const;
  bool isOnShownPage(int slot) const;
  /// The slot that an item would land in if it were taken now, or 0 when there is no room.
  int landingOf(int item) const;
  void showAwaited();
  /// Lays the dotted trail beside the bar from a thing that waits to the slot it would go to.
  void showTrail(Clip& trail, const Clip& thing, const Clip& slot);
  /// The hand `beckons` taps the icon of an item whose close-up was closed on a finished thing.
  void showLeftWaiting();
  void showDone();

  Clip& bar_;
  Form form_;
  std::vector<InventorySlot> slots_;
  std::vector<Lent> lent_;
  std::vector<Lent> leftWaiting_;  ///< Closed close-ups with a finished thing still in them.
  std::vector<Clip*> done_;        ///< Open close-ups whose item has left the bar.
  std::map<int, std::function<void()>> iconUpdates_;
  int selected_ = 0;
  int glowing_ = 0;
  int page_ = 0;
  Clip* backArrow_ = nullptr;
  Clip* nextArrow_ = nullptr;
};

}  // namespace lockmere
