#include "painter/frame_plan.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "painter/list_change.h"

namespace lockmere {
namespace {

using Step = FramePlan::Step;
using Kind = Step::Kind;
constexpr FramePlan::Layer toStill = FramePlan::Layer::still;
constexpr FramePlan::Layer toScreen = FramePlan::Layer::screen;

/// How many pixels drawing sprites at these places within the region takes.
double pixelsIn(std::span<const PixelRect> places, const RectSet& region) {
  double pixels = 0;
  for (const PixelRect& place : places) pixels += region.pixelsUnder(place);
  return pixels;
}

ListChange changeOf(const Layers& layers, const Frame& next) {
  if (layers.areNew) return {{}, std::vector(next.sprites.size(), true)};
  return changeBetween(layers.shown.sprites, next.sprites);
}

/// A pixel that no sprite gone or come touches looks as it did; on new layers, none does.
RectSet changesOf(const Layers& layers, const Frame& next, const ListChange& change) {
  if (layers.areNew) return RectSet(layers.screen);
  RectSet changes;
  for (std::size_t i = 0; i < change.stayedAt.size(); ++i) {
    if (change.stayedAt[i] == ListChange::gone) changes.include(layers.shown.places[i]);
  }
  for (std::size_t i = 0; i < change.hasCome.size(); ++i) {
    if (change.hasCome[i]) changes.include(next.places[i]);
  }
  return changes;
}

/// How many sprites a still that holds the first `held` of the last frame may be worth holding of
/// this one: as many as are the same as before; all up to the last that it holds now, wherever
/// they have gone; and all up to each run of sprites that have come, so that these stay in front.
std::vector<std::size_t> stillHoldings(const ListChange& change, std::size_t same,
                                       std::size_t held) {
  std::vector<std::size_t> holdings{std::min(same, held)};
  for (std::size_t i = held; i-- > 0;) {
    if (change.stayedAt[i] == ListChange::gone) continue;
    holdings.push_back(change.stayedAt[i] + 1);
    break;
  }
  const std::size_t most = holdings.back();
  for (std::size_t i = 0; i < most; ++i) {
    if (change.hasCome[i] && (i == 0 || !change.hasCome[i - 1])) holdings.push_back(i);
  }
  return holdings;
}

/// How the still is to be brought up to date: it is to hold the first `redrawn` sprites of the
/// new frame, and so be drawn again where it is outdated; and then to take in those up to `same`,
/// which are as they were behind the first change.
struct StillWay {
  std::size_t redrawn = 0;
  RectSet outdated;
  std::size_t same = 0;

  /// How many sprites it holds then.
  std::size_t holds() const { return std::max(redrawn, same); }
};

/// The still may come to hold the first few sprites of the frame, however many. Where it shows a
/// sprite that is not among them, or lacks one that is, it must be drawn again; and all sprites in
/// front of it must be drawn again where the screen changes. The number that draws least is taken.
class StillChoice {
 public:
  StillChoice(const Layers& layers, const Frame& next, const ListChange& change,
              const RectSet& changes)
      : layers_(layers), next_(next), change_(change), changes_(changes) {
    stillAt_.assign(next.sprites.size(), ListChange::gone);
    for (std::size_t i = 0; i < layers.stillHolds; ++i) {
      if (change.stayedAt[i] != ListChange::gone) stillAt_[change.stayedAt[i]] = i;
    }
  }

  StillWay best() const {
    const std::size_t same = sameAtTheBack();
    const std::vector<std::size_t> candidates = stillHoldings(change_, same, layers_.stillHolds);
    StillWay best = holding(candidates.front());
    double least = work(best);
    for (const std::size_t redrawn : std::span(candidates).subspan(1)) {
      StillWay way = holding(redrawn);
      const double pixels = work(way);
      if (pixels < least || (pixels == least && redrawn > best.redrawn)) {
        least = pixels;
        best = std::move(way);
      }
    }
    best.same = same;
    return best;
  }

 private:
  /// How many sprites at the back are as they were.
  std::size_t sameAtTheBack() const {
    if (layers_.areNew) return 0;
    const auto differs = std::ranges::mismatch(next_.sprites, layers_.shown.sprites).in1;
    return static_cast<std::size_t>(differs - next_.sprites.begin());
  }

  StillWay holding(std::size_t redrawn) const {
    StillWay way{redrawn, {}};
    for (std::size_t i = 0; i < layers_.stillHolds; ++i) {
      if (change_.stayedAt[i] >= redrawn) way.outdated.include(layers_.shown.places[i]);
    }
    for (std::size_t i = 0; i < redrawn; ++i) {
      if (stillAt_[i] == ListChange::gone) way.outdated.include(next_.places[i]);
    }
    return way;
  }

  /// A sprite that has just come, as one that moves does each frame, is likely to change again,
  /// and the still that held it would have to be drawn again there: that is counted as well.
  double work(const StillWay& way) const {
    RectSet likelyAgain;
    for (std::size_t i = 0; i < way.redrawn; ++i) {
      if (change_.hasCome[i]) likelyAgain.include(next_.places[i]);
    }
    const std::span<const PixelRect> held = next_.places.first(way.redrawn);
    return pixelsIn(held, way.outdated) + pixelsIn(held, likelyAgain) +
           pixelsIn(next_.places.subspan(way.redrawn), changes_);
  }

