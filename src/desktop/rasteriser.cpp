#include "desktop/rasteriser.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <future>
#include <sstream>
#include <thread>

#include "desktop/owned.h"

namespace lockmere {
namespace {

using Document = Owned<RsvgHandle, g_object_unref>;

/// Stops on the first error of librsvg.
void require(bool succeeded, GError*& error, const Picture& picture) {
  if (succeeded) return;
  const Owned<GError, g_error_free> owned(error);
  throw SceneError(picture.source + ": " + (error ? error->message : "cannot be drawn"));
}

/// A document of one picture that shows `view`, in pixels from the anchor.
Document documentOf(const PlacedPicture& placed, const Rect& view) {
  const Transform& m = placed.transform;
  std::ostringstream svg;
  svg << R"(<svg xmlns="http://www.w3.org/2000/svg" font-family="Quicksand" font-weight="bold")"
      << " width=\"" << view.width << "\" height=\"" << view.height << "\"><defs>";
  for (const auto& prop : placed.picture->props) svg << *prop;
  svg << "</defs><g transform=\"matrix(" << m.a << ' ' << m.b << ' ' << m.c << ' ' << m.d << ' '
      << m.e - view.x << ' ' << m.f - view.y << ")\">" << placed.picture->markup << "</g></svg>";

  const std::string text = std::move(svg).str();
  GError* error = nullptr;
  Document document(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error));
  require(document != nullptr, error, *placed.picture);
  return document;
}

Rect inkOf(const PlacedPicture& placed) {
  if (placed.crop) return placed.transform(*placed.crop);
  const RsvgRectangle viewport{0, 0, 1, 1};
  RsvgRectangle ink{};
  GError* error = nullptr;
  require(rsvg_handle_get_geometry_for_layer(documentOf(placed, {0, 0, 1, 1}).get(), nullptr,
                                             &viewport, &ink, nullptr, &error) != 0,
          error, *placed.picture);
  if (ink.width <= 0 && ink.height <= 0) return {};
  return Rect{ink.x, ink.y, ink.width, ink.height}.grown(2);  // Curves are measured only roughly.
}

void paint(const PlacedPicture& placed, Raster& raster) {
  const Owned<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(raster.pixels.data()), CAIRO_FORMAT_ARGB32, raster.width,
      raster.height, raster.width * 4));
  const Owned<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
  const Rect view = raster.rect();
  const RsvgRectangle viewport{0, 0, view.width, view.height};
  GError* error = nullptr;
  require(rsvg_handle_render_document(documentOf(placed, view).get(), cairo.get(), &viewport,
                                      &error) != 0,
          error, *placed.picture);
}

void unpremultiply(std::vector<std::uint32_t>& pixels) {
  static constexpr auto reciprocals = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t alpha = 1; alpha < 256; ++alpha) table[alpha] = 255 * 65536 / alpha;
    return table;
  }();
  for (std::uint32_t& pixel : pixels) {
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 0 || alpha == 255) continue;
    const auto channel = [&](int shift) {
      return ((((pixel >> shift) & 255) * reciprocals[alpha] + 32768) >> 16) << shift;
    };
    pixel = alpha << 24 | channel(16) | channel(8) | channel(0);
  }
}

/// Blurs each row with a box, and writes the rows out as columns: twice makes one full pass.
std::vector<float> blurAndTranspose(const std::vector<float>& rows, std::size_t width,
                                    std::size_t radius) {
  const std::size_t height = rows.size() / width;
  const float share = 1 / static_cast<float>(2 * radius + 1);
  std::vector<float> columns(rows.size());
  for (std::size_t y = 0; y < height; ++y) {
    const float* row = &rows[y * width];
    float sum = 0;
    for (std::size_t x = 0; x < width + radius; ++x) {
      if (x < width) sum += row[x];
      if (x > 2 * radius) sum -= row[x - 2 * radius - 1];
      if (x >= radius) columns[(x - radius) * height + y] = sum * share;
    }
  }
  return columns;
}

std::size_t radiusOf(const Glow& glow) {
  return static_cast<std::size_t>(glow.blur / 2);
}

void turnIntoHalo(Raster& raster, const Glow& glow) {
  std::vector<float> coverage(raster.pixels.size());
  std::ranges::transform(raster.pixels, coverage.begin(),
                         [](std::uint32_t pixel) { return static_cast<float>(pixel >> 24); });
  for (int pass = 0; pass < glow.quality; ++pass) {
    for (const int side : {raster.width, raster.height}) {
      coverage = blurAndTranspose(coverage, static_cast<std::size_t>(side), radiusOf(glow));
    }
  }
  std::ranges::transform(coverage, raster.pixels.begin(), [&](float alpha) {
    return static_cast<std::uint32_t>(std::clamp(alpha * glow.strength, 0.0, 255.0)) << 24 |
           0xffffff;
  });
}

Raster rasterOf(const Look& look, const Rect& reach) {
  Rect ink;
  for (const PlacedPicture& placed : look.pictures) ink = ink.joined(inkOf(placed));
  if (ink.isEmpty()) return {};

  if (look.glow) ink = ink.grown(static_cast<double>(radiusOf(*look.glow)) * look.glow->quality);
  const Rect bounds = reach.overlap(Rect::fromEdges(
      std::floor(ink.x), std::floor(ink.y), std::ceil(ink.right()), std::ceil(ink.bottom())));
  if (bounds.isEmpty()) return {};

  Raster raster{static_cast<int>(bounds.x), static_cast<int>(bounds.y),
                static_cast<int>(bounds.width), static_cast<int>(bounds.height)};
  raster.pixels.resize(static_cast<std::size_t>(bounds.width * bounds.height));
  for (const PlacedPicture& placed : look.pictures) paint(placed, raster);
  if (look.glow) {
    turnIntoHalo(raster, *look.glow);
  } else {
    unpremultiply(raster.pixels);
  }
  return raster;
}

bool hasLettering(const Look& look) {
  const auto letters = [](const std::string& svg) {
    return svg.find("<text") != std::string::npos;
  };
  return std::ranges::any_of(look.pictures, [&](const PlacedPicture& placed) {
    return letters(placed.picture->markup) ||
           std::ranges::any_of(placed.picture->props,
                               [&](const auto& prop) { return letters(*prop); });
  });
}

}  // namespace

std::vector<Raster> rasterise(const std::vector<const Look*>& looks, const Rect& reach) {
  // Every thread that letters must load the fonts anew, so lettering stays on this one.
  std::vector<std::size_t> lettered;
  std::vector<std::size_t> plain;
  for (std::size_t i = 0; i < looks.size(); ++i) {
    (hasLettering(*looks[i]) ? lettered : plain).push_back(i);
  }

  std::vector<Raster> rasters(looks.size());
  std::atomic<std::size_t> next = 0;
  const auto drawPlain = [&] {
    for (std::size_t i = next++; i < plain.size(); i = next++) {
      rasters[plain[i]] = rasterOf(*looks[plain[i]], reach);
    }
  };
  std::vector<std::future<void>> workers;
  while (workers.size() + 1 <
         std::min<std::size_t>(looks.size(), std::thread::hardware_concurrency())) {
    workers.push_back(std::async(std::launch::async, drawPlain));
  }
  for (const std::size_t i : lettered) rasters[i] = rasterOf(*looks[i], reach);
  drawPlain();
  for (auto& worker : workers) worker.get();
  return rasters;
}

}  // namespace lockmere
