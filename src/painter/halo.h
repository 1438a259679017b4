#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "painter/parsed_pictures.h"
#include "painter/raster.h"
#include "painter/workers.h"

namespace lockmere {

/// How many pixels a halo reaches beyond what casts it.
int spreadOf(const Glow& glow);

/// One picture of a halo, drawn alone as how much it covers of a part of the halo's raster. A
/// halo gathers all the pictures of what glows, and these are drawn at once, each only once.
struct Silhouette {
  const PlacedPicture* placed;  ///< None if taken from a picture drawn before.
  std::size_t look;
  int x = 0;  ///< In the raster.
  int y = 0;
  int width = 0;
  int height = 0;
  int stride = 0;
  std::vector<std::uint8_t> coverage;

  /// One to be drawn, where the picture draws within `ink`.
  Silhouette(const PlacedPicture& picture, std::size_t lookNumber, const Raster& raster,
             const Rect& ink);
  /// One that is taken from the alpha of a picture drawn before, and needs no drawing.
  Silhouette(const Raster& drawn, std::size_t lookNumber, const Raster& raster);

  /// Draws some of its rows.
  void draw(const Raster& raster, ParsedPictures& pictures, int top, int rows);
  /// Lays the coverage of some rows of the raster over what the others of the halo cover there.
  void addTo(std::vector<std::uint8_t>& covered, const Raster& raster, int top, int bottom) const;

 private:
  /// Takes up the part of the raster that `ink` covers, from the sprite's anchor.
  void place(const Raster& raster, const Rect& ink);
};

/// Fills a raster with the white halo of what covers it: `covered` holds, for each of its pixels,
/// how much is covered, from 0 to 255. Large halos are spread on all the workers.
void paintHalo(const Raster& raster, std::span<const std::uint8_t> covered, const Glow& glow,
               Workers& workers);

}  // namespace lockmere
