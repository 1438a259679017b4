#include "mechanics/item_bar.h"
#include "nature/random_number.h"
#include "support.h"

namespace lockmere {
namespace {

class ItemBarTest : public testing::Test {
 protected:
  Clip page{sceneOf(R"(return clip { item_bar "bar" {
      slots = 4, back = "back", next = "next", icons = each(5, function(n) return icon(n) {} end) } })")};
  ItemBar bar{page["bar"], {.slots = 4}};
};

TEST_F(ItemBarTest, NeverHoldsAnItemTwiceOrMoreThanItsSlots) {
  for (const int item : {1, 2, 2, 3, 4, 5}) bar.place(item);
  EXPECT_EQ(bar.contents(), (std::vector{1, 2, 3, 4}));
  EXPECT_EQ(bar.getfreespace(), 0);
}

TEST_F(ItemBarTest, ASpentItemFreesNoOtherSlotAndNeverComesBack) {
  for (const int item : {1, 2, 3}) bar.place(item);
  bar.select(1);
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
  bar.closeUp();
  EXPECT_EQ(bar.contents(), (std::vector{2, 0, 4, 0}));
  EXPECT_TRUE(bar.slot(3).glow());
  EXPECT_FALSE(bar.slot(4).glow());
}

TEST(RandomNumberTest, DrawsByRoundingSoThatTheEndsAreRarer) {
  struct Fixed : Chance {
    explicit Fixed(double fraction) : value(fraction) {}
    double fraction() override { return value; }
    double value;
  };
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
