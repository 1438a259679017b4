/*
 * Finds which clips take the pointer by walking the tree from the root, carrying the transform and
 * the mask window down. The walk lists a parent before its children, and clipAt relies on that
 * order to pick the topmost.
 */
#include "clip/touch.h"

namespace lockmere {
namespace {

void collect(Clip& clip, const Transform& outer, Rect window, std::vector<TouchArea>& areas) {
  // Leaves out the whole subtree, not just this clip's own box.
  if (!clip.isVisible() || clip.isInert()) return;
  const ClipDefinition& definition = clip.definition();
  const Transform toScreen = outer * clip.pose().transform();
  // `window` is a copy, so this mask narrows the clip and its descendants but not its siblings.
  if (definition.mask) window = window.overlap(toScreen(*definition.mask));
  if (window.isEmpty()) return;

  if (definition.box) {
    const Rect rect = window.overlap(toScreen(*definition.box));
    if (!rect.isEmpty()) areas.push_back({&clip, rect});
  }
  clip.visitLayers([&]<typename Content>(const Layer& layer, Content& content) {
    if constexpr (std::is_same_v<Content, Clip>) {
      collect(content, toScreen * layer.placement, window, areas);
    }
  });
}

}  // namespace

std::vector<TouchArea> touchAreas(Clip& root) {
  std::vector<TouchArea> areas;
  collect(root, Transform{}, designArea, areas);
  return areas;
}

Transform screenTransform(const Clip& clip) {
  const Clip* const parent = clip.parent();
  if (!parent) return clip.pose().transform();
  Transform placement;
  parent->visitLayers([&]<typename Content>(const Layer& layer, const Content& content) {
    if constexpr (std::is_same_v<Content, Clip>) {
      // The placement belongs to the parent's layer, so the clip is looked up there by address.
      if (&content == &clip) placement = layer.placement;
    }
  });
  return screenTransform(*parent) * placement * clip.pose().transform();
}

Clip* clipAt(Clip& root, Point point) {
  Clip* topmost = nullptr;
  for (const TouchArea& area : touchAreas(root)) {
    // No early exit: a later match lies further to the front and replaces an earlier one.
    if (area.rect.contains(point)) topmost = area.clip;
  }
  return topmost;
}

}  // namespace lockmere
