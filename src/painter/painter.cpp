/*
 * Turns each new display list into a frame: the look cache draws what is missing, and the
 * compositor updates its layers against the last frame. A paint starts the drawing, composes, and
 * only then records the frame, evicts looks and reports faults. An exception while drawing or
 * composing discards what is known of the layers and goes on to the caller.
 */
#include "painter/painter.h"

#include <algorithm>
#include <utility>

namespace lockmere {

Painter::Painter(SDL_Renderer& renderer, FaultReporter reportFault)
    : reportFault_(std::move(reportFault)), looks_(renderer), compositor_(renderer) {}

SDL_Point Painter::size() const {
  const PixelRect screen = compositor_.screen();
  return {screen.width, screen.height};
}

bool Painter::paint(DisplayList list) {
  // An equal list is skipped only while isShown_ holds, so after invalidate() the same list is
  // composed again.
  if (isShown_ && list == painted_) return false;
  try {
    const bool layersAreNew = !compositor_.fitLayers();
    looks_.startDrawing(list);
    compose(list, layersAreNew);
  } catch (...) {
    // What the layers hold, and what is being drawn, is no longer known.
    looks_.abandonDrawing();
    compositor_.forgetLayers();
    isShown_ = false;
    throw;
  }
  // Recorded only now, since compose plans against the previous painted_.
  painted_ = std::move(list);
  isShown_ = true;
  looks_.evict();
  reportFaults();
  return true;
}

void Painter::compose(const DisplayList& list, bool layersAreNew) {
  std::vector<PixelRect> places;
  places.reserve(list.size());
  for (const Sprite& sprite : list) {
    places.push_back(compositor_.placeOf(sprite, looks_.at(sprite.look)));
  }
  // Counts the sprites before the first whose look is not ready: if the third of five is the first
  // unready one, this is 2; if all are ready, 5.
  const auto ready = static_cast<std::size_t>(
      std::ranges::find_if(list,
                           [&](const Sprite& sprite) { return !looks_.at(sprite.look).isReady; }) -
      list.begin());
  const Layers layers{{painted_, places_}, stillHolds_, layersAreNew, compositor_.screen()};
  const FramePlan plan = planFrame(layers, {list, places}, ready);
  compositor_.compose(plan, list, looks_, [&] { looks_.finishDrawing(); });
  places_ = std::move(places);
  stillHolds_ = plan.stillHolds;
}

bool Painter::drawAhead(const std::vector<Look>& looks) {
  const bool isLeft = looks_.drawAhead(looks);
  reportFaults();
  return isLeft;
}

void Painter::forget() {
  looks_.clear();
  compositor_.forgetLayers();
  painted_.clear();
  places_.clear();
  stillHolds_ = 0;
  isShown_ = false;
}

void Painter::reportFaults() {
  for (const std::string& fault : looks_.takeFaults()) reportFault_(fault);
}

}  // namespace lockmere
