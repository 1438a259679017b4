#pragma once

#include <functional>
#include <string_view>

#include "clip/clock.h"

/// The words that rule tables are written in. A step does something to a level, and a test asks
/// something of it. They fit any level that has `flags()`, `bar()`, `agenda()`, `playsound(name)`
/// and `operator[](path)`, and any function of such a level can stand among them.
///
/// Names are kept as views, so they must be literals.
namespace lockmere::steps {

using Name = std::string_view;

template <typename Level>
using Step = std::function<void(Level&)>;
template <typename Level>
using Test = std::function<bool(Level&)>;

// Tests

inline constexpr auto always = [](auto&) { return true; };

/// Each of the flags, or families of flags, is set.
auto is(auto... flags) {
  return [=](auto& level) { return level.flags().all({flags...}); };
}

inline auto isNot(Name flag) {
  return [=](auto& level) { return !level.flags()[flag]; };
}

/// The flag is still clear. Asking sets it, so it goes last among the tests of a rule.
inline auto once(Name flag) {
  return [=](auto& level) { return level.flags().once(flag); };
}

/// The counter, raised by asking, has reached its goal.
inline auto countsTo(Name counter, int goal) {
  return [=](auto& level) { return level.flags().raise(counter) == goal; };
}

auto allOf(auto... tests) {
  return [=](auto& level) { return (tests(level) && ...); };
}

// Steps

auto inTurn(auto... steps) {
  return [=]([[maybe_unused]] auto& level) { (std::invoke(steps, level), ...); };
}

auto when(auto test, auto... steps) {
  return [=](auto& level) {
    if (test(level)) inTurn(steps...)(level);
  };
}

auto either(auto test, auto then, auto otherwise) {
  return [=](auto& level) { test(level) ? then(level) : otherwise(level); };
}

auto after(Time delay, auto... steps) {
  return
      [=](auto& level) { level.agenda().after(delay, [=, &level] { inTurn(steps...)(level); }); };
}

inline auto set(Name flag) {
  return [=](auto& level) { level.flags().set(flag); };
}

inline auto clear(Name flag) {
  return [=](auto& level) { level.flags().set(flag, false); };
}

inline auto sound(Name effect) {
  return [=](auto& level) { level.playsound(effect); };
}

constexpr auto show(Name clip, int frame) {
  return [=](auto& level) { level[clip].show(frame); };
}

inline auto playFrom(Name clip, int frame) {
  return [=](auto& level) { level[clip].playFrom(frame); };
}

/// A clip, usually an icon, shows the frame that another shows.
inline auto copyFrame(Name from, Name to) {
  return [=](auto& level) { level[to].show(level[from].frame()); };
}

constexpr auto hide(Name clip) {
  return [=](auto& level) { level[clip].setVisible(false); };
}

constexpr auto unhide(Name clip) {
  return [=](auto& level) { level[clip].setVisible(true); };
}

inline auto setAlpha(Name clip, double alpha) {
  return [=](auto& level) { level[clip].pose().alpha = alpha; };
}

/// A socket, transparent until now, shows what was put into it.
inline auto fill(Name socket) {
  return setAlpha(socket, 1);
}

/// An item leaves the bar, which closes up.
inline auto consume(int item) {
  return [=](auto& level) { level.bar().consume(item); };
}

/// An item leaves the bar, and a gap in it.
inline auto takeAway(int item) {
  return [=](auto& level) { level.bar().takeAway(item); };
}

inline auto showAgain(int item) {
  return [=](auto& level) { level.bar().showAgain(item); };
}

/// The selected item is used up.
inline constexpr auto useUp = [](auto& level) { level.bar().consume(level.bar().selected()); };

/// The selected item goes out of sight, but keeps its slot.
inline constexpr auto putToWork = [](auto& level) { level.bar().hide(level.bar().selected()); };

}  // namespace lockmere::steps
