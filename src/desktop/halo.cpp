#include "desktop/halo.h"

#include <algorithm>
#include <span>
#include <vector>

namespace lockmere {
namespace {

/// How much of each pixel is covered, from 0 to 255 x 256.
using Coverage = std::vector<std::uint16_t>;

int radiusOf(const Glow& glow) {
  return static_cast<int>(glow.blur / 2);
}

/// A box blur along one axis, whose neighbours lie `stride` apart: each value becomes the mean of
/// those up to `radius` neighbours away, by a running sum along each line. Rows run into one
/// another at their ends, which does no harm: the raster's margin is as wide as the halo spreads.
void blur(const Coverage& from, Coverage& to, std::size_t stride, std::size_t radius) {
  const std::size_t size = from.size();
  const std::size_t reach = radius * stride;
  const std::uint64_t share = 65535 / (2 * radius + 1);
  std::vector<std::uint32_t> sums(stride);  // One for each line, of what lies within reach.
  for (std::size_t i = 0; i < std::min(size, reach + stride); ++i) sums[i % stride] += from[i];
  for (std::size_t line = 0; line < size; line += stride) {
    for (std::size_t i = line; i < std::min(line + stride, size); ++i) {
      std::uint32_t& sum = sums[i - line];
      to[i] = static_cast<std::uint16_t>(sum * share >> 16);
      if (i + reach + stride < size) sum += from[i + reach + stride];
      if (i >= reach) sum -= from[i - reach];
    }
  }
}

}  // namespace

int spreadOf(const Glow& glow) {
  return radiusOf(glow) * glow.quality;
}

void turnIntoHalo(Raster& raster, const Glow& glow) {
  // Nothing casts it, as when all that glows lies in masked clips.
  if (!raster.pixels) return;
  const auto width = static_cast<std::size_t>(raster.width);
  const auto radius = static_cast<std::size_t>(radiusOf(glow));
  const std::span pixels(raster.pixels.get(), width * static_cast<std::size_t>(raster.height));
  Coverage coverage(pixels.size());
  Coverage halfway(pixels.size());
  std::ranges::transform(pixels, coverage.begin(), [](std::uint32_t pixel) {
    return static_cast<std::uint16_t>(pixel >> 16 & 0xff00);
  });
  for (int pass = 0; pass < glow.quality; ++pass) {
    blur(coverage, halfway, 1, radius);
    blur(halfway, coverage, width, radius);
  }
  const auto strength = static_cast<std::uint32_t>(glow.strength * 256);
  std::ranges::transform(coverage, pixels.begin(), [&](std::uint32_t covered) {
    return std::min(covered * strength >> 16, 255U) << 24 | 0xffffff;
  });
}

}  // namespace lockmere
