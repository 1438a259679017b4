/*
 * Turns the coverage of what glows into a white halo whose alpha is that coverage, blurred. A
 * Silhouette holds one picture as 8-bit coverage clipped to the halo's raster, filled either by
 * draw() or, in its second constructor, from the alpha of pixels drawn before. addTo() merges
 * silhouettes into one buffer of the raster's size, which paintHalo() widens to 16 bits, blurs
 * along rows and then columns, and scales by the glow's strength. Silhouettes must therefore be
 * filled before they are added, and added before the halo is painted.
 */
#include "painter/halo.h"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

#include "painter/owned.h"

namespace lockmere {
namespace {

/// How much of each pixel is covered, from 0 to 255 x 256.
using Coverage = std::vector<std::uint16_t>;

/// Halos smaller than this, in pixels, are spread on one thread.
constexpr std::size_t smallestShared = 40'000;

int radiusOf(const Glow& glow) {
  return static_cast<int>(glow.blur / 2);
}

/// A box blur, applied a number of times along each row and then along each column: each value
/// becomes the mean of those up to `radius` away, where beyond the raster there are none. A line
/// takes all its passes while it is at hand; columns go sixteen abreast.
class Blur {
 public:
  // The share is one part in 2 * radius + 1, scaled by 65536 and rounded down, so that once()
  // multiplies instead of dividing. Radius 1 gives 21845, and a lone 65280 then becomes 65280 *
  // 21845 >> 16 = 21759. Rounding down keeps a mean from exceeding the largest value in its
  // window, so it fits 16 bits.
  Blur(std::size_t width, std::size_t height, std::size_t radius, int passes)
      : width_(width),
        height_(height),
        radius_(radius),
        passes_(passes),
        share_(65535 / (2 * radius + 1)) {}

  void rows(Coverage& values, std::size_t first, std::size_t last) const {
    Coverage line(width_);
    Coverage spare(width_);
    for (std::size_t row = first; row < last; ++row) {
      const auto start = values.begin() + static_cast<std::ptrdiff_t>(row * width_);
      std::copy_n(start, width_, line.begin());
      blur(line, spare, width_, 1);
      std::ranges::copy(line, start);
    }
  }

  void columns(Coverage& values, std::size_t first, std::size_t last) const {
    constexpr std::size_t abreast = 16;
    Coverage block(height_ * abreast);
    Coverage spare(block.size());
    // Strips are copied into a compact block, so that a pass walks memory in order. The last strip
    // is packed by its own lane count: 20 columns make strips of 16 and 4.
    for (std::size_t left = first; left < last; left += abreast) {
      const std::size_t lanes = std::min(abreast, last - left);
      for (std::size_t row = 0; row < height_; ++row) {
        for (std::size_t lane = 0; lane < lanes; ++lane) {
          block[row * lanes + lane] = values[row * width_ + left + lane];
        }
      }
      blur(block, spare, height_, lanes);
      for (std::size_t row = 0; row < height_; ++row) {
        for (std::size_t lane = 0; lane < lanes; ++lane) {
          values[row * width_ + left + lane] = block[row * lanes + lane];
        }
      }
    }
  }

 private:
  /// All passes along `lanes` lines of `length` values, laid out position by position.
  void blur(Coverage& values, Coverage& spare, std::size_t length, std::size_t lanes) const {
    for (int pass = 0; pass < passes_; ++pass) {
      once(values, spare, length, lanes);
      // The swap leaves the newest pass in `values`; the buffers trade places, so they must be
      // equally long.
      std::swap(values, spare);
    }
  }

  void once(const Coverage& from, Coverage& to, std::size_t length, std::size_t lanes) const {
    std::array<std::uint32_t, 16> sums{};
    // The sums start as the window of position 0, which has no values before it.
    for (std::size_t at = 0; at < std::min(length, radius_ + 1); ++at) {
      for (std::size_t lane = 0; lane < lanes; ++lane) sums[lane] += from[at * lanes + lane];
    }
    // The window slides: with radius 1, position 1 is written from values 0 to 2, then value 3
    // enters and 0 leaves. The cost per value does not grow with the radius.
    for (std::size_t at = 0; at < length; ++at) {
      const bool enters = at + radius_ + 1 < length;
      const bool leaves = at >= radius_;
      for (std::size_t lane = 0; lane < lanes; ++lane) {
        to[at * lanes + lane] = static_cast<std::uint16_t>(sums[lane] * share_ >> 16);
        if (enters) sums[lane] += from[(at + radius_ + 1) * lanes + lane];
        if (leaves) sums[lane] -= from[(at - radius_) * lanes + lane];
      }
    }
  }

