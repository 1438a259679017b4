/*
 * Measures and draws pictures through librsvg, keeping parsed documents for reuse. Both inkOf and
 * paint borrow a document with lend, which takes a spare one or parses the picture anew, and
 * return it with giveBack, which trims the store when it grows too large. The mutex guards the map
 * and its counters; parsing, measuring and drawing happen outside it, on a document that no other
 * thread holds.
 */
#include "painter/parsed_pictures.h"

#include <algorithm>
#include <sstream>

namespace lockmere {
namespace {

/// Documents kept for drawing again. Each holds a few kilobytes.
constexpr std::size_t mostKept = 200;
/// A document reaches this far around the picture's origin, in its units. Opacity, for one, is
/// drawn only within it.
constexpr double reach = 8192;

/// Stops on the first error of librsvg.
void require(bool succeeded, GError*& error, const Picture& picture) {
  if (succeeded) return;
  // Owned before the message is copied, so that the GError is freed as the exception leaves.
  const Owned<GError, g_error_free> owned(error);
  throw SceneError(picture.source + ": " + (error ? error->message : "cannot be drawn"));
}

/// A document of the picture, with its origin in the middle.
Owned<RsvgHandle, g_object_unref> read(const Picture& picture) {
  std::ostringstream svg;
  // Size and viewBox both span 16384 units, so nothing is scaled, and the picture's origin lies
  // 8192 to the right of and below the document's corner.
  svg << R"(<svg xmlns="http://www.w3.org/2000/svg" font-family="Quicksand" font-weight="bold")"
      << " width=\"" << 2 * reach << "\" height=\"" << 2 * reach << "\" viewBox=\"" << -reach << ' '
      << -reach << ' ' << 2 * reach << ' ' << 2 * reach << "\"><defs>";
  for (const auto& prop : picture.props) svg << *prop;
  svg << "</defs>" << picture.markup << "</svg>";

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
  if (ink.width <= 0 && ink.height <= 0) return {};
  // Measured from the document's corner; curves only roughly.
  return Rect{ink.x - reach, ink.y - reach, ink.width, ink.height}.grown(1);
}

}  // namespace

Rect ParsedPictures::inkOf(const PlacedPicture& placed) {
  const Transform& m = placed.transform;
  // A crop alone settles the bounds, so the picture is neither read nor refused here.
  if (placed.crop) return m(*placed.crop);
  auto [document, ink] = lend(placed.picture);
  giveBack(placed.picture, std::move(document));
  // Edges are smoothed over the pixels around them.
  return ink.isEmpty() ? ink : m(ink).grown(2);
}

void ParsedPictures::paint(const PlacedPicture& placed, cairo_surface_t* surface, Point corner) {
  auto [document, ink] = lend(placed.picture);
  const Owned<cairo_t, cairo_destroy> cairo(cairo_create(surface));
  const Transform& m = placed.transform;
  // Moves pixels counted from the anchor to pixels of the surface: with the corner at (-5, -3),
  // the anchor lands at (5, 3).
  const cairo_matrix_t matrix{m.a, m.b, m.c, m.d, m.e - corner.x, m.f - corner.y};
  cairo_set_matrix(cairo.get(), &matrix);
  const RsvgRectangle viewport{-reach, -reach, 2 * reach, 2 * reach};
  GError* error = nullptr;
  require(rsvg_handle_render_document(document.get(), cairo.get(), &viewport, &error) != 0, error,
          *placed.picture);
  // Reached only after a successful drawing; when require throws, the document is destroyed
  // instead of being kept.
  giveBack(placed.picture, std::move(document));
}

std::pair<ParsedPictures::Document, Rect> ParsedPictures::lend(
    const std::shared_ptr<const Picture>& picture) {
  std::optional<Rect> measured;
  {
    const std::scoped_lock lock(mutex_);
    Parsed& parsed = entryOf(picture);
    parsed.lastUsed = ++uses_;
    if (parsed.ink && !parsed.spare.empty()) {
      Document document = std::move(parsed.spare.back());
      parsed.spare.pop_back();
      --spare_;
      return {std::move(document), *parsed.ink};
    }
    // Copied under the lock, because another thread may set the ink while this one parses.
    measured = parsed.ink;
  }
  Document document = read(*picture);
  if (measured) return {std::move(document), *measured};

  const Rect ink = inkIn(document.get(), *picture);
  const std::scoped_lock lock(mutex_);
  entryOf(picture).ink = ink;
  return {std::move(document), ink};
}

void ParsedPictures::giveBack(const std::shared_ptr<const Picture>& picture, Document document) {
  const std::scoped_lock lock(mutex_);
  entryOf(picture).spare.push_back(std::move(document));
  if (++spare_ > mostKept) forgetTheLeastUsed();
}

ParsedPictures::Parsed& ParsedPictures::entryOf(const std::shared_ptr<const Picture>& picture) {
  Parsed& parsed = parsed_[picture.get()];
  // A new entry has an empty weak_ptr and fails this test too, so one branch both fills new
  // entries and replaces those of a dead picture at the same address. The old spares must leave
  // the count before the assignment destroys them.
  if (parsed.picture.lock() != picture) {
    spare_ -= parsed.spare.size();
    parsed = {picture};
  }
  return parsed;
}

// Call with the mutex held. Entries of dead pictures go first; if more than 100 spares remain, the
// pictures unused for longest lose all of theirs until at most 100 are left. Their measured ink
// stays. Trimming starts at the 201st spare and goes down to half, so that it does not run again
// on the next return.
void ParsedPictures::forgetTheLeastUsed() {
  std::erase_if(parsed_, [&](const auto& entry) {
    if (!entry.second.picture.expired()) return false;
    spare_ -= entry.second.spare.size();
    return true;
  });
  std::vector<Parsed*> keeping;
  for (auto& [picture, parsed] : parsed_) {
    if (!parsed.spare.empty()) keeping.push_back(&parsed);
  }
  std::ranges::sort(keeping, {}, &Parsed::lastUsed);
  for (auto oldest = keeping.begin(); oldest != keeping.end() && spare_ > mostKept / 2; ++oldest) {
    spare_ -= (*oldest)->spare.size();
    (*oldest)->spare.clear();
  }
}

}  // namespace lockmere
