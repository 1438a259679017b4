#pragma once

#include <SDL.h>

#include <optional>
#include <utility>

#include "clip/geometry.h"
#include "platform/ports.h"

namespace lockmere {

/// What the player and the device can do to the game. Points are in design coordinates.
class InputListener {
 public:
  virtual ~InputListener() = default;
  virtual void movePointer(Point point) = 0;
  virtual void press(Point point) = 0;
  virtual void release(Point point) = 0;
  virtual void liftPointer() = 0;
  virtual void backKey() = 0;
  virtual void setActive(bool isActive) = 0;
  virtual void accelerate(Acceleration reading) = 0;
};

/// Makes one pointer out of SDL's mouse and fingers: while a finger is down, all others are
/// ignored.
class InputReader {
 public:
  explicit InputReader(InputListener& listener) : listener_(listener) {}

  void read(const SDL_Event& event, Point windowSize);

 private:
  void readMouse(const SDL_Event& event, Point windowSize);
  void readFinger(const SDL_TouchFingerEvent& event);
  void readWindow(const SDL_WindowEvent& event);
  void setActive(bool isActive);

  InputListener& listener_;
  std::optional<std::pair<SDL_TouchID, SDL_FingerID>> finger_;
  bool isActive_ = true;
};

}  // namespace lockmere
