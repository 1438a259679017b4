/*
 * Measures and draws pictures through librsvg, keeping parsed documents for reuse. Both tasks
 * borrow a document with `lend`, which parses one if none is spare, use it without holding the
 * lock, and hand it back with `giveBack`. Documents are kept by picture and by the four numbers of
 * the transform that scale and turn it; the shift is applied later. The mutex guards the map and
 * its counts, and a borrowed document is out of the map, so no two callers share one.
 */
#include "desktop/parsed_pictures.h"

#include <algorithm>
#include <optional>
#include <sstream>

namespace lockmere {
namespace {

/// Documents kept for drawing again. Each holds a few kilobytes.
constexpr std::size_t mostKept = 200;
/// A document reaches this far around the picture's origin, in pixels. Opacity, for one, is drawn
/// only within it.
constexpr double reach = 8192;

/// Stops on the first error of librsvg.
void require(bool succeeded, GError*& error, const Picture& picture) {
  if (succeeded) return;
  // Frees the error once its message has been copied into the exception.
  const Owned<GError, g_error_free> owned(error);
  throw SceneError(picture.source + ": " + (error ? error->message : "cannot be drawn"));
}

// Leaves out the shift, so that one document serves wherever the picture is placed.
Transform shapeOf(const Transform& transform) {
  return {transform.a, transform.b, transform.c, transform.d, 0, 0};
}

/// A document of the picture at its shape, with its origin in the middle.
Owned<RsvgHandle, g_object_unref> read(const Picture& picture, const Transform& m) {
  std::ostringstream svg;
  // Size and viewBox both span 16384, so a unit is a pixel, and the picture's origin lies 8192
  // from the left and top.
  svg << R"(<svg xmlns="http://www.w3.org/2000/svg" font-family="Quicksand" font-weight="bold")"
      << " width=\"" << 2 * reach << "\" height=\"" << 2 * reach << "\" viewBox=\"" << -reach << ' '
      << -reach << ' ' << 2 * reach << ' ' << 2 * reach << "\"><defs>";
  for (const auto& prop : picture.props) svg << *prop;
  svg << "</defs><g transform=\"matrix(" << m.a << ' ' << m.b << ' ' << m.c << ' ' << m.d
      << " 0 0)\">" << picture.markup << "</g></svg>";

  const std::string text = std::move(svg).str();
  GError* error = nullptr;
  Owned<RsvgHandle, g_object_unref> document(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error));
  require(document != nullptr, error, picture);
  return document;
}

Rect inkIn(RsvgHandle* document, const Picture& picture) {
  const RsvgRectangle viewport{0, 0, 2 * reach, 2 * reach};
  RsvgRectangle ink{};
  GError* error = nullptr;
  require(
      rsvg_handle_get_geometry_for_layer(document, nullptr, &viewport, &ink, nullptr, &error) != 0,
      error, picture);
  // Both must be zero: ink of 40 by 0, such as a flat line, still counts and is grown.
  if (ink.width <= 0 && ink.height <= 0) return {};
  // Measured from the document's corner; curves only roughly.
  return Rect{ink.x - reach, ink.y - reach, ink.width, ink.height}.grown(2);
}

}  // namespace

Rect ParsedPictures::inkOf(const PlacedPicture& placed) {
  const Transform& m = placed.transform;
  if (placed.crop) return m(*placed.crop);
  auto [document, ink] = lend(placed);
  // Given back undrawn, so that painting the picture next can skip the parsing.
  giveBack(placed, std::move(document));
  return ink.isEmpty() ? ink : Rect{ink.x + m.e, ink.y + m.f, ink.width, ink.height};
}

