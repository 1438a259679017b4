/*
 * Runs the inventory, use rules and close-up panels of a framed level. A tap on an object goes to
 * addinv, which puts it in the bar; a tap on its icon goes to addobj, which selects it; a tap on a
 * target goes to hitfunction, which tries the selection against the rules. The three share the bar
 * and the flags, where taken items and fired rules are kept for later tests.
 */
#include "eighteen/room_frame.h"

#include <algorithm>

namespace lockmere::eighteen {
namespace {

// This value is also the test in setArrow: an arrow at either of the other two is covered.
constexpr double lit = 1;
constexpr double dimmed = 0.58;
constexpr double dark = 0.5;

}  // namespace

RoomFrame::RoomFrame(Lockmere& game, Clip& clip, int slots)
    : Level(clip, game.director().root(), game.host().agenda()),
      game_(game),
      bar_(clip["inventory"], {.slotPrefix = "block", .slots = slots}),
      hasPages_(slots > 4) {
  // Level 4 reaches the end of two ranges, with its item 7 and its six rules. The reset must come
  // before objects are offered, since pickUp reads the n flags.
  flags_.resetFlags({
      "pc",       // a close-up or a guarded panel is open
      "n1..7",    // items taken
      "h1..6",    // rules fired
      "e1",       // level 1's dog has moved
      "a1..6",    // puzzles solved
      "matched",  // the keypad has taken its code
  });
  flags_.resetCounters({"count"});  // pieces fitted
  game.host().useBar(bar_);
  clip["panel_stop_mc"].setVisible(false);
  setArrow("prev_inv", "up_hit", dark);
  setArrow("next_inv", "down_hit", dark);
  for (Clip* icon : bar_.icons()) {
    icon->arm(tap(), {"addobj", [this](Clip& pressed) { addobj(pressed.number()); }});
  }
  if (hasPages_) {
    bar_.pointArrows(clip["prev_inv"], clip["next_inv"]);
    onTap(clip["next_inv"], "movenext_inv", &RoomFrame::movenext_inv);
    onTap(clip["prev_inv"], "moveprev_inv", &RoomFrame::moveprev_inv);
  }
}

void RoomFrame::makeExaminable(const Examinable& examinable) {
  examinables_.push_back(examinable);
  const CloseUpPanel closeUp = closeUpOf(examinable);
  const std::string close = numberedName("close", examinable.panel);
  // afterClosing runs last, so a frame it copies onto the icon is set after showAgain.
  onTap(closeUp.panel[close], close + "_fun", [closeUp, examinable](RoomFrame& level) {
    closeUp.close();
    level.bar_.showAgain(examinable.item);
    examinable.afterClosing(level);
  });
}

// The x is the same at both ends, so a panel moves straight up and down: level 4's pan1 goes
// between (686.9, 488.85) and (686.9, 1474.4). Nothing is armed here, and a caller may change its
// copy, as dialPanel does.
CloseUpPanel RoomFrame::panelOf(const Panel& panel) {
  const Slide slide{panel.shown, {panel.shown.x, panel.parkedY}, 1s};
  return {(*this)[panel.panel],      slide,   clip()["panel_stop_mc"], flags_,
          panel.guarded ? "pc" : "", agenda()};
}

// Callers take the hotspot's handler off by name, so pan_fun plus the number must match what they
// use.
CloseUpPanel RoomFrame::opensPanel(Clip& hotspot, const Panel& panel, Step afterClosing) {
  const CloseUpPanel closeUp = panelOf(panel);
  onTap(hotspot, numberedName("pan_fun", panel.number), [closeUp](RoomFrame&) { closeUp.open(); });
  onTap(closeUp.panel[numberedName("close_pan", panel.number)],
        numberedName("close_fun", panel.number),
        inTurn([closeUp](RoomFrame&) { closeUp.close(); }, std::move(afterClosing)));
  return closeUp;
}

void RoomFrame::pickUp(Clip& object) {
  object.setVisible(!flags_[numberedName("n", object.number())]);
  object.arm(tap(), {"addinv", [this](Clip& pressed) { addinv(pressed); }});
}

void RoomFrame::target(Clip& target) {
  target.arm(tap(), {"hitfunction", [this](Clip& pressed) { hitfunction(pressed); }});
}

// Index 4 is the fifth slot, the first on the second page, so this is for bars of more than four.
void RoomFrame::lightNextArrow() {
  setArrow("next_inv", "down_hit", bar_.contents().at(4) != 0 ? lit : dark);
}

void RoomFrame::addinv(Clip& object) {
  // With a full bar the object stays where it is and its flag stays unset.
  if (bar_.getfreespace() == 0) return;
  const int item = object.number();
  object.setVisible(false);
  flags_.set(numberedName("n", item));
  // Taking what an examinable yields uses up its container: in level 3, item 4 replaces item 1.
  // The gap is closed before the new item is placed.
  const auto container = std::ranges::find(examinables_, item, &Examinable::yields);
  if (container != examinables_.end()) bar_.takeAway(container->item);
  move_inv();
  bar_.place(item);
}

void RoomFrame::addobj(int item) {
  bar_.select(item);
  const auto examinable = std::ranges::find(examinables_, item, &Examinable::item);
  if (examinable == examinables_.end()) return;
  const CloseUpPanel closeUp = closeUpOf(*examinable);
  // The icon is lent only to a panel that did open, because that panel's close button is what
  // brings it back.
  if (closeUp.open({.coversRoom = false})) bar_.lendOut(item, closeUp.panel);
}

void RoomFrame::hitfunction(const Clip& target) {
  int number = 0;
  for (const Rule& rule : rules_) {
    // Counted ahead of the tests, so the number is the rule's place in the list whether or not
    // earlier ones apply.
    ++number;
    if (rule.item != bar_.selected() || rule.target != target.name() || !rule.needs(*this))
      continue;
    flags_.set(numberedName("h", number));
    bar_.takeAway(rule.item);
    rule.then(*this);
    move_inv();
  }
}

/// It runs before an item is placed, so a taken fourth slot means that the fifth is about to be.
void RoomFrame::move_inv() {
  bar_.closeUp();
  if (hasPages_) setArrow("next_inv", "down_hit", bar_.contents().at(3) != 0 ? lit : dimmed);
}

void RoomFrame::movenext_inv() {
  bar_.showPage(1);
  setArrow("prev_inv", "up_hit", lit);
  setArrow("next_inv", "down_hit", dimmed);
}

void RoomFrame::moveprev_inv() {
  bar_.showPage(0);
  setArrow("prev_inv", "up_hit", dark);
  // The fifth slot may have been emptied while the second page was up, so the arrow is worked out
  // afresh.
  lightNextArrow();
}

/// An arrow that is not lit lies under a cover, which takes its taps.
void RoomFrame::setArrow(Name arrow, Name cover, double alpha) {
  clip()[arrow].pose().alpha = alpha;
  // The exact comparison works because each caller passes one of the three constants.
  clip()[cover].setVisible(alpha != lit);
}

CloseUpPanel RoomFrame::closeUpOf(const Examinable& examinable) {
  const Slide jump{{630.65, examinable.y}, {630.65, 1200}};
  return {(*this)[numberedName("panel", examinable.panel)],
          jump,
          clip()["panel_stop_mc"],
          flags_,
          "pc",
          agenda()};
}

}  // namespace lockmere::eighteen
