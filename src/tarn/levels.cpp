#include "tarn/levels.h"

#include <array>

#include "mechanics/tile_swap.h"
#include "nature/random_number.h"
#include "storage/room_close_ups.h"

namespace lockmere::tarn {
namespace {

/// A clip that a rule starts, and that offers the key once it has run to its last frame.
void timedClip(DeviceLevel& level, Name clip, int last) {
  level.script(clip, {{2, runsTo(last, 300ms)}, {last, offers("thing1")}});
}

/// A clip that goes on a frame with each click on its hit area, and offers a thing on its last.
void stepClip(DeviceLevel& level, Name clip, int last, const char* thing, Name hitArea = "hit1") {
  level.script(clip, {{1, stepsOn(hitArea)}, {last, offers(thing)}});
}

// The cabin's living room. The television shows how to set the cupboard's dials.
void level1(DeviceLevel& level) {
  level.setUp(offers("thing1"));
  level.script("tv", {{1, targets("hitstobj1")}, {2, waits(300ms, 3)}});
  dialLock(level, {.holder = "cup",
                   .states = 4,
                   .gate = is("use1"),
                   .closeUp = {.openFlag = "panelvar1", .opening = {.waitsForOthers = false}}});
  level.script("cup", {{2, offers("thing2")}});
}

// The cabin's kitchen. The key is under whichever cup is turned last, and the slate counts them.
void level2(DeviceLevel& level) {
  int& qcout = level.clip().attach<int>(0);  // the cups turned so far
  for (Clip* cup : level.clip().numbered("cup", 1, 6)) {
    level.on(Pointer::press, *cup, "cupfun", [cup, &qcout](DeviceLevel& here) {
      if (cup->frame() != 1) return;
      cup->show(2);
      (*cup)["thing1"].setVisible(++qcout == 6);
      here["tally"].show(qcout + 1);
      here.pickUp((*cup)["thing1"]);
    });
  }
}

// The potting shed. One pot is filled, sown and watered in turn, and grows a pod with the key in
// it.
void level3(DeviceLevel& level) {
  level.setUp(offers("thing1"));
  level.script("g1", {{1, targets("hitstobj1")}, {2, runsTo(4, 300ms)}, {4, does(showAgain(1))}});
  level.script("g2", {{1, targets("hitstobj2")}, {2, runsTo(4, 300ms)}, {4, does(showAgain(1))}});
  level.script("g3", {{1, targets("hitstobj3")}, {2, runsTo(4, 300ms)}, {4, offers("thing2")}});
  level.device().makeExaminable({2, 1, "th3"});
  stepClip(level, "panel1.content", 3, "thing3");
  pictureFollows(level, 2, "panel1.content", {2, 3});
}

// The bunk room. One thing is packed inside another.
void level4(DeviceLevel& level) {
  level.setUp(offers("thing2"));
  level.device().makeExaminable({2, 1, "th3"});
  stepClip(level, "panel1.content", 2, "thing3");
  pictureFollows(level, 2, "panel1.content", {2});
  level.device().makeExaminable({3, 2, "th1"});
  stepClip(level, "panel2.content", 2, "thing1");
  pictureFollows(level, 3, "panel2.content", {2});
}

// The boathouse. Four things in it give the four digits of the chest.
void level5(DeviceLevel& level) {
  for (Clip* hint : level.clip().numbered("hit", 2, 5)) {
    opensCloseUp(level, *hint, {.number = hint->number(), .deselects = false});
  }
  dialLock(level, {.holder = "box", .states = 10});
  level.script("box", {{2, offers("thing1")},
                       {2, does(hide("hit2"), hide("hit3"), hide("hit4"), hide("hit5"))}});
}

// The picnic meadow. The hamper holds something that holds the key.
void level6(DeviceLevel& level) {
  stepClip(level, "box", 2, "thing2");
  level.device().makeExaminable({2, 2, "th1"});
  stepClip(level, "panel2.content", 2, "thing1");
  pictureFollows(level, 2, "panel2.content", {2});
}

// The tree house. A wind-up toy gives up the key.
void level7(DeviceLevel& level) {
  level.setUp(offers("thing3", "thing4"));
  level.device().makeExaminable({3, 1, "th1"});
  level.script("panel1.toy", {{1, button("hit1", 2)},
                              {2, targets("hitstobj2")},
                              {3, waits(300ms, 4)},
                              {4, offers("thing1")}});
  pictureFollows(level, 3, "panel1.toy", {2, 4});
}

// The regatta pavilion. The clock's hand pops the balloon that the key is in.
void level8(DeviceLevel& level) {
  level.setUp(offers("clock.thing5"), targets("hitstobj3"));
  timedClip(level, "baloon", 4);
  level.script("baloon", {{4, does(hide("hj1"))}});
  level.on(Pointer::press, level["clue.cluehit"], "showClue", show("clue", 2));
}

// The pump yard. With its handle back, the pump floats the key up.
void level9(DeviceLevel& level) {
  const auto armPump = [](DeviceLevel& here, Clip& water) {
    here.onFirstTap(water["hit2"], "pump", playFrom("water", 4));
  };
  level.setUp(targets("hitstobj4"));
  stepClip(level, "holder", 2, "thing6");
  level.script("water", {{2, waits(300ms, 3)}, {3, armPump}, {28, offers("thing1")}});
}

// The sauna. Steam brings out what was drawn on the glass.
void level10(DeviceLevel& level) {
  auto& own = level.clip().attach<Flags>();
  own.resetFlags({"pan1"});  // one of the two close-ups is open
  const auto armHint = [&own](DeviceLevel& here, Clip& glass) {
    opensCloseUp(here, glass["hit2"], {.number = 2, .flags = &own, .openFlag = "pan1"});
  };
  const auto isMisted = [](DeviceLevel& here) { return here["glass"].frame() >= 10; };
  level.setUp(offers("thing7"), targets("hitstobj5"));
  level.script("glass", {{48, armHint}});
  dialLock(level, {.holder = "cup",
                   .states = 10,
                   .gate = isMisted,
                   .closeUp = {.flags = &own, .openFlag = "pan1"}});
  level.script("cup", {{2, offers("thing1")}});
}

/// Level 11's nine tiles, which count only once the book lies open at their picture.
void puz4(DeviceLevel& level) {
  const CloseUpPanel closeUp = opensCloseUp(level, level["cup.hit1"], {.openFlag = "panelvar1"});
  const Clip& board = closeUp.panel["puz"];
  auto& tiles = level.clip().attach<TileSwap>(
      board, "s", Pointer::press,
      randomNumber::generateRandom(1, 9, level.game().platform().chance));
  const auto openCupboard = [closeUp](DeviceLevel& here) {
    closeUp.close();
    here.bar().consume(8);
    here.bar().clearGlows();
    here["cup"].show(2);
  };
  // The row above the tiles ticks them once they are in order, and lights the guide's place while
  // they wait for it.
  const auto showProgress = [&level, &tiles] {
    const bool inOrder = tiles.isSolved();
    level["panel1.order_sign"].show(inOrder ? 2 : 1);
    if (level["panel3.book"].frame() != 2) level["panel1.guide_holder"].show(inOrder ? 3 : 1);
  };
  tiles.mirrorIn(level.copies(), level["cup"]);
  showProgress();
  tiles.arm("swapTile", [&level, &tiles, openCupboard, showProgress] {
    showProgress();
    if (!tiles.isSolved() || level["panel3.book"].frame() != 2) return;
    tiles.disarm();
    level["panel1.key_sign"].show(2);
    after(300ms, openCupboard)(level);
  });
}

// The bird hide. The field guide shows the picture on the cupboard's tiles.
void level11(DeviceLevel& level) {
  level.setUp(offers("thing8"));
  level.device().makeExaminable({8, 3});
  level.script("panel3.book",
               {{1, stepsOn("hit1")}, {2, does(picture(8, 2), show("panel1.guide_holder", 2))}});
  puz4(level);
  level.script("cup", {{2, offers("thing1")}});
}

// The kennel yard. The dog gets up for its dinner, and off the key.
void level12(DeviceLevel& level) {
  level.setUp(offers("thing9"), targets("hitstobj6"));
  level.script("box", {{2, waits(300ms, 3)}, {3, does(after(300ms, show("dog", 2)))}});
  level.script("dog", {{2, offers("thing1")}});
}

// The veranda. The key is in the birthday present.
void level13(DeviceLevel& level) {
  level.setUp(targets("hitstobj7"));
  stepClip(level, "holder", 2, "thing10");
  timedClip(level, "gift", 5);
}

// The ranger's lookout. The savings are thrown down, and break.
void level14(DeviceLevel& level) {
  level.setUp(targets("hitstobj8"));
  level["hitstobj8"].setHandCursor(false);
  level.onFirstTap(level["rader.hit1"], "turn",
                   inTurn(show("rader.ro", 2), after(600ms, show("rader", 2))));
  level.script("rader.ro", {{2, waits(300ms, 3)}});
  level.script("rader", {{2, offers("thing11")}});
  level.script("big", {{2, offers("thing1")}});
}

// The orchard. The key is baked into a pie.
void level15(DeviceLevel& level) {
  level.setUp(offers("thing12"));
  level.device().makeExaminable({12, 4, "th1"});
  stepClip(level, "panel4.content", 8, "thing1");
  pictureFollows(level, 12, "panel4.content", {2, 3, 4, 5, 6, 8});
}

// The weather station. Its instruments show how to set the casket's two switches.
void level16(DeviceLevel& level) {
  level.setUp(offers("thing13"));
  level.device().makeExaminable({13, 5, "th1"});
  Dials(level["panel5.content"], {"s", 2, 3, "turnSwitch"}).arm([&level](const Dials& switches) {
    if (!switches.isSolved()) return;
    switches.disarm();
    after(300ms, show("panel5.content", 2))(level);
  });
  level.script("panel5.content", {{2, offers("thing1")}, {2, does(picture(13, 2))}});
}

// The vegetable garden. The key has grown into a cabbage.
void level17(DeviceLevel& level) {
  stepClip(level, "holder", 3, "thing14");
  level.device().makeExaminable({14, 6, "th1"});
  stepClip(level, "panel6.content", 6, "thing1");
  pictureFollows(level, 14, "panel6.content", {2, 6});
}

// The woodshed. The axe is under the logs.
void level18(DeviceLevel& level) {
  level.setUp(targets("hitstobj9"));
  stepClip(level, "holder", 5, "thing15");
  timedClip(level, "cup", 4);
}

// The ice house. The key is frozen into a block.
void level19(DeviceLevel& level) {
  level.setUp(targets("hitstobj10"));
  stepClip(level, "holder", 2, "thing16");
  level.script("box", {{2, waits(300ms, 3)}, {3, stepsOn("hit2")}, {6, offers("thing1")}});
}

// The net loft. A tangle holds a bottle, and the bottle the key.
void level20(DeviceLevel& level) {
  level.setUp(offers("thing17", "thing19"));
  level.device().makeExaminable({17, 7, "th18"});
  stepClip(level, "panel7.content", 7, "thing18", "hit11");
  pictureFollows(level, 17, "panel7.content", {2, 7});
  level.device().makeExaminable({18, 8, "th1"});
  level.target(level["panel8.hitstobj11"]);
  timedClip(level, "panel8.key", 3);
  pictureFollows(level, 18, "panel8.key", {3});
}

// The jetty. The key is fished out of the tarn.
void level21(DeviceLevel& level) {
  level.setUp(offers("thing20"), targets("hitstobj12"));
  timedClip(level, "place1", 6);
}

// The apiary. Smoke calms the bees.
void level22(DeviceLevel& level) {
  level.setUp(offers("thing21"), targets("hitstobj13"));
  timedClip(level, "place1", 6);
}

// The camp in the pines. A squirrel trades the key for a nut.
void level23(DeviceLevel& level) {
  level.setUp(targets("hitstobj14"));
  stepClip(level, "holder", 2, "thing22");
  timedClip(level, "place1", 4);
}

// The water mill. With its cog back, the mill's hoist lets the key down.
void level24(DeviceLevel& level) {
  level.setUp(offers("thing23"), targets("hitstobj15"));
  timedClip(level, "place1", 4);
}

// The grotto behind the waterfall, where it is dark until the fire is lit.
void level25(DeviceLevel& level) {
  level.setUp(targets("hitstobj16"));
  level["balckbg"].setInert(true);
  stepClip(level, "holder", 2, "thing24", "hit11");
  level.device().makeExaminable({24, 9, "th25"});
  stepClip(level, "panel9.content", 5, "thing25");
  pictureFollows(level, 24, "panel9.content", {2, 3, 4, 5});
  timedClip(level, "place1", 8);
}

/// Level 3's item is at work on a plant, and comes back changed.
Rule serves(int target, Name plant, Name done, storage::Test needs) {
  return {1, target, inTurn(picture(1, target + 1), putToWork, set(done), show(plant, 2)),
          std::move(needs)};
}

}  // namespace

Plan planOf(int level) {
  switch (level) {
    case 1:
      return {level1,
              {{1, 1, inTurn(useUp, set("use1"), show("tv", 2))}, {2, 2, opensExit()}},
              "hitstobj2"};
    case 2:
      return {level2, {{1, 2, opensExit()}}, "hitstobj2"};
    case 3:
      return {level3,
              {serves(1, "g1", "use1", always),
               serves(2, "g2", "use2", is("use1")),
               {1, 3, inTurn(useUp, show("g3", 2)), is("use2")},
               {3, 4, opensExit(), is("use2")}},
              "hitstobj4"};
    case 4:
      return {level4, {{1, 1, opensExit()}}};
    default:
      constexpr std::array onSharedDevice{level5,  level6,  level7,  level8,  level9,  level10,
                                          level11, level12, level13, level14, level15, level16,
                                          level17, level18, level19, level20, level21, level22,
                                          level23, level24, level25};
      return {onSharedDevice.at(static_cast<std::size_t>(level - 5)), hitobject1()};
  }
}

}  // namespace lockmere::tarn
