#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "clip/clip.h"
#include "mechanics/copies.h"

namespace lockmere {

/// Nine tiles whose frames are the nine pieces of one picture. Each pair of taps exchanges two
/// pieces, and tile K is in place when it shows frame K. A tile's child `picked`, where the scene
/// gives it one, marks the first tile of a pair.
class TileSwap {
 public:
  TileSwap(const Clip& board, std::string_view prefix, Pointer tap, const std::vector<int>& order);

  /// Has the tiles of the same names in another clip show what these show.
  void mirrorIn(Copies& copies, const Clip& holder) const;

  /// Has the tiles of another board take the taps that move these. To be called before `arm`.
  void takeTapsFrom(const Clip& board, std::string_view prefix);
  /// Lets these pieces count in each other's places.
  void treatAsAlike(std::vector<int> pieces) { alike_ = std::move(pieces); }
  /// Lays the pieces out in an order.
  void show(const std::vector<int>& order);

  /// Lets the tiles take taps. `afterTap` runs after each, and decides what a solve means.
  void arm(std::string handler, std::function<void()> afterTap);
  void disarm();
  bool isSolved() const;
  /// The last tap was the first of a pair.
  bool isPending() const { return pending_ != nullptr; }

 private:
  void pick(Clip& tile);

  std::vector<Clip*> tiles_;
  std::vector<Clip*> tapped_;
  std::vector<int> alike_;
  Pointer tap_;
  std::string handler_;
  Clip* pending_ = nullptr;
};

}  // namespace lockmere
