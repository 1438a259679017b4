/*
 * Carries an item from pick-up to use: a stored thing gets an icon, a press on the icon selects
 * it, and an examinable one is lent to its close-up until that closes. Storing, using and closing
 * each end by refreshing the next arrow, since they can change how many slots are filled.
 */
#include "storage/storage_device.h"

#include <algorithm>

namespace lockmere::storage {

StorageDevice::StorageDevice(const Clip& home, Flags& flags, Agenda& agenda, Slide closeUps)
    : home_(home),
      flags_(flags),
      agenda_(agenda),
      closeUps_(closeUps),
      bar_(home["storagedevice"],
           {.slots = 10, .slotsPerPage = 5, .iconPrefix = "stobj", .thingPrefix = "thing"}) {
  home["prev_inv"].pose().alpha = home["next_inv"].pose().alpha = 0.58;
  bar_.pointArrows(home["prev_inv"], home["next_inv"]);
  for (Clip* icon : bar_.icons()) {
    icon->arm(Pointer::press,
              {"selectfun", [this](Clip& pressed) { selectfun(pressed.number()); }});
  }
}

void StorageDevice::makeExaminable(const Examinable& examinable) {
  examinables_.push_back(examinable);
  closeUpOf(examinable)
      .panel[numberedName("close", examinable.panel)]
      .arm(Pointer::click, {"close", [this, examinable](Clip&) { close(examinable); }});
}

void StorageDevice::addstoragefunction(Clip& thing) {
  // With a full bar the thing stays visible and its `th` flag unset, so an item that contains it
  // doesn't yet count as emptied.
  if (bar_.getfreespace() == 0) return;
  thing.setVisible(false);
  flags_.set(numberedName("th", thing.number()));
  // Read before `place`, which fills that slot.
  flags_.setCount("space", bar_.getfreespace());
  bar_.place(thing.number());
  lightNextArrow();
}

void StorageDevice::stobjfixed(bool used) {
  flags_.set("fix", used);
  bar_.deselect();
  lightNextArrow();
}

void StorageDevice::selectfun(int item) {
  flags_.setCount("num", item);
  bar_.select(item);
  const auto examinable = std::ranges::find(examinables_, item, &Examinable::item);
  // An item with no close-up simply stays selected, ready for a target.
  if (examinable == examinables_.end()) return;
  const CloseUpPanel closeUp = closeUpOf(*examinable);
  if (!closeUp.open()) return;
  bar_.lendOut(item, closeUp.panel);
  bar_.deselectStillGlowing();
}

CloseUpPanel StorageDevice::closeUpOf(const Examinable& examinable) const {
  return {home_[numberedName("panel", examinable.panel)],
          closeUps_,
          home_["panel_stop_mc"],
          flags_,
          "panelvar1",
          agenda_};
}

void StorageDevice::close(const Examinable& examinable) {
  closeUpOf(examinable).close();
  bar_.deselect();
  // In level 4, taking `thing3` out of item 2 sets `th3`, so closing the panel uses item 2 up.
  if (!examinable.emptiedFlag.empty() && flags_[examinable.emptiedFlag]) {
    bar_.consume(examinable.item);
  } else {
    bar_.showAgain(examinable.item);
  }
  lightNextArrow();
}

/// The arrows lead nowhere; the next one only tells that more is stored than can be seen.
void StorageDevice::lightNextArrow() {
  const std::vector<int> items = bar_.contents();
  const bool overflows = items[5] != 0;
  // `inVar1` still holds the previous overflow here, so it is updated last. Six items give alpha 1
  // and five give 0.5; with four or fewer the arrow is left alone, unless the bar overflowed last
  // time.
  if (overflows || items[4] != 0 || flags_["inVar1"]) {
    home_["next_inv"].pose().alpha = overflows ? 1 : 0.5;
  }
  flags_.set("inVar1", overflows);
}

void showDevice(const Clip& page, bool shown) {
  for (const char* part : {"storagedevice", "prev_inv", "next_inv", "blackbg"}) {
    page[part].setVisible(shown);
  }
}

}  // namespace lockmere::storage
