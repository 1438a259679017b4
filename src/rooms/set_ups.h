#pragma once

#include <array>

#include "rooms/room.h"

/// What each room does when it is built. The manor has three floors of fifteen rooms.
namespace lockmere::rooms {

using SetUp = void (*)(Room&);
using Floor = std::array<SetUp, 15>;

Floor livingRooms();         ///< Rooms 1 to 15.
Floor kitchensAndCellars();  ///< Rooms 16 to 30.
Floor workshopsAndAttics();  ///< Rooms 31 to 45.

}  // namespace lockmere::rooms
