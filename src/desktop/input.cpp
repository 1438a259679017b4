/*
 * Sorts SDL events into calls on the listener, scaling positions to the design area. The finger
 * that is down, if any, is the state that the mouse, touch and window handlers share: it decides
 * whose events count. Going inactive forgets that finger.
 */
#include "desktop/input.h"

namespace lockmere {

void InputReader::read(const SDL_Event& event, Point windowSize) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return readMouse(event, windowSize);
    case SDL_FINGERMOTION:
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
      return readFinger(event.tfinger);
    case SDL_WINDOWEVENT:
      return readWindow(event.window);
    case SDL_APP_WILLENTERBACKGROUND:
      return setActive(false);
    case SDL_APP_DIDENTERFOREGROUND:
      return setActive(true);
    case SDL_KEYDOWN: {
      const SDL_Keycode key = event.key.keysym.sym;
      // Holding the key down counts once.
      if (event.key.repeat == 0 && (key == SDLK_ESCAPE || key == SDLK_AC_BACK)) listener_.backKey();
      return;
    }
    case SDL_SENSORUPDATE: {
      // SDL reports metres per second squared; a device at rest reads about 1 g in all.
      const auto inG = [&](int axis) { return event.sensor.data[axis] / SDL_STANDARD_GRAVITY; };
      return listener_.accelerate({inG(0), inG(1), inG(2)});
    }
    default:
      return;
  }
}

void InputReader::readMouse(const SDL_Event& event, Point windowSize) {
  const auto inDesign = [&](int x, int y) {
    // In a 640 by 360 window, a click at (320, 180) becomes (640, 360).
    return Point{x * designArea.width / windowSize.x, y * designArea.height / windowSize.y};
  };
  const bool isMotion = event.type == SDL_MOUSEMOTION;
  // Some systems echo each touch as a mouse.
  if (finger_ || (isMotion ? event.motion.which : event.button.which) == SDL_TOUCH_MOUSEID) return;
  if (isMotion) return listener_.movePointer(inDesign(event.motion.x, event.motion.y));
  if (event.button.button != SDL_BUTTON_LEFT) return;

  const Point point = inDesign(event.button.x, event.button.y);
  if (event.type == SDL_MOUSEBUTTONDOWN) return listener_.press(point);
  listener_.release(point);
}

void InputReader::readFinger(const SDL_TouchFingerEvent& event) {
  // A touchpad's fingers belong to no window; they move the mouse.
  if (event.touchId == SDL_MOUSE_TOUCHID || event.windowID == 0) return;
  const std::pair finger{event.touchId, event.fingerId};
  // Only the first finger down is taken; others are dropped below until it lifts.
  if (event.type == SDL_FINGERDOWN && !finger_) finger_ = finger;
  // Also drops the events of a finger forgotten when the game went inactive, as an empty `finger_`
  // equals no finger.
  if (finger_ != finger) return;

  // SDL gives finger positions as fractions of the window, so its size is not needed.
  const Point point{event.x * designArea.width, event.y * designArea.height};
  if (event.type == SDL_FINGERMOTION) return listener_.movePointer(point);
  if (event.type == SDL_FINGERDOWN) return listener_.press(point);
  finger_.reset();
  listener_.release(point);
  // Unlike a mouse, a lifted finger leaves no pointer behind. This follows the release, which
  // still needs its point.
  listener_.liftPointer();
}

void InputReader::readWindow(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return setActive(true);
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
      return setActive(false);
    case SDL_WINDOWEVENT_LEAVE:
      // The mouse leaving must not lift a pointer that a finger holds.
      if (!finger_) listener_.liftPointer();
      return;
    default:
      return;
  }
}

void InputReader::setActive(bool isActive) {
  // Losing focus and being minimised can both report the same change; the listener hears of it
  // once.
  if (std::exchange(isActive_, isActive) == isActive) return;
  if (!isActive) {
    finger_.reset();  // Its lifting may never be reported.
    listener_.liftPointer();
  }
  listener_.setActive(isActive);
}

}  // namespace lockmere
