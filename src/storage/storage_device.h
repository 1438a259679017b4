#pragma once

#include <string_view>
#include <vector>

#include "mechanics/close_up.h"
#include "mechanics/item_bar.h"

namespace lockmere::storage {

/// The item bar of stage 3 and of the later levels of stage 2: ten slots that close up, and the
/// close-ups of the items that can be examined.
///
/// Its home is the clip that holds `storagedevice`, the arrows, `panel_stop_mc` and those
/// close-ups: the game page, or a level that brings a device of its own.
class StorageDevice {
 public:
  /// An item that opens the close-up `panel`N, which `close`N closes.
  struct Examinable {
    int item;
    int panel;
    std::string_view emptiedFlag = {};  ///< If this is set on closing, the item is used up.
  };

  StorageDevice(const Clip& home, Flags& flags, Agenda& agenda, Slide closeUps);

  Flags& flags() const { return flags_; }
  ItemBar& bar() { return bar_; }

  void makeExaminable(const Examinable& examinable);
  /// Takes the item that a clip `thing`N shows.
  void addstoragefunction(Clip& thing);
  /// The end step of every use: nothing stays selected.
  void stobjfixed(bool used);

 private:
  void selectfun(int item);
  CloseUpPanel closeUpOf(const Examinable& examinable) const;
  void close(const Examinable& examinable);
  void lightNextArrow();

  const Clip& home_;
  Flags& flags_;
  Agenda& agenda_;
  Slide closeUps_;
  ItemBar bar_;
  std::vector<Examinable> examinables_;
};

/// Shows or hides the device of a game page, with its arrows and the strip behind it.
void showDevice(const Clip& page, bool shown);

}  // namespace lockmere::storage
