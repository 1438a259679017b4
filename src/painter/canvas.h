#pragma once

#include <cstdint>
#include <filesystem>

#include "painter/painter.h"

namespace lockmere {

/// A screen in memory, painted by SDL's software renderer.
class Canvas {
 public:
  /// A picture that cannot be drawn is told to `reportFault`, once; unless told otherwise, that
  /// throws it as a SceneError once the frame is painted.
  Canvas(int width, int height, Painter::FaultReporter reportFault = throwFault);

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
  static void throwFault(const std::string& fault) { throw SceneError(fault); }

  Owned<SDL_Surface, SDL_FreeSurface> surface_;
  Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
  Painter painter_;
};

}  // namespace lockmere
