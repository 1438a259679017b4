#include "painter/frame_plan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <span>
#include <vector>

namespace lockmere {
namespace {

using Kind = FramePlan::Step::Kind;
using Layer = FramePlan::Layer;

constexpr PixelRect screen{0, 0, 48, 32};

/// Sprites told apart by their number, which says where each is seen.
struct Sprites {
  std::vector<PixelRect> placeOf;

  static Sprite numbered(int number) {
    Sprite sprite;
    sprite.anchor = {static_cast<double>(number), 0};
    return sprite;
  }
  static int numberOf(const Sprite& sprite) { return static_cast<int>(sprite.anchor.x); }
  const PixelRect& place(const Sprite& sprite) const {
    return placeOf[static_cast<std::size_t>(numberOf(sprite))];
  }
  std::vector<PixelRect> placesOf(std::span<const Sprite> sprites) const {
    std::vector<PixelRect> places;
    for (const Sprite& sprite : sprites) places.push_back(place(sprite));
    return places;
  }
};

/// A layer as what each pixel shows: the numbers of the sprites drawn there from the ground up.
/// New layers show something of their own.
struct Pixels {
  std::vector<std::vector<int>> shown =
      std::vector<std::vector<int>>(static_cast<std::size_t>(screen.width) * screen.height, {-1});

