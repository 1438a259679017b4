#include "desktop/rasteriser.h"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <latch>
#include <span>
#include <string_view>
#include <thread>

#include "desktop/halo.h"
#include "desktop/owned.h"

namespace lockmere {
namespace {

/// More threads than this draw no faster, and each holds memory of its own.
constexpr std::size_t mostThreads = 8;

/// Some whole rows of a raster: a large picture is drawn in several of these at once.
struct Band {
  const Look* look;
  const Raster* raster;
  int top = 0;
  int height = 0;

  /// The rows of the band, with the pixels between them that lie beyond the raster.
  std::span<std::uint32_t> pixels() const {
    return {raster->row(top),
            static_cast<std::size_t>((height - 1) * raster->pitch + raster->width)};
  }
};

void unpremultiply(std::span<std::uint32_t> pixels) {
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

/// A raster of the right place and size for a look whose pictures draw within `ink`.
Raster placeFor(const Look& look, Rect ink, const Rect& reach) {
  if (ink.isEmpty()) return {};

  if (look.glow) ink = ink.grown(spreadOf(*look.glow));
  const Rect bounds = reach.overlap(Rect::fromEdges(
      std::floor(ink.x), std::floor(ink.y), std::ceil(ink.right()), std::ceil(ink.bottom())));
  if (bounds.isEmpty()) return {};
  return {static_cast<int>(bounds.x), static_cast<int>(bounds.y), static_cast<int>(bounds.width),
          static_cast<int>(bounds.height)};
}

void draw(const Band& band, ParsedPictures& pictures) {
  const Raster& raster = *band.raster;
  std::ranges::fill(band.pixels(), 0);
  const Owned<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(band.pixels().data()), CAIRO_FORMAT_ARGB32, raster.width,
      band.height, raster.pitch * 4));
  const Point corner{static_cast<double>(raster.x), static_cast<double>(raster.y + band.top)};
  for (const PlacedPicture& placed : band.look->pictures) {
    pictures.paint(placed, surface.get(), corner);
  }
  unpremultiply(band.pixels());
}

/// One picture of a halo, drawn alone as how much it covers of a part of the halo's raster. A
/// halo gathers all the pictures of what glows, and these are drawn at once, each only once.
struct Silhouette {
  const PlacedPicture* placed;
  std::size_t look;
  int x = 0;  ///< In the raster.
  int y = 0;
  int width = 0;
  int height = 0;
  int stride = 0;
  std::vector<std::uint8_t> coverage;

  Silhouette(const PlacedPicture& picture, std::size_t lookNumber, const Raster& raster,
             const Rect& ink)
      : placed(&picture), look(lookNumber) {
    place(raster, Rect::fromEdges(std::floor(ink.x), std::floor(ink.y), std::ceil(ink.right()),
                                  std::ceil(ink.bottom())));
  }

  /// One that is taken from the alpha of a picture drawn before, and needs no drawing.
  Silhouette(const Raster& drawn, std::size_t lookNumber, const Raster& raster)
      : placed(nullptr), look(lookNumber) {
    place(raster, drawn.rect());
    for (int row = 0; row < height; ++row) {
      const std::uint32_t* from = drawn.row(raster.y + y + row - drawn.y) + raster.x + x - drawn.x;
      std::uint8_t* to = &coverage[at(row, stride, 0)];
      for (int i = 0; i < width; ++i) to[i] = static_cast<std::uint8_t>(from[i] >> 24);
    }
  }

  /// Draws some of its rows.
  void draw(const Raster& raster, ParsedPictures& pictures, int top, int rows) {
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
        &coverage[at(top, stride, 0)], CAIRO_FORMAT_A8, width, rows, stride));
    pictures.paint(*placed, surface.get(),
                   {static_cast<double>(raster.x + x), static_cast<double>(raster.y + y + top)});
  }

  /// Lays the coverage of some rows of the raster over what the others of the halo cover there.
  void addTo(std::vector<std::uint8_t>& covered, const Raster& raster, int top, int bottom) const {
    for (int row = std::max(top, y); row < std::min(bottom, y + height); ++row) {
      const std::uint8_t* from = &coverage[at(row - y, stride, 0)];
      std::uint8_t* to = &covered[at(row, raster.width, x)];
      for (int i = 0; i < width; ++i) {
        to[i] = static_cast<std::uint8_t>(from[i] + (to[i] * (255 - from[i]) + 127) / 255);
      }
    }
  }

 private:
  /// Takes up the part of the raster that `ink` covers, from the sprite's anchor.
  void place(const Raster& raster, const Rect& ink) {
    const Rect part = raster.rect().overlap(ink);
    if (part.isEmpty()) return;
    x = static_cast<int>(part.x) - raster.x;
    y = static_cast<int>(part.y) - raster.y;
    width = static_cast<int>(part.width);
    height = static_cast<int>(part.height);
    stride = cairo_format_stride_for_width(CAIRO_FORMAT_A8, width);
    coverage.resize(static_cast<std::size_t>(stride) * static_cast<std::size_t>(height));
  }

  static std::size_t at(int row, int rowLength, int column) {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(rowLength) +
           static_cast<std::size_t>(column);
  }
};

