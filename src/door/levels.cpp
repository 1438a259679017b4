// The rooms of the tower, from its foot to its top. Item 2 is the key, wherever there is one.

#include "door/levels.h"

#include <array>

#include "door/exits.h"
#include "door/puzzles.h"
#include "door/shaking.h"
#include "door/use_rules.h"

namespace lockmere::door {
namespace {

constexpr int digits = 10;
constexpr int letters = 26;

/// A press on a clip's `opener` uncovers an item.
void reveals(Room& room, Name clip, Name opener, Name object) {
  room.script(clip, {{1, button(opener, 2)}, {2, offers(object)}});
}

/// A clip that, once sent to frame 2, runs to its `last` frame and offers an item there.
void yields(Room& room, Name clip, int last, Name object) {
  room.script(
      clip,
      {{2, does(block)}, {2, runsTo(last, beat)}, {last, does(unblock)}, {last, offers(object)}});
}

/// A clue item has served its puzzle, and leaves the bar. The flags `fr1` to `fr6` note that.
auto freefun(int number, int item) {
  return [=](Room& room) {
    if (room.flags().once(numberedName("fr", number))) room.bar().consume(item);
  };
}

/// The children `s1` to `s4` play one after another, each of the first three up to its given frame.
void chain(const Clip& holder, std::array<int, 3> lastFrames) {
  int link = 0;
  for (const int last : lastFrames) {
    Clip& playing = holder[numberedName("s", ++link)];
    playing.onFrame(last, [&next = holder[numberedName("s", link + 1)]] { next.playFrom(2); });
  }
}

// The foot of the tower. Each bell is rung once for every creature of its kind in the painting.
void level1(Room& room) {
  DoorPanel{1, "door1", "door1fun"}.arm(room);
  pressPuzzle(room, {2, "ex1hit", "ex1doorfun"}, {"puzAcnt", 4},
              inTurn(set("openPuzz"), show("ex1door", 15)));
  room.script("ex1door", {{15, does(block)}, {15, waits(beat, 16)}, opensAt(16, "Lpdoor1")});
}

// The gatehouse hall. The four quarters of the arms on the door lie under four covers.
void level2(Room& room) {
  room.setUp(offers("object5", "object6", "object7", "object8"),
             targets("hitobj4", "hitobj5", "hitobj6", "hitobj7"));
  room.script("cover1", {{1, button("mask1", 2)}});
  room.script("cover2", {{1, button("mask2", 2)}});
  room.script("cover3", {{1, button("mask3", 2)}});
  room.script("cover4", {{1, button("mask4", 2)}});
  exitDoor(room, "ex2door", "Lpdoor2", 2);
}

// The glazier's workshop. Two pieces of glass become the dials of each picture in turn.
void level3(Room& room) {
  room.setUp(targets("hitobj12", "hitobj13", "hitobj14", "hitobj15"));
  reveals(room, "papers1", "pap1", "object3");
  reveals(room, "papers2", "pap2", "object4");
  const auto picture = [&room](Name clip, Name lock, Name solved) {
    const auto armLock = [=](Room& here, Clip& holder) {
      dialLock(here, holder, {lock, 2, 4}, inTurn(set(solved), show(clip, 3)));
    };
    const auto openIfDone = when(is("use12..15"), after(400ms, show("ex3door", 2)));
    room.script(clip, {{2, armLock}, {3, does(openIfDone, showAgain(3), showAgain(4))}});
  };
  picture("frame2", "puzA1", "ph12");
  picture("frame3", "puzA2", "ph13");
  exitDoor(room, "ex3door", "Lpdoor3", 2);
}

// The guardroom. The crank winds up the grating of the niche where the key is kept.
void level4(Room& room) {
  room.setUp(offers("object1"), targets("hitobj1", "hitobj2"));
  yields(room, "cupboard", 4, "object2");
  exitDoor(room, "ex2door", "Lpdoor4");
}

// The tapestry room. The peacock on the loom, put in order, gives up the key of the tree door.
void level5(Room& room) {
  room.setUp(targets("hitobj3"));
  swapPuzzle(room, {3, "flow", "flowfun"}, "puzSwap", "frames1",
             inTurn(set("openSwap"), show("frames1", 3)));
  room.script("frames1", {{3, offers("object2")}});
  exitDoor(room, "ex5door", "Lpdoor5");
}

// The feasting hall. The spigot from a goblet taps the keg, whose wine floats the key up.
void level6(Room& room) {
  room.setUp(targets("hitobj8", "hitobj9"));
  reveals(room, "cup", "cup1", "object9");
  room.script("cupPair", {{1, button("cup2", 2)}, {2, button("cup3", 1)}});
  yields(room, "brcups", 5, "object2");
  exitDoor(room, "ex6doors", "Lpdoor6");
}

// The signal-gun room. Firing the model cannon frees the cog that the door's wheel lacks.
void level7(Room& room) {
  room.setUp(offers("object10", "object11"), targets("hitobj11"));
  examinable(
      room, {.number = 4, .item = 10, .iconFrames = {{"ph14", 2}, {"use10", 6}}, .spentBy = "n12"});
  room.script("panel4_mc.revalvar", {{1, button("kan1", 2, set("ph14"))},
                                     {2, targets("hitobj10")},
                                     {3, runsTo(6, beat)},
                                     {6, does(unblock)},
                                     {6, offers("object12")}});
  room.script("ex7doors", {{2, button("revi", 3, set("ph11"))},
                           {3, does(block)},
                           {3, runsTo(6, beat)},
                           opensAt(6, "Lpdoor7")});
}

// The camera obscura. A ray through four roundels orders the things to be counted on the table.
void level8(Room& room) {
  const auto isOn = [](Room& here) { return here["zs2"].frame() == 2; };
  chain(room.clip(), {20, 20, 20});
  room.onFirstTap(room["zs2"], "zsselectfn2", inTurn(show("zs2", 2), playFrom("s1", 2)));

  const auto smallView = [=](Room& here, Clip& cam) {
    here.onTap(cam["zs1"], "zoomIn", when(isOn, show("cam", 2)));
  };
  const auto zoomedView = [](Room& here, Clip& cam) {
    chain(cam["cam1"], {31, 32, 32});
    here.onFirstTap(cam["cam1.zs1"], "playChain", playFrom("cam.cam1.s1", 2));
  };
  room.script("cam", {{1, smallView}, {2, zoomedView}, {2, button("zs3", 1)}});

  doorLock(room, {22, "rDoor", "rDoorfun"}, {"PuzzA6", 4, digits, isOn}, "ex8door", set("openCam"));
  exitDoor(room, "ex8door", "Lpdoor8", 2);
}

// The cistern. The valve flushes out a capsule with the plan of the sluice's buttons.
void level9(Room& room) {
  room.script("pipe", {{1, button("pipe1", 2)}});
  yields(room, "pipe", 8, "object13");
  clueItem(room, 13, 5, "clue1", "ph15");
  pressPuzzle(room, {6, "rotat", "rotatfun"}, {"puzBcnt", 4, is("ph15"), is("ph15")},
              inTurn(set("openBPuzz"), freefun(1, 13), show("ex9door", 2)));
  exitDoor(room, "ex9door", "Lpdoor9", 7);
}

// The hall of mirrors. Two crossed boards open the roundels that hold the halves of the key.
void level10(Room& room) {
  room.setUp(targets("hitobj16", "panel8_mc.hitobj17"));
  crossedBoards(room, {7, "puzz1", "puzz1fun"},
                inTurn(set("swapVar"), show("round1", 3), show("round2", 3)));
  room.script("round1", {{3, offers("object14")}});
  room.script("round2", {{3, offers("object15")}});
  examinable(room, {.number = 8, .item = 14, .iconFrames = {{"use17", 3}}, .spentBy = "n2"});
  yields(room, "panel8_mc.jointkey", 3, "object2");
  exitDoor(room, "ex10door", "Lpdoor10");
}

// The organ loft. Shaking rattles the key down the great pipe.
void level11(Room& room) {
  room.setUp(targets("hitobj18"));
  bigpipe(room);
  exitDoor(room, "ex11door", "Lpdoor11");
}

// The powder magazine. Two bombs blow the bricked-up arch open, one after the other.
void level12(Room& room) {
  room.setUp(targets("hitobj19"));
  reveals(room, "sack", "koni", "object16");
  room.script("ex12door", {{2, button("bomm1", 3)},
                           {3, runsTo(7, beat)},
                           {7, button("bomm2", 8)},
                           {8, runsTo(14, beat)},
                           opensAt(14, "Lpdoor12")});
}

// The painter's studio. The crumpled sketch tells how to press the buttons of the paintbox.
void level13(Room& room) {
  room.setUp(offers("object17"), targets("hitobj20"));
  clueItem(room, 17, 9, "cruchh", "ph19");
  pressPuzzle(room, {10, "angg", "anggfunction"}, {"puzCcnt", 4, always, is("ph19")},
              inTurn(set("openCCnt"), freefun(2, 17), show("colorsfra", 2)));
  room.script("colorsfra", {{2, offers("object2")}});
  exitDoor(room, "ex13door", "Lpdoor13");
}

// The jester's room. The cards tell how often to press each button of the jack-in-the-box.
void level14(Room& room) {
  room.setUp(offers("object18"), targets("hitobj21"));
  clueItem(room, 18, 11, "cruchh1", "ph20");
  pressPuzzle(room, room.clip(), {"puzA1cnt", 3, is("ph20"), is("ph20")},
              inTurn(set("openA1cnt"), freefun(3, 18), show("jokers", 2)));
  yields(room, "jokers", 3, "object2");
  exitDoor(room, "ex14door", "Lpdoor14");
}

// The hoist loft. Four hooks pass the key along, in from the storm.
void level15(Room& room) {
  room.setUp(targets("hitobj22"));
  room.script("hooks", {{1, button("hookclick", 2)},
                        {2, runsTo(5, beat)},
                        {5, button("hookclick1", 6)},
                        {6, runsTo(10, beat)},
                        {10, button("hookclick2", 11)},
                        {11, runsTo(13, beat)},
                        {13, button("hookclick3", 14)},
                        {14, runsTo(16, beat)},
                        {16, offers("object2")}});
  exitDoor(room, "ex15door", "Lpdoor14");
}

/// The six sticks of room 16 are one item, which counts them.
void addfun1(Room& room, Clip& stick) {
  stick.setVisible(false);
  room.flags().set(numberedName("k", stick.number()));
  inTurn(when(countsTo("ggcout", 6), set("ggvar")), when(is("k21..24"), unhide("hitobj24")))(room);
  showStickCount(room);
  room.bar().place(19);
}

// The falconer's mews. Six sticks are the perches by which the falcon brings the key down.
void level16(Room& room) {
  room.setUp(targets("hitobj23", "hitobj24"));
  room["hitobj24"].setVisible(false);
  for (Clip* stick : room.clip().numbered("sticks", 19, 24)) {
    room.onTap(*stick, "addfun1", [stick](Room& here) { addfun1(here, *stick); });
  }
  room.script(
      "topview",
      {{7, does(block)}, {7, runsTo(12, beat)}, {12, does(unblock)}, {12, offers("object2")}});
  exitDoor(room, "ex16door", "Lpdoor15");
}

// The clock chamber. Oil frees the spanner, which turns the gears of the door.
void level17(Room& room) {
  room.setUp(targets("hitobj25", "hitobj26"));
  reveals(room, "cup", "cupp1", "object20");
  yields(room, "spaner1", 7, "object21");
  exitDoor(room, "ex17door", "Lpdoor16", 15);
}

// The mason's lodge. The hammer breaks seven plastered holes, and the key is in the last.
void level18(Room& room) {
  room.setUp(offers("object22"), targets("hitobj34"));
  for (Clip* hitArea : room.clip().numbered("hitobj", 27, 33)) room.target(*hitArea);
  for (const Name hole : {"ho1", "ho2", "ho3", "ho4", "ho5", "ho6", "ho7"}) {
    const auto count = either(countsTo("lastcnt", 7), show(hole, 5), show(hole, 4));
    room.script(hole, {{2, waits(beat, 3)},
                       {3, does(after(beat, count))},
                       {4, does(showAgain(22))},
                       {5, does(consume(22))},
                       {5, offers("object2")}});
  }
  exitDoor(room, "ex18door", "Lpdoor17");
}

// The mosaic bath. The seahorse, made whole, slides up from the niche where the key is kept.
void level19(Room& room) {
  room.setUp(targets("hitobj35"));
  swapPuzzle(room, {12, "swapclikck", "swapclFun"}, "puzSSwap", "wallswap",
             inTurn(set("openSSwap"), show("wallswap", 3)), {1, 4, 7, 9});
  room.script("wallswap", {{3, offers("object2")}});
  exitDoor(room, "ex19door", "Lpdoor18");
}

// The winter room. Shaken, the snow globe shows the digits for the shapes over the dials.
void level20(Room& room) {
  skipshake(room);
  doorLock(room, {23, "Adoor20", "Adoor20Fun"}, {"PuzzA7", 4, digits}, "ex20door",
           set("openShake"));
  exitDoor(room, "ex20door", "Lpdoor19", 2);
}

// The scriptorium. The rebus on the desk spells the word that unclasps the giant book.
void level21(Room& room) {
  DoorPanel{13, "Paperw", "PaperwFun"}.arm(room);
  doorLock(room, {14, "Adoor", "AdoorFun"}, {"PuzzAn", 11, letters}, "ex21door", set("open1"));
  exitDoor(room, "ex21door", "Lpdoor20", 2);
}

// The still-room. Three tubes lead from the essences to the dials of the flask.
void level22(Room& room) {
  doorLock(room, {15, "Coolrd", "CoolrdFun"}, {"PuzzA2", 3, 4}, "ex22door", set("open1"));
  exitDoor(room, "ex22door", "Lpdoor22", 2);
}

// The armoury. The hammer knocks off a helmet, and the paper under it picks five shields.
void level23(Room& room) {
  room.setUp(offers("object22"), targets("hitobj36"));
  yields(room, "Helmets", 5, "object23");
  clueItem(room, 23, 16, "cruchT", "ph33");
  doorLock(room, {17, "SmartP", "SmartPfun"}, {"PuzzA3", 5, letters}, "ex23door",
           inTurn(set("open2"), freefun(4, 23)));
  exitDoor(room, "ex23door", "Lpdoor23", 2);
}

// The observatory. The brass star opens the globe, whose chart gives the digits.
void level24(Room& room) {
  room.setUp(targets("hitobj37"));
  reveals(room, "box", "Boxx", "object24");
  yields(room, "Bigball", 6, "object25");
  clueItem(room, 25, 20, "ClUeg", "ph35");
  doorLock(room, {18, "NumberP", "NumberPfun"}, {"PuzzA4", 4, digits, is("ph35")}, "ex24door",
           inTurn(set("open3"), freefun(5, 25)));
  exitDoor(room, "ex24door", "Lpdoor24", 2);
}

// The roof. The opened umbrella shows the weather that unfolds the rose window.
void level25(Room& room) {
  room.setUp(offers("object26"));
  clueItem(room, 26, 19, "Umberla", "ph34");
  doorLock(room, {21, "Colordoor", "Colordoorfun"}, {"PuzzA5", 3, 3, is("ph34")}, "ex25door",
           inTurn(set("open4"), freefun(6, 26)));
  lastDoor(room, "ex25door");
}

}  // namespace

SetUp setUpOf(int level) {
  static constexpr std::array<SetUp, lastLevel> setUps{
      level1,  level2,  level3,  level4,  level5,  level6,  level7,  level8,  level9,
      level10, level11, level12, level13, level14, level15, level16, level17, level18,
      level19, level20, level21, level22, level23, level24, level25};
  return setUps.at(static_cast<std::size_t>(level - 1));
}

}  // namespace lockmere::door
