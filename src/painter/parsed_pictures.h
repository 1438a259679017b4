#pragma once

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "clip/display_list.h"
#include "painter/owned.h"

namespace lockmere {

/// Pictures read by librsvg, and where they draw. librsvg takes about as long to read and measure
/// a picture as to draw it, so a picture is measured once, at whatever size and angle it is seen,
/// and the documents last drawn are kept to be drawn again. Safe to use from several threads: a
/// document is lent to one at a time.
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
  struct Parsed {
    std::weak_ptr<const Picture> picture;  ///< To tell it from a later one at its address.
    std::optional<Rect> ink;               ///< In the picture's own units.
    std::vector<Document> spare;
    long lastUsed = 0;
  };

  /// A document of the picture, and where it draws in its own units.
  std::pair<Document, Rect> lend(const std::shared_ptr<const Picture>& picture);
  void giveBack(const std::shared_ptr<const Picture>& picture, Document document);
  /// Under the lock: what is known of the picture, made anew if it is new.
  Parsed& entryOf(const std::shared_ptr<const Picture>& picture);
  void forgetTheLeastUsed();

  std::mutex mutex_;
  std::unordered_map<const Picture*, Parsed> parsed_;
  std::size_t spare_ = 0;
  long uses_ = 0;
};

}  // namespace lockmere
