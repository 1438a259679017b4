#pragma once

#include <filesystem>
#include <vector>

#include "pilot/pilot.h"

namespace lockmere::pilot {

/// The whole game in one visit: from the preloader through every level of every stage, each by its
/// walkthrough in `walkthroughs`, to the end page. Between levels it checks that the bar is empty.
std::vector<Line> wholeGame(const std::filesystem::path& walkthroughs);

}  // namespace lockmere::pilot
