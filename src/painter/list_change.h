#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "clip/display_list.h"

namespace lockmere {

/// How one display list has become another: which sprites have stayed, in the same order, and
/// which have gone or come. A pixel that no sprite gone or come touches looks as it did.
struct ListChange {
  static constexpr std::size_t gone = static_cast<std::size_t>(-1);

  std::vector<std::size_t> stayedAt;  ///< For each sprite before, its place now, or `gone`.
  std::vector<bool> hasCome;          ///< For each sprite now: it was not there before.
};

/// As many sprites as can stay do, unless the lists differ too widely to be worth comparing.
ListChange changeBetween(std::span<const Sprite> before, std::span<const Sprite> now);

}  // namespace lockmere
