#pragma once

#include <string>

#include "mechanics/item_bar.h"
#include "mechanics/level.h"
#include "shell/lockmere.h"

namespace lockmere::rooms {

using namespace steps;

class Room;
using Step = steps::Step<Room>;
using Test = steps::Test<Room>;

/// One visit to one room of the manor: its clips, the item bar, and the handlers between the two.
/// It lives as long as the room's clip.
class Room : public Level<Room> {
 public:
  /// `tmpstr` is what was last typed on the keypad, which outlasts the visit.
  Room(Lockmere& game, Clip& clip, int number, std::string& tmpstr);

  Lockmere& game() const { return game_; }
  int number() const { return number_; }
  Flags& flags() const { return game_.flags(); }
  ItemBar& bar() { return bar_; }
  std::string& tmpstr() const { return tmpstr_; }
  void playsound(Name effect) const { game_.sound().playsound(effect); }

  /// The first 25 rooms answer a press, the others a click.
  Pointer tap() const { return number_ <= 25 ? Pointer::press : Pointer::click; }

  /// A cupboard, drawer or box that its first tap opens, and that then offers what it holds.
  void cupboard(Name path, const std::string& handler, auto... objects) {
    onFirstTap((*this)[path], handler, show(path, 2));
    script(path, {{2, offers(objects...)}});
  }
  void pickUp(Clip& object);
  void target(Clip& target);
  /// Lights and wires the bar's arrows, for a room that can fill more than four slots.
  void pageBar();

  /// The end step of every use and of closing a close-up.
  void fixed(bool used);

 private:
  void addinv(Clip& object);
  void selectobj(int item);
  void hitobject(const Clip& target);
  void nextInvFunc();
  void prevInvFunc();

  Lockmere& game_;
  int number_;
  ItemBar bar_;
  std::string& tmpstr_;
};

}  // namespace lockmere::rooms
