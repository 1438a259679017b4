#pragma once

#include <functional>

#include "mechanics/steps.h"

/// The words that frame scripts are written in. A cue is what a clip does on arriving at a frame;
/// the names that it is given are that clip's children. Beyond what steps need, the level must have
/// `tap()`, `pickUp(clip)` and `target(clip)`.
namespace lockmere::steps {

template <typename Level>
struct Cue {
  int frame;
  std::function<void(Level&, Clip&)> run;
};

/// The children can be picked up.
auto offers(auto... objects) {
  return [=](auto& level, auto& holder) { (level.pickUp(holder[objects]), ...); };
}

/// The selected item can be used on the children.
auto targets(auto... children) {
  return [=](auto& level, auto& holder) { (level.target(holder[children]), ...); };
}

/// A tap on the child runs the steps and sends the clip to a frame. The child is a step's button.
auto button(Name child, int frame, auto... steps) {
  return [=](auto& level, Clip& clip) {
    const auto step = [=, &level, &clip](Clip&) {
      inTurn(steps...)(level);
      clip.show(frame);
    };
    clip[child].arm(level.tap(), {"step", step});
  };
}

/// A step clip: each tap on the child shows the next frame.
inline auto stepsOn(Name child) {
  return [=](auto& level, Clip& clip) {
    clip[child].arm(level.tap(), {"step", [&clip](Clip&) { clip.nextFrame(); }});
  };
}

/// After a delay, the steps run and the clip goes to a frame.
auto waits(Time delay, int frame, auto... steps) {
  return [=](auto& level, Clip& clip) {
    level.agenda().after(delay, [=, &level, &clip] {
      inTurn(steps...)(level);
      clip.show(frame);
    });
  };
}

/// A timed clip: from this frame on, one frame further after each delay, up to the last.
inline auto runsTo(int last, Time delay) {
  return [=](auto& level, Clip& clip) {
    for (int frame = clip.frame() + 1; frame <= last; ++frame) {
      level.agenda().after(delay * (frame - clip.frame()), [&clip, frame] { clip.show(frame); });
    }
  };
}

auto does(auto... steps) {
  return [=](auto& level, Clip&) { inTurn(steps...)(level); };
}

}  // namespace lockmere::steps
