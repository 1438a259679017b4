#pragma once

#include "rooms/room.h"

namespace lockmere::rooms {

/// Applies every rule that fits an item on a target. Returns whether one of them used the item.
bool applyUseRules(Room& room, int item, const Clip& target);

}  // namespace lockmere::rooms
