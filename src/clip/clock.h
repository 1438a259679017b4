#pragma once

#include <chrono>
#include <functional>
#include <list>
#include <map>
#include <optional>

#include "clip/clip.h"

namespace lockmere {

using namespace std::chrono_literals;

/// Fine enough to count both milliseconds and sixtieths of a second exactly.
using Time = std::chrono::duration<long long, std::ratio<1, 3000>>;
using Callback = std::function<void()>;

inline constexpr Time displayFrame = Time(1s) / 60;

/// Where a tween takes a clip. What is not given stays as it is.
struct Motion {
  std::optional<double> x;
  std::optional<double> y;
  std::optional<double> scale;
  std::optional<double> alpha;
};

/// The game's own time, and everything that waits on it. The Director moves it; game code reaches
/// it through an Agenda.
class Clock {
 public:
  Time now() const { return now_; }
  std::optional<Time> nextTimer() const;
  bool needsDisplayFrames() const { return !tweens_.empty() || !frameCallbacks_.empty(); }

  void moveTo(Time time) { now_ = time; }
  void fireNextTimer();
  /// Moves the tweens and runs the per-frame call-backs.
  void passDisplayFrame();
  /// Runs the call-backs that follow every event.
  void endEvent();

 private:
  friend class Agenda;

  struct Entry {
    int owner;
    Callback run;
  };
  using Timers = std::multimap<Time, Entry>;

  struct Tween {
    int owner;
    Clip* clip;
    Pose from;
    Motion to;
    Time start;
    Timers::iterator landing;  ///< The timer that puts it on its target.
  };

  void startTween(int owner, Clip& clip, const Motion& to, Time duration, Callback done);
  void dropTweens(const std::function<bool(const Tween&)>& isDropped);
  void cancel(int owner);

  Time now_{};
  int lastOwner_ = 0;
  Timers timers_;
  std::list<Tween> tweens_;
  std::map<int, Callback> frameCallbacks_;  ///< By owner.
  std::map<int, Callback> eventCallbacks_;  ///< By owner.
};

/// The timers and tweens of one owner, a room or a page visit. They end with it, and nothing else
/// cancels a timer. Timers of equal due time fire in the order in which they were started.
class Agenda {
 public:
  explicit Agenda(Clock& clock) : clock_(clock), owner_(++clock.lastOwner_) {}
  ~Agenda() { end(); }
  Agenda(const Agenda&) = delete;
  Agenda& operator=(const Agenda&) = delete;

  void after(Time delay, Callback callback);
  /// Sets the one call-back that runs on every display frame; an empty one stops it.
  void everyFrame(Callback callback);
  /// Sets the one call-back that runs after every event, a tap, a timer or a display frame, once
  /// the event has run to its end; an empty one stops it.
  void afterEvents(Callback callback);

  /// Eases a clip to a target. A running tween of the same kind of change is replaced.
  void tween(Clip& clip, const Motion& to, Time duration, Callback done = {});
  /// Swells a clip to `scale` and back without end, resting between the legs.
  void pulse(Clip& clip, double scale, Time leg, Time rest);

  /// Ends everything that is pending, for an owner that starts afresh.
  void clear() { clock_.cancel(owner_); }
  /// Ends everything that is pending, and ignores whatever is started later.
  void end();

 private:
  Clock& clock_;
  int owner_;
  bool ended_ = false;
};

}  // namespace lockmere
