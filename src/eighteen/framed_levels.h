#pragma once

#include "eighteen/room_frame.h"

namespace lockmere::eighteen {

/// Gives one of levels 1 to 10 its rules, clips and panels.
void setUpFramedLevel(int number, RoomFrame& level);

}  // namespace lockmere::eighteen
