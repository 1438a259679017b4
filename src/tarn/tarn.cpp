/*
 * Plays a stage as a chain of levels: startLevel prepares the visit, startFunc builds the level
 * that `lev` names, and removefun1, run from the exit door, moves `lev` on and calls startFunc
 * again. `lev` also decides whose device a level uses, so it must be changed before the next level
 * is built.
 */
#include "tarn/tarn.h"

#include "tarn/levels.h"

namespace lockmere::tarn {
namespace {

constexpr int lastLevel = 25;
constexpr Slide closeUps{.travel = 500ms};

}  // namespace

void Tarn::enterPage() {
  game_["panel_stop_mc"].setVisible(false);
  showDevice(game_.director().root(), !bringsOwnDevice());
}

void Tarn::startLevel() {
  startGame();
  startFunc();
}

// Must come before startFunc, which dereferences `device_` from level 5 on.
void Tarn::startGame() {
  game_.flags().set("gamestart1");
  device_ = &game_["storagedevice"].attach<StorageDevice>(game_.director().root(), game_.flags(),
                                                          game_.visit(), closeUps);
}

void Tarn::startFunc() {
  enterPage();
  const int number = game_.choice().lev;
  const Plan plan = planOf(number);
  Clip& room = game_.openRoom("tarn/level", number);
  auto& level = room.attach<DeviceLevel>(
      game_, room, bringsOwnDevice() ? ownDevice(room) : *device_, plan.rules);
  level.exitDoor(plan.lock, inTurn(), after(500ms, [this](DeviceLevel&) { removefun1(); }));
  plan.setUp(level);
}

void Tarn::removefun1() {
  int& lev = game_.choice().lev;
  // From 24, `lev` becomes 25 and that level is built; from 25 it goes back to 1 and the player to
  // the select page, without incFun2.
  if (lev == lastLevel) {
    lev = 1;
    return game_.goTo("select_page");
  }
  ++lev;
  game_.record().incFun2();
  startFunc();
}

bool Tarn::bringsOwnDevice() const {
  return game_.choice().lev <= 4;
}

/// Such a device has flags of its own as well, and nothing of it outlives the level.
StorageDevice& Tarn::ownDevice(Clip& room) const {
  auto& flags = room.attach<Flags>();
  flags.resetFlags({"fix", "panelvar1", "inVar1", "th1..10", "use1..10"});
  flags.resetCounters({"num", "space"});
  return room.attach<StorageDevice>(room, flags, game_.host().agenda(), closeUps);
}

}  // namespace lockmere::tarn
