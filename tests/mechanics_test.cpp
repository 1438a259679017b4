/*
 * Runs an item bar over a small clip tree and checks it mostly through that tree: which icons,
 * likenesses, rims and hands are visible, where, and at which frame. The tests fill slots with
 * place, then lend, consume or take items away. Changes made inside a close-up reach the likeness,
 * the rim, the trail and the beckoning hand through showLent, so it is called before those are
 * looked at. The last test stands apart and feeds fixed fractions into the random draw to check
 * the orders it gives.
 */
#include <cmath>

#include "mechanics/item_bar.h"
#include "nature/random_number.h"
#include "support.h"

namespace lockmere {
namespace {

// GoogleTest builds a new fixture for each test, so no test sees another's items. The page has to
// be declared before the bar, because members are built in that order and the bar is made from a
// clip of the page.
class ItemBarTest : public testing::Test {
 protected:
  // object5 is there only on the bench's second frame, so showing that frame is how a test makes a
  // finished thing wait. The panel's place matters to the trail test: its origin at 500, 400 and
  // the glint at -30, 30 put the tap at 470, 430.
  Clip page{sceneOf(R"(return clip {
    item_bar "bar" { slots = 4, back = "back", next = "next",
      icons = each(5, function(n) return icon(n) { clip "part" { length = 3 } } end) },
    clip "panel" { at = { 500, 400 },
      clip "bench" { length = 2, item(5) { frames = 2, glints { { -30, 30 } } } }, clip "close9" {} } })")};
  // With two slots to a page, page 0 shows slots 1 and 2, and page 1 shows slots 3 and 4.
  ItemBar bar{page["bar"], {.slots = 4, .slotsPerPage = 2}};

  /// What the back and the next arrow show.
  std::pair<std::string_view, std::string_view> arrows() const {
    return {page["back"].label(), page["next"].label()};
  }

