#include "desktop/rasteriser.h"

#include <librsvg/rsvg.h>
#include <malloc.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <sstream>
#include <thread>

#include "desktop/halo.h"
#include "desktop/owned.h"

namespace lockmere {
namespace {

using Document = Owned<RsvgHandle, g_object_unref>;

/// More threads than this draw no faster, and each holds memory of its own.
constexpr std::size_t mostThreads = 8;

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

/// Where a picture draws, from the point to which its transform takes its origin.
Rect measure(const std::shared_ptr<const Picture>& picture, const Transform& shape) {
  const PlacedPicture placed{picture, shape};
  const RsvgRectangle viewport{0, 0, 1, 1};
  RsvgRectangle ink{};
  GError* error = nullptr;
  require(rsvg_handle_get_geometry_for_layer(documentOf(placed, {0, 0, 1, 1}).get(), nullptr,
                                             &viewport, &ink, nullptr, &error) != 0,
          error, *picture);
  if (ink.width <= 0 && ink.height <= 0) return {};
  return Rect{ink.x, ink.y, ink.width, ink.height}.grown(2);  // Curves are measured only roughly.
}

/// Some whole rows of a raster: a large picture is drawn in several of these at once.
struct Band {
  const Look* look;
  Raster* raster;
  int top = 0;
  int height = 0;

  std::span<std::uint32_t> pixels() const {
    const auto width = static_cast<std::size_t>(raster->width);
    return {raster->pixels.get() + width * static_cast<std::size_t>(top),
            width * static_cast<std::size_t>(height)};
  }
};

void paint(const PlacedPicture& placed, const Band& band) {
  const Raster& raster = *band.raster;
  const Owned<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(band.pixels().data()), CAIRO_FORMAT_ARGB32, raster.width,
      band.height, raster.width * 4));
  const Owned<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
  Rect view = raster.rect();
  view.y += band.top;
  view.height = band.height;
  const RsvgRectangle viewport{0, 0, view.width, view.height};
  GError* error = nullptr;
  require(rsvg_handle_render_document(documentOf(placed, view).get(), cairo.get(), &viewport,
                                      &error) != 0,
          error, *placed.picture);
}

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

/// A raster of the right place and size for a look whose pictures draw within `ink`, with its
/// pixels not yet set.
Raster blankFor(const Look& look, Rect ink, const Rect& reach) {
  if (ink.isEmpty()) return {};

  if (look.glow) ink = ink.grown(spreadOf(*look.glow));
  const Rect bounds = reach.overlap(Rect::fromEdges(
      std::floor(ink.x), std::floor(ink.y), std::ceil(ink.right()), std::ceil(ink.bottom())));
  if (bounds.isEmpty()) return {};
  return {static_cast<int>(bounds.x), static_cast<int>(bounds.y), static_cast<int>(bounds.width),
          static_cast<int>(bounds.height),
          std::make_unique_for_overwrite<Raster::Pixels>(
              static_cast<std::size_t>(bounds.width * bounds.height))};
}

void draw(const Band& band) {
  std::ranges::fill(band.pixels(), 0);
  for (const PlacedPicture& placed : band.look->pictures) paint(placed, band);
  if (!band.look->glow) unpremultiply(band.pixels());
}

bool letters(const Picture& picture) {
  const auto hasText = [](const std::string& svg) {
    return svg.find("<text") != std::string::npos;
  };
  return hasText(picture.markup) ||
         std::ranges::any_of(picture.props, [&](const auto& prop) { return hasText(*prop); });
}

bool hasLettering(const Look& look) {
  return std::ranges::any_of(look.pictures,
                             [](const PlacedPicture& placed) { return letters(*placed.picture); });
}

/// Does a job for each band, on all threads. Every thread that letters must load the fonts anew, so
/// lettering stays on this one.
void inParallel(Workers& workers, std::vector<Band> bands,
                const std::function<void(const Band&)>& job) {
  const auto lettered = std::ranges::stable_partition(
      bands, [](const Band& band) { return !hasLettering(*band.look); });
  workers.forEach(
      bands.size() - lettered.size(), [&](std::size_t i) { job(bands[i]); },
      [&] {
        for (const Band& band : lettered) job(band);
      });
}

