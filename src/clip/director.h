#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "clip/clip.h"
#include "clip/clock.h"

namespace lockmere {

/// Runs one tree of clips: delivers the pointer and the passing of time to it, an event at a time.
class Director {
 public:
  /// Hears of an event that was cut short by a SceneError.
  using FaultReporter = std::function<void(const std::string& fault)>;

  Director(std::shared_ptr<const ClipDefinition> outermost, FaultReporter reportFault);

  Clip& root() const { return *root_; }
  Clock& clock() { return clock_; }

  /// Runs one event to its end, and then what follows every event. Clips that left the root during
  /// it are destroyed afterwards.
  void deliver(const Callback& event);

  // The pointer, in design coordinates.
  void movePointer(Point point);
  void press(Point point);
  void release(Point point);
  /// The finger is off the glass, or the mouse out of the window.
  void liftPointer();
  bool showsHandCursor() const;
  /// Where the pointer was last seen.
  Point pointer() const { return pointer_; }

  /// Lets time pass, with the timers and display frames that fall into it.
  void advance(Time duration);
  /// How long nothing will happen by itself; nothing when that is for ever.
  std::optional<Time> quietFor() const;

 private:
  std::optional<Time> nextEvent() const;
  void passDisplayFrame();
  void hover(Clip* target);
  void passOutward(Pointer event, const std::weak_ptr<Clip>& target);

  Clock clock_;  // Before the clips, whose attachments may own agendas.
  std::shared_ptr<Clip> root_;
  FaultReporter reportFault_;
  Time lastDisplayFrame_{};
  Point pointer_;
  std::weak_ptr<Clip> hovered_;
  std::weak_ptr<Clip> pressed_;
};

}  // namespace lockmere
