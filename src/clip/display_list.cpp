#include "clip/display_list.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace lockmere {
namespace {

/// The coordinates of one clip as they fall on the display.
struct View {
  Point anchor;
  Transform shape;  ///< Scale and rotation only.
  double alpha = 1;
  Rect window;
};

Rect snapped(const Rect& rect, Point anchor) {
  return Rect::fromEdges(anchor.x + std::round(rect.x), anchor.y + std::round(rect.y),
                         anchor.x + std::round(rect.right()), anchor.y + std::round(rect.bottom()));
}

View viewOf(const Clip& clip, const Layer& layer, View view) {
  view.shape = view.shape * layer.placement * clip.pose().transform();
  view.anchor.x += std::round(std::exchange(view.shape.e, 0));
  view.anchor.y += std::round(std::exchange(view.shape.f, 0));
  view.alpha *= layer.alpha * clip.pose().alpha;
  if (const auto& mask = clip.definition().mask) {
    view.window = view.window.overlap(snapped(view.shape(*mask), view.anchor));
  }
  return view;
}

bool isSeen(const Clip& clip, const View& view) {
  return clip.isVisible() && view.alpha > 0 && !view.window.isEmpty();
}

/// Gathers the pictures that cast a clip's halo. A child with a mask of its own casts none, since
/// the halo would show what the mask hides.
void gatherOutline(const Clip& clip, const View& view, Sprite& halo) {
  if (!isSeen(clip, view)) return;
  clip.visitLayers([&]<typename Content>(const Layer& layer, Content& content) {
    if constexpr (std::is_same_v<Content, Clip>) {
      if (!content.definition().mask) gatherOutline(content, viewOf(content, layer, view), halo);
    } else {
      const Transform offset{.e = view.anchor.x - halo.anchor.x,
                             .f = view.anchor.y - halo.anchor.y};
      halo.look.pictures.push_back({content, offset * view.shape * layer.placement, layer.crop});
    }
  });
}

void collect(const Clip& clip, const View& view, double pixelsPerUnit, DisplayList& list) {
  if (!isSeen(clip, view)) return;
  if (auto glow = clip.glow()) {
    glow->blur *= pixelsPerUnit;
    gatherOutline(clip, view,
                  list.emplace_back(Sprite{{.glow = glow}, view.anchor, view.alpha, view.window}));
  }
  clip.visitLayers([&]<typename Content>(const Layer& layer, Content& content) {
    if constexpr (std::is_same_v<Content, Clip>) {
      collect(content, viewOf(content, layer, view), pixelsPerUnit, list);
    } else {
      Look look{.pictures = {{content, view.shape * layer.placement, layer.crop}}};
      list.push_back({std::move(look), view.anchor, view.alpha * layer.alpha, view.window});
    }
  });
}

/// Gathers the looks of a layer as a clip that is made anew shows it, on its first frame.
void collectNew(const Layer& layer, const Transform& shape, std::vector<Look>& looks) {
  if (layer.alpha <= 0) return;
  if (const auto* picture = std::get_if<std::shared_ptr<const Picture>>(&layer.content)) {
    looks.push_back({.pictures = {{*picture, shape * layer.placement, layer.crop}}});
    return;
  }
  const ClipDefinition& child = *std::get<std::shared_ptr<const ClipDefinition>>(layer.content);
  if (!child.visible || child.pose.alpha <= 0) return;
  Transform inner = shape * layer.placement * child.pose.transform();
  inner.e = inner.f = 0;
  for (const Layer& part : child.layers) {
    if (part.frames.contains(1)) collectNew(part, inner, looks);
  }
}

/// What is awaited but not shown: first what is parked, then what is on other frames.
struct Awaited {
  std::vector<Look>& parked;
  std::vector<Look> onOtherFrames;
};

void collectParked(const Clip& clip, const View& view, const Rect& display, double pixelsPerUnit,
                   Awaited& looks) {
  if (!clip.isVisible() || view.alpha <= 0) return;
  if (const auto& mask = clip.definition().mask; mask && clip.isAwaited()) {
    View shown = view;
    shown.window = snapped(view.shape(*mask), view.anchor);
    if (shown.window.overlap(display).isEmpty()) {
      DisplayList list;
      collect(clip, shown, pixelsPerUnit, list);
      for (Sprite& sprite : list) looks.parked.push_back(std::move(sprite.look));
      return;
    }
  }
  if (view.window.isEmpty()) return;
  if (clip.isAwaited()) {
    // What it shows on the frames that it is yet to show.
    for (const Layer& layer : clip.definition().layers) {
      if (!layer.frames.contains(clip.frame())) {
        collectNew(layer, view.shape, looks.onOtherFrames);
      }
    }
  }
  clip.visitLayers([&]<typename Content>(const Layer& layer, Content& content) {
    if constexpr (std::is_same_v<Content, Clip>) {
      collectParked(content, viewOf(content, layer, view), display, pixelsPerUnit, looks);
    }
  });
}

/// How the design area is stretched to a display.
struct Stretch {
  Transform shape;
  Rect display;

  Stretch(int width, int height)
      : shape{.a = width / designArea.width, .d = height / designArea.height},
        display(snapped(shape(designArea), {})) {}

  View view(const Clip& root) const {
    return viewOf(root, Layer{}, {.shape = shape, .window = display});
  }
  double pixelsPerUnit() const { return (shape.a + shape.d) / 2; }
};

}  // namespace

void display(const Clip& root, int width, int height, DisplayList& list) {
  const Stretch stretch(width, height);
  collect(root, stretch.view(root), stretch.pixelsPerUnit(), list);
}

void displayParked(const Clip& root, int width, int height, std::vector<Look>& looks) {
  const Stretch stretch(width, height);
  Awaited awaited{looks, {}};
  collectParked(root, stretch.view(root), stretch.display, stretch.pixelsPerUnit(), awaited);
  std::ranges::move(awaited.onOtherFrames, std::back_inserter(looks));
}

}  // namespace lockmere
