#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>

#include "clip/director.h"
#include "mechanics/flags.h"
#include "platform/ports.h"
#include "scene/scene_library.h"
#include "shell/ads.h"
#include "shell/choice.h"
#include "shell/exit_dialog.h"
#include "shell/progress_record.h"
#include "shell/room_host.h"
#include "shell/room_strip.h"
#include "shell/settings.h"
#include "shell/sound.h"
#include "shell/stage.h"

namespace lockmere {

/// The outermost clip, whose frames are the screens, and the owner of all that outlives a screen.
class Lockmere {
 public:
  Lockmere(Platform platform, SceneLibrary& scenes, Settings settings,
           Director::FaultReporter reportFault);

  void addStage(int number, std::unique_ptr<Stage> stage);
  /// A stage by its number from 1, or null.
  Stage* stage(int number) const;

  // What the front end delivers, besides the pointer and the time that it gives to the Director.
  void handleKeys();  ///< The back key; no other counts.
  void onActivate();
  void onDeactivate();
  void onAcceleration(Acceleration reading);

  /// Changes the screen. The page that is left takes its room, timers and tweens with it.
  void goTo(std::string_view label);
  std::string_view screen() const { return director_.root().label(); }
  /// A clip of the screen shown.
  Clip& operator[](std::string_view path) const { return director_.root()[path]; }
  /// The timers and tweens of the present visit to a screen.
  Agenda& visit() { return visit_; }
  /// Passes on the accelerometer's readings until the screen is left.
  void listenToAcceleration(std::function<void(Acceleration)> listener);

  /// Makes a new room of a class the current one: `classPrefix` and the number name its scene.
  Clip& openRoom(std::string_view classPrefix, int number);

  /// A flag or counter by its name, wherever it is kept.
  std::optional<Flags::Value> member(std::string_view name) const;

  Director& director() { return director_; }
  const SceneLibrary& scenes() const { return scenes_; }
  const Platform& platform() const { return platform_; }
  const Settings& settings() const { return settings_; }
  Flags& flags() { return flags_; }
  Choice& choice() { return choice_; }
  RoomStrip& roomStrip() { return roomStrip_; }
  Sound& sound() { return sound_; }
  Ads& ads() { return ads_; }
  ProgressRecord& record() { return record_; }
  RoomHost& host() { return host_; }

 private:
  void bindScreens();
  void initFun2();

  Platform platform_;
  SceneLibrary& scenes_;
  Settings settings_;
  Flags flags_;
  Choice choice_;
  RoomStrip roomStrip_;
  Sound sound_;
  Ads ads_;
  ProgressRecord record_;

  Director director_;
  Agenda visit_;
  RoomHost host_;
  ExitDialog exitDialog_;
  std::function<void(Acceleration)> accelerationListener_;
  std::map<int, std::unique_ptr<Stage>> stages_;
};

}  // namespace lockmere
