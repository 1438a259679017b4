#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "clip/display_list.h"
#include "painter/parsed_pictures.h"
#include "painter/raster.h"
#include "painter/workers.h"

namespace lockmere {

/// Draws looks with librsvg, on all cores at once. A look is measured, and then drawn on pixels
/// that the caller lends; one drawing is under way at a time, and nothing is measured meanwhile,
/// since both keep all the workers busy. A picture that librsvg refuses fails its own look alone:
/// that look is told apart with the reason, and draws nothing.
class Rasteriser {
 public:
  Rasteriser();
  Rasteriser(const Rasteriser&) = delete;
  Rasteriser& operator=(const Rasteriser&) = delete;
  ~Rasteriser();

  /// For each look, the raster to draw it on, without its pixels, or why it cannot be drawn.
  struct Measured {
    std::vector<Raster> rasters;      ///< Empty for a look that draws nothing or cannot be drawn.
    std::vector<std::string> faults;  ///< Empty for a look that can be drawn.
  };
  /// Where each look draws, as far as it lies within `reach` of its anchor.
  Measured measure(const std::vector<const Look*>& looks, const Rect& reach);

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
  bool isDrawing() const { return drawing_ != nullptr; }

  /// How the looks of a drawing have come out.
  struct Finished {
    std::vector<Outline> outlines;
    std::vector<std::string> faults;  ///< Empty for a look that is drawn; one that is not is clear.
  };
  /// Joins in until the drawing begun last is done.
  Finished finishDrawing();

 private:
  struct Drawing;

  /// Where each picture of each look draws, and for each look why it cannot be measured.
  std::vector<std::vector<Rect>> inksOf(const std::vector<const Look*>& looks,
                                        std::vector<std::string>& faults);
  /// Lays a halo's silhouettes over each other and spreads them.
  void gatherHalo(const Drawing& drawing, std::size_t look);

  std::size_t threads_;  ///< This one and the workers.
  Workers workers_;
  ParsedPictures pictures_;
  std::unique_ptr<Drawing> drawing_;  ///< Under way.
};

}  // namespace lockmere
