// The game in a window.

#include <chrono>
#include <iostream>
#include <random>
#include <span>
#include <string_view>

#include "desktop/curl_network.h"
#include "desktop/file_store.h"
#include "desktop/folders.h"
#include "desktop/heaps.h"
#include "desktop/input.h"
#include "desktop/mixer.h"
#include "desktop/window.h"
#include "game/build_settings.h"
#include "game/game.h"
#include "platform/seeded_chance.h"
#include "shell/house_ads.h"

namespace lockmere {
namespace {

constexpr std::string_view usage = R"(Usage: lockmere [--window]

A room-escape game. Tap or click to look, take and use; Escape asks to leave.

  --window   play in a window instead of on the whole screen
  --help     show this text
  --version  show the version
)";

void report(const std::string& fault) {
  std::cerr << "lockmere: " << fault << '\n';
}

/// Joins the desktop's ports to a game, and feeds it events until it exits.
class Application : private InputListener {
 public:
  explicit Application(bool staysWindow)
      : window_(staysWindow, report),
        scenes_(dataFolder() / "scenes"),
        mixer_(dataFolder() / "sounds"),
        store_(userFolder()),
        ads_(scenes_, report),
        chance_(std::random_device{}()),
        game_(newGame({mixer_, store_, ads_, window_, network_, chance_}, scenes_,
                      builtSettings(dataFolder()), report)) {}

  void run() {
    while (!window_.hasExited()) {
      present();
      SDL_Event event;
      bool hasEvent = nextEvent(event);
      catchUp();
      for (; hasEvent; hasEvent = SDL_PollEvent(&event) != 0) handle(event);
    }
  }

 private:
  using WallClock = std::chrono::steady_clock;

  void present() {
    try {
      if (window_.present({&game_->director().root(), &ads_.overlay().root()})) {
        mayDrawAhead_ = mayRest_ = true;
      }
    } catch (const SceneError& error) {
      report(error.what());
    }
    window_.showHandCursor(game_->director().showsHandCursor() || ads_.overlay().showsHandCursor());
  }

  /// Waits for an event until the next frame is due. Meanwhile, a little at a time, the window
  /// draws what the game has parked beyond the screen, such as panels that a tap may open; and
  /// once nothing moves, the heaps give back what they do not need.
  bool nextEvent(SDL_Event& event) {
    while (mayDrawAhead_ && millisecondsToSleep() != 0) {
      if (SDL_PollEvent(&event) != 0) return true;
      try {
        mayDrawAhead_ = window_.drawAhead({&game_->director().root(), &ads_.overlay().root()});
      } catch (const SceneError& error) {
        report(error.what());
        mayDrawAhead_ = false;
      }
    }
    if (mayRest_ && !mayDrawAhead_ && !game_->director().quietFor()) {
      giveBackSpareMemory();
      mayRest_ = false;
    }
    return SDL_WaitEventTimeout(&event, millisecondsToSleep()) != 0;
  }

  int millisecondsToSleep() const {
    constexpr int untilAnEvent = -1;
    const std::optional<Time> quiet = game_->director().quietFor();
    if (!quiet) return untilAnEvent;
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(*quiet - lag());
    return std::max(static_cast<int>(left.count()), 0);
  }

  /// How far the game's clock is behind the one on the wall.
  Time lag() const {
    return std::chrono::floor<Time>(WallClock::now() - start_) - game_->director().clock().now();
  }

  void catchUp() { game_->director().advance(lag()); }

  void handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) window_.exit();
    if (event.type == SDL_RENDER_DEVICE_RESET || event.type == SDL_RENDER_TARGETS_RESET) {
      window_.painter().forget();
    }
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) {
      window_.painter().invalidate();
    }
    input_.read(event, window_.size());
  }

  /// The tree of clips under a point: an ad, or else the game.
  Director& directorAt(Point point) {
    const bool isOnAd = ads_.covers(point);
    (isOnAd ? game_->director() : ads_.overlay()).liftPointer();
    return isOnAd ? ads_.overlay() : game_->director();
  }

  void movePointer(Point point) override { directorAt(point).movePointer(point); }
  void press(Point point) override { directorAt(point).press(point); }
  void release(Point point) override { directorAt(point).release(point); }
  void liftPointer() override { game_->director().liftPointer(); }
  void backKey() override { game_->handleKeys(); }
  void setActive(bool isActive) override { isActive ? game_->onActivate() : game_->onDeactivate(); }
  void accelerate(Acceleration reading) override { game_->onAcceleration(reading); }

  Window window_;
  SceneLibrary scenes_;
  Mixer mixer_;
  FileStore store_;
  HouseAds ads_;
  CurlNetwork network_;
  SeededChance chance_;
  std::unique_ptr<Lockmere> game_;
  InputReader input_{*this};
  bool mayDrawAhead_ = false;  ///< Until all is drawn that is parked beyond the screen.
  bool mayRest_ = false;       ///< Until spare memory is given back after a new frame.
  WallClock::time_point start_ = WallClock::now();
};

int start(std::span<char*> arguments) {
  bool staysWindow = false;
  for (const std::string_view argument : arguments) {
    if (argument == "--window") {
      staysWindow = true;
    } else if (argument == "--help") {
      std::cout << usage;
      return 0;
    } else if (argument == "--version") {
      std::cout << "Lockmere " << version << '\n';
      return 0;
    } else {
      report("unknown option '" + std::string(argument) + "'; see --help");
      return 2;
    }
  }
  Application(staysWindow).run();
  return 0;
}

}  // namespace
}  // namespace lockmere

int main(int argc, char** argv) {
  lockmere::shareFewHeaps();
  try {
    return lockmere::start(std::span(argv, static_cast<std::size_t>(argc)).subspan(1));
  } catch (const std::exception& error) {
    lockmere::report(error.what());
    return 1;
  }
}
