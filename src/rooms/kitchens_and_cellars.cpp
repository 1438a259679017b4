#include "mechanics/dials.h"
#include "rooms/call_backs.h"
#include "rooms/close_ups.h"
#include "rooms/code_locks.h"
#include "rooms/exits.h"
#include "rooms/puzzle_panels.h"
#include "rooms/set_ups.h"

namespace lockmere::rooms {
namespace {

/// Room 16's door: six wheels in three pairs, and a wooden bolt for each pair. The door's answer
/// gives each wheel the number of its pair.
class WheelDoor {
 public:
  WheelDoor(Room& room, Clip& door) : room_(room), door_(door) {
    for (Clip* wheel : door.numbered("whe", 1, 6)) {
      room.onTap(*wheel, "turnWheel", [this, wheel](Room&) { turn(*wheel); });
    }
    for (Clip* wood : door.numbered("wood", 1, 3)) {
      // A bolt slips back, unless its pair has been found by then.
      const auto slip = [&room, wood] {
        if (!room.flags()[foundFlag(wood->number())]) wood->show(1);
      };
      wood->onFrame(2, [&room, slip] { room.agenda().after(500ms, slip); });
    }
  }

 private:
  static std::string foundFlag(int pair) { return numberedName("t", 10 + pair); }

  int pairOf(const Clip& wheel) const {
    return door_.answer(6).at(static_cast<std::size_t>(wheel.number() - 1));
  }

  void turn(Clip& wheel) {
    wheel.playFrom(2);
    const int pair = pairOf(wheel);
    const bool found = first_ && first_ != &wheel && pairOf(*first_) == pair;
    if (found) room_.flags().set(foundFlag(pair));
    // The first wheel of a pair stays half lit until another wheel is turned, right or wrong.
    const Clip& lit = first_ ? *first_ : wheel;
    door_[numberedName("waiting", lit.number())].show(first_ ? 1 : 2);
    first_ = first_ ? nullptr : &wheel;
    Clip& wood = door_[numberedName("wood", pair)];
    wood.show(2);
    if (found) wood["pair"].show(2);  // drawn right back, where a half-turned pair only stirs it
    if (room_.flags().all({"t11..13"}) && room_.flags().once("ee1")) {
      waits(1500ms, 2, saveProgress)(room_, door_);
    }
  }

