/*
 * Keeps one level on the page at a time: init() opens the room for the current level number and
 * builds it as a RoomFrame or a DeviceLevel. Up to level 17 the exit records the level and then
 * calls removefun(), which raises the number and comes back to init().
 */
#include "eighteen/village.h"

#include "eighteen/device_levels.h"
#include "eighteen/framed_levels.h"

namespace lockmere::eighteen {
namespace {

constexpr int lastFramedLevel = 10;
constexpr int lastLevel = 18;
constexpr Slide deviceCloseUps{{619, 287}, {537, 1289}, 500ms};

}  // namespace

void Village::enterPage() {
  game_["panel_stop_mc"].setVisible(false);
}

void Village::init() {
  const int number = game_.choice().lev;
  Clip& room = game_.openRoom("eighteen/level", number);
  storage::showDevice(game_.director().root(), number > lastFramedLevel);
  if (number > lastFramedLevel) {
    buildDeviceLevel(room, number);
  } else {
    buildFramedLevel(room, number);
  }
}

void Village::buildFramedLevel(Clip& room, int number) {
  using Step = RoomFrame::Step;
  const Step handOver = [this](RoomFrame&) { removefun(); };
  // Level 10 waits half a second before it leaves; the framed levels before it leave at once.
  const Step leave = number == lastFramedLevel ? after(500ms, handOver) : handOver;
  auto& level = room.attach<RoomFrame>(game_, room, number <= 3 ? 4 : 8);
  // The exit is wired only when final_door arrives at frame 2, and the level counts as done from
  // that moment, before fin_door is tapped.
  level.script("final_door", {{2, [this, leave](RoomFrame& here, Clip& door) {
                                 recordLevel();
                                 here.onFirstTap(door["fin_door"], "removefun", leave);
                               }}});
  setUpFramedLevel(number, level);
}

void Village::buildDeviceLevel(Clip& room, int number) {
  using storage::DeviceLevel;
  // This must come first: device_ is null until startGame4() has attached the device, and it is
  // dereferenced just below.
  startGame4();
  auto& level = room.attach<DeviceLevel>(game_, room, *device_, hitobject4());
  if (number == lastLevel) {
    level.exitDoor("hitstobj1", inTurn(), [this](DeviceLevel&) { game_.goTo("select_page"); });
  } else {
    level.exitDoor(
        "hitstobj1", [this](DeviceLevel&) { recordLevel(); },
        after(500ms, [this](DeviceLevel&) { removefun(); }));
  }
  setUpDeviceLevel(number, level);
}

void Village::startGame4() {
  game_["panel_stop_mc"].setVisible(false);
  // The flag lives with the game and not with a level, so the device is attached on the first
  // device level and the later ones find it as it was left.
  if (!game_.flags().once("gamestart")) return;
  device_ = &game_["storagedevice"].attach<storage::StorageDevice>(
      game_.director().root(), game_.flags(), game_.visit(), deviceCloseUps);
}

void Village::recordLevel() {
  // This relies on lev still being the finished level, so it has to run before removefun() raises
  // it.
  game_.choice().nos2 = game_.choice().lev;
  game_.record().incFun();
}

void Village::removefun() {
  if (game_.choice().lev == lastLevel) return;  // The last door leads to the stage select.
  ++game_.choice().lev;
  init();
}

}  // namespace lockmere::eighteen
