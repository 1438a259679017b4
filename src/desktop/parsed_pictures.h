#pragma once

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <array>
#include <cstddef>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "clip/display_list.h"
#include "desktop/owned.h"

namespace lockmere {

/// Pictures read by librsvg, each at a size and angle at which it is seen, and where they draw.
/// librsvg takes about as long to read and measure a picture as to draw it, so a picture is
/// measured once at each size and angle, wherever it is seen, and the documents last drawn are
/// kept to be drawn again. Safe to use from several threads: a document is lent to one at a time.
class ParsedPictures {
 public:
  /// Where a picture draws, in pixels from its sprite's anchor. Throws a SceneError for a picture
  /// that librsvg refuses.
  Rect inkOf(const PlacedPicture& placed);
  /// Draws a picture on a surface whose top left corner lies at `corner`, in pixels from the
  /// sprite's anchor.
  void paint(const PlacedPicture& placed, cairo_surface_t* surface, Point corner);

 private:
  using Document = Owned<RsvgHandle, g_object_unref>;
  /// A transform without its translation.
  using Shape = std::array<double, 4>;
  struct Seen {
    Shape shape;
    Rect ink;  ///< From where the translation takes the picture's origin.
    std::vector<Document> spare;
    long lastUsed = 0;
  };
  struct Parsed {
    std::weak_ptr<const Picture> picture;  ///< To tell it from a later one at its address.
    std::vector<Seen> seen;
  };

  /// A document of the picture at its shape, and where it draws from its translation.
  std::pair<Document, Rect> lend(const PlacedPicture& placed);
  void giveBack(const PlacedPicture& placed, Document document);
  /// Under the lock.
  Seen* find(const PlacedPicture& placed);
  void forgetTheLeastUsed();

  std::mutex mutex_;
  std::unordered_map<const Picture*, Parsed> parsed_;
  std::size_t spare_ = 0;
  long uses_ = 0;
};

}  // namespace lockmere