/// Cuts large plain rasters into as many bands as there are threads to draw them.
std::vector<Band> bandsOf(const std::vector<Band>& wholes, std::size_t threads) {
  constexpr int smallestBand = 50'000;  // pixels
  std::vector<Band> bands;
  for (const auto& [look, raster, top, height] : wholes) {
    const int most = hasLettering(*look) ? 1 : static_cast<int>(threads);
    const int count = std::clamp(raster->width * raster->height / smallestBand, 1, most);
    const int rows = (raster->height + count - 1) / count;
    for (int row = 0; row < raster->height; row += rows) {
      bands.push_back({look, raster, row, std::min(rows, raster->height - row)});
    }
  }
  return bands;
}

}  // namespace

Rect InkMeasures::inkOf(const PlacedPicture& placed) {
  const Transform& m = placed.transform;
  if (placed.crop) return m(*placed.crop);
  const Shape shape{m.a, m.b, m.c, m.d};
  const auto moved = [&](const Rect& ink) {
    return ink.isEmpty() ? ink : Rect{ink.x + m.e, ink.y + m.f, ink.width, ink.height};
  };
  {
    const std::scoped_lock lock(mutex_);
    const auto found = measured_.find(placed.picture.get());
    if (found != measured_.end() && found->second.picture.lock() == placed.picture) {
      for (const auto& [seen, ink] : found->second.inks) {
        if (seen == shape) return moved(ink);
      }
    }
  }
  const Rect ink = measure(placed.picture, {m.a, m.b, m.c, m.d, 0, 0});
  const std::scoped_lock lock(mutex_);
  if (measured_.size() >= forgetAt_) {
    std::erase_if(measured_, [](const auto& entry) { return entry.second.picture.expired(); });
    forgetAt_ = std::max(2 * measured_.size(), forgetAt_);
  }
  Measured& entry = measured_[placed.picture.get()];
  if (entry.picture.lock() != placed.picture) entry = {placed.picture, {}};
  entry.inks.emplace_back(shape, ink);
  return moved(ink);
}

Rasteriser::Rasteriser()
    : threads_(std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, mostThreads)),
      workers_(threads_ - 1) {}

std::vector<Rect> Rasteriser::inksOf(const std::vector<const Look*>& looks) {
  // Every picture is measured on its own, since a look may hold many; lettering on this thread.
  std::vector<std::pair<std::size_t, const PlacedPicture*>> pictures;
  for (std::size_t i = 0; i < looks.size(); ++i) {
    for (const PlacedPicture& placed : looks[i]->pictures) pictures.emplace_back(i, &placed);
  }
  const auto lettered = std::ranges::stable_partition(
      pictures, [](const auto& picture) { return !letters(*picture.second->picture); });
  const auto plain = static_cast<std::size_t>(lettered.begin() - pictures.begin());
  std::vector<Rect> inks(pictures.size());
  const auto measureOne = [&](std::size_t i) { inks[i] = inks_.inkOf(*pictures[i].second); };
  workers_.forEach(plain, measureOne, [&] {
    for (std::size_t i = plain; i < pictures.size(); ++i) measureOne(i);
  });

  std::vector<Rect> lookInks(looks.size());
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    Rect& ink = lookInks[pictures[i].first];
    ink = ink.joined(inks[i]);
  }
  return lookInks;
}

std::vector<Raster> Rasteriser::rasterise(const std::vector<const Look*>& looks,
                                          const Rect& reach) {
  if (looks.empty()) return {};
  const std::vector<Rect> inks = inksOf(looks);
  std::vector<Raster> rasters(looks.size());
  std::vector<Band> wholes;
  for (std::size_t i = 0; i < looks.size(); ++i) {
    rasters[i] = blankFor(*looks[i], inks[i], reach);
    wholes.push_back({looks[i], &rasters[i]});
  }
  inParallel(workers_, bandsOf(wholes, threads_), draw);
  for (const Band& whole : wholes) {
    if (whole.look->glow) turnIntoHalo(*whole.raster, *whole.look->glow);
  }
  // What drawing set aside goes back to the system, once the rasters are all that is left of it.
  malloc_trim(0);
  return rasters;
}

}  // namespace lockmere
