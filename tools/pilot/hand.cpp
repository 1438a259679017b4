/*
 * Carries out a script's moves as taps on the screen and waits on the virtual clock. Every path is
 * looked up through a new Reach over the present scene, so a move meets what is there at that
 * moment. Larger moves tap, look at the clips again and go on until the wanted state is reached.
 * Taps and waits end by checking for faults, and a move that cannot be done throws a Refusal.
 */
#include "pilot/hand.h"

#include <algorithm>

#include "pilot/probes.h"

namespace lockmere::pilot {

Point Hand::aimAt(const std::string& path) const {
  // Half a unit under 72 allows for rounding: 71.6 passes, 71.4 is refused.
  constexpr double fingertip = 71.5;
  const Target target = reach().aimAt(path);
  if (mindsFingertips_ && std::min(target.extent.width, target.extent.height) < fingertip) {
    throw Refusal("wanted 72 x 72 of " + path + ", found " + plain(target.extent.width) + " x " +
                  plain(target.extent.height));
  }
  return target.point;
}

void Hand::tap(Point point) {
  // This refers to the local `point`, so a watcher has to run it before it returns.
  const Callback tap = [&] {
    director().press(point);
    director().release(point);
  };
  if (watch_) {
    watch_(tap);
  } else {
    tap();
  }
  cockpit_.checkFaults();
}

void Hand::wait(Time duration) {
  director().advance(duration);
  cockpit_.checkFaults();
}

void Hand::enterLevel(int stage, int level) {
  // The record is read when the game starts, so progress can no longer be set up after that.
  if (cockpit_.hasStarted()) throw Refusal("wanted level as the first line, found it later");
  // This must come before the wait, which starts the game by asking for its director.
  if (stage == 5) cockpit_.record().set("selectCnt5", static_cast<double>(level));
  wait(3s);
  tap("play_btn");
  chooseStage(stage);
  chooseLevel(stage, level);
}

void Hand::chooseStage(int stage) {
  // The strip may have been left on a later page, and tapOnStrip() turns forward only.
  for (int page = 0; page < 2 && reach().canReach("prevlevel"); ++page) {
    tap("prevlevel");
    wait(1s);
  }
  tapOnStrip(numberedName("stage", stage), "nextlevel");
}

void Hand::chooseLevel(int stage, int level) {
  tapOnStrip(numberedName(stage == 2 ? "leve" : "l", level), stage == 1 ? "nextBtn1" : "nextlevel");
  wait(500ms);
  if (!cockpit_.game().screen().starts_with("game"))
    throw Refusal("wanted an open level, found it locked");
}

void Hand::tapOnStrip(const std::string& button, const std::string& nextArrow) {
  // Ends when the button can be reached or there is no further page; the tap is tried in both
  // cases.
  while (!reach().canReach(button) && reach().canReach(nextArrow)) {
    tap(nextArrow);
    wait(1s);
  }
  tap(button);
}

void Hand::select(int item) {
  const ItemBar* bar = cockpit_.game().host().bar();
  if (!bar || !bar->holds(item)) {
    throw Refusal("wanted item " + std::to_string(item) + " in the bar, found " +
                  probe(cockpit_, "bar"));
  }
  const std::string icon = bar->icon(item).path();
  // Arrows are skipped as soon as the icon can be reached, so the list may go back first and then
  // on without overshooting.
  for (const char* arrow : {"prevInv", "prevInv", "nextInv", "room.prev_inv", "room.next_inv"}) {
    if (!reach().canReach(icon) && reach().canReach(arrow)) tap(arrow);
  }
  tap(icon);
}

void Hand::turn(const std::string& clip, int frame, const std::string& button) {
  // A clip that is its own button is looked up as a target, so the frame that is read belongs to
  // the clip that the tap lands on.
  turn(clip == button ? *reach().aimAt(clip).clip : reach().resolve(clip), frame, button);
}

void Hand::dial(const std::string& prefix, const std::vector<int>& frames) {
  // They are all found first, since a lock may vanish before its last dials have been looked at.
  const std::vector<const Clip*> dials = reachable(prefix, frames.size());
  for (std::size_t k = 0; k < dials.size(); ++k) turn(*dials[k], frames[k], dials[k]->path());
}

void Hand::turn(const Clip& clip, int frame, const std::string& button) {
  for (int taps = 0; clip.frame() != frame; ++taps) {
    // As many taps as there are frames make a full round. A dial of 5 frames that goes from 4 to 2
    // needs three: 5, 1, 2.
    if (taps == clip.length()) {
      throw Refusal("wanted " + clip.path() + " on frame " + std::to_string(frame) +
                    ", found it on " + std::to_string(clip.frame()));
    }
    tap(button);
  }
}

std::vector<const Clip*> Hand::reachable(const std::string& prefix, std::size_t count) const {
  std::vector<const Clip*> clips;
  while (clips.size() < count) {
    clips.push_back(reach().aimAt(prefix + std::to_string(clips.size() + 1)).clip);
  }
  return clips;
}

// A tile is in place when its frame equals its number. If tile 3 shows piece 7, taps on 3 and 7
// swap the two and bring piece 7 home. Nine tiles need at most eight such swaps, so the limit of
// 18 rounds stops just a board that does not respond.
void Hand::order(const std::string& prefix, const std::string& tapped) {
  const std::vector<const Clip*> tiles = reachable(prefix, 9);
  const Clip& firstTapped = *reachable(tapped, 1).front();
  for (std::size_t swaps = 0; swaps < 2 * tiles.size(); ++swaps) {
    const auto wrong = std::ranges::find_if(
        tiles, [](const Clip* tile) { return tile->frame() != tile->number(); });
    if (wrong == tiles.end()) return;
    const int piece = (*wrong)->frame();
    tap(numberedName(tapped, (*wrong)->number()));
    // If that has moved it, a tile was already waiting for its partner.
    if ((*wrong)->frame() == piece) tap(numberedName(tapped, piece));
    // A board with pieces that are alike may be content before each is in its own place.
    if (!firstTapped.isWired()) return;
  }
  throw Refusal("wanted the tiles of " + prefix + " to swap, found that they do not");
}

}  // namespace lockmere::pilot
