#pragma once

#include "door/room.h"

namespace lockmere::door {

inline constexpr int lastLevel = 25;

/// What a room does when it is built.
using SetUp = void (*)(Room&);
SetUp setUpOf(int level);

}  // namespace lockmere::door