  const Layers& layers_;
  const Frame& next_;
  const ListChange& change_;
  const RectSet& changes_;
  std::vector<std::size_t> stillAt_;  ///< For each sprite now, where it was in the still.
};

/// Adds a step, unless it would do nothing.
void add(std::vector<Step>& steps, Step step) {
  if (step.kind != Kind::wait && step.where.empty()) return;
  if (step.kind == Kind::draw && step.first >= step.last) return;
  steps.push_back(std::move(step));
}

/// Brings the still up to date that way. New layers that are to hold nothing yet are left as they
/// are: the screen is then composed on the ground, and all of it taken into the still.
void updateStill(std::vector<Step>& steps, const Layers& layers, const StillWay& way) {
  if (layers.areNew && way.holds() == 0) return;
  if (layers.areNew) add(steps, {Kind::ground, toStill, {layers.screen}});
  add(steps, {Kind::ground, toStill, way.outdated.rects()});
  add(steps, {Kind::draw, toStill, way.outdated.rects(), 0, way.redrawn});
  if (way.redrawn >= way.same) return;
  // Then it takes in all that are as they were behind the first change. Where no sprite in front
  // of these lay, the screen shows just what it is to hold.
  RectSet inFront;
  for (const PixelRect& place : layers.shown.places.subspan(way.same)) inFront.include(place);
  add(steps, {Kind::draw, toStill, inFront.rects(), way.redrawn, way.same});
  add(steps, {Kind::copy, toStill, RectSet::outside(inFront.rects(), layers.screen)});
}

/// Composes the screen where it changes, from the still, or from the ground where `first` is 0 and
/// the still is left as it was, and the sprites in front of what it holds, from `first` to before
/// `last`: those before `ready` while the rest are being drawn, and then the rest once they are; or
/// all at once, if that has been waited for already.
void composeScreen(std::vector<Step>& steps, const RectSet& changes, bool onTheGround,
                   std::size_t first, std::optional<std::size_t> ready, std::size_t last) {
  add(steps, {onTheGround ? Kind::ground : Kind::copy, toScreen, changes.rects()});
  if (ready) {
    add(steps, {Kind::draw, toScreen, changes.rects(), first, *ready});
    add(steps, {Kind::wait});
  }
  add(steps, {Kind::draw, toScreen, changes.rects(), ready.value_or(first), last});
}

void check(const FramePlan& plan, const PixelRect& screen, std::size_t count, std::size_t ready) {
  const auto fail = [](const char* why) {
    throw std::logic_error(std::string("frame plan ") + why);
  };
  bool hasWaited = false;
  for (const Step& step : plan.steps) {
    if (step.kind == Kind::wait) {
      if (hasWaited) fail("waits twice");
      hasWaited = true;
    }
    if (step.first > step.last || step.last > count) fail("draws beyond the list");
    if (step.kind == Kind::draw && !hasWaited && step.last > ready) fail("draws what is not ready");
    for (const PixelRect& rect : step.where) {
      if (rect.overlap(screen) != rect) fail("draws beyond the screen");
    }
  }
  if (!hasWaited) fail("never waits for the looks being drawn");
  if (plan.stillHolds > count) fail("holds more than the list");
}

}  // namespace

FramePlan planFrame(const Layers& layers, const Frame& next, std::size_t ready) {
  if (layers.shown.places.size() != layers.shown.sprites.size() ||
      next.places.size() != next.sprites.size() ||
      layers.stillHolds > layers.shown.sprites.size()) {
    throw std::logic_error("frame plan for frames without their places");
  }
  // New layers hold nothing of what was shown.
  const Layers before = layers.areNew ? Layers{{}, 0, true, layers.screen} : layers;
  const ListChange change = changeOf(before, next);
  FramePlan plan{{}, changesOf(before, next, change), 0};
  const StillWay way = StillChoice(before, next, change, plan.changes).best();
  plan.stillHolds = way.holds();

  // While the new looks are drawn, what needs none of them is composed; but the still is brought
  // up to date first, and if it needs them, that waits.
  const std::size_t count = next.sprites.size();
  const bool stillWaits = ready < plan.stillHolds;
  if (stillWaits) add(plan.steps, {Kind::wait});
  updateStill(plan.steps, before, way);
  composeScreen(plan.steps, plan.changes, before.areNew && plan.stillHolds == 0, plan.stillHolds,
                stillWaits ? std::nullopt : std::optional(ready), count);
  if (plan.changes.covers(before.screen)) {
    // All of the screen is new, and so it is just what the still would hold with every sprite.
    add(plan.steps, {Kind::copy, toStill, {before.screen}});
    plan.stillHolds = count;
  }
  check(plan, before.screen, count, ready);
  return plan;
}

}  // namespace lockmere
