// The screens around the stages: preloader, start page, stage select and end page.

#include "shell/buttons.h"
#include "shell/more_games_panel.h"
#include "shell/screens.h"

namespace lockmere::screens {
namespace {

/// Counts to a hundred, one a display frame, and leads on to the start page a second later. The
/// scenes of the screens are all read before the first frame, so it never has to wait for them.
class PreloaderClass {
 public:
  explicit PreloaderClass(Lockmere& game) : game_(game) {
    game.visit().everyFrame([this] { loadStep(); });
  }

 private:
  void loadStep() {
    if (++loadedval_ < 100) return;
    game_.visit().everyFrame({});
    game_.visit().after(1000ms, [this] { loadCompleteFun(); });
  }

  void loadCompleteFun() { game_.director().root().playFrom(2); }

  Lockmere& game_;
  int loadedval_ = 0;
};

void wireRateButton(Lockmere& game) {
  game["Rate_mc"].arm(Pointer::click, linkTo(game, "ratefun2", game.settings().ratePage));
}

void wireMoreButton(Lockmere& game) {
  game["more_btn"].arm(Pointer::click, linkTo(game, "decorefun", game.settings().makerPage));
}

/// The x at which the stage strip shows stages 1 to 3, 2 to 4, and 3 to 5.
constexpr double firstStop = -2000;
constexpr double middleStop = -1000;
constexpr double lastStop = 60;

double openingStop(int openStages) {
  if (openStages == 3) return middleStop;
  if (openStages == 4) return lastStop;
  return firstStop;
}

}  // namespace

void preloader(Lockmere& game) {
  game["preloader"].attach<PreloaderClass>(game);
}

void startPage(Lockmere& game) {
  game["play_btn"].arm(Pointer::press, {"playfun", [&game](Clip&) { game.goTo("select_page"); }});
  game.sound().stopAll();
  game.sound().startTune();
  game.sound().followActivation(true);
  wireRateButton(game);
}

void stageSelect(Lockmere& game) {
  const auto stageelSelectFun = [&game](Clip& button) {
    game.sound().playsound("click");
    game.choice().nos1 = button.number();
    game.goTo(stagePages.at(static_cast<std::size_t>(button.number() - 1)).levelPage);
  };
  wireMoreButton(game);
  Clip& strip = game["coml.comlevel"];
  const int open = game.record().stageCnt().enables(stagePages.size());
  enableButtons(strip, "stage", open, Pointer::press, {"stageelSelectFun", stageelSelectFun});

  const double stop = openingStop(open);
  strip.pose().x = stop;
  showArrows(game, stop != firstStop, stop != lastStop);
  wireArrow(game, "nextlevel", "nextfunction", strip,
            {{firstStop, middleStop, true, true}, {middleStop, lastStop, true, false}});
  wireArrow(game, "prevlevel", "prevlevelfun", strip,
            {{lastStop, middleStop, true, true}, {middleStop, firstStop, false, true}});
}

void endPage(Lockmere& game) {
  const auto replay_fun = [&game](Clip&) {
    game.sound().stopAll();
    game.goTo("start_page");
  };
  game["option_btn"].setVisible(false);
  game["replay_btn"].arm(Pointer::press, {"replay_fun", replay_fun});
  game.visit().after(10ms, [&game] { wireRateButton(game); });
  game.sound().followActivation(false);
  game.platform().device.openLink(game.settings().ratePage);
  wireMoreButton(game);

  Clip& panel = game["gamesPanel_mc"];
  panel.attach<MoreGamesPanel>(game, panel);
}

}  // namespace lockmere::screens
