#pragma once

#include <array>
#include <string_view>

namespace lockmere {

class Lockmere;

/// The two screens of a stage.
struct StagePages {
  int stage;
  int levels;
  std::string_view levelPage;
  std::string_view gamePage;
};

inline constexpr std::array<StagePages, 5> stagePages{{
    {1, 45, "level_page", "game_page"},
    {2, 18, "level_page2", "gamepage2"},
    {3, 25, "level_page3", "gamepage3"},
    {4, 25, "level_page4", "gamepage4"},
    {5, 25, "level_page5", "gamepage5"},
}};

/// The script of each screen. It runs on every arrival, and finds the screen's clips as placed.
namespace screens {

void preloader(Lockmere& game);
void startPage(Lockmere& game);
void stageSelect(Lockmere& game);
void levelPage(Lockmere& game, const StagePages& pages);
void gamePage(Lockmere& game, const StagePages& pages);
void endPage(Lockmere& game);
/// Never seen: the options panel leaves a game page through it.
void navigationFrame(Lockmere& game);

}  // namespace screens
}  // namespace lockmere
