#include "desktop/window.h"

#include <filesystem>
#include <iostream>
#include <string_view>
#include <utility>

#include "painter/sdl.h"

namespace lockmere {
namespace {

/// While sensors are switched on SDL polls instead of sleeping, so they stay off unless there is
/// one.
SDL_Sensor* openAccelerometer() {
  if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return nullptr;
  for (int index = 0; index < SDL_NumSensors(); ++index) {
    if (SDL_SensorGetDeviceType(index) == SDL_SENSOR_ACCEL) return SDL_SensorOpen(index);
  }
  SDL_QuitSubSystem(SDL_INIT_SENSOR);
  return nullptr;
}

/// Without a graphics device GL is emulated in software, which maps and fills some 80 MiB for what
/// SDL's own software renderer does as fast. Mesa's switch for software GL counts as no device.
bool hasGraphicsDevice() {
#ifdef __LINUX__
  if (SDL_getenv("LIBGL_ALWAYS_SOFTWARE")) return false;
  std::error_code unreadable;
  return std::filesystem::exists("/dev/dri", unreadable) ||
         std::filesystem::exists("/dev/nvidiactl", unreadable);
#else
  return true;
#endif
}

/// With no display to be had, SDL falls back on drivers that show nothing.
bool hasDisplay() {
  const char* name = SDL_GetCurrentVideoDriver();
  const std::string_view driver = name ? name : "dummy";
  return driver != "dummy" && driver != "offscreen" && driver != "evdev";
}

}  // namespace

Window::Sdl::Sdl() {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
#ifdef __LINUX__
  // Wayland cannot work without this folder, and would say so on stderr before we can.
  if (!SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,KMSDRM");
#endif
  // Only defaults: SDL_RENDER_DRIVER in the environment still chooses. The window's own pixels must
  // not go through GL either.
  if (!hasGraphicsDevice()) {
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_DEFAULT);
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || !hasDisplay()) {
    SDL_Quit();
    throw std::runtime_error("there is no display to open a window on");
  }
}

Window::Window(bool staysWindow, Painter::FaultReporter reportFault)
    : staysWindow_(staysWindow),
      window_(orThrow(
          SDL_CreateWindow("Lockmere", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                           static_cast<int>(designArea.width), static_cast<int>(designArea.height),
                           SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
          "cannot open a window")),
      renderer_(orThrow(SDL_CreateRenderer(window_.get(), -1, 0), "cannot draw in the window")),
      hand_(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND)),
      accelerometer_(openAccelerometer()),
      painter_(*renderer_, std::move(reportFault)) {
  SDL_RenderSetVSync(renderer_.get(), 1);
}

void Window::fillScreen() {
  if (!staysWindow_) SDL_SetWindowFullscreen(window_.get(), SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::openLink(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) {
    std::cerr << "lockmere: cannot open " << url << ": " << SDL_GetError() << '\n';
  }
}

Point Window::size() const {
  SDL_Point size{};
  SDL_GetWindowSize(window_.get(), &size.x, &size.y);
  return {static_cast<double>(size.x), static_cast<double>(size.y)};
}

bool Window::present(std::initializer_list<const Clip*> roots) {
  const SDL_Point pixels = painter_.size();
  DisplayList list;
  for (const Clip* root : roots) display(*root, pixels.x, pixels.y, list);
  if (!painter_.paint(std::move(list))) return false;
  SDL_RenderPresent(renderer_.get());
  return true;
}

bool Window::drawAhead(std::initializer_list<const Clip*> roots) {
  const SDL_Point pixels = painter_.size();
  std::vector<Look> looks;
  for (const Clip* root : roots) displayParked(*root, pixels.x, pixels.y, looks);
  return painter_.drawAhead(looks);
}

void Window::showHandCursor(bool shown) {
  SDL_Cursor* cursor = shown ? hand_.get() : SDL_GetDefaultCursor();
  if (cursor != SDL_GetCursor()) SDL_SetCursor(cursor);
}

}  // namespace lockmere
