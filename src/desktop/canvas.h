#pragma once

#include <cstdint>
#include <filesystem>

#include "desktop/painter.h"

namespace lockmere {

/// A screen in memory, painted by SDL's software renderer.
class Canvas {
 public:
  Canvas(int width, int height);

  Painter& painter() { return painter_; }
  /// Paints a tree of clips. Returns false if the picture is as it was.
  bool paint(const Clip& root);
  /// Draws some of what the tree holds parked beyond the screen, with a frame's worth of work.
  /// Returns whether any is left to draw.
  bool drawAhead(const Clip& root);

  /// 0xRRGGBB
  std::uint32_t colourAt(int x, int y) const;
  void savePng(const std::filesystem::path& file) const;

 private:
  Owned<SDL_Surface, SDL_FreeSurface> surface_;
  Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
  Painter painter_;
};

}  // namespace lockmere
