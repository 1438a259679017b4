#include <algorithm>

#include "rooms/call_backs.h"
#include "rooms/close_ups.h"
#include "rooms/code_locks.h"
#include "rooms/exits.h"
#include "rooms/puzzle_panels.h"
#include "rooms/set_ups.h"

namespace lockmere::rooms {
namespace {

// The entrance hall. The bunting shows the two rows of the colour lock.
void levels1(Room& room) {
  opensPanel(room, room["colorPuzHit"],
             {.panel = "colorPuzPanel",
              .code = 304,
              .opener = "openColorPuzPanel",
              .closeTap = Pointer::press});
  colourRows(room);
  room.script("door12", {{2, leadsOut("doorhit10")}});
}

// The dining room. Polish and a cloth clear the gong that the code is engraved on.
void levels2(Room& room) {
  room.setUp(offers("object20", "object21"));
  room.script("west", {{1, targets("tolet8")}, {2, waits(300ms, 3)}, {3, targets("tolet9")}});
  keypadDoor(room, {.opener = "pw8", .door = "door20", .exit = "doorhit18", .clue = "h5"});
}

// The dressing room. One shoe hides a tied scroll, the other what cuts its ribbon.
void levels3(Room& room) {
  room.setUp(offers("object27", "object28"));

  const auto openHeel = [](Room& here, Clip&) {
    here.script("panel8.shoe.shoeBack", {{1, button("shoe2", 2)}, {2, offers("object29")}});
  };
  const auto isTurned = [](Room& here) { return here["panel8.shoe"].frame() == 2; };
  room.script("panel8.shoe", {{1, button("shoe1", 2)}, {2, openHeel}});
  examinable(room, 27,
             when(isTurned, show("inv_box.obj27", 2),
                  copyFrame("panel8.shoe.shoeBack", "inv_box.obj27.shoeBack1")));

  room.script("panel9.heels", {{1, button("hils1", 2)}, {2, offers("object30")}});
  examinable(room, 28, copyFrame("panel9.heels", "inv_box.obj28"));

  room.script("panel10.cluePap", {{1, button("rol", 2)}, {2, offers("object31")}});
  examinable(room, 30, copyFrame("panel10.cluePap", "inv_box.obj30"));

  room.script("panel11.rolpaper", {{1, targets("paphit")}, {2, does(set("t17"))}});
  examinable(room, 29, when(is("t17"), show("inv_box.obj29", 2)));

  keypadDoor(room, {.opener = "pw10",
                    .door = "door24",
                    .exit = "doorhit",
                    .clue = "t17",
                    .once = "d80",
                    .takes = 29});
}

// The nursery. Behind glass stands a nest of dolls, with a note in the last.
void levels4(Room& room) {
  room.setUp(offers("object9"));
  room.script("cupboard", {{1, targets("toyhit")}, {2, waits(300ms, 3)}, {3, offers("object10")}});
  room.script("panel1.doll", {{1, button("toy1", 2)},
                              {2, button("toy2", 3)},
                              {3, button("toy3", 4)},
                              {4, offers("object11")}});
  examinable(room, 10, copyFrame("panel1.doll", "inv_box.obj10"));
  examinable(room, 11);
  keypadDoor(room, {.opener = "pw2",
                    .door = "door4",
                    .exit = "doorhit3",
                    .clue = "t1",
                    .once = "d82",
                    .takes = 11});
}

// The boot room. The locked cupboard holds a toolbox, with what the door's switch lacks.
void levels5(Room& room) {
  room.setUp(offers("object1"));
  room.script("toolbox", {{1, targets("lahit7")}, {2, offers("object8")}});
  room.script("panel13.toolbox",
              {{1, button("boxhit", 2, sound("BoxOpen"))}, {2, offers("object2", "object39")}});
  examinable(room, 8,
             inTurn(copyFrame("panel13.toolbox", "inv_box.obj8"),
                    when(is("n8"), hide("inv_box.obj8.object2")),
                    when(is("n9"), hide("inv_box.obj8.object39"))));
  room.script("door1", {{1, targets("swith6")},
                        {2, targets("swith8")},
                        {3, waits(300ms, 4, doorSave)},
                        {4, leadsOut("doorhit1")}});
}

// The library. Four cards are hidden about it, and the door has a slot for each.
void levels6(Room& room) {
  room.setUp(offers("object33"));
  room.script("holder1", {{1, button("book1", 2)}, {2, offers("object32")}});
  room.script("holder2", {{1, button("book2", 2)}, {2, offers("object34")}});
  room.script("holder3", {{1, button("draw1", 2)}, {2, offers("object35")}});
  room.script("holder4", {{1, button("boo", 2)}});
  room.script("door25", {{1, targets("card.cards1", "card.cards2", "card.cards3", "card.cards4")},
                         {2, leadsOut("doorhit17")}});
}

// The bathroom. The spanner in the hamper undoes the pipe, and the pipe gives up the code.
void levels7(Room& room) {
  room.setUp(offers("object24"));
  room.script("duspin", {{1, targets("dusss2")}, {2, runsTo(4, 300ms)}, {4, offers("object25")}});
  room.script("pipe", {{1, targets("sinks1")}, {2, runsTo(4, 300ms)}, {4, offers("object26")}});
  examinable(room, 26);
  keypadDoor(room, {.opener = "pw9",
                    .door = "door23",
                    .exit = "doorhit17",
                    .clue = "t16",
                    .once = "d81",
                    .takes = 26});
}

// The picture gallery. The door's own picture is in pieces.
void levels8(Room& room) {
  opensPanel(
      room, room["door6.puzzHit"],
      {.panel = "puzzPanel", .code = 303, .opener = "puzzHit", .opening = {.coversRoom = false}});
  fixedTiles(room, room["puzzPanel"], glow, inTurn(doorSave, dFunc1))
      .mirrorIn(room.copies(), room["door6"]["puzzHit"]);
  room.script("door6", {{2, leadsOut("doorhit5")}});
}

// The study. The strongbox holds what gets the door's padlock off.
void levels9(Room& room) {
  room.setUp(offers("object22"));
  room.script("toolbox", {{1, targets("locks2")}, {2, waits(300ms, 3)}, {3, offers("object23")}});
  room.script("door23", {{1, targets("locks1")},
                         {2, runsTo(4, 400ms)},
                         {4, button("hit", 5, doorSave)},
                         {5, leadsOut("doorhit")}});
}

// The conservatory. The clue is on the misted glass.
void levels10(Room& room) {
  room.setUp(targets("glass"), offers("holder.object3"));
  room.script("glass", {{2, waits(200ms, 3)}});
  keypadDoor(room, {.opener = "pw1", .door = "door2", .exit = "doorhit2", .clue = "h1"});
}

// The ballroom. The pin of a rosette pops two balloons, whose contents make the clue.
void levels11(Room& room) {
  room.setUp(offers("object12"));
  const auto balloon = [&room](Name clip, const char* target, const char* prize) {
    room.script(
        clip,
        {{1, targets(target)}, {2, waits(100ms, 3)}, {3, waits(200ms, 4)}, {4, offers(prize)}});
  };
  balloon("baloon1", "bal1", "object13");
  balloon("baloon2", "bal2", "object14");
  room.script("panel3.clue", {{1, targets("cluhit")}});
  examinable(room, 13, when(is("h2"), show("inv_box.obj13", 2)));
  keypadDoor(room, {.opener = "pw3",
                    .door = "door5",
                    .exit = "doorhit4",
                    .clue = "h2",
                    .once = "d83",
                    .takes = 13});
}

// The shut-up parlour. The vacuum cleaner lifts four patches of dust, in their order.
void levels12(Room& room) {
  room.script("wacum", {{1, button("blac", 2)}});
  const auto patch = [&room](Name name, const Test& isNext, Name cleaned) {
    room.onTap(room[name], "clean", [=](Room& here) {
      if (here["wacum"].frame() != 2 || here[name].frame() != 1 || !isNext(here)) return;
      here["wacum"].setVisible(false);
      here[name].show(2);
    });
    room.script(name, {{2, runsTo(4, 300ms)},
                       {4, does(dFunc2, when(countsTo("wcout", 4), set("t15")), set(cleaned))}});
  };
  patch("dus1", always, "d76");
  patch("dus4", is("d76"), "d77");
  patch("dus2", is("d77"), "d78");
  patch("dus3", is("d78"), "d79");
  keypadDoor(room,
             {.opener = "pw7", .door = "door19", .exit = "doorhit", .clue = "t15", .once = "d86"});
}

/// Room 13's door with its wires in: each switch lights its lamp, and the fourth opens it.
void armSwitches(Room& room, Clip& door) {
  for (const Name wire : {"red", "yellow", "green", "blue"}) door[wire].show(2);
  const std::vector<Clip*> switches = door.numbered("sw", 1, 4);
  for (Clip* lever : switches) {
    room.onFirstTap(*lever, "switchOn", [&door, switches, lever](Room& here) {
      lever->show(2);
      door[numberedName("pul", lever->number())].show(2);
      if (std::ranges::count(switches, 2, &Clip::frame) == 4) waits(500ms, 2, doorSave)(here, door);
    });
  }
}

// The wireless room. The door needs four wires, and then its four switches.
void levels13(Room& room) {
  room.script("wireHolder", {{1, button("wirebox", 2)},
                             {2, offers("object36", "object37", "object40", "object41")}});
  const auto armDoor = [](Room& here, Clip& door) {
    if (here.flags()["h6"]) return armSwitches(here, door);
    targets("wires1", "wires2", "wires3", "wires4")(here, door);
  };
  room.script("door13", {{1, armDoor}, {2, leadsOut("doorhit11")}, {3, does(show("door13", 1))}});
}

// The observatory. The two rings of the star disc must show the sky.
void levels14(Room& room) {
  room.setUp(offers("object38"));
  rings(room);
  examinable(room, 38);
  room.script("door14", {{2, leadsOut("doorhit12")}});
}

// The map room. Four wheels drive the door down to the kitchens.
void levels15(Room& room) {
  room.setUp(offers("object4", "object5", "object6", "object7"));
  room.script("door3", {{1, targets("wheel1", "wheel2", "wheel3", "wheel4")},
                        {2, runsTo(4, 300ms)},
                        {4, waits(300ms, 5, doorSave)},
                        {5, does(posFunc1)},
                        {5, leadsOut("doorhit3")}});
}

}  // namespace

Floor livingRooms() {
  return {levels1, levels2,  levels3,  levels4,  levels5,  levels6,  levels7, levels8,
          levels9, levels10, levels11, levels12, levels13, levels14, levels15};
}

}  // namespace lockmere::rooms
