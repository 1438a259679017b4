#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "clip/display_list.h"
#include "desktop/parsed_pictures.h"
#include "desktop/workers.h"

namespace lockmere {

/// Where a look is drawn, and the pixels it is drawn on: ARGB with straight alpha, which every SDL
/// renderer can blend. They are only ever copied one to one, so no filter mixes in the colour of a
/// transparent pixel. The pixels belong to whoever asked for the drawing.
struct Raster {
  int x = 0;  ///< From the sprite's anchor.
  int y = 0;
  int width = 0;
  int height = 0;
  std::uint32_t* pixels = nullptr;
  int pitch = 0;  ///< From the start of one row of pixels to that of the next, in pixels.

  bool isEmpty() const { return width <= 0 || height <= 0; }
  Rect rect() const {
    return {static_cast<double>(x), static_cast<double>(y), static_cast<double>(width),
            static_cast<double>(height)};
  }
  std::uint32_t* row(int number) const {
    return pixels + static_cast<std::ptrdiff_t>(number) * pitch;
  }
};

/// A band of rows of a raster, and which of their pixels show at all and which hide all behind
/// them: composing need not blend these, and can pass over the rest.
struct Strip {
  int top = 0;
  int height = 0;
  int left = 0;  ///< From here to `right`, pixels show.
  int right = 0;
  int solidLeft = 0;  ///< From here to `solidRight`, all are opaque.
  int solidRight = 0;
};
using Outline = std::vector<Strip>;

/// Draws looks with librsvg, on all cores at once.
class Rasteriser {
 public:
  Rasteriser();

  /// Where each look draws, as far as it lies within `reach` of its anchor: the rasters to
  /// draw on, without their pixels. Throws a SceneError for a picture that librsvg refuses.
  std::vector<Raster> measure(const std::vector<const Look*>& looks, const Rect& reach);
  Rasteriser(const Rasteriser&) = delete;
  Rasteriser& operator=(const Rasteriser&) = delete;
  ~Rasteriser();

  /// A picture of a halo's look that has been drawn before, on its own and at the same size and
  /// angle: its alpha tells how much of the halo it covers, so it need not be drawn again.
  struct Drawn {
    std::size_t look;
    std::size_t picture;
    Raster raster;  ///< Placed from the halo's anchor.
  };

  /// Starts drawing the looks on the pixels given to the rasters that `measure` has made for
  /// them, on the other threads, and returns at once. The looks must stay as they are, and their
  /// pixels untouched, until `finishDrawing`; the pixels of what was drawn before are read at once.
  void beginDrawing(std::vector<const Look*> looks, std::vector<Raster> rasters,
                    const std::vector<Drawn>& drawn = {});
  /// Joins in until the drawing begun last is done, and returns the outlines of its looks.
  std::vector<Outline> finishDrawing();

 private:
  struct Drawing;

  /// Where each picture of each look draws.
  std::vector<std::vector<Rect>> inksOf(const std::vector<const Look*>& looks);

  std::size_t threads_;  ///< This one and the workers.
  Workers workers_;
  ParsedPictures pictures_;
  std::unique_ptr<Drawing> drawing_;  ///< Under way.
};

}  // namespace lockmere
