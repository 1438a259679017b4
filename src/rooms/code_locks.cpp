/*
 * Wires three kinds of lock that move a door to frame 2 when the code is right. Two take typed
 * digits and check them at each change, with no key to confirm; the third takes four dials. The
 * keypad also keeps its text in the room's `tmpstr` between openings, and lets a second pass
 * before the door opens.
 */
#include "rooms/code_locks.h"

#include "mechanics/dials.h"
#include "mechanics/keypad.h"
#include "rooms/close_ups.h"
#include "rooms/exits.h"

namespace lockmere::rooms {
namespace {

/// The keypad of rooms 1 to 25: four digits, and the door opens a second after the match.
class CodeKeypad {
 public:
  // The handlers keep `this`, so the object has to stay where `attach` built it.
  CodeKeypad(Room& room, const KeypadDoor& lock)
      : room_(room),
        lock_(lock),
        panel_(room["panel_pw1"]),
        keypad_(panel_["dis_txt"], {.keyPrefix = "n",
                                    .clearKey = "clear_mc",
                                    .digitHandler = "typefun1",
                                    .clearHandler = "clear_fun",
                                    .mostDigits = digits,
                                    .onDigitKey = [&room] { room.playsound("Numberset"); },
                                    .onChange = [this](Keypad&) { compare(); }}) {
    // The plate that opens it shows from the first what the close-up will.
    keypad_.restart(room.tmpstr());
    room.copies().add({panel_["dis_txt"], ""}, {room[lock.opener], "display"});
    room.onTap(room[lock.opener], "funpw", [this](Room&) { funpw(); });
    room.onTap(panel_["close_pw1"], "closepw1_fun", [this](Room&) { closepw1_fun(); });
    hasOpenedDoor_ = numberedName("arrFreeVar", room[lock.opener].number());
  }

 private:
  static constexpr int digits = 4;

  void funpw() {
    if (room_.flags()["doorVar"]) return;
    room_.flags().set("tmpvar", false);
    keypad_.restart(room_.tmpstr());
    keypad_.arm(panel_["pass"]);
    closeUp(room_, panel_).open({.waitsForOthers = false});
  }

  // Typed digits are kept for the next opening unless the code has been accepted, which `opencup`
  // marks with `tmpvar` and `funpw` clears.
  void closepw1_fun() {
    if (room_.flags()["tmpvar"]) keypad_.restart();
    closeUp(room_, panel_).close();
  }

  void compare() {
    room_.tmpstr() = keypad_.text();
    if (!keypad_.matches(room_.clip(), digits) || !room_.flags()[lock_.clue]) return;
    // Comes last because asking sets the flag: a wrong code, or the right one before the clue is
    // found, must not use it up.
    if (!lock_.once.empty() && !room_.flags().once(lock_.once)) return;
    room_.bar().takeAway(lock_.takes);
    keypad_.accept();
    room_.agenda().after(1000ms, [this] { opencup(); });
  }

  void opencup() {
    keypad_.disarmDigits(panel_["pass"]);
    room_.flags().set("tmpvar");
    room_.tmpstr().clear();
    // Frame 2 of this door wires the exit and sets `doorVar` but does not save, so the save is
    // made here, and once only.
    if (room_.flags()["doorVar"] || !room_.flags().once(hasOpenedDoor_)) return;
    doorSave(room_);
    room_[lock_.door].show(2);
  }

  Room& room_;
  KeypadDoor lock_;
  Clip& panel_;
  Keypad keypad_;
  std::string hasOpenedDoor_;
};

}  // namespace

void keypadDoor(Room& room, const KeypadDoor& lock) {
  room.clip().attach<CodeKeypad>(room, lock);
  room.script(lock.door, {{2, leadsOut(lock.exit)}, {2, does(set("doorVar"))}});
}

void passwordDoor(Room& room, const PasswordDoor& lock) {
  Clip& panel = room["passWord"];
  const auto checkMatching = [&room, &panel, lock](Keypad& keypad) {
    // The digits are compared first because `needs` may be a test that sets a flag, such as room
    // 29's `once("d88")`.
    if (!keypad.matches(room.clip(), lock.digits) || !lock.needs(room)) return;
    keypad.accept();
    keypad.disarmDigits(panel);
    lock.also(room);
    room[lock.door].show(2);
  };
  // The closing step below holds this reference, so the keypad must live as long as the panel's
  // wiring.
  auto& keypad =
      panel.attach<Keypad>(panel["passWordTxt"], Keypad::Form{.keyPrefix = "num",
                                                              .clearKey = "numc",
                                                              .tap = Pointer::click,
                                                              .digitHandler = "passWordFunc",
                                                              .clearHandler = "clearFunc",
                                                              .onChange = checkMatching});
  keypad.arm(panel);
  // An opener with keys types into the same keypad; any other only mirrors its text.
  if (lock.openerHasKeys) {
    keypad.arm(room[lock.opener]);
  } else {
    keypad.restart();
    room.copies().add({panel["passWordTxt"], ""}, {room[lock.opener], "display"});
  }
  opensPanel(room, room[lock.opener],
             {.panel = "passWord",
              .code = 100,
              .opener = "openPasswordPanel",
              .mayOpen = isNot("doorVar"),
              .afterClosing = [&keypad](Room&) { keypad.restart(); }});
}

void dialLock(Room& room, Clip& opener, Name door, Test needs) {
  Clip& panel = room["psGate"];
  opensPanel(room, opener, {.panel = "psGate", .code = 99, .opener = "openPsGateFunc"});
  const Dials gate(panel, {"gNum", 4, 10, "gNumFunc", Pointer::click}, room.clip());
  gate.mirrorIn(room.copies(), opener, "gNum");
  // Works on the dials passed in, since `gate` ends with this function. Here `needs` is asked
  // before the code is compared, so it should not be a test that sets a flag.
  gate.arm([&room, &panel, door, needs = std::move(needs)](const Dials& dials) {
    if (!needs(room) || !dials.isSolved()) return;
    panel.setGlow(glow);
    room[door].show(2);
    dials.disarm();
  });
}

}  // namespace lockmere::rooms