/// Work for all threads.
struct Jobs {
  std::vector<std::function<void()>> jobs;

  void add(std::function<void()> job) { jobs.push_back(std::move(job)); }
  void run(Workers& workers) const {
    workers.forEach(jobs.size(), [&](std::size_t i) { jobs[i](); });
  }
};

/// Each thread that letters loads the fonts for itself, which takes a while. Every thread does
/// so here, at once, rather than on its first lettering.
void learnTheFonts(Workers& workers) {
  static constexpr std::string_view lettering =
      R"(<svg xmlns="http://www.w3.org/2000/svg" font-family="Quicksand" font-weight="bold")"
      R"( width="8" height="8"><text y="8" font-size="8">0</text></svg>)";
  std::latch started(static_cast<std::ptrdiff_t>(workers.threads()));
  workers.forEach(workers.threads(), [&](std::size_t) {
    started.arrive_and_wait();  // So that no thread takes two.
    const Owned<RsvgHandle, g_object_unref> document(rsvg_handle_new_from_data(
        reinterpret_cast<const guint8*>(lettering.data()), lettering.size(), nullptr));
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8));
    const Owned<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
    const RsvgRectangle viewport{0, 0, 8, 8};
    if (document) rsvg_handle_render_document(document.get(), cairo.get(), &viewport, nullptr);
  });
}

/// Cuts a picture of some pixels and rows into as many bands as there are threads to draw them,
/// and adds a job for each that draws its `rows` from `top`.
void addBands(Jobs& jobs, int width, int height, std::size_t threads,
              const std::function<void(int top, int rows)>& draw) {
  constexpr int smallestBand = 50'000;  // pixels
  const int count = std::clamp(width * height / smallestBand, 1, static_cast<int>(threads));
  const int rows = (height + count - 1) / count;
  for (int row = 0; row < height; row += rows) {
    jobs.add([draw, row, band = std::min(rows, height - row)] { draw(row, band); });
  }
}

/// Where a raster's pixels show, and where they hide what is behind, in strips of a few rows.
Outline outlineOf(const Raster& raster) {
  constexpr int rows = 16;
  constexpr int shortestSolid = 32;  // Shorter runs are not worth a copy of their own.
  Outline outline;
  std::vector<std::uint8_t> solid(static_cast<std::size_t>(raster.width));
  for (int top = 0; top < raster.height; top += rows) {
    Strip strip{.top = top, .height = std::min(rows, raster.height - top), .left = raster.width};
    std::ranges::fill(solid, 1);
    for (int row = top; row < top + strip.height; ++row) {
      const std::uint32_t* pixels = raster.row(row);
      for (int x = 0; x < raster.width; ++x) {
        const std::uint32_t alpha = pixels[x] >> 24;
        if (alpha != 0) {
          strip.left = std::min(strip.left, x);
          strip.right = std::max(strip.right, x + 1);
        }
        if (alpha != 255) solid[static_cast<std::size_t>(x)] = 0;
      }
    }
    if (strip.left >= strip.right) continue;
    for (int x = strip.left; x < strip.right;) {
      const auto from = static_cast<int>(
          std::find(solid.begin() + x, solid.begin() + strip.right, 1) - solid.begin());
      x = static_cast<int>(std::find(solid.begin() + from, solid.begin() + strip.right, 0) -
                           solid.begin());
      if (x - from > std::max(shortestSolid - 1, strip.solidRight - strip.solidLeft)) {
        strip.solidLeft = from;
        strip.solidRight = x;
      }
    }
    outline.push_back(strip);
  }
  return outline;
}

}  // namespace

Rasteriser::Rasteriser()
    : threads_(std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, mostThreads)),
      workers_(threads_ - 1) {
  learnTheFonts(workers_);
}

