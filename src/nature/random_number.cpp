/*
 * Empties a pool of numbers by random draws; a range such as 0 to -1 gives an empty order.
 */
#include "nature/random_number.h"

#include <cmath>

namespace lockmere::randomNumber {

std::vector<int> generateRandom(int low, int high, Chance& chance) {
  std::vector<int> pool;
  for (int number = low; number <= high; ++number) pool.push_back(number);

  std::vector<int> order;
  while (!pool.empty()) {
    // With four left, a fraction of 0.5 gives lround(1.5), which is place 2.
    const auto drawn =
        pool.begin() + std::lround(chance.fraction() * static_cast<double>(pool.size() - 1));
    order.push_back(*drawn);
    pool.erase(drawn);
  }
  return order;
}

}  // namespace lockmere::randomNumber
