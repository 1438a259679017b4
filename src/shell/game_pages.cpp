// The pages on which the levels are played, and the way out of them.

#include <algorithm>
#include <utility>

#include "shell/lockmere.h"
#include "shell/options_panel.h"
#include "shell/screens.h"
#include "shell/shared_flags.h"

namespace lockmere::screens {

void gamePage(Lockmere& game, const StagePages& pages) {
  // The last page may have been left with a panel open. The selection went with its bar.
  game.flags().set("pc", false);
  // Stages 4 and 5 start afresh with each level instead.
  if (pages.stage <= 3) refreshfun(game.flags());

  Clip& panel = game["panel"];
  panel.attach<OptionsPanel>(game, panel, pages.stage);

  Stage* stage = game.stage(pages.stage);
  if (!stage) throw SceneError("there are no levels for stage " + std::to_string(pages.stage));
  stage->enterPage();
  if (pages.stage <= 2) {
    stage->startLevel();
  } else {
    game.visit().after(10ms, [stage] { stage->startLevel(); });
  }
}

void navigationFrame(Lockmere& game) {
  Choice& choice = game.choice();
  if (std::exchange(choice.menuVar, false)) game.goTo("start_page");
  if (std::exchange(choice.levelSelVar, false)) {
    const auto* left = std::ranges::find(stagePages, choice.currentValStore, &StagePages::gamePage);
    game.goTo(left != stagePages.end() ? left->levelPage : stagePages.front().levelPage);
  }
}

}  // namespace lockmere::screens
