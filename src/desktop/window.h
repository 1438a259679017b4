#pragma once

#include <SDL.h>

#include <initializer_list>

#include "painter/owned.h"
#include "painter/painter.h"
#include "platform/ports.h"

namespace lockmere {

/// The game's window, and the device behind it. Throws if there is no display.
class Window : public Device {
 public:
  /// A window that is told to stay one does not fill the screen when the game asks it to. A
  /// picture that cannot be drawn is told to `reportFault`, once.
  Window(bool staysWindow, Painter::FaultReporter reportFault);

  void keepAwake() override { SDL_DisableScreenSaver(); }
  void fillScreen() override;
  bool hasAccelerometer() const override { return accelerometer_ != nullptr; }
  void openLink(const std::string& url) override;
  void exit() override { hasExited_ = true; }

  bool hasExited() const { return hasExited_; }
  /// The size that mouse positions refer to, which on a dense display is not that in pixels.
  Point size() const;
  Painter& painter() { return painter_; }
  /// Shows trees of clips, one over the other, if they look different from last time. Returns
  /// whether it has.
  bool present(std::initializer_list<const Clip*> roots);
  /// Draws some of what the trees hold parked beyond the screen, with a frame's worth of work.
  /// Returns whether any is left to draw.
  bool drawAhead(std::initializer_list<const Clip*> roots);
  void showHandCursor(bool shown);

 private:
  /// SDL itself, which must start first and stop last.
  struct Sdl {
    Sdl();
    ~Sdl() { SDL_Quit(); }
    Sdl(const Sdl&) = delete;
    Sdl& operator=(const Sdl&) = delete;
  };

  Sdl sdl_;
  bool staysWindow_;
  bool hasExited_ = false;
  Owned<SDL_Window, SDL_DestroyWindow> window_;
  Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
  Owned<SDL_Cursor, SDL_FreeCursor> hand_;
  Owned<SDL_Sensor, SDL_SensorClose> accelerometer_;
  Painter painter_;
};

}  // namespace lockmere
