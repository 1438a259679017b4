#pragma once

#include <cstddef>
#include <cstdint>
#include <random>

#include "platform/ports.h"

namespace lockmere {

/// Gives the same fractions for the same seed, with every standard library.
class SeededChance : public Chance {
 public:
  explicit SeededChance(std::uint32_t seed) : engine_(seed) {}

  double fraction() override { return static_cast<double>(engine_()) * 0x1p-32; }

  /// A whole number from 0 to `count` - 1.
  std::size_t below(std::size_t count) {
    return static_cast<std::size_t>(fraction() * static_cast<double>(count));
  }

 private:
  std::mt19937 engine_;
};

}  // namespace lockmere
