#pragma once

#include <vector>

#include "platform/ports.h"

/// The shuffle of the tile puzzles.
namespace lockmere::randomNumber {

/// Each of `low` to `high` once, in random order. Every draw rounds to the nearest place in what is
/// left, so the two ends are drawn half as often as the numbers between them.
std::vector<int> generateRandom(int low, int high, Chance& chance);

/// The elements of a list in such an order.
template <typename T>
std::vector<T> randomize(const std::vector<T>& list, Chance& chance) {
  std::vector<T> shuffled;
  for (const int index : generateRandom(0, static_cast<int>(list.size()) - 1, chance)) {
    shuffled.push_back(list[static_cast<std::size_t>(index)]);
  }
  return shuffled;
}

}  // namespace lockmere::randomNumber