  Room& room_;
  Clip& door_;
  const Clip* first_ = nullptr;  ///< The wheel that is waiting for its partner.
};

// The servants' passage. The wheels of its door are turned two by two.
void levels16(Room& room) {
  Clip& door = room["wheelDoor"];
  door.attach<WheelDoor>(room, door);
  room.script("wheelDoor", {{2, leadsOut("doorhit14")}});
}

// The bakehouse. Two slates lie under flour.
void levels17(Room& room) {
  room.setUp(offers("object18"));
  room.script("dust1", {{1, targets("walhit1")}, {2, waits(100ms, 3)}, {3, waits(200ms, 4)}});
  room.script("dust2", {{1, targets("walhit2")}, {2, waits(100ms, 3)}, {3, waits(200ms, 4)}});
  keypadDoor(room, {.opener = "pw5", .door = "door17", .exit = "doorhit15", .clue = "h3"});
}

// The larder. A label, and something from the fridge, make the clue between them.
void levels18(Room& room) {
  room.script("fridge_mc", {{1, button("hand1", 2, sound("FridgeOpen"))}, {2, offers("object19")}});
  room.script("label", {{1, button("lab", 2, set("t14"))}});
  examinable(room, 19, when(is("t14"), show("inv_box.obj19", 2)));
  keypadDoor(room, {.opener = "pw6",
                    .door = "door18",
                    .exit = "doorhit",
                    .clue = "t14",
                    .once = "d84",
                    .takes = 19});
}

// The servants' hall. Six switches turn the six dice of the door.
void levels19(Room& room) {
  Dials switches(room.clip(), {"swt", 6, 2, "throwSwitch"});
  switches.mirrorIn(room.copies(), room["door15"], "die");
  switches.arm([&room](const Dials& thrown) {
    if (!thrown.isSolved()) return;
    thrown.disarm();
    after(800ms, doorSave, show("door15", 2))(room);
  });
  room.script("door15", {{2, leadsOut("doorhit13")}});
}

// The china pantry. The way out is behind glass.
void levels20(Room& room) {
  room.setUp(offers("object15"));
  const auto g3fun = [](Room& here) {
    here.script("door9.dor", {{2, leadsOut("doorhit8")}});
    here["door9.dor"].show(2);
  };
  room.script("door9", {{1, targets("glashit")},
                        {2, waits(200ms, 3)},
                        {3, waits(100ms, 4, doorSave)},
                        {4, does(after(200ms, g3fun))}});
}

/// One of room 21's dials. It has nine positions, with a catch on the two that the room's answer
/// names; the second dial's hotspots are numbered ten higher than the first's.
void catchDial(Room& room, Name name, int offset, Name caught) {
  constexpr int positions = 9;
  Clip& dial = room[name];
  for (int position = 1; position <= positions; ++position) {
    dial.onFrame(position, [&room, &dial, position, offset] {
      room.onTap(dial[numberedName("wait", offset + position)],
                 numberedName("wfun", offset + position),
                 [&dial, position](Room&) { dial.show(position % positions + 1); });
    });
  }
  int number = offset;
  for (const int position : room.clip().answer(2)) {
    dial.onFrame(position, [&room, name, caught, n = ++number] {
      room.onTap(room[name][numberedName("clik", n)], numberedName("cfun", n),
                 inTurn(set(caught), playFrom(name, 11)));
    });
  }
  room.script(name, {{18, does(when(is("t4", "t5"), doorSave, dFunc4))}});
}

// The boiler room. Each gauge frees a valve, and each valve draws a bolt.
void levels21(Room& room) {
  catchDial(room, "dial1", 0, "t4");
  catchDial(room, "dial2", 10, "t5");
  room.script("door10", {{2, leadsOut("doorhit8")}});
}

// The butler's office. A paper is hidden behind the torch's battery.
void levels22(Room& room) {
  room.script("drawer", {{1, button("draw2", 2, sound("drawopen"))}, {2, offers("object16")}});
  room.script("panel4.torch", {{1, button("tou1", 2)},
                               {2, button("tou2", 3)},
                               {3, button("tou3", 4)},
                               {4, offers("object17")}});
  examinable(room, 16, copyFrame("panel4.torch", "inv_box.obj16"));
  room.script("panel5.paper", {{1, button("pap", 2, set("t6"))}});
  examinable(room, 17, when(is("t6"), show("inv_box.obj17", 2)));
  keypadDoor(room, {.opener = "pw4",
                    .door = "door11",
                    .exit = "doorhit9",
                    .clue = "t6",
                    .once = "d85",
                    .takes = 17});
}

// The wine cellar. Twelve spots of the door light up, one after another.
void levels23(Room& room) {
  Clip& door = room["spotDoor"];
  for (int k = 1; k <= 12; ++k) {
    door.onFrame(k, [&room, &door, k] {
      Clip& spot = door[numberedName("a", k)];
      spot.wire(Pointer::over, {"nnfun", [](Clip& hovered) { hovered.playFrom(3); }});
      room.onFirstTap(spot, numberedName("afun", k), [&door, &spot, k](Room&) {
        spot.unwire(Pointer::over, "nnfun");
        door.show(k + 1);
      });
    });
  }
  room.script("spotDoor", {{13, waits(500ms, 14, doorSave)}, {14, leadsOut("doorhit6")}});
}

/// One of the two tile pictures that lock room 24's door.
void tiledLock(Room& room, int number, Name solved, Step showSolved, Step openDoor) {
  Clip& panel = room[numberedName("panel_pw", number + 1)];
  room.onTap(room["door8"][numberedName("puzzle", number)], numberedName("funp", number),
             [&panel](Room& here) { closeUp(here, panel).open({.waitsForOthers = false}); });
  room.onTap(panel[numberedName("close_pw", number + 1)], "closePanel",
             [&panel](Room& here) { closeUp(here, panel).close(); });
  fixedTiles(room, panel[numberedName("puz", number)], wideGlow,
             inTurn(set(solved), std::move(showSolved),
                    when(is("t2", "t3"), doorSave, std::move(openDoor))))
      .mirrorIn(room.copies(), room["door8"][numberedName("puzzle", number)]);
}

// The dairy. Both of the door's tile pictures are in pieces.
void levels24(Room& room) {
  tiledLock(room, 1, "t2", dFunc5, dFunc6);
  tiledLock(room, 2, "t3", dFunc7, dFunc8);
  room.script("door8", {{2, leadsOut("doorhit7")}});
}

// The well room. The rope is hauled in, in four stretches.
void levels25(Room& room) {
  Clip& rope = room["rope"];
  for (int stretch = 1; stretch <= 4; ++stretch) {
    rope.onFrame(stretch == 1 ? 1 : 5 * (stretch - 1), [&room, &rope, stretch] {
      rope["rop"].show(stretch);
      room.onTap(rope[numberedName("hit", stretch)], numberedName("hfun", stretch),
                 [&rope](Room&) { rope.nextFrame(); });
    });
  }
  room.script("rope", {{20, does(show("rope.rop", 5), after(300ms, doorSave, dFunc9))}});
  room.script("door21", {{2, leadsOut("doorhit18")}});
}

// The fish kitchen. Once the fish is fed, the key can be netted from its tank.
void levels26(Room& room) {
  room.pageBar();
  room.setUp(targets("fishTank", "door26"));
  room.onFirstTap(room["fishBeerow.fishFood"], "openFishBeerow1", show("fishBeerow", 2));
  room.script("fishBeerow", {{2, offers("object42")}});
  room.cupboard("fishBeerow.fishNet", "openFishBeerow2", "object43");
  room.script("fishTank", {{2, runsTo(4, 300ms)}, {4, targets("hit1")}});
  exitDoor(room, "door26");
}

// The dynamo cellar. Three wires behind a screwed-down lid work the door.
void levels27(Room& room) {
  room.setUp(offers("object45"));
  room.cupboard("cupboard27", "openCupboard27", "object46");
  room.cupboard("screwDraw", "openScrewDraw", "object47");
  // Once the plan has been read, the box's strip shows it in its holder, and the wires' tags name
  // their terminals.
  room.onTap(room["panel45.object45"], "openObject45",
             inTurn(set("d1"), show("panel45.object45", 2), show("planHolder", 2),
                    show("colorBox.wireTags", 2)));
  examinable(room, 45);
  room.script("colorBox", {{1, targets("screwHit1", "screwHit2", "screwHit3", "screwHit4")},
                           {6, targets("redWire", "greenWire", "yellowWire")}});
  exitDoor(room, "door27");
}

// The storeroom. One box opens the next.
void levels28(Room& room) {
  room.setUp(targets("door28", "panel49.blackBox", "woodenBoxes.mainWoodenBox"));
  room.cupboard("keyCupboard28", "openKeyCupboard28", "object48");
  room.cupboard("beerow28", "openBeerow28", "object49");
  room.script("panel49.blackBox", {{2, offers("object50")}});
  examinable(room, 49);
  room.script("woodenBoxes.mainWoodenBox", {{2, offers("object51")}});
  exitDoor(room, "door28");
}

// The housekeeper's snug. With two batteries in the remote, the television shows the clue.
void levels29(Room& room) {
  room.pageBar();
  room.setUp(targets("tv"));
  room.cupboard("torchTable", "openTorchTable", "object62");
  room.cupboard("batteryCupboard", "openBatteryCupboard", "object63");
  room.script("drawer", {{1, button("rightDraw", 2)}, {2, offers("object61")}});

  room.cupboard("panel63.obj63", "openBatteryCover", "object64");
  room.script("panel63.obj63", {{2, does(set("d57"))}});
  room.cupboard("panel62.obj62", "openTorch", "object65");
  room.script("panel62.obj62", {{2, does(show("inv_box.obj62", 2))}});
  room.onFirstTap(room["panel61.obj61"], "openRemote",
                  inTurn(set("d59"), show("panel61.obj61", 2), show("inv_box.obj61", 2)));
  room.script("panel61.obj61", {{2, targets("battery1", "battery2")}, {3, offers("object66")}});
  for (const int item : {61, 62, 63}) examinable(room, item);

  passwordDoor(room,
               {.opener = "psHit2", .door = "door29", .needs = once("d88"), .openerHasKeys = true});
  exitDoor(room, "door29");
}

// The laundry. The key is behind a picture of nine tiles.
void levels30(Room& room) {
  room.setUp(targets("door30"));
  opensPanel(
      room, room["cPuzzle.cPuzHit"],
      {.panel = "cPuzzlePanel", .code = 200, .opener = "openCPuzPanel", .roomCopy = "cPuzzle"});
  shuffledTiles(room);
  room.script("door30", {{2, does(posFunc1)}});
  exitDoor(room, "door30");
}

}  // namespace

Floor kitchensAndCellars() {
  return {levels16, levels17, levels18, levels19, levels20, levels21, levels22, levels23,
          levels24, levels25, levels26, levels27, levels28, levels29, levels30};
}

}  // namespace lockmere::rooms
