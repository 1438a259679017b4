#pragma once

#include <vector>

#include "storage/device_level.h"

/// Levels 11 to 18, which are played with the storage device.
namespace lockmere::eighteen {

/// Their use rules. Item 1 is the key.
std::vector<storage::Rule> hitobject4();

void setUpDeviceLevel(int number, storage::DeviceLevel& level);

}  // namespace lockmere::eighteen
