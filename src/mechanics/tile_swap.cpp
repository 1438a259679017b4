/*
 * Plays a swapping puzzle whose state is the frames of the tiles themselves, with no separate
 * record of the order. A tap leads to `pick`, which remembers the first tile of a pair and
 * exchanges frames on the second; then the caller's `afterTap` runs and can ask `isSolved`.
 */
#include "mechanics/tile_swap.h"

#include <algorithm>

namespace lockmere {
namespace {

void mark(const Clip& tile, bool isPicked) {
  if (Clip* marker = tile.find("picked")) marker->setVisible(isPicked);
}

}  // namespace

TileSwap::TileSwap(const Clip& board, std::string_view prefix, Pointer tap,
                   const std::vector<int>& order)
    : tiles_(board.numbered(prefix, 1, static_cast<int>(order.size()))),
      tapped_(tiles_),
      tap_(tap) {
  show(order);
}

void TileSwap::takeTapsFrom(const Clip& board, std::string_view prefix) {
  tapped_ = board.numbered(prefix, 1, static_cast<int>(tiles_.size()));
}

void TileSwap::show(const std::vector<int>& order) {
  for (std::size_t i = 0; i < tiles_.size(); ++i) tiles_[i]->show(order[i]);
}

void TileSwap::mirrorIn(Copies& copies, const Clip& holder) const {
  for (const Clip* tile : tiles_) copies.add({*tile, ""}, {holder, tile->name()});
}

void TileSwap::arm(std::string handler, std::function<void()> afterTap) {
  handler_ = std::move(handler);
  const Handler tap{handler_, [this, afterTap = std::move(afterTap)](Clip& tile) {
                      // The tapped clip may be on another board, so its number finds the tile to
                      // change: number 3 is index 2.
                      pick(*tiles_.at(static_cast<std::size_t>(tile.number() - 1)));
                      afterTap();
                    }};
  for (Clip* tile : tapped_) tile->arm(tap_, tap);
}

void TileSwap::disarm() {
  for (Clip* tile : tapped_) tile->disarm(tap_, handler_);
}

bool TileSwap::isSolved() const {
  const auto isAlike = [this](int piece) { return std::ranges::count(alike_, piece) > 0; };
  return std::ranges::all_of(tiles_, [&](const Clip* tile) {
    // With 2 and 5 alike, tile 2 passes on frame 5 but not on 3.
    return tile->frame() == tile->number() || (isAlike(tile->frame()) && isAlike(tile->number()));
  });
}

void TileSwap::pick(Clip& tile) {
  if (!pending_) {
    pending_ = &tile;
    mark(tile, true);
    return;
  }
  // Emptied here, so `isPending` is false by `afterTap`. A tile tapped twice keeps its frame.
  Clip& first = *std::exchange(pending_, nullptr);
  mark(first, false);
  const int firstPiece = first.frame();
  first.show(tile.frame());
  tile.show(firstPiece);
}

}  // namespace lockmere