void ParsedPictures::paint(const PlacedPicture& placed, cairo_surface_t* surface, Point corner) {
  auto [document, ink] = lend(placed);
  const Owned<cairo_t, cairo_destroy> cairo(cairo_create(surface));
  // Puts the document's middle at the picture's place on the surface: with e 300 and corner.x 250,
  // x is -8142 and the origin falls at 50.
  const RsvgRectangle viewport{placed.transform.e - corner.x - reach,
                               placed.transform.f - corner.y - reach, 2 * reach, 2 * reach};
  GError* error = nullptr;
  // If this throws, the document is freed and not given back.
  require(rsvg_handle_render_document(document.get(), cairo.get(), &viewport, &error) != 0, error,
          *placed.picture);
  giveBack(placed, std::move(document));
}

std::pair<ParsedPictures::Document, Rect> ParsedPictures::lend(const PlacedPicture& placed) {
  std::optional<Rect> measured;
  {
    const std::scoped_lock lock(mutex_);
    if (Seen* seen = find(placed)) {
      seen->lastUsed = ++uses_;
      // Copied, because the pointer into the map must not be used after the lock is released.
      measured = seen->ink;
      if (!seen->spare.empty()) {
        Document document = std::move(seen->spare.back());
        seen->spare.pop_back();
        --spare_;
        return {std::move(document), seen->ink};
      }
    }
  }
  // Parsed without the lock, so that other threads need not wait for it.
  Document document = read(*placed.picture, shapeOf(placed.transform));
  // The shape is known but its documents are all lent out: a further one needs no measuring.
  if (measured) return {std::move(document), *measured};

  const Rect ink = inkIn(document.get(), *placed.picture);
  const std::scoped_lock lock(mutex_);
  // Another thread may have added the same shape while this one was parsing.
  if (!find(placed)) {
    const Transform& m = placed.transform;
    Parsed& parsed = parsed_[placed.picture.get()];
    // A new picture may have the address of one that is gone, whose entry must then be replaced.
    if (parsed.picture.lock() != placed.picture) parsed = {placed.picture, {}};
    parsed.seen.push_back({{m.a, m.b, m.c, m.d}, ink, {}, ++uses_});
  }
  return {std::move(document), ink};
}

void ParsedPictures::giveBack(const PlacedPicture& placed, Document document) {
  const std::scoped_lock lock(mutex_);
  Seen* seen = find(placed);
  if (!seen) return;
  seen->spare.push_back(std::move(document));
  if (++spare_ > mostKept) forgetTheLeastUsed();
}

// Call with the mutex held; the result is good until the lock is released or a shape is added.
ParsedPictures::Seen* ParsedPictures::find(const PlacedPicture& placed) {
  const auto found = parsed_.find(placed.picture.get());
  if (found == parsed_.end() || found->second.picture.lock() != placed.picture) return nullptr;
  const Transform& m = placed.transform;
  const Shape shape{m.a, m.b, m.c, m.d};
  const auto seen = std::ranges::find(found->second.seen, shape, &Seen::shape);
  return seen == found->second.seen.end() ? nullptr : &*seen;
}

// Trims to 100 at most, not just below 200, so that the next few returns need no trimming. The
// measured ink stays, and only the documents go. The caller holds the mutex.
void ParsedPictures::forgetTheLeastUsed() {
  std::erase_if(parsed_, [](const auto& entry) { return entry.second.picture.expired(); });
  std::vector<Seen*> keeping;
  for (auto& [picture, parsed] : parsed_) {
    for (Seen& seen : parsed.seen) {
      if (!seen.spare.empty()) keeping.push_back(&seen);
    }
  }
  std::ranges::sort(keeping, {}, &Seen::lastUsed);
  // Counted anew, since documents that went with expired or replaced entries were not subtracted.
  spare_ = 0;
  for (Seen* seen : keeping) spare_ += seen->spare.size();
  for (auto oldest = keeping.begin(); oldest != keeping.end() && spare_ > mostKept / 2; ++oldest) {
    spare_ -= (*oldest)->spare.size();
    (*oldest)->spare.clear();
  }
}

}  // namespace lockmere
