/*
 * Scrolls a list of links one row at a time between two arrows and opens the link pressed. Both
 * arrows test the list's y for its limits, and one flag keeps their scrolls from overlapping.
 */
#include "shell/more_games_panel.h"

#include "mechanics/close_up.h"
#include "shell/buttons.h"

namespace lockmere {
namespace {

constexpr double rowHeight = 162;

}  // namespace

MoreGamesPanel::MoreGamesPanel(Lockmere& game, Clip& panel)
    : agenda_(game.visit()),
      panel_(panel),
      list_(panel["clip_mc"]),
      up_(panel["up_mc"]),
      down_(panel["down_mc"]) {
  up_.arm(Pointer::press, {"upFun", [this](Clip&) { upFun(); }});
  down_.arm(Pointer::press, {"downFun", [this](Clip&) { downFun(); }});
  for (Clip* arrow : {&up_, &down_}) agenda_.pulse(*arrow, 1.2, 500ms, 200ms);
  down_.setVisible(false);

  int number = 0;
  for (const std::string& url : game.settings().otherGames) {
    list_[numberedName("link", ++number)].arm(Pointer::press, linkTo(game, "linkAddFun", url));
  }
  panel["close_mc"].arm(Pointer::press, {"closeBtnFun", [this](Clip&) { closeBtnFun(); }});
}

void MoreGamesPanel::upFun() {
  const double y = list_.pose().y;
  // The limit is tested before the scroll: from y = -950 the list still moves, to -1112, and the
  // arrow is hidden because -950 is below -900.
  if (movePanVar_ || y <= -1000) return;
  down_.setVisible(true);
  up_.setVisible(y >= -900);
  scrollBy(-rowHeight);
}

void MoreGamesPanel::downFun() {
  const double y = list_.pose().y;
  if (movePanVar_ || y >= 1030) return;
  up_.setVisible(true);
  down_.setVisible(y <= 1000);
  scrollBy(rowHeight);
}

void MoreGamesPanel::closeBtnFun() {
  Slide{.travel = 700ms}.park(panel_, agenda_);
}

void MoreGamesPanel::scrollBy(double distance) {
  // The target is worked out from the present y, so a scroll begun during another would stop off
  // the row grid.
  movePanVar_ = true;
  agenda_.tween(list_, {.y = list_.pose().y + distance}, 500ms, [this] { movePanVar_ = false; });
}

}  // namespace lockmere