  std::size_t width_;
  std::size_t height_;
  std::size_t radius_;
  int passes_;
  std::uint64_t share_;
};

std::size_t at(int row, int rowLength, int column) {
  return static_cast<std::size_t>(row) * static_cast<std::size_t>(rowLength) +
         static_cast<std::size_t>(column);
}

}  // namespace

Silhouette::Silhouette(const PlacedPicture& picture, std::size_t lookNumber, const Raster& raster,
                       const Rect& ink)
    : placed(&picture), look(lookNumber) {
  // Rounding outwards keeps pixels that the ink only partly covers: edges at 2.3 and 5.1 become 2
  // and 6.
  place(raster, Rect::fromEdges(std::floor(ink.x), std::floor(ink.y), std::ceil(ink.right()),
                                std::ceil(ink.bottom())));
}

Silhouette::Silhouette(const Raster& drawn, std::size_t lookNumber, const Raster& raster)
    : placed(nullptr), look(lookNumber) {
  place(raster, drawn.rect());
  for (int row = 0; row < height; ++row) {
    // Goes from the halo's raster to coordinates from the anchor, then to the drawn picture's own:
    // raster.x -10, x 4 and drawn.x -8 give column 2.
    const std::uint32_t* from = drawn.row(raster.y + y + row - drawn.y) + raster.x + x - drawn.x;
    std::uint8_t* to = &coverage[at(row, stride, 0)];
    for (int i = 0; i < width; ++i) to[i] = static_cast<std::uint8_t>(from[i] >> 24);
  }
}

void Silhouette::draw(const Raster& raster, ParsedPictures& pictures, int top, int rows) {
  // The surface borrows the coverage from row `top` on and is gone before the method returns. Here
  // `placed` must not be null.
  const Owned<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
      &coverage[at(top, stride, 0)], CAIRO_FORMAT_A8, width, rows, stride));
  pictures.paint(*placed, surface.get(),
                 {static_cast<double>(raster.x + x), static_cast<double>(raster.y + y + top)});
}

void Silhouette::addTo(std::vector<std::uint8_t>& covered, const Raster& raster, int top,
                       int bottom) const {
  for (int row = std::max(top, y); row < std::min(bottom, y + height); ++row) {
    const std::uint8_t* from = &coverage[at(row - y, stride, 0)];
    std::uint8_t* to = &covered[at(row, raster.width, x)];
    for (int i = 0; i < width; ++i) {
      // Coverage is combined as overlapping layers, rounded to nearest: 128 over 128 gives 128 +
      // (128 * 127 + 127) / 255 = 192, and the result never passes 255.
      to[i] = static_cast<std::uint8_t>(from[i] + (to[i] * (255 - from[i]) + 127) / 255);
    }
  }
}

void Silhouette::place(const Raster& raster, const Rect& ink) {
  const Rect part = raster.rect().overlap(ink);
  // Without overlap, width and height stay 0, so loops over the silhouette do nothing.
  if (part.isEmpty()) return;
  x = static_cast<int>(part.x) - raster.x;
  y = static_cast<int>(part.y) - raster.y;
  width = static_cast<int>(part.width);
  height = static_cast<int>(part.height);
  stride = cairo_format_stride_for_width(CAIRO_FORMAT_A8, width);
  coverage.resize(static_cast<std::size_t>(stride) * static_cast<std::size_t>(height));
}

int spreadOf(const Glow& glow) {
  // Each pass carries coverage one radius further: a blur of 5 has radius 2, and at quality 3
  // reaches 6 pixels.
  return radiusOf(glow) * glow.quality;
}

void paintHalo(const Raster& raster, std::span<const std::uint8_t> covered, const Glow& glow,
               Workers& workers) {
  // Nothing casts it, as when all that glows lies in masked clips.
  if (raster.isEmpty()) return;
  const auto width = static_cast<std::size_t>(raster.width);
  const auto height = static_cast<std::size_t>(raster.height);
  Coverage coverage(width * height);
  std::ranges::transform(covered, coverage.begin(), [](std::uint8_t amount) {
    return static_cast<std::uint16_t>(amount << 8);
  });

  const Blur blur(width, height, static_cast<std::size_t>(radiusOf(glow)), glow.quality);
  const std::size_t parts = coverage.size() < smallestShared ? 1 : workers.threads();
  const auto inParts = [&](std::size_t lines, const auto& job) {
    if (parts == 1) return job(0, lines);
    // Neighbouring parts share a bound, so no line is missed or done twice: 100 lines in 3 parts
    // split at 33 and 66.
    workers.forEach(
        parts, [&](std::size_t part) { job(lines * part / parts, lines * (part + 1) / parts); });
  };
  inParts(height, [&](std::size_t first, std::size_t last) { blur.rows(coverage, first, last); });
  inParts(width, [&](std::size_t first, std::size_t last) { blur.columns(coverage, first, last); });
  const auto strength = static_cast<std::uint32_t>(glow.strength * 256);
  for (std::size_t row = 0; row < height; ++row) {
    const std::span line = std::span(coverage).subspan(row * width, width);
    std::ranges::transform(line, raster.row(static_cast<int>(row)), [&](std::uint32_t amount) {
      // At strength 1, or 256 here, full coverage of 65280 gives alpha 255; stronger glows are
      // capped there. The colour stays full white, not multiplied by alpha.
      return std::min(amount * strength >> 16, 255U) << 24 | 0xffffff;
    });
  }
}

}  // namespace lockmere
