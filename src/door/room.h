#pragma once

#include <optional>

#include "mechanics/close_up.h"
#include "mechanics/level.h"
#include "shell/lockmere.h"

namespace lockmere::door {

using namespace steps;

/// One visit to a room of the tower, with the game page's bar emptied for it. Everything in it
/// answers a press, except the close buttons.
class Room : public Level<Room> {
 public:
  /// `leave` ends the room.
  Room(Lockmere& game, Clip& clip, Callback leave);

  Lockmere& game() const { return game_; }
  Flags& flags() const { return game_.flags(); }
  ItemBar& bar() { return bar_; }
  static Pointer tap() { return Pointer::press; }

  void pickUp(Clip& object);
  void target(Clip& hitArea);
  void leave() const { leave_(); }

  /// A panel of the room, to be shown over the blocker `panel_stop`.
  CloseUpPanel closeUp(Clip& panel, const Slide& slide) const;
  /// Makes the selecting of an item run a step, unless a close-up is open.
  void onSelecting(int item, Step step) { examined_ = {item, std::move(step)}; }

 private:
  struct Examined {
    int item;
    Step open;
  };

  void startGAME();
  void addfun(Clip& object);
  void selectfn(const Clip& icon);

  Lockmere& game_;
  Callback leave_;
  ItemBar bar_;
  std::optional<Examined> examined_;
};

using Step = Room::Step;
using Test = steps::Test<Room>;

/// The room takes no taps while one of its clips is on its way.
inline constexpr auto block = unhide("stop_mc");
inline constexpr auto unblock = hide("stop_mc");

/// The pace of every timed clip in the tower.
inline constexpr Time beat = 300ms;

}  // namespace lockmere::door
