/*
 * Plays at random from a seed and checks the item bar after each move it notes. Stumbler sends
 * script lines to the Pilot, through perform where a failure must end the play and through attempt
 * where a refused step may be skipped. Both write to one log, which play joins to the seed when
 * something fails. The order of the random draws decides the moves, so adding or moving a draw
 * changes what a seed plays.
 */
#include "pilot/stumble.h"

#include <algorithm>
#include <set>
#include <sstream>

#include "pilot/probes.h"

namespace lockmere::pilot {
namespace {

constexpr int mostRounds = 12;

// An item may fill one slot at most. The icon of a held item must sit exactly on its slot, and a
// visible icon whose item is not held must be at the position its definition gives it.
void requireSound(const ItemBar& bar) {
  const std::vector<int> items = bar.contents();
  for (const Clip* icon : bar.icons()) {
    const int item = icon->number();
    const Pose& resting = icon->definition().pose;
    if (std::ranges::count(items, item) > 1) throw Refusal(icon->name() + " is in two slots");
    if (bar.holds(item) && icon->position() != bar.slot(bar.slotOf(item)).position()) {
      throw Refusal(icon->name() + " is not on its slot");
    }
    if (!bar.holds(item) && icon->isVisible() && icon->position() != Point{resting.x, resting.y}) {
      throw Refusal(icon->name() + " shows in no slot");
    }
  }
}

class Stumbler {
 public:
  Stumbler(Pilot& pilot, std::uint32_t seed) : pilot_(pilot), chance_(seed) {}

  void stumble(const std::vector<Line>& walkthrough, int moves) {
    enter(walkthrough);
    for (int move = 0; move < moves && !hasLeftLevel(); ++move) makeRandomMove();

    // The walkthrough is tried again from its second line, since the first would enter the level
    // anew. Leaving is checked before each step, so that the remaining steps are not played on
    // whatever follows the level.
    for (int round = 1; round <= mostRounds && !hasLeftLevel(); ++round) {
      for (auto line = walkthrough.begin() + 1; line != walkthrough.end() && !hasLeftLevel();
           ++line) {
        attempt(*line);
      }
      perform({{}, {"wait", "2000"}});
      // A puzzle that is half a move out of step would stay so in every round.
      if (round % 2 == 0 && !hasLeftLevel()) makeRandomMove();
    }
    if (!hasLeftLevel()) throw Refusal("wanted the level finished, found it stuck");
  }

  /// Moves about the whole game, with all that a device can do to it.
  void roam(const std::vector<Line>& walkthrough, int moves) {
    enter(walkthrough);
    static const std::vector<std::vector<std::string>> upsets{
        {"back"}, {"shake", "1", "-1", "0"}, {"deactivate"}, {"activate"}};
    for (int move = 0; move < moves; ++move) {
      const std::size_t roll = chance_.below(100);
      // Rolls 0 to 3 each pick one upset and 4 taps the options, so 95 of 100 rolls add nothing
      // before the random move.
      if (roll < upsets.size()) perform({{}, upsets[roll]});
      if (roll == upsets.size()) tapOneOf([](Clip* clip) { return clip->name() == "option_btn"; });
      makeRandomMove();
      pilot_.cockpit().takeEvents();
    }
  }

  std::string movesMade() const { return log_.str(); }

 private:
  void enter(const std::vector<Line>& walkthrough) {
    if (walkthrough.empty() || walkthrough.front().words.front() != "level") {
      throw Refusal("wanted a walkthrough that begins with level, found none");
    }
    perform(walkthrough.front());
    level_ = whereabouts();
  }

  std::string whereabouts() {
    // Uses find, which gives null on screens without the label, where the "level" probe would
    // throw. With the text added, a new level on the same screen also counts as leaving.
    const Clip* number = pilot_.cockpit().game().director().root().find("level_txt1");
    return probe(pilot_.cockpit(), "screen") + (number ? number->text() : "");
  }

  bool hasLeftLevel() { return whereabouts() != level_; }

  /// A tap on anything, or as often an item and then a tap, and a short wait.
  void makeRandomMove() {
    const ItemBar* bar = pilot_.cockpit().game().host().bar();
    const std::vector<Clip*> icons = bar ? bar->icons() : std::vector<Clip*>{};
    const auto isIcon = [&](Clip* clip) { return std::ranges::count(icons, clip) > 0; };
    // The icon tap comes first, so that the second tap can use the item it selected. The options
    // button is left out here; only roam taps it.
    if (chance_.below(2) == 0) tapOneOf(isIcon);
    tapOneOf([&](Clip* clip) { return !isIcon(clip) && clip->name() != "option_btn"; });
    perform({{}, {"wait", std::to_string(chance_.below(401))}});
  }

  void tapOneOf(const std::function<bool(Clip*)>& isWanted) {
    // Asked afresh for each tap, because the tap before may have moved or covered clips.
    std::vector<Target> targets = pilot_.hand().reach().targets();
    std::erase_if(targets, [&](const Target& target) { return !isWanted(target.clip); });
    if (targets.empty()) return;
    const Point point = targets[chance_.below(targets.size())].point;
    // Noted by coordinates and not by name, so the log replays without having to find the clip
    // again.
    perform({{}, {"tap", plain(point.x), plain(point.y)}});
  }

  /// Passes over a step that only looks, or that cannot be made because it is done or not yet due.
  void attempt(const Line& line) {
    static const std::set<std::string> looks{"expect", "print", "targets", "shot", "outline"};
    if (looks.contains(line.words.front())) return;
    try {
      pilot_.obey(line);
    } catch (const Refusal&) {
      // Makes the step a remark in the log, so that a replay does not stop at it.
      log_ << "# passed over: ";
    }
    noteAndCheck(line);
  }

  void perform(const Line& line) {
    try {
      pilot_.obey(line);
    } catch (const SceneError&) {
      // The line that broke the scene has to be in the log before the error leaves, or the script
      // would end one move short of it.
      noteAndCheck(line);
      throw;
    }
    noteAndCheck(line);
  }

  void noteAndCheck(const Line& line) {
    // Written before the check, so that a move which upsets the bar is itself the last one in the
    // report.
    for (const std::string& word : line.words)
      log_ << word << (&word == &line.words.back() ? '\n' : ' ');
    if (const ItemBar* bar = pilot_.cockpit().game().host().bar()) requireSound(*bar);
  }

  Pilot& pilot_;
  SeededChance chance_;
  std::string level_;
  std::ostringstream log_;
};

/// Adds the seed and the moves to a failure.
void play(auto manner, Pilot& pilot, const std::vector<Line>& walkthrough, int moves,
          std::uint32_t seed) {
  // Stands outside the try block, because the handler still needs its log.
  Stumbler stumbler(pilot, seed);
  try {
    std::invoke(manner, stumbler, walkthrough, moves);
  } catch (const std::runtime_error& failure) {
    const std::string place = walkthrough.empty() ? "script" : walkthrough.front().place;
    throw Refusal(place + ": " + failure.what() + "\n# --seed " + std::to_string(seed) + '\n' +
                  stumbler.movesMade());
  }
}

}  // namespace

void stumble(Pilot& pilot, const std::vector<Line>& walkthrough, int moves, std::uint32_t seed) {
  play(&Stumbler::stumble, pilot, walkthrough, moves, seed);
}

void roam(Pilot& pilot, const std::vector<Line>& walkthrough, int moves, std::uint32_t seed) {
  play(&Stumbler::roam, pilot, walkthrough, moves, seed);
}

}  // namespace lockmere::pilot
