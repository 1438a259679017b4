/*
 * Matches two display lists by first pairing equal sprites at both ends, then searching the middle
 * for the longest common subsequence. Everything starts out as gone or come, and each pair found
 * clears both marks, so whatever is left unpaired is already reported correctly.
 */
#include "painter/list_change.h"

#include <algorithm>
#include <cstdint>
#include <functional>

namespace lockmere {
namespace {

/// Longer middles than this, one times the other, are taken as wholly changed.
constexpr std::size_t mostComparisons = 1 << 18;

// Equal sprites must hash alike, but unequal ones may too: transforms, for one, are left out. The
// hash only spares full comparisons.
std::size_t hashOf(const Sprite& sprite) {
  std::size_t hash = std::hash<double>{}(sprite.anchor.x * 7919 + sprite.anchor.y);
  for (const PlacedPicture& placed : sprite.look.pictures) {
    hash = hash * 31 + std::hash<const Picture*>{}(placed.picture.get());
  }
  return hash;
}

}  // namespace

ListChange changeBetween(std::span<const Sprite> before, std::span<const Sprite> now) {
  ListChange change{std::vector<std::size_t>(before.size(), ListChange::gone),
                    std::vector<bool>(now.size(), true)};
  const auto stay = [&](std::size_t from, std::size_t to) {
    change.stayedAt[from] = to;
    change.hasCome[to] = false;
  };

  // What stays at the back and in front needs no search.
  const auto back =
      static_cast<std::size_t>(std::ranges::mismatch(before, now).in1 - before.begin());
  // The front may not reach into the back, or one sprite would be paired twice: from A A to A, the
  // back takes the only A and leaves 0 here.
  const std::size_t most = std::min(before.size(), now.size()) - back;
  std::size_t front = 0;
  while (front < most && before[before.size() - 1 - front] == now[now.size() - 1 - front]) ++front;
  for (std::size_t i = 0; i < back; ++i) stay(i, i);
  for (std::size_t i = 1; i <= front; ++i) stay(before.size() - i, now.size() - i);

  // In between, the longest common subsequence.
  const std::size_t rows = before.size() - back - front;
  const std::size_t columns = now.size() - back - front;
  if (rows == 0 || columns == 0 || rows * columns > mostComparisons) return change;
  std::vector<std::size_t> rowHashes(rows);
  std::vector<std::size_t> columnHashes(columns);
  for (std::size_t r = 0; r < rows; ++r) rowHashes[r] = hashOf(before[back + r]);
  for (std::size_t c = 0; c < columns; ++c) columnHashes[c] = hashOf(now[back + c]);
  const auto same = [&](std::size_t r, std::size_t c) {
    return rowHashes[r] == columnHashes[c] && before[back + r] == now[back + c];
  };
  // longest[r][c]: the longest common subsequence of the rows from r and the columns from c.
  const std::size_t width = columns + 1;
  // 16 bits suffice: with at most 2^18 comparisons, the shorter side has at most 512 sprites. The
  // extra row and column stay zero, as the ends of the recurrence.
  std::vector<std::uint16_t> longest((rows + 1) * width);
  for (std::size_t r = rows; r-- > 0;) {
    for (std::size_t c = columns; c-- > 0;) {
      longest[r * width + c] =
          same(r, c) ? static_cast<std::uint16_t>(longest[(r + 1) * width + c + 1] + 1)
                     : std::max(longest[(r + 1) * width + c], longest[r * width + c + 1]);
    }
  }
  // From A B C to B C A, skipping A leaves a match of 2 against 1, so A goes, B and C stay, and
  // the new A comes.
  for (std::size_t r = 0, c = 0; r < rows && c < columns;) {
    if (same(r, c)) {
      stay(back + r++, back + c++);
    } else if (longest[(r + 1) * width + c] >= longest[r * width + c + 1]) {
      ++r;
    } else {
      ++c;
    }
  }
  return change;
}

}  // namespace lockmere
