#include "painter/rasteriser.h"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <latch>
#include <mutex>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

#include "painter/halo.h"
#include "painter/owned.h"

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

/// Work for all threads, each job for one look. A picture that librsvg refuses fails its own look
/// alone: why is kept for that look, and the other jobs go on.
struct Jobs {
  struct Job {
    std::size_t look;
    std::function<void()> work;
  };
  std::vector<Job> jobs;
  std::vector<std::string> faults;  ///< For each look, why it cannot be drawn, if it cannot.
  std::mutex mutex;

  explicit Jobs(std::size_t looks) : faults(looks) {}
  void add(std::size_t look, std::function<void()> work) {
    jobs.push_back({look, std::move(work)});
  }
  void take(std::size_t i) {
    try {
      jobs[i].work();
    } catch (const SceneError& error) {
      const std::scoped_lock lock(mutex);
      if (faults[jobs[i].look].empty()) faults[jobs[i].look] = error.what();
    }
  }
  void run(Workers& workers) {
    workers.forEach(jobs.size(), [&](std::size_t i) { take(i); });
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
void addBands(Jobs& jobs, std::size_t look, int width, int height, std::size_t threads,
              const std::function<void(int top, int rows)>& draw) {
  constexpr int smallestBand = 50'000;  // pixels
  const int count = std::clamp(width * height / smallestBand, 1, static_cast<int>(threads));
  const int rows = (height + count - 1) / count;
  for (int row = 0; row < height; row += rows) {
    jobs.add(look, [draw, row, band = std::min(rows, height - row)] { draw(row, band); });
  }
}

}  // namespace

Rasteriser::Rasteriser()
    : threads_(std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, mostThreads)),
      workers_(threads_ - 1) {
  learnTheFonts(workers_);
}

std::vector<std::vector<Rect>> Rasteriser::inksOf(const std::vector<const Look*>& looks,
                                                  std::vector<std::string>& faults) {
  // Every picture is measured on its own, since a look may hold many.
  std::vector<std::vector<Rect>> inks(looks.size());
  Jobs jobs(looks.size());
  for (std::size_t i = 0; i < looks.size(); ++i) {
    inks[i].resize(looks[i]->pictures.size());
    for (std::size_t k = 0; k < inks[i].size(); ++k) {
      jobs.add(i, [&, i, k] { inks[i][k] = pictures_.inkOf(looks[i]->pictures[k]); });
    }
  }
  jobs.run(workers_);
  faults = std::move(jobs.faults);
  return inks;
}

Rasteriser::Measured Rasteriser::measure(const std::vector<const Look*>& looks, const Rect& reach) {
  if (drawing_) throw std::logic_error("measuring while the workers draw");
  Measured measured{std::vector<Raster>(looks.size()), {}};
  const std::vector<std::vector<Rect>> inks = inksOf(looks, measured.faults);
  for (std::size_t i = 0; i < looks.size(); ++i) {
    if (!measured.faults[i].empty()) continue;
    Rect ink;
    for (const Rect& part : inks[i]) ink = ink.joined(part);
    measured.rasters[i] = placeFor(*looks[i], ink, reach);
  }
  return measured;
}

/// Looks being drawn, with all that their drawing needs until it is done.
struct Rasteriser::Drawing {
  std::vector<const Look*> looks;
  std::vector<Raster> rasters;
  std::vector<Silhouette> silhouettes;
  Jobs jobs;
  Workers::Job job;

  Drawing(std::vector<const Look*> drawn, std::vector<Raster> on)
      : looks(std::move(drawn)), rasters(std::move(on)), jobs(looks.size()) {}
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
  if (drawing_) throw std::logic_error("drawing while the workers draw");
  drawing_ = std::make_unique<Drawing>(std::move(looks), std::move(rasters));
  Drawing& drawing = *drawing_;
  for (std::size_t i = 0; i < drawing.looks.size(); ++i) {
    const Look& look = *drawing.looks[i];
    const Raster& raster = drawing.rasters[i];
    if (raster.isEmpty()) continue;
    if (!look.glow) {
      addBands(drawing.jobs, i, raster.width, raster.height, threads_, [&](int top, int rows) {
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
    addBands(drawing.jobs, silhouette.look, silhouette.width, silhouette.height, threads_,
             [&](int top, int rows) {
               silhouette.draw(drawing.rasters[silhouette.look], pictures_, top, rows);
             });
  }
  drawing.job = [&drawing](std::size_t i) { drawing.jobs.take(i); };
  workers_.begin(drawing.jobs.jobs.size(), drawing.job);
}

Rasteriser::Finished Rasteriser::finishDrawing() {
  const std::unique_ptr<Drawing> drawing = std::move(drawing_);
  workers_.finish();
  const std::vector<const Look*>& looks = drawing->looks;
  const std::vector<Raster>& rasters = drawing->rasters;
  Finished finished{std::vector<Outline>(looks.size()), std::move(drawing->jobs.faults)};
  for (std::size_t i = 0; i < looks.size(); ++i) {
    if (!finished.faults[i].empty()) {
      rasters[i].clear();  // Half drawn, and so drawn as nothing.
    } else if (looks[i]->glow && !rasters[i].isEmpty()) {
      gatherHalo(*drawing, i);
    }
  }
  workers_.forEach(looks.size(),
                   [&](std::size_t i) { finished.outlines[i] = outlineOf(rasters[i]); });
  return finished;
}

void Rasteriser::gatherHalo(const Drawing& drawing, std::size_t look) {
  const Raster& raster = drawing.rasters[look];
  std::vector<std::uint8_t> covered(static_cast<std::size_t>(raster.width) *
                                    static_cast<std::size_t>(raster.height));
  constexpr int rowsAtOnce = 32;
  const auto bands = static_cast<std::size_t>((raster.height + rowsAtOnce - 1) / rowsAtOnce);
  workers_.forEach(bands, [&](std::size_t band) {
    const int top = static_cast<int>(band) * rowsAtOnce;
    for (const Silhouette& silhouette : drawing.silhouettes) {
      if (silhouette.look == look) silhouette.addTo(covered, raster, top, top + rowsAtOnce);
    }
  });
  paintHalo(raster, covered, *drawing.looks[look]->glow, workers_);
}

}  // namespace lockmere
