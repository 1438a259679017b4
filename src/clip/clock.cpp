/*
 * Keeps timers sorted by due time and builds tweens on them: a tween's timer sets the clip on its
 * target, while passDisplayFrame fills in the steps between. Timers, tweens and call-backs carry
 * the number of the Agenda that started them, by which cancel finds them. A tween holds an
 * iterator to its timer, so the two have to be removed together.
 */
#include "clip/clock.h"

#include <cmath>

namespace lockmere {
namespace {

double easeOut(double progress) {
  return 1 - (1 - progress) * (1 - progress);
}

/// std::lerp is exact at 1, so a tween lands on its very target.
void blend(Pose& pose, const Pose& from, const Motion& to, double share) {
  if (to.x) pose.x = std::lerp(from.x, *to.x, share);
  if (to.y) pose.y = std::lerp(from.y, *to.y, share);
  if (to.alpha) pose.alpha = std::lerp(from.alpha, *to.alpha, share);
  if (to.scale) {
    pose.scaleX = std::lerp(from.scaleX, *to.scale, share);
    pose.scaleY = std::lerp(from.scaleY, *to.scale, share);
  }
}

// x and y count as one kind of change, so a tween of y competes with one of x, while a move and a
// fade run side by side.
bool compete(const Motion& one, const Motion& other) {
  const auto moves = [](const Motion& motion) { return motion.x || motion.y; };
  return (moves(one) && moves(other)) || (one.scale && other.scale) || (one.alpha && other.alpha);
}

}  // namespace

std::optional<Time> Clock::nextTimer() const {
  if (timers_.empty()) return std::nullopt;
  return timers_.begin()->first;
}

void Clock::fireNextTimer() {
  const auto timer = timers_.begin();
  // The tween goes first, while its iterator still points into timers_. The timer is then
  // extracted before it runs, so its call-back is free to start or cancel others.
  std::erase_if(tweens_, [&](const Tween& tween) { return tween.landing == timer; });
  timers_.extract(timer).mapped().run();
}

void Clock::passDisplayFrame() {
  for (const Tween& tween : tweens_) {
    // A tween of 200 ms spans 600 ticks. After 300 of them progress is 0.5, which easeOut turns
    // into 0.75, so x on its way from 0 to 40 stands at 30.
    const double progress = static_cast<double>((now_ - tween.start).count()) /
                            static_cast<double>((tween.landing->first - tween.start).count());
    blend(tween.clip->pose(), tween.from, tween.to, easeOut(progress));
  }
  const auto callbacks = frameCallbacks_;  // A call-back may end itself or another.
  for (const auto& [owner, callback] : callbacks) {
    if (frameCallbacks_.contains(owner)) callback();
  }
}

void Clock::endEvent() {
  const auto callbacks = eventCallbacks_;  // A call-back may end itself or another.
  for (const auto& [owner, callback] : callbacks) {
    if (eventCallbacks_.contains(owner)) callback();
  }
}

void Clock::startTween(int owner, Clip& clip, const Motion& to, Time duration, Callback done) {
  // Tweens are dropped whole: if one moves and fades, a new fade ends its movement too, and its
  // done never runs.
  dropTweens([&](const Tween& tween) { return tween.clip == &clip && compete(tween.to, to); });
  auto land = [&clip, to, done = std::move(done)] {
    blend(clip.pose(), clip.pose(), to, 1);
    if (done) done();
  };
  const auto landing = timers_.emplace(now_ + duration, Entry{owner, std::move(land)});
  tweens_.push_back({owner, &clip, clip.pose(), to, now_, landing});
}

void Clock::dropTweens(const std::function<bool(const Tween&)>& isDropped) {
  tweens_.remove_if([&](const Tween& tween) {
    if (!isDropped(tween)) return false;
    timers_.erase(tween.landing);
    return true;
  });
}

void Clock::cancel(int owner) {
  // Has to come before the timers are erased, since dropTweens erases each tween's timer through
  // its iterator.
  dropTweens([&](const Tween& tween) { return tween.owner == owner; });
  std::erase_if(timers_, [&](const auto& timer) { return timer.second.owner == owner; });
  frameCallbacks_.erase(owner);
  eventCallbacks_.erase(owner);
}

void Agenda::after(Time delay, Callback callback) {
  if (ended_) return;
  clock_.timers_.emplace(clock_.now() + delay, Clock::Entry{owner_, std::move(callback)});
}

void Agenda::everyFrame(Callback callback) {
  clock_.frameCallbacks_.erase(owner_);
  if (callback && !ended_) clock_.frameCallbacks_[owner_] = std::move(callback);
}

void Agenda::afterEvents(Callback callback) {
  clock_.eventCallbacks_.erase(owner_);
  if (callback && !ended_) clock_.eventCallbacks_[owner_] = std::move(callback);
}

void Agenda::tween(Clip& clip, const Motion& to, Time duration, Callback done) {
  if (!ended_) clock_.startTween(owner_, clip, to, duration, std::move(done));
}

void Agenda::pulse(Clip& clip, double scale, Time leg, Time rest) {
  const double back = clip.pose().scaleX;
  // Each leg passes the scale it started from as the next target: from 1 with scale 1.2, the clip
  // goes to 1.2, rests, goes to 1, rests, and so on.
  tween(clip, {.scale = scale}, leg, [this, &clip, back, leg, rest] {
    after(rest, [this, &clip, back, leg, rest] { pulse(clip, back, leg, rest); });
  });
}

void Agenda::end() {
  ended_ = true;
  clear();
}

}  // namespace lockmere
