#pragma once

#include <functional>
#include <string>
#include <vector>

#include "pilot/cockpit.h"
#include "pilot/reach.h"

namespace lockmere::pilot {

/// Plays by putting a finger on the screen; it never calls a handler. The larger moves aim at a
/// state and not at a number of taps, so they also work on a puzzle that has been meddled with.
class Hand {
 public:
  /// A hand that minds fingertips refuses to tap a clip that offers it less than 72 x 72.
  Hand(Cockpit& cockpit, bool mindsFingertips)
      : cockpit_(cockpit), mindsFingertips_(mindsFingertips) {}

  Reach reach() const { return Reach(director().root()); }
  Point aimAt(const std::string& path) const;
  void tap(Point point);
  void tap(const std::string& path) { tap(aimAt(path)); }
  void wait(Time duration);
  /// Has each tap from now on made by `watch`, which must run it once, so taps can be timed.
  void watchTaps(std::function<void(const Callback& tap)> watch) { watch_ = std::move(watch); }

  /// From the preloader through the menus into a level.
  void enterLevel(int stage, int level);
  /// The two halves of that: from the stage select to a level page, and from there into a level.
  void chooseStage(int stage);
  void chooseLevel(int stage, int level);
  /// Taps an item in the bar, turning the bar's page if need be.
  void select(int item);
  /// Taps a button until a clip shows a frame.
  void turn(const std::string& clip, int frame, const std::string& button);
  /// Turns the dials `prefix`1 onward to the given frames.
  void dial(const std::string& prefix, const std::vector<int>& frames);
  /// Swaps the tiles `prefix`1 to `prefix`9 into place, by taps on the tiles `tapped`1 onward.
  void order(const std::string& prefix, const std::string& tapped);

 private:
  Director& director() const { return cockpit_.game().director(); }
  void tapOnStrip(const std::string& button, const std::string& nextArrow);
  void turn(const Clip& clip, int frame, const std::string& button);
  std::vector<const Clip*> reachable(const std::string& prefix, std::size_t count) const;

  Cockpit& cockpit_;
  bool mindsFingertips_;
  std::function<void(const Callback& tap)> watch_;
};

}  // namespace lockmere::pilot
