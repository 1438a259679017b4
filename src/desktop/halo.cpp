#include "desktop/halo.h"

#include <algorithm>
#include <vector>

namespace lockmere {
namespace {

/// How much of each pixel is covered, from 0 to 255 x 256.
using Coverage = std::vector<std::uint16_t>;

/// Halos smaller than this, in pixels, are spread on one thread.
constexpr std::size_t smallestShared = 40'000;

int radiusOf(const Glow& glow) {
  return static_cast<int>(glow.blur / 2);
}

/// A box blur: each value becomes the mean of those up to `radius` away along its row or column,
/// where beyond the raster there are none. A running sum carries what is within reach.
class Blur {
 public:
  Blur(std::size_t width, std::size_t height, std::size_t radius)
      : width_(width), height_(height), radius_(radius), share_(65535 / (2 * radius + 1)) {}

  void rows(const Coverage& from, Coverage& to, std::size_t first, std::size_t last) const {
    for (std::size_t row = first; row < last; ++row) {
      const std::uint16_t* in = &from[row * width_];
      std::uint16_t* out = &to[row * width_];
      std::uint32_t sum = 0;
      for (std::size_t i = 0; i < std::min(width_, radius_ + 1); ++i) sum += in[i];
      for (std::size_t i = 0; i < width_; ++i) {
        out[i] = mean(sum);
        if (i + radius_ + 1 < width_) sum += in[i + radius_ + 1];
        if (i >= radius_) sum -= in[i - radius_];
      }
    }
  }

  /// Goes down a band of columns a row at a time, which keeps to the order of the pixels.
  void columns(const Coverage& from, Coverage& to, std::size_t first, std::size_t last) const {
    std::vector<std::uint32_t> sums(last - first);
    for (std::size_t row = 0; row < std::min(height_, radius_ + 1); ++row) {
      for (std::size_t column = first; column < last; ++column) {
        sums[column - first] += from[row * width_ + column];
      }
    }
    for (std::size_t row = 0; row < height_; ++row) {
      for (std::size_t column = first; column < last; ++column) {
        std::uint32_t& sum = sums[column - first];
        to[row * width_ + column] = mean(sum);
        if (row + radius_ + 1 < height_) sum += from[(row + radius_ + 1) * width_ + column];
        if (row >= radius_) sum -= from[(row - radius_) * width_ + column];
      }
    }
  }

 private:
  std::uint16_t mean(std::uint32_t sum) const {
    return static_cast<std::uint16_t>(sum * share_ >> 16);
  }

  std::size_t width_;
  std::size_t height_;
  std::size_t radius_;
  std::uint64_t share_;
};

}  // namespace

int spreadOf(const Glow& glow) {
  return radiusOf(glow) * glow.quality;
}

void paintHalo(const Raster& raster, std::span<const std::uint8_t> covered, const Glow& glow,
               Workers& workers) {
  // Nothing casts it, as when all that glows lies in masked clips.
  if (raster.isEmpty()) return;
  const auto width = static_cast<std::size_t>(raster.width);
  const auto height = static_cast<std::size_t>(raster.height);
  Coverage coverage(width * height);
  Coverage halfway(coverage.size());
  std::ranges::transform(covered, coverage.begin(), [](std::uint8_t amount) {
    return static_cast<std::uint16_t>(amount << 8);
  });

  const Blur blur(width, height, static_cast<std::size_t>(radiusOf(glow)));
  const std::size_t parts = coverage.size() < smallestShared ? 1 : workers.threads();
  const auto inParts = [&](std::size_t lines, const auto& job) {
    if (parts == 1) return job(0, lines);
    workers.forEach(
        parts, [&](std::size_t part) { job(lines * part / parts, lines * (part + 1) / parts); });
  };
  for (int pass = 0; pass < glow.quality; ++pass) {
    inParts(height, [&](std::size_t first, std::size_t last) {
      blur.rows(coverage, halfway, first, last);
    });
    inParts(width, [&](std::size_t first, std::size_t last) {
      blur.columns(halfway, coverage, first, last);
    });
  }
  const auto strength = static_cast<std::uint32_t>(glow.strength * 256);
  for (std::size_t row = 0; row < height; ++row) {
    const std::span line = std::span(coverage).subspan(row * width, width);
    std::ranges::transform(line, raster.row(static_cast<int>(row)), [&](std::uint32_t amount) {
      return std::min(amount * strength >> 16, 255U) << 24 | 0xffffff;
    });
  }
}

}  // namespace lockmere
