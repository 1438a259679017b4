#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "clip/display_list.h"

namespace lockmere {

/// The pixels of a look: ARGB with straight alpha, which every SDL renderer can blend. They are
/// only ever copied one to one, so no filter mixes in the colour of a transparent pixel.
struct Raster {
  using Pixels = std::uint32_t[];  // NOLINT(modernize-avoid-c-arrays): left unset until drawn

  int x = 0;  ///< From the sprite's anchor.
  int y = 0;
  int width = 0;
  int height = 0;
  std::unique_ptr<Pixels> pixels;

  Rect rect() const {
    return {static_cast<double>(x), static_cast<double>(y), static_cast<double>(width),
            static_cast<double>(height)};
  }
};

/// Draws looks with librsvg, several at once. Whatever lies outside `reach` of the anchor is cut
/// off. Throws a SceneError for a picture that librsvg refuses.
std::vector<Raster> rasterise(const std::vector<const Look*>& looks, const Rect& reach);

}  // namespace lockmere
