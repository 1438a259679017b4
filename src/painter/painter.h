#pragma once

#include <SDL.h>

#include <functional>
#include <string>
#include <vector>

#include "clip/display_list.h"
#include "painter/compositor.h"
#include "painter/look_cache.h"

namespace lockmere {

/// Paints display lists with an SDL renderer. Each look is drawn once, when it is first seen or
/// drawn ahead, and kept in the look cache; each frame is planned from the last one on the
/// layers, and composed again only where it differs.
class Painter {
 public:
  using FaultReporter = std::function<void(const std::string& fault)>;

  /// Tells `reportFault` why a picture cannot be drawn, once for each, and paints it as nothing.
  Painter(SDL_Renderer& renderer, FaultReporter reportFault);

  /// The renderer's size in pixels, which display lists must be made for.
  SDL_Point size() const;
  /// Paints a frame, unless it would equal the last one on the screen. Returns whether it has.
  bool paint(DisplayList list);
  /// Draws, with a frame's worth of work, some of the looks that are not shown yet but may soon
  /// be, so that they need no drawing then. They are kept as long as they are asked for, up to a
  /// few screens' worth. Returns whether any are left to draw.
  bool drawAhead(const std::vector<Look>& looks);
  /// The last frame is no longer on the screen.
  void invalidate() { isShown_ = false; }
  /// Drops every texture, as when the renderer has lost them.
  void forget();

 private:
  void compose(const DisplayList& list, bool layersAreNew);
  void reportFaults();

  FaultReporter reportFault_;
  LookCache looks_;
  Compositor compositor_;
  /// The last frame on the layers, where each of its sprites was seen, and how many of them the
  /// still holds.
  DisplayList painted_;
  std::vector<PixelRect> places_;
  std::size_t stillHolds_ = 0;
  bool isShown_ = false;
};

}  // namespace lockmere