  /// The names of what the bar shows on a slot, besides the slot.
  std::vector<std::string> shownOn(int number) const {
    std::vector<std::string> names;
    const Clip& slot = bar.slot(number);
    for (const Clip* child : page["bar"].children()) {
      // A clip counts as on the slot when its position is exactly the slot's, so anything placed
      // even slightly off is not listed.
      const bool isOnSlot = child != &slot && child->position() == slot.position();
      if (isOnSlot && child->isVisible()) names.emplace_back(child->name());
    }
    return names;
  }
};

TEST_F(ItemBarTest, NeverHoldsAnItemTwiceOrMoreThanItsSlots) {
  // The second 2 is ignored and 5 finds no slot left, so six calls leave four items.
  for (const int item : {1, 2, 2, 3, 4, 5}) bar.place(item);
  EXPECT_EQ(bar.contents(), (std::vector{1, 2, 3, 4}));
  EXPECT_EQ(bar.getfreespace(), 0);
}

TEST_F(ItemBarTest, ASpentItemFreesNoOtherSlotAndNeverComesBack) {
  for (const int item : {1, 2, 3}) bar.place(item);
  bar.select(1);
  // The first call empties slot 1 and moves 2 and 3 up. The second finds no item 1 and must not
  // free the slot that 2 now holds. A 0 in the contents is an empty slot.
  bar.consume(1);
  bar.consume(1);
  bar.showAgain(1);
  EXPECT_EQ(bar.contents(), (std::vector{2, 3, 0, 0}));
  EXPECT_EQ(bar.selected(), 0);
  EXPECT_FALSE(bar.icon(1).isVisible());
  EXPECT_FALSE(bar.slot(1).glow());
}

TEST_F(ItemBarTest, OnePassClosesOneGapAndTheGlowFollows) {
  for (const int item : {1, 2, 3, 4}) bar.place(item);
  bar.select(4);
  bar.takeAway(1);
  bar.takeAway(3);
  // The two removals leave 0, 2, 0, 4. One pass closes the first gap by moving all behind it up by
  // one, which gives 2, 0, 4, 0; the second gap stays, and item 4 takes its glow from slot 4 to
  // slot 3.
  bar.closeUp();
  EXPECT_EQ(bar.contents(), (std::vector{2, 0, 4, 0}));
  EXPECT_TRUE(bar.slot(3).glow());
  EXPECT_FALSE(bar.slot(4).glow());
}

TEST_F(ItemBarTest, AnItemOutInItsCloseUpLeavesItsLikenessOnItsSlotUntilItComesBack) {
  for (const int item : {1, 2, 3}) bar.place(item);
  // The part is set before lending, so the likeness has to copy the icon's state and not start at
  // frame 1.
  bar.icon(2)["part"].show(3);
  bar.lendOut(2, page["panel"]);
  // Item 2 moves up to slot 1 while it is lent, and its likeness has to move with it.
  bar.consume(1);
  const Clip* likeness = page["bar"].find("likeness2");
  ASSERT_NE(likeness, nullptr);
  EXPECT_FALSE(bar.icon(2).isVisible());
  EXPECT_TRUE(likeness->isVisible());
  EXPECT_LT(likeness->pose().alpha, 0.5);
  EXPECT_EQ(likeness->position(), bar.slot(1).position());
  EXPECT_EQ(likeness->children().front()->frame(), 3);

  // What happens to the item in its close-up shows on its likeness too, no fainter.
  const double faint = likeness->pose().alpha;
  bar.icon(2)["part"].show(2);
  bar.showLent();
  EXPECT_EQ(likeness->children().front()->frame(), 2);
  // The fading must not be applied again at each showLent, or the likeness would vanish bit by
  // bit.
  EXPECT_EQ(likeness->pose().alpha, faint);
  EXPECT_FALSE(bar.icon(2).isVisible());

  bar.showAgain(2);
  EXPECT_TRUE(bar.icon(2).isVisible());
  EXPECT_EQ(page["bar"].find("likeness2"), nullptr);
  bar.lendOut(3, page["panel"]);
  // An item used up while it is lent takes its likeness away too, with no call to showAgain.
  bar.consume(3);
  EXPECT_EQ(page["bar"].find("likeness3"), nullptr);
}

TEST_F(ItemBarTest, ALikenessFollowsItsItemAndTheSlotAFinishedThingWouldGoToShowsOnlyARim) {
  bar.place(2);
  bool isWrapped = true;
  // The function holds isWrapped by reference and runs again in showLent, so the change made after
  // lending shows as frame 2.
  bar.updatesIcon(2, [&] { bar.icon(2)["part"].show(isWrapped ? 1 : 2); });
  bar.lendOut(2, page["panel"]);
  isWrapped = false;
  bar.showLent();
  const Clip& likeness = page["bar.likeness2"];
  EXPECT_EQ(likeness.children().front()->frame(), 2);
  EXPECT_TRUE(shownOn(2).empty());

  page["panel.bench"].show(2);
  bar.showLent();
  EXPECT_EQ(shownOn(2), std::vector<std::string>{"awaits"}) << "nothing that looks taken";
  EXPECT_TRUE(page["panel.bench.object5"].glow());

  // Hiding the object and placing 5 stands for the player taking it.
  page["panel.bench.object5"].setVisible(false);
  bar.place(5);
  bar.showLent();
  EXPECT_FALSE(page["bar.awaits"].isVisible());
  EXPECT_EQ(likeness.position(), bar.slot(1).position());
}

TEST_F(ItemBarTest, ATrailRunsFromAFinishedThingOverWhatLiesBetweenIntoTheSlotItWouldGoTo) {
  bar.place(2);
  bar.lendOut(2, page["panel"]);
  page["panel.bench"].show(2);
  bar.showLent();
  const Clip& trail = page["awaits_trail"];
  ASSERT_TRUE(trail.isVisible());
  const Point slot = bar.slot(2).position();
  const Point head = trail["head"].position();
  EXPECT_EQ(head.y, slot.y) << "it comes level into the slot";
  EXPECT_LT(head.x, slot.x - 50) << "from outside it";

  std::vector<Point> steps;
  for (const Clip* child : trail.children()) {
    if (child->name().starts_with("step") && child->isVisible()) steps.push_back(child->position());
  }
  // Stops here when there are too few steps, since the checks below read the first and last of
  // them.
  ASSERT_GE(steps.size(), 6U);
  // A square of 84 centred on the panel's origin, from 458, 358 to 542, 442. The dots must start
  // outside it.
  const Rect thing{500 - 42, 400 - 42, 84, 84};
  EXPECT_TRUE(std::ranges::none_of(steps, [&](Point step) { return thing.contains(step); }));
  EXPECT_TRUE(std::ranges::is_sorted(steps, {}, &Point::x)) << "onward all the way";
  EXPECT_LT(steps.back().x, head.x);
  const Point hand = trail["hand"].position();
  EXPECT_LT(std::hypot(hand.x - 470, hand.y - 430), 24) << "a hand taps the thing's glint";
  EXPECT_LT(trail["hand"].position().x, steps.front().x);
  // A smaller y is higher up, so the highest step lies at least 50 above the slot.
  EXPECT_LT(std::ranges::min(steps, {}, &Point::y).y, slot.y - 50) << "over what lies between";

  page["panel.bench.object5"].setVisible(false);
  bar.place(5);
  bar.showLent();
  EXPECT_FALSE(trail.isVisible());
}

TEST_F(ItemBarTest, ACloseUpClosedOnAThingThatWaitsLeavesAHandTappingItsItemUntilTheThingIsTaken) {
  const Clip& hand = page["bar.beckons"];
  bar.place(1);
  bar.place(2);
  bar.lendOut(2, page["panel"]);
  // The bench is still on its first frame when this close-up closes, so there is nothing to come
  // back for.
  bar.showAgain(2);
  bar.showLent();
  EXPECT_FALSE(hand.isVisible()) << "nothing was left waiting";

  bar.lendOut(2, page["panel"]);
  page["panel.bench"].show(2);
  bar.showAgain(2);
  bar.showLent();
  ASSERT_TRUE(hand.isVisible());
  EXPECT_EQ(hand.position(), bar.slot(2).position());
  bar.showPage(1);
  bar.showLent();
  EXPECT_FALSE(hand.isVisible()) << "its slot is on a page not shown";
  bar.showPage(0);

  bar.lendOut(2, page["panel"]);
  bar.showLent();
  EXPECT_FALSE(hand.isVisible()) << "the close-up is open again";
  bar.showAgain(2);
  page["panel.bench.object5"].setVisible(false);
  bar.place(5);
  bar.showLent();
  EXPECT_FALSE(hand.isVisible()) << "the thing is taken";
}

// Three items leave slot 4 as the next free one, which is on page 1. Page 0 is shown, so the rim
// falls back to slot 2, where the lent item's likeness gives way to it.
TEST_F(ItemBarTest, WithNoRoomOnItsPageTheRimTakesThePlaceOfTheLentItemsLikeness) {
  for (const int item : {1, 2, 3}) bar.place(item);
  bar.lendOut(2, page["panel"]);
  page["panel.bench"].show(2);
  bar.showLent();
  EXPECT_EQ(shownOn(2), std::vector<std::string>{"awaits"});

  // A page that shows neither the free slot nor the lent item's has nowhere to point.
  bar.place(4);
  bar.showPage(1);
  bar.showLent();
  EXPECT_FALSE(page["bar.awaits"].isVisible());
  EXPECT_FALSE(page["awaits_trail"].isVisible());
  EXPECT_TRUE(page["panel.bench.object5"].glow()) << "the thing still waits";
}

TEST_F(ItemBarTest, ThingsThatUseUpWhatTheyCameOutOfWaitForItsSlotUnlessAnotherWouldMove) {
  struct Case {
    std::vector<int> held;
    int usedUp;
    int rimOn;
  };
  const auto cases = std::to_array<Case>({
      {{2}, 0, 2},        // the next free slot
      {{2}, 2, 1},        // the slot of what it came out of, which goes
      {{2, 1}, 2, 1},     // the others move up, and it lands last: the slot of what it came out of
      {{1, 2, 3}, 2, 2},  // it lands in slot 3, which item 3 moves out of: not over item 3
  });
  // Item 5 is in this panel from the start, so it waits as soon as item 2 is lent.
  for (const auto& [held, usedUp, rimOn] : cases) {
    Clip scene{sceneOf(R"(return clip {
      item_bar "bar" { slots = 4, icons = each(5, function(n) return icon(n) {} end) },
      clip "panel" { item(5) {} } })")};
    ItemBar rooms{scene["bar"],
                  {.slots = 4, .usesUp = [&](int item) { return item == 5 ? usedUp : 0; }}};
    for (const int item : held) rooms.place(item);
    rooms.lendOut(2, scene["panel"]);
    rooms.showLent();
    const Clip& rim = scene["bar.awaits"];
    EXPECT_TRUE(rim.isVisible());
    EXPECT_EQ(rim.position(), rooms.slot(rimOn).position()) << "used up " << usedUp;
    // The likeness may stay where the rim is elsewhere. In the first case item 2 is on slot 1 and
    // the rim on slot 2, so both can be seen.
    EXPECT_FALSE(scene["bar.likeness2"].isVisible() && rimOn == rooms.slotOf(2))
        << "nothing that looks taken under the rim";
  }
}

TEST_F(ItemBarTest, ACloseUpWhoseItemHasLeftTheBarGlowsOnItsCloseButtonUntilItCloses) {
  ItemBar rooms{page["bar"], {.slots = 4, .slotsPerPage = 2, .doneClosePrefix = "close"}};
  Clip& close = page["panel.close9"];
  for (const int item : {1, 2}) rooms.place(item);
  rooms.lendOut(1, page["panel"]);
  // Item 1 comes back first and leaves the bar afterwards, so its close-up is no longer open and
  // nothing should glow.
  rooms.showAgain(1);
  rooms.takeAway(1);
  rooms.lendOut(2, page["panel"]);
  rooms.showLent();
  EXPECT_FALSE(close.glow()) << "an item back in the bar before it left says nothing";

  // This time the item goes while its close-up is open, which leaves the player nothing to do
  // there but close it.
  rooms.consume(2);
  rooms.showLent();
  EXPECT_EQ(close.glow(), glow);
  EXPECT_FALSE(page["panel.bench"].glow());

  page["panel"].setInert(true);
  rooms.showLent();
  EXPECT_FALSE(close.glow());
}

TEST_F(ItemBarTest, ItsArrowsShowWhetherThereIsAnotherPage) {
  using Arrows = std::pair<std::string_view, std::string_view>;
  bar.pointArrows(page["back"], page["next"]);
  for (const int item : {1, 2}) bar.place(item);
  EXPECT_EQ(arrows(), Arrows("nowhere", "nowhere"));
  bar.place(3);
  EXPECT_EQ(arrows(), Arrows("nowhere", "onward"));
  bar.showPage(1);
  EXPECT_EQ(arrows(), Arrows("onward", "nowhere"));
  bar.showPage(0);
  // Two items are left, which fit on page 0, so the onward arrow goes out again.
  bar.consume(1);
  EXPECT_EQ(arrows(), Arrows("nowhere", "nowhere"));
}

TEST(RandomNumberTest, DrawsByRoundingSoThatTheEndsAreRarer) {
  struct Fixed : Chance {
    explicit Fixed(double fraction) : value(fraction) {}
    double fraction() override { return value; }
    double value;
  };
  // The fraction is multiplied by the highest index left and rounded. With three numbers 0.24
  // gives 0.48 and picks index 0, 0.25 gives 0.5 and picks 1, 0.74 gives 1.48 and still picks 1,
  // and 0.75 gives 1.5 and picks 2. Each end thus gets a quarter of the range and the middle a
  // half. The same fraction then picks among the two that remain.
  const auto cases = std::to_array<std::pair<double, std::vector<int>>>(
      {{0.24, {1, 2, 3}}, {0.25, {2, 1, 3}}, {0.74, {2, 3, 1}}, {0.75, {3, 2, 1}}});
  for (const auto& [fraction, order] : cases) {
    Fixed chance(fraction);
    EXPECT_EQ(randomNumber::generateRandom(1, 3, chance), order) << fraction;
  }
  Fixed chance(0.9);
  EXPECT_EQ(randomNumber::randomize<char>({'a', 'b'}, chance), (std::vector{'b', 'a'}));
  EXPECT_TRUE(randomNumber::randomize<char>({}, chance).empty());
}

}  // namespace
}  // namespace lockmere