std::vector<std::vector<Rect>> Rasteriser::inksOf(const std::vector<const Look*>& looks) {
  // Every picture is measured on its own, since a look may hold many.
  std::vector<std::vector<Rect>> inks(looks.size());
  Jobs jobs;
  for (std::size_t i = 0; i < looks.size(); ++i) {
    inks[i].resize(looks[i]->pictures.size());
    for (std::size_t k = 0; k < inks[i].size(); ++k) {
      jobs.add([&, i, k] { inks[i][k] = pictures_.inkOf(looks[i]->pictures[k]); });
    }
  }
  jobs.run(workers_);
  return inks;
}

std::vector<Raster> Rasteriser::measure(const std::vector<const Look*>& looks, const Rect& reach) {
  const std::vector<std::vector<Rect>> inks = inksOf(looks);
  std::vector<Raster> rasters(looks.size());
  for (std::size_t i = 0; i < looks.size(); ++i) {
    Rect ink;
    for (const Rect& part : inks[i]) ink = ink.joined(part);
    rasters[i] = placeFor(*looks[i], ink, reach);
  }
  return rasters;
}

/// Looks being drawn, with all that their drawing needs until it is done.
struct Rasteriser::Drawing {
  std::vector<const Look*> looks;
  std::vector<Raster> rasters;
  std::vector<Silhouette> silhouettes;
  Jobs jobs;
  Workers::Job job;
};

Rasteriser::~Rasteriser() {
  if (!drawing_) return;
  try {
    finishDrawing();
  } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): nobody is left to tell
  }
}

void Rasteriser::beginDrawing(std::vector<const Look*> looks, std::vector<Raster> rasters,
                              const std::vector<Drawn>& drawn) {
  if (drawing_) finishDrawing();
  drawing_ = std::make_unique<Drawing>(Drawing{std::move(looks), std::move(rasters)});
  Drawing& drawing = *drawing_;
  for (std::size_t i = 0; i < drawing.looks.size(); ++i) {
    const Look& look = *drawing.looks[i];
    const Raster& raster = drawing.rasters[i];
    if (raster.isEmpty()) continue;
    if (!look.glow) {
      addBands(drawing.jobs, raster.width, raster.height, threads_, [&](int top, int rows) {
        draw({&look, &raster, top, rows}, pictures_);
      });
      continue;
    }
    for (std::size_t k = 0; k < look.pictures.size(); ++k) {
      const auto before = std::ranges::find_if(
          drawn, [&](const Drawn& part) { return part.look == i && part.picture == k; });
      // Measured already, so this only looks it up.
      Silhouette silhouette = before != drawn.end() ? Silhouette(before->raster, i, raster)
                                                    : Silhouette(look.pictures[k], i, raster,
                                                                 pictures_.inkOf(look.pictures[k]));
      if (!silhouette.coverage.empty()) drawing.silhouettes.push_back(std::move(silhouette));
    }
  }
  for (Silhouette& silhouette : drawing.silhouettes) {
    if (!silhouette.placed) continue;
    addBands(drawing.jobs, silhouette.width, silhouette.height, threads_, [&](int top, int rows) {
      silhouette.draw(drawing.rasters[silhouette.look], pictures_, top, rows);
    });
  }
  drawing.job = [&drawing](std::size_t i) { drawing.jobs.jobs[i](); };
  workers_.begin(drawing.jobs.jobs.size(), drawing.job);
}

std::vector<Outline> Rasteriser::finishDrawing() {
  const std::unique_ptr<Drawing> drawing = std::move(drawing_);
  workers_.finish();
  const std::vector<const Look*>& looks = drawing->looks;
  const std::vector<Raster>& rasters = drawing->rasters;
  const std::vector<Silhouette>& silhouettes = drawing->silhouettes;
  for (std::size_t i = 0; i < looks.size(); ++i) {
    if (!looks[i]->glow || rasters[i].isEmpty()) continue;
    const Raster& raster = rasters[i];
    std::vector<std::uint8_t> covered(static_cast<std::size_t>(raster.width) *
                                      static_cast<std::size_t>(raster.height));
    constexpr int rowsAtOnce = 32;
    const auto bands = static_cast<std::size_t>((raster.height + rowsAtOnce - 1) / rowsAtOnce);
    workers_.forEach(bands, [&](std::size_t band) {
      const int top = static_cast<int>(band) * rowsAtOnce;
      for (const Silhouette& silhouette : silhouettes) {
        if (silhouette.look == i) silhouette.addTo(covered, raster, top, top + rowsAtOnce);
      }
    });
    paintHalo(raster, covered, *looks[i]->glow, workers_);
  }
  std::vector<Outline> outlines(looks.size());
  workers_.forEach(looks.size(), [&](std::size_t i) { outlines[i] = outlineOf(rasters[i]); });
  return outlines;
}

}  // namespace lockmere
