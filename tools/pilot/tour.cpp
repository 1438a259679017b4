/*
 * Builds one long script for the whole game without playing any of it. Commands that move between
 * levels are made here as text and split into words like lines of a file, and the steps of each
 * walkthrough are put in between. A missing walkthrough is therefore refused before the first tap.
 */
#include "pilot/tour.h"

#include <array>
#include <fstream>
#include <iterator>
#include <sstream>

namespace lockmere::pilot {
namespace {

struct Stage {
  int number;
  int levels;
};

constexpr std::array stages{Stage{1, 45}, Stage{2, 18}, Stage{3, 25}, Stage{4, 25}, Stage{5, 25}};

std::string levelName(int stage, int level) {
  // Stage 2, level 7 is "2-07", and level 12 is "2-12".
  return std::to_string(stage) + (level < 10 ? "-0" : "-") + std::to_string(level);
}

void add(std::vector<Line>& tour, const std::string& text, const std::string& place = "tour") {
  // The place is what a failure is reported with, as these lines come from no file.
  tour.push_back({place, {}});
  std::istringstream words(text);
  tour.back().words.assign(std::istream_iterator<std::string>{words}, {});
}

/// A level's walkthrough without its first line, which enters the level from the preloader.
void addWalkthrough(std::vector<Line>& tour, const std::filesystem::path& folder, int stage,
                    int level) {
  const std::string name = levelName(stage, level) + ".pilot";
  std::ifstream file(folder / name);
  if (!file) throw Refusal("wanted a walkthrough " + name + ", found none");
  const std::vector<Line> steps = readScript(file, name);
  tour.insert(tour.end(), steps.begin() + 1, steps.end());
}

}  // namespace

std::vector<Line> wholeGame(const std::filesystem::path& walkthroughs) {
  std::vector<Line> tour;
  add(tour, "wait 3000");
  add(tour, "tap play_btn");
  for (const auto [stage, levels] : stages) {
    add(tour, "stage " + std::to_string(stage));
    for (int level = 1; level <= levels; ++level) {
      const std::string place = "tour before " + levelName(stage, level);
      // Stage 1 returns to its level page after each room; the others go on by themselves.
      if (stage == 1 || level == 1) {
        add(tour, "choose " + std::to_string(stage) + ' ' + std::to_string(level), place);
      }
      // From stage 2 on, each level must start with an empty bar, which the probe spells "-", and
      // with its own number showing. Level 1 is checked too, after it has been chosen.
      if (stage != 1) {
        add(tour, "wait 500", place);
        add(tour, "expect bar -", place);
        add(tour, "expect level " + std::to_string(level), place);
      }
      addWalkthrough(tour, walkthroughs, stage, level);
    }
  }
  add(tour, "expect screen play_again_bg");
  return tour;
}

}  // namespace lockmere::pilot
