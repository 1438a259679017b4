#include "painter/frame_plan.h"

#include <gtest/gtest.h>

#include <algorithm>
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

  Sprite numbered(int number) const {
    Sprite sprite;
    sprite.anchor = {static_cast<double>(number), 0};
    return sprite;
  }
  static int numberOf(const Sprite& sprite) { return static_cast<int>(sprite.anchor.x); }
  std::vector<PixelRect> placesOf(std::span<const Sprite> sprites) const {
    std::vector<PixelRect> places;
    for (const Sprite& sprite : sprites) {
      places.push_back(placeOf[static_cast<std::size_t>(numberOf(sprite))]);
    }
    return places;
  }
};

/// A layer as what each pixel shows: the numbers of the sprites drawn there from the ground up.
/// New layers show something of their own.
struct Pixels {
  std::vector<std::vector<int>> pixels{static_cast<std::size_t>(screen.width * screen.height),
                                       {-1}};

  std::vector<int>& at(int x, int y) {
    return pixels[static_cast<std::size_t>(y * screen.width + x)];
  }
};

/// What a layer should show: the first `count` sprites, each where it is seen.
Pixels showing(std::span<const Sprite> sprites, const Sprites& all) {
  Pixels layer;
  for (auto& pixel : layer.pixels) pixel.clear();
  for (const Sprite& sprite : sprites) {
    const PixelRect& place = all.placeOf[static_cast<std::size_t>(Sprites::numberOf(sprite))];
    for (int y = place.y; y < place.bottom(); ++y) {
      for (int x = place.x; x < place.right(); ++x)
        layer.at(x, y).push_back(Sprites::numberOf(sprite));
    }
  }
  return layer;
}

/// Takes a plan's steps on the model of the layers.
void take(const FramePlan& plan, std::span<const Sprite> sprites, const Sprites& all, Pixels& still,
          Pixels& shown) {
  for (const FramePlan::Step& step : plan.steps) {
    Pixels& onto = step.onto == Layer::still ? still : shown;
    Pixels& other = step.onto == Layer::still ? shown : still;
    for (const PixelRect& rect : step.where) {
      for (int y = rect.y; y < rect.bottom(); ++y) {
        for (int x = rect.x; x < rect.right(); ++x) {
          if (step.kind == Kind::ground) onto.at(x, y).clear();
          if (step.kind == Kind::copy) onto.at(x, y) = other.at(x, y);
          if (step.kind != Kind::draw) continue;
          for (const Sprite& sprite : sprites.subspan(step.first, step.last - step.first)) {
            const PixelRect& place =
                all.placeOf[static_cast<std::size_t>(Sprites::numberOf(sprite))];
            if (place.overlap({x, y, 1, 1}) == PixelRect{x, y, 1, 1}) {
              onto.at(x, y).push_back(Sprites::numberOf(sprite));
            }
          }
        }
      }
    }
  }
}

/// Many frames of random changes, planned each from the one before: then the screen shows just
/// the frame, and the still just as many sprites as the plan says.
TEST(FramePlanTest, LeavesTheScreenShowingTheFrameAndTheStillWhatItHolds) {
  for (unsigned seed = 1; seed <= 20; ++seed) {
    std::mt19937 chance(seed);
    const auto pick = [&](int count) {
      return std::uniform_int_distribution(0, count - 1)(chance);
    };
    Sprites all;
    all.placeOf.push_back(screen);  // The ground.
    for (int i = 1; i < 60; ++i) {
      const int x = pick(screen.width);
      const int y = pick(screen.height);
      // Some are seen nowhere.
      all.placeOf.push_back(
          pick(8) == 0 ? PixelRect{}
                       : PixelRect{x, y, 1 + pick(screen.width - x), 1 + pick(screen.height - y)});
    }
    Pixels still;
    Pixels shown;
    std::vector<Sprite> last;
    std::size_t stillHolds = 0;
    bool areNew = true;
    for (int frame = 1; frame <= 60; ++frame) {
      std::vector<Sprite> next = last;
      if (next.empty()) next.push_back(all.numbered(0));
      for (int edits = pick(4); edits > 0; --edits) {
        const auto at = next.begin() + pick(static_cast<int>(next.size()));
        const Sprite other = all.numbered(1 + pick(59));
        switch (pick(4)) {
          case 0:
            next.insert(at, other);
            break;
          case 1:
            if (next.size() > 1) next.erase(at);
            break;
          case 2:
            *at = other;
            break;  // One that moves.
          default:
            next.push_back(other);
            break;
        }
      }
      if (pick(15) == 0) areNew = true;  // The window's size has changed.
      if (areNew) still = shown = Pixels{};
      const std::vector<PixelRect> lastPlaces = all.placesOf(last);
      const std::vector<PixelRect> places = all.placesOf(next);
      const auto ready = static_cast<std::size_t>(pick(static_cast<int>(next.size()) + 1));
      const FramePlan plan =
          planFrame({{last, lastPlaces}, stillHolds, areNew, screen}, {next, places}, ready);
      take(plan, next, all, still, shown);
      ASSERT_EQ(shown.pixels, showing(next, all).pixels) << "seed " << seed << ", frame " << frame;
      ASSERT_EQ(still.pixels, showing(std::span(next).first(plan.stillHolds), all).pixels)
          << "seed " << seed << ", frame " << frame;
      last = std::move(next);
      stillHolds = plan.stillHolds;
      areNew = false;
    }
  }
}

TEST(FramePlanTest, ComposesOnlyWhereASpriteMovesOverTheStillThatHoldsWhatIsBehind) {
  const Sprites all{{screen, {4, 4, 20, 10}, {10, 20, 8, 8}, {30, 2, 6, 6}, {36, 20, 6, 6}}};
  const std::vector<Sprite> before{all.numbered(0), all.numbered(1), all.numbered(2),
                                   all.numbered(3)};
  const std::vector<Sprite> after{all.numbered(0), all.numbered(1), all.numbered(2),
                                  all.numbered(4)};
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
  const std::vector<Sprite> before{all.numbered(0)};
  const std::vector<Sprite> after{all.numbered(0), all.numbered(1), all.numbered(2)};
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