  std::vector<int>& at(int x, int y) {
    return shown[static_cast<std::size_t>(y) * screen.width + static_cast<std::size_t>(x)];
  }
  /// Calls `change` with each pixel of the rectangle.
  static void within(const PixelRect& rect, const std::function<void(int x, int y)>& change) {
    for (int y = rect.y; y < rect.bottom(); ++y) {
      for (int x = rect.x; x < rect.right(); ++x) change(x, y);
    }
  }
  void draw(std::span<const Sprite> sprites, const Sprites& all, const PixelRect& within) {
    for (const Sprite& sprite : sprites) {
      Pixels::within(all.place(sprite).overlap(within),
                     [&](int x, int y) { at(x, y).push_back(Sprites::numberOf(sprite)); });
    }
  }
};

/// What a layer should show: the sprites, each where it is seen.
Pixels showing(std::span<const Sprite> sprites, const Sprites& all) {
  Pixels layer;
  Pixels::within(screen, [&](int x, int y) { layer.at(x, y).clear(); });
  layer.draw(sprites, all, screen);
  return layer;
}

/// Takes a plan's steps on the model of the layers.
void take(const FramePlan& plan, std::span<const Sprite> sprites, const Sprites& all, Pixels& still,
          Pixels& shown) {
  for (const FramePlan::Step& step : plan.steps) {
    Pixels& onto = step.onto == Layer::still ? still : shown;
    Pixels& other = step.onto == Layer::still ? shown : still;
    for (const PixelRect& rect : step.where) {
      if (step.kind == Kind::ground)
        Pixels::within(rect, [&](int x, int y) { onto.at(x, y).clear(); });
      if (step.kind == Kind::copy) {
        Pixels::within(rect, [&](int x, int y) { onto.at(x, y) = other.at(x, y); });
      }
      if (step.kind == Kind::draw) {
        onto.draw(sprites.subspan(step.first, step.last - step.first), all, rect);
      }
    }
  }
}

/// Sprites seen at random places over the screen, or nowhere; the first is the ground.
Sprites atRandom(std::mt19937& chance, int count) {
  const auto pick = [&](int below) { return std::uniform_int_distribution(0, below - 1)(chance); };
  Sprites all{{screen}};
  for (int i = 1; i < count; ++i) {
    const int x = pick(screen.width);
    const int y = pick(screen.height);
    all.placeOf.push_back(
        pick(8) == 0 ? PixelRect{}
                     : PixelRect{x, y, 1 + pick(screen.width - x), 1 + pick(screen.height - y)});
  }
  return all;
}

/// A list with a few sprites come, gone or moved, by numbers below `count`.
std::vector<Sprite> changedAtRandom(std::vector<Sprite> list, std::mt19937& chance, int count) {
  const auto pick = [&](int below) { return std::uniform_int_distribution(0, below - 1)(chance); };
  if (list.empty()) list.push_back(Sprites::numbered(0));
  for (int edits = pick(4); edits > 0; --edits) {
    const auto at = list.begin() + pick(static_cast<int>(list.size()));
    const Sprite other = Sprites::numbered(1 + pick(count - 1));
    switch (pick(4)) {
      case 0:
        list.insert(at, other);
        break;
      case 1:
        if (list.size() > 1) list.erase(at);
        break;
      case 2:
        *at = other;
        break;  // One that moves.
      default:
        list.push_back(other);
        break;
    }
  }
  return list;
}

/// Many frames of random changes, planned each from the one before: then the screen shows just
/// the frame, and the still just as many sprites as the plan says.
TEST(FramePlanTest, LeavesTheScreenShowingTheFrameAndTheStillWhatItHolds) {
  constexpr int count = 60;
  for (unsigned seed = 1; seed <= 20; ++seed) {
    std::mt19937 chance(seed);
    const Sprites all = atRandom(chance, count);
    Pixels still;
    Pixels shown;
    std::vector<Sprite> last;
    std::size_t stillHolds = 0;
    for (int frame = 1; frame <= 60; ++frame) {
      std::vector<Sprite> next = changedAtRandom(last, chance, count);
      // Now and then the window's size changes, and the layers are new.
      const bool areNew = frame == 1 || chance() % 15 == 0;
      if (areNew) still = shown = Pixels{};
      const std::vector<PixelRect> lastPlaces = all.placesOf(last);
      const std::vector<PixelRect> places = all.placesOf(next);
      const std::size_t ready = chance() % (next.size() + 1);
      const FramePlan plan =
          planFrame({{last, lastPlaces}, stillHolds, areNew, screen}, {next, places}, ready);
      take(plan, next, all, still, shown);
      ASSERT_EQ(shown.shown, showing(next, all).shown) << "seed " << seed << ", frame " << frame;
      ASSERT_EQ(still.shown, showing(std::span(next).first(plan.stillHolds), all).shown)
          << "seed " << seed << ", frame " << frame;
      last = std::move(next);
      stillHolds = plan.stillHolds;
    }
  }
}

TEST(FramePlanTest, ComposesOnlyWhereASpriteMovesOverTheStillThatHoldsWhatIsBehind) {
  const Sprites all{{screen, {4, 4, 20, 10}, {10, 20, 8, 8}, {30, 2, 6, 6}, {36, 20, 6, 6}}};
  const std::vector<Sprite> before{Sprites::numbered(0), Sprites::numbered(1), Sprites::numbered(2),
                                   Sprites::numbered(3)};
  const std::vector<Sprite> after{Sprites::numbered(0), Sprites::numbered(1), Sprites::numbered(2),
                                  Sprites::numbered(4)};
  const std::vector<PixelRect> placesBefore = all.placesOf(before);
  const std::vector<PixelRect> placesAfter = all.placesOf(after);
  const FramePlan plan =
      planFrame({{before, placesBefore}, 3, false, screen}, {after, placesAfter}, after.size());
  EXPECT_EQ(plan.changes.rects(), (std::vector<PixelRect>{{30, 2, 6, 6}, {36, 20, 6, 6}}));
  EXPECT_EQ(plan.stillHolds, 3U);
  const std::vector<FramePlan::Step> steps{
      {Kind::copy, Layer::screen, plan.changes.rects()},
      {Kind::draw, Layer::screen, plan.changes.rects(), 3, 4},
      {Kind::wait},
  };
  EXPECT_EQ(plan.steps, steps) << "the still is left as it is";
}

TEST(FramePlanTest, ComposesWhatIsReadyWhileTheRestIsDrawn) {
  const Sprites all{{screen, {4, 4, 20, 10}, {10, 20, 8, 8}}};
  const std::vector<Sprite> before{Sprites::numbered(0)};
  const std::vector<Sprite> after{Sprites::numbered(0), Sprites::numbered(1), Sprites::numbered(2)};
  const std::vector<PixelRect> placesBefore = all.placesOf(before);
  const std::vector<PixelRect> placesAfter = all.placesOf(after);
  const FramePlan plan =
      planFrame({{before, placesBefore}, 1, false, screen}, {after, placesAfter}, 2);
  const auto wait = std::ranges::find(plan.steps, Kind::wait, &FramePlan::Step::kind);
  ASSERT_NE(wait, plan.steps.end());
  for (auto step = plan.steps.begin(); step != plan.steps.end(); ++step) {
    if (step->kind != Kind::draw) continue;
    if (step < wait) {
      EXPECT_LE(step->last, 2U);
    } else {
      EXPECT_GE(step->first, 2U);
    }
  }
  EXPECT_NE(std::ranges::find(plan.steps.begin(), wait, Kind::draw, &FramePlan::Step::kind), wait)
      << "something is drawn before waiting";
}

}  // namespace
}  // namespace lockmere
