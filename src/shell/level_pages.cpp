// The five pages on which a level is chosen.

#include "mechanics/glows.h"
#include "shell/buttons.h"
#include "shell/screens.h"
#include "shell/shared_flags.h"

namespace lockmere::screens {
namespace {

// The page index starts at 0 and ends at RoomStrip::lastPage, and at either end the arrow that
// would lead past it is hidden.
void showRoomArrows(Lockmere& game) {
  game["prevBtn1"].setVisible(game.roomStrip().lsVar1() > 0);
  game["nextBtn1"].setVisible(game.roomStrip().lsVar1() < RoomStrip::lastPage);
}

/// The arrows of the room strip are unwired while it slides.
void wireRoomArrows(Lockmere& game) {
  const auto turn = [&game](int pages) {
    return [&game, pages](Clip&) {
      RoomStrip& strip = game.roomStrip();
      // The strip must turn first, because the slide below takes its target x from lsVar2 after
      // the turn.
      strip.turnTo(strip.lsVar1() + pages);
      // With both handlers off, a second click cannot turn the page again in mid-slide. The
      // tween's ending calls wireRoomArrows, which arms them anew.
      game["nextBtn1"].unwire(Pointer::click, "levSelNextFunc");
      game["prevBtn1"].unwire(Pointer::click, "levSelPrevFunc");
      game.visit().tween(game["levelsMc"], {.x = strip.lsVar2()}, 1s,
                         [&game] { wireRoomArrows(game); });
      showRoomArrows(game);
    };
  };
  game["nextBtn1"].arm(Pointer::click, {"levSelNextFunc", turn(+1)});
  game["prevBtn1"].arm(Pointer::click, {"levSelPrevFunc", turn(-1)});
}

/// Stage 1: three pages of fifteen rooms.
void roomPage(Lockmere& game, const StagePages& pages) {
  const auto levelSelectFunc1 = [&game, pages](Clip& button) {
    // ProgressRecord::incFun later raises the room counter to nos + 1, so choosing room 7 here
    // makes 8 the count it aims for.
    game.choice().nos = game.choice().levelStr2 = button.number();
    game.goTo(pages.gamePage);
  };
  game.flags().set("doorVar", false);
  game.flags().setCount("no", 1);
  game.ads().videoAdFun();

  Clip& strip = game["levelsMc"];
  // The room strip belongs to the game and not to this visit, so the page comes back where the
  // player left it.
  strip.pose().x = game.roomStrip().lsVar2();
  showRoomArrows(game);
  enableButtons(strip, "l", game.record().selectCnt().enables(pages.levels), Pointer::click,
                {"levelSelectFunc1", levelSelectFunc1});
  wireRoomArrows(game);
}

// Sets scaleY from the new scaleX, so a button at 1 by 1 becomes 1.01 by 1.02. Each call adds to
// the scale and relies on outFun to take it off again.
void overFun(Clip& button) {
  button.setGlow(glow);
  button.pose().scaleX += 0.01;
  button.pose().scaleY = button.pose().scaleX + 0.01;
}

// Takes 0.01 off scaleX and copies it to scaleY, which brings 1.01 by 1.02 back to 1 by 1. A
// button whose two scales differed at the start would end up with equal ones.
void outFun(Clip& button) {
  button.setGlow(std::nullopt);
  button.pose().scaleX -= 0.01;
  button.pose().scaleY = button.pose().scaleX;
}

/// Stage 2: eighteen buttons that swell under the pointer.
void hoverPage(Lockmere& game, const StagePages& pages) {
  const auto levelSelectFun1 = [&game, pages](Clip& button) {
    game.choice().lev = game.choice().nos2 = button.number();
    game.goTo(pages.gamePage);
  };
  const int open = game.record().selectCnt1().enables(pages.levels);
  // Only the unlocked buttons are returned, so locked ones get no hover effect.
  for (Clip* button : enableButtons(game.director().root(), "leve", open, Pointer::press,
                                    {"levelSelectFun1", levelSelectFun1})) {
    button->wire(Pointer::over, {"overFun", overFun});
    button->wire(Pointer::out, {"outFun", outFun});
  }
}

/// What differs between the level pages of stages 3 to 5.
struct StripPage {
  int open;
  // These three are the names under which the handlers of the level buttons and the two arrows are
  // registered.
  const char* choose;
  const char* next;
  const char* back;
  bool resetsFlags;
};

/// Stages 3 to 5: a strip of two pages.
void stripPage(Lockmere& game, const StagePages& pages, const StripPage& page) {
  // The first page has the larger x, so going forward slides the strip 1156 to the left. Nothing
  // here sets the starting x: the scene has to place the strip at exactly 1922, or the next arrow
  // finds no matching move.
  constexpr double firstPage = 1922;
  constexpr double secondPage = 766;
  // Both page descriptions are captured by value, since the handler runs long after this call has
  // returned.
  const auto choose = [&game, pages, page](Clip& button) {
    game.sound().playsound("click");
    game.choice().lev = button.number();
    if (page.resetsFlags) refr(game.flags());
    game.goTo(pages.gamePage);
  };
  game["option_btn"].setVisible(false);
  showArrows(game, false, true);
  Clip& strip = game["levelselect"];
  enableButtons(strip, "l", page.open, Pointer::press, {page.choose, choose});
  wireArrow(game, "nextlevel", page.next, strip, {{firstPage, secondPage, true, false}});
  wireArrow(game, "prevlevel", page.back, strip, {{secondPage, firstPage, false, true}});
}

}  // namespace

void levelPage(Lockmere& game, const StagePages& pages) {
  const ProgressRecord& record = game.record();
  switch (pages.stage) {
    case 1:
      return roomPage(game, pages);
    case 2:
      return hoverPage(game, pages);
    case 3:
      return stripPage(game, pages,
                       {record.selectCnt2().enables(pages.levels), "stageelSelectFun3",
                        "nextfunction1", "prevlevelfun1", false});
    case 4:
      // A count of 1 opens the first level alone, and any other count opens the whole page.
      return stripPage(game, pages,
                       {record.selectCnt3().value == 1 ? 1 : pages.levels, "stageelSelectFun4",
                        "nextfunction2", "prevlevelfun2", true});
    default:
      game.ads().videoAdFun();
      return stripPage(game, pages,
                       {record.selectCnt5().enables(pages.levels), "stageelSelectFunp5",
                        "nextfunction22", "prevlevelfun22", true});
  }
}

}  // namespace lockmere::screens
