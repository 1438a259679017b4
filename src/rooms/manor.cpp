/*
 * Opens the room clip for the chosen level, attaches its Room state and runs the one set-up
 * function that belongs to that number.
 */
#include "rooms/manor.h"

#include "rooms/set_ups.h"

namespace lockmere::rooms {
namespace {

SetUp setUpOf(int room) {
  const std::array floors{livingRooms(), kitchensAndCellars(), workshopsAndAttics()};
  // Rooms count from 1: room 16 becomes index 15, the first entry of the second floor.
  const auto index = static_cast<std::size_t>(room - 1);
  return floors.at(index / Floor{}.size()).at(index % Floor{}.size());
}

}  // namespace

void Manor::enterPage() {
  game_["panel_stop_mc"].setVisible(false);
  game_["stop_action_mc"].setVisible(false);
  game_["level_txt"].setText("1");
}

void Manor::startplay() {
  const int number = game_.choice().levelStr2;
  Clip& clip = game_.openRoom("rooms/levels", number);
  setUpOf(number)(clip.attach<Room>(game_, clip, number, tmpstr_));
}

}  // namespace lockmere::rooms
