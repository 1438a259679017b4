// Which item does what, and where, in all forty-five rooms.

#include "rooms/use_rules.h"

#include "rooms/delayed_checks.h"
#include "rooms/exits.h"

namespace lockmere::rooms {
namespace {

/// A target is known by its name, by the number that follows five letters, or not at all.
class Target {
 public:
  Target(const char* name) : name_(name) {}  // NOLINT(google-explicit-constructor)
  static Target numbered(int number) { return {{}, number}; }
  static Target any() { return {{}, 0}; }

  // A name decides alone when there is one. Otherwise 0 accepts any target, and another number
  // needs a six-character name: number(7) fits five letters followed by 7, but not a longer name
  // that also ends in 7.
  bool fits(const Clip& target) const {
    if (!name_.empty()) return target.name() == name_;
    return number_ == 0 || (target.name().size() == 6 && target.number() == number_);
  }

 private:
  Target(Name name, int number) : name_(name), number_(number) {}

  Name name_;
  int number_ = 0;
};

// An item, a target and a condition must all fit before the steps in then run, in their order. The
// steps get the Room as an argument, so a rule can be kept from one visit to the next.
struct Rule {
  int item;
  Target target;
  Test needs;
  std::vector<Step> then;
  bool uses = true;  ///< Dipping the brush changes it without using it.
};

constexpr auto number = Target::numbered;
constexpr auto any = Target::any;

constexpr auto inCloseUp = [](Room& room) { return room["panel_stop_mc"].isVisible(); };
constexpr auto inRoom = [](Room& room) { return !inCloseUp(room); };

/// One of four things that each have their own socket on a door.
Rule oneOfFour(int item, int socket, Step shown, Name counter, Step whenAllAreIn) {
  // The four rules of a set share one counter, so the sockets can be filled in any order, and the
  // fourth fitting runs whenAllAreIn.
  return {item,
          number(socket),
          inRoom,
          {useUp, std::move(shown), when(countsTo(counter, 4), std::move(whenAllAreIn))}};
}

Rule wheel(int item, int socket, Name clip) {
  return oneOfFour(item, socket, fill(clip), "bcout", inTurn(doorSave, show("door3", 2)));
}

Rule card(int item, int socket, Name clip) {
  return oneOfFour(item, socket, fill(clip), "ccout", inTurn(doorSave, show("door25", 2)));
}

Rule wire(int item, int socket, Name clip) {
  return oneOfFour(item, socket, show(clip, 2), "zcout", inTurn(set("h6"), show("door13", 3)));
}

/// A tool for two targets: it blinks after the first, and is used up by the second.
Rule oneOfTwo(int item, Target target, Name counter, Name clip, Step afterBoth = inTurn()) {
  // afterBoth runs ahead of useUp. With item 18, the first wall hit brings "scout" to 1 and the
  // item blinks; the second brings it to 2, so "h3" is set and the item is used up.
  const auto spend = inTurn(std::move(afterBoth), useUp);
  const auto blink = inTurn(putToWork, after(200ms, showAgain(item)));
  // The clip is shown after the branch, so it changes for the first target as well as for the
  // second.
  return {item, target, inRoom, {either(countsTo(counter, 2), spend, blink), show(clip, 2)}};
}

/// The item is used up, and sends a clip to a frame.
Rule opens(int item, Target target, Name clip, int frame = 2) {
  // No flag guards against a repeat: using up the item is what keeps the rule from running twice.
  return {item, target, always, {show(clip, frame), useUp}};
}

/// One part of a job for a tool that stays in the bar until the check finds the job done.
Rule partOfJob(int item, Target target, Name done, Step shown, void (*check)(Room&)) {
  // once(done) both asks for the flag and raises it, so a second tap on the same part finds no
  // rule. The check follows each part after 300 ms, since the parts may be done in any order.
  return {item, target, once(done), {std::move(shown), after(300ms, check)}};
}

/// The item is fitted for good, and a check then looks whether the others are in as well.
Rule fitted(int item, Target target, Name done, Step shown, void (*check)(Room&)) {
  // Unlike in partOfJob, the item goes at once, since each part has an item of its own.
  return {item, target, once(done), {std::move(shown), useUp, after(300ms, check)}};
}

/// The same rule, for a target in a close-up that must be open.
Rule whileOpen(Rule rule) {
  // The guard is put in front of the old condition, which often holds a once(done): a try with
  // "pc" unset must not raise that flag.
  rule.needs = allOf(is("pc"), std::move(rule.needs));
  return rule;
}

/// The item is used up, once, and sends a clip of the open close-up to a frame.
Rule putInside(int item, Target target, Name done, Name clip, int frame = 2) {
  return whileOpen({item, target, once(done), {show(clip, frame), useUp}});
}

Rule mend(Target target, Name done, Name clip) {
  // Built as a part of the job for item 46, then narrowed: without "d1" the wire's own flag must
  // stay unset, or it could not be mended later.
  Rule rule = partOfJob(46, target, done, show(clip, 2), free46thObj);
  rule.needs = allOf(is("d1"), std::move(rule.needs));  // the wiring plan has been read
  return rule;
}

/// A part shows both in the robot's panel and on the robot in the room.
Step onRobot(Name inPanel, Name onFigure) {
  // Captures the two names by value, since the step runs after this function has returned.
  return [=](Room& room) {
    room["robotPanel.robotPanel1"][inPanel].pose().alpha = 1;
    room["robot"][onFigure].pose().alpha = 1;
  };
}

Rule limb(int item, const char* name, Name done) {
  // One name serves three times: as the target, as the part in the panel and as the part on the
  // figure. It comes as a const char* because Target converts implicitly from that type.
  return {item, name, once(done), {onRobot(name, name), useUp}};
}

Rule wood(int item, Target target, Name done, Name inPanel, Name onWall) {
  // Whichever piece comes second finds both flags up: 106 raises "d54" alone and leaves the panel
  // as it is, then 107 raises "d55" and sends it to frame 3.
  const auto bothIn = when(is("d54", "d55"), show("circlePuzPanel", 3));
  return {item, target, once(done), {fill(inPanel), fill(onWall), useUp, bothIn}};
}

Rule dip(Target pot, Name colour, int brushFrame) {
  // Clearing all five flags first keeps one colour on the brush at a time. Going from blue to red
  // drops "bluePaintVar", sets "redPaintVar" and shows icon frame 4.
  const auto takeColour = [=](Room& room) {
    room.flags().resetFlags(
        {"bluePaintVar", "redPaintVar", "yellowPaintVar", "greenPaintVar", "orangePaintVar"});
    room.flags().set(colour);
    room.bar().icon(88).show(brushFrame);
  };
  // A second dip in the same pot fits no rule. The false makes a dip count as no use, so hitobject
  // leaves "fix" unset.
  return {88, pot, isNot(colour), {takeColour}, false};
}

Rule paint(const char* wall, const char* colour, Name done) {
  const auto cover = [=](Room& room) { room["wall"][wall].show(2); };
  // The colour is asked for before once(done), because a try with the wrong paint must not spend
  // the wall's flag.
  return {88, wall, allOf(is(colour), once(done)), {cover, putToWork, after(300ms, free88thObj)}};
}

// Item 44 is not picked up by a tap: it goes straight from the tank into the bar, and is then used
// on "door26".
void handOverFishKey(Room& room) {
  room["fishTank.object1"].setVisible(false);
  room.bar().place(44);
}

// object86 is left out of room 39's set-up and can be picked up from here on, once item 85 has
// been used on "ladderHit".
void reachButtons(Room& room) {
  room.pickUp(room["object86"]);
}

void closeUpBar(Room& room) {
  room.bar().closeUp();
}

/// Rooms 1 to 25, where a rule asks whether a close-up covers the room.
std::vector<Rule> pressRules() {
  // A rule carries no room number: the numbers below are headings, and a rule is found by item,
  // target and condition. Flags keep the order of play. In room 2, item 21 sets "h4", without
  // which item 20 fits nothing.
  return {
      // 2
      {21, any(), inRoom, {set("h4"), useUp, show("west", 2)}},
      {20, any(), allOf(inRoom, is("h4")), {set("h5"), useUp, playFrom("west", 4)}},
      // 3
      {31, any(), inCloseUp, {useUp, show("panel11.rolpaper", 2)}},
      // 4
      {9, any(), inRoom, {useUp, sound("GlassHammer"), show("cupboard", 2)}},
      // 5
      {1, number(7), inRoom, {useUp, show("toolbox", 2)}},
      {2, number(6), inRoom, {useUp, show("door1", 2)}},
      {39, number(8), inRoom, {useUp, show("door1", 3)}},
      // 6
      card(33, 1, "door25.card.cards1"),
      card(34, 2, "door25.card.cards2"),
      card(32, 3, "door25.card.cards3"),
      card(35, 4, "door25.card.cards4"),
      // 7
      {24, number(2), inRoom, {useUp, show("duspin", 2)}},
      {25, number(1), inRoom, {useUp, show("pipe", 2)}},
      // 9
      {22, number(2), inRoom, {useUp, show("toolbox", 2)}},
      {23, number(1), inRoom, {useUp, show("door23", 2)}},
      // 10
      {3, any(), inRoom, {set("h1"), useUp, show("glass", 2)}},
      // 11
      oneOfTwo(12, "bal1", "count", "baloon1"),
      oneOfTwo(12, "bal2", "count", "baloon2"),
      {14, any(), inCloseUp, {set("h2"), useUp, show("panel3.clue", 2)}},
      // 13
      wire(36, 1, "door13.red"),
      wire(37, 2, "door13.yellow"),
      wire(40, 3, "door13.green"),
      wire(41, 4, "door13.blue"),
      // 15
      wheel(4, 1, "door3.wheel1"),
      wheel(5, 2, "door3.wheel2"),
      wheel(6, 3, "door3.wheel3"),
      wheel(7, 4, "door3.wheel4"),
      // 17
      oneOfTwo(18, "walhit1", "scout", "dust1", set("h3")),
      oneOfTwo(18, "walhit2", "scout", "dust2", set("h3")),
      // 20
      {15, any(), inRoom, {useUp, show("door9", 2)}},
  };
}

/// Rooms 26 to 45, where a target is known by its whole name.
std::vector<Rule> clickRules() {
  // Flags link these rules. Item 54 goes first on "ovenHit", which raises "d69" and keeps the
  // item, and then on "cat1", which needs "d69" and uses it up. Item 91 acts on two targets:
  // "object92" raises "d38", "micky" sets "aa1", and whichever comes second finds the other's flag
  // and starts rem after 100 ms. Item 71 waits for "d17" to "d20", the flags of the four limbs.
  return {
      // 26
      opens(42, "fishTank", "fishTank"),
      {43, "hit1", always, {handOverFishKey, useUp}},
      opens(44, "door26", "door26"),
      // 27
      partOfJob(47, "screwHit1", "d2", fill("colorBox.scrB1"), free47thObj),
      partOfJob(47, "screwHit2", "d3", fill("colorBox.scrB2"), free47thObj),
      partOfJob(47, "screwHit3", "d4", fill("colorBox.scrB3"), free47thObj),
      partOfJob(47, "screwHit4", "d5", fill("colorBox.scrB4"), free47thObj),
      mend("redWire", "d7", "colorBox.redWire"),
      mend("greenWire", "d8", "colorBox.greenWire"),
      mend("yellowWire", "d9", "colorBox.yellowWire"),
      // 28
      putInside(48, "blackBox", "d11", "panel49.blackBox"),
      opens(50, "mainWoodenBox", "woodenBoxes.mainWoodenBox"),
      opens(51, "door28", "door28"),
      // 29
      whileOpen(
          fitted(64, "battery1", "d15",
                 inTurn(fill("panel61.obj61.battery1"), setAlpha("inv_box.obj61.battery1", 0)),
                 dummyFunc)),
      whileOpen(
          fitted(65, "battery2", "d16",
                 inTurn(fill("panel61.obj61.battery2"), setAlpha("inv_box.obj61.battery2", 0)),
                 dummyFunc)),
      opens(66, "tv", "tv"),
      // 30
      opens(104, "door30", "door30"),
      // 32
      {68, "web", once("d93"), {show("web", 2), useUp}},
      opens(67, "gate1", "gate1", 6),
      partOfJob(67, "shHit1", "d49", fill("gate1.sh1"), free67thObj),
      partOfJob(67, "shHit2", "d50", fill("gate1.sh2"), free67thObj),
      partOfJob(67, "shHit3", "d51", fill("gate1.sh3"), free67thObj),
      partOfJob(67, "shHit4", "d52", fill("gate1.sh4"), free67thObj),
      // 33
      limb(69, "leftArm", "d17"),
      limb(70, "leftHand", "d18"),
      limb(72, "rightArm", "d19"),
      limb(74, "rightHand", "d20"),
      {71, "robotHit", is("d17..20"), {show("robotPanel.robotPanel1", 3), show("robot", 9), useUp}},
      fitted(73, "bat1", "d21", onRobot("bat1", "batt1"), robotEyesFunc),
      fitted(77, "bat2", "d22", onRobot("bat2", "batt2"), robotEyesFunc),
      opens(78, "door33", "door33"),
      // 34
      whileOpen(fitted(100, "blackHandle", "d44", fill("panel101.blackHandle"), get103rdObj)),
      whileOpen(fitted(99, "redHandle", "d45", fill("panel101.redHandle"), get103rdObj)),
      opens(103, "ironTurner", "dark34.ironTurner"),
      opens(102, "brokenIronTurner", "dark34.ironTurner", 5),
      // 35
      putInside(53, "bowl", "d12", "panel52.bowl"),
      {54,
       "ovenHit",
       once("d69"),
       {fill("oven.milkBowl"), after(300ms, microwaveOvenFunc), putToWork}},
      {54, "cat1", is("d69"), {show("cat", 3), useUp}},
      opens(55, "door35", "door35"),
      // 36
      putInside(90, "object92", "d37", "panel92.object92"),
      whileOpen({91,
                 "object92",
                 allOf(is("d37"), once("d38")),
                 {show("panel92.object92", 3), when(is("aa1"), after(100ms, rem)), closeUpBar}}),
      // A gnome that has melted already must stay melted, or its cap could never be lifted.
      whileOpen({91,
                 "micky",
                 always,
                 {set("aa1"), when(isNot("d64"), show("panel110.micky", 2)),
                  when(is("d38"), after(100ms, rem))}}),
      putInside(93, "micky", "d64", "panel110.micky", 3),
      opens(111, "capLocker", "capLocker"),
      putInside(89, "object112", "d67", "panel112.object112"),
      // 37
      opens(56, "fireCage", "fireCage"),
      opens(57, "fireCageHit", "fireCage", 3),
      opens(58, "waterTank", "waterTank"),
      {59, "firee", always, {show("fireCage", 4), set("d14"), useUp}},
      opens(60, "door37", "door37"),
      // 38
      partOfJob(94, "wheelScrewHit1", "d39", fill("wheelScrewBox.wheelScrewHole1"), free94thObj),
      partOfJob(94, "wheelScrewHit2", "d40", fill("wheelScrewBox.wheelScrewHole2"), free94thObj),
      fitted(96, "fitWheel1", "d41", hide("wheelScrewBox.fitWheel1"), getKeyFunc38),
      fitted(97, "fitWheel2", "d42", hide("wheelScrewBox.fitWheel2"), getKeyFunc38),
      opens(98, "door38", "door38"),
      // 39
      {85, "ladderHit", once("d29"), {show("ladderFrames", 10), useUp, reachButtons}},
      partOfJob(86, "bbHit1", "d30", fill("buttonCupboard.bbBlack1"), free86thObj),
      partOfJob(86, "bbHit2", "d31", fill("buttonCupboard.bbBlack2"), free86thObj),
      // 40
      putInside(108, "object105", "d63", "panel105"),
      wood(106, "woodHit1", "d54", "circlePuzPanel.wd1", "cirPuz.wdd1"),
      wood(107, "woodHit2", "d55", "circlePuzPanel.wd2", "cirPuz.wdd2"),
      {84,
       "woods2Hit",
       always,
       {show("circlePuzPanel", 5), show("cirPuz", 5), useUp, after(300ms, woodPuzFunc)}},
      opens(109, "door40", "door40"),
      // 41
      whileOpen(opens(76, "joinKey1", "panel75.joinKey1")),
      whileOpen(fitted(80, "joinKey4", "d27", fill("panel75.joinKey1.joinKey2"), joinKeyFunc)),
      whileOpen(fitted(81, "joinKey4", "d28", fill("panel75.joinKey1.joinKey3"), joinKeyFunc)),
      opens(82, "cupboard41", "cupboard41"),
      opens(83, "door41", "door41"),
      // 43
      opens(79, "cupboard43", "cupboard43", 6),
      // 45
      opens(87, "floorHit", "floor"),
      dip("bluePaint", "bluePaintVar", 2),
      dip("yellowPaint", "yellowPaintVar", 3),
      dip("redPaint", "redPaintVar", 4),
      dip("greenPaint", "greenPaintVar", 5),
      dip("orangePaint", "orangePaintVar", 6),
      paint("blueWall", "bluePaintVar", "d32"),
      paint("redWall", "redPaintVar", "d33"),
      paint("yellowWall", "yellowPaintVar", "d34"),
      paint("greenWall", "greenPaintVar", "d35"),
      paint("orangeWall", "orangePaintVar", "d36"),
  };
}

}  // namespace

bool applyUseRules(Room& room, int item, const Clip& target) {
  // Both lists are built on the first call and shared by all later ones, so no step may keep hold
  // of a particular Room.
  static const std::vector<Rule> early = pressRules();
  static const std::vector<Rule> late = clickRules();
  bool used = false;
  for (const Rule& rule : room.tap() == Pointer::press ? early : late) {
    // The condition is asked last because a once() in it raises its flag, and that must not happen
    // for another item or target.
    if (rule.item != item || !rule.target.fits(target) || !rule.needs(room)) continue;
    // The loop goes on after a match, so a later rule that also fits would see the flags these
    // steps have just changed.
    for (const Step& step : rule.then) step(room);
    // One using rule is enough. Item 88 on "bluePaint" runs its steps and still gives false; on
    // "blueWall", with blue on the brush, it gives true.
    used = used || rule.uses;
  }
  return used;
}

}  // namespace lockmere::rooms
