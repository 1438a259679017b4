#pragma once

#include <vector>

#include "storage/device_level.h"

namespace lockmere::tarn {

using namespace storage;

/// What makes a level: its set-up, its use rules, and the name of the target on its door.
struct Plan {
  void (*setUp)(DeviceLevel&);
  std::vector<Rule> rules;
  const char* lock = "hitstobj1";
};

Plan planOf(int level);

/// The rules of levels 5 to 25, which share the game page's device. Item 1 is always the key.
std::vector<Rule> hitobject1();

}  // namespace lockmere::tarn
