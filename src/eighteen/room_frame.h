#pragma once

#include <string>
#include <vector>

#include "mechanics/close_up.h"
#include "mechanics/item_bar.h"
#include "mechanics/level.h"
#include "shell/lockmere.h"

namespace lockmere::eighteen {

using namespace steps;

/// What levels 1 to 10 have in common: an item bar, flags, use rules and panels of their own, all
/// of which go with the level. Everything answers a press, and an item stays selected until it is
/// used or another is chosen.
class RoomFrame : public Level<RoomFrame> {
 public:
  using Test = steps::Test<RoomFrame>;

  /// An item on a target, which uses it up. The i-th rule of a level sets `h`i.
  struct Rule {
    int item;
    Name target;
    Step then;
    Test needs = always;
  };

  /// An item whose close-up, `panel`N, jumps in when it is selected and leaves the room free.
  struct Examinable {
    int item;
    int panel = 1;
    int yields = 0;  ///< Taking this item out of it uses it up.
    Step afterClosing = inTurn();
    double y = 307.1;
  };

  /// A puzzle or clue that slides in from below.
  struct Panel {
    Name panel;
    int number;  ///< Its handlers are `pan_fun`N and `close_fun`N, its button `close_pan`N.
    Point shown;
    double parkedY;
    bool guarded = true;  ///< It waits for `pc`, and sets it.
  };

  RoomFrame(Lockmere& game, Clip& clip, int slots);

  Lockmere& game() const { return game_; }
  Flags& flags() { return flags_; }
  ItemBar& bar() { return bar_; }
  static Pointer tap() { return Pointer::press; }

  void useRules(std::vector<Rule> rules) { rules_ = std::move(rules); }
  void makeExaminable(const Examinable& examinable);
  CloseUpPanel panelOf(const Panel& panel);
  /// Wires a hotspot to open a panel, and the panel's close button.
  CloseUpPanel opensPanel(Clip& hotspot, const Panel& panel, Step afterClosing = inTurn());
  /// An item that was taken earlier is hidden, as when its compartment is opened again.
  void pickUp(Clip& object);
  void target(Clip& target);

  /// Lights and uncovers the forward arrow if the second page holds anything.
  void lightNextArrow();

 private:
  void addinv(Clip& object);
  void addobj(int item);
  void hitfunction(const Clip& target);
  void move_inv();
  void movenext_inv();
  void moveprev_inv();
  void setArrow(Name arrow, Name cover, double alpha);
  CloseUpPanel closeUpOf(const Examinable& examinable);

  Lockmere& game_;
  Flags flags_;
  ItemBar bar_;
  bool hasPages_;
  std::vector<Rule> rules_;
  std::vector<Examinable> examinables_;
};

}  // namespace lockmere::eighteen
