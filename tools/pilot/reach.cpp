/*
 * Works out which parts of the touchable boxes stay uncovered, and finds clips by partial paths
 * among them. The constructor cuts the boxes into exposed pieces once, while paths are looked up
 * in the live clip tree, so a Reach made before the scene moves must not be used after it. Reading
 * properties needs only a match by name; aiming also needs an exposed piece.
 */
#include "pilot/reach.h"

#include <algorithm>
#include <cmath>

#include "pilot/cockpit.h"

namespace lockmere::pilot {
namespace {

/// Replaces the areas that a rectangle covers by what is left of them around it.
void cover(std::vector<TouchArea>& areas, const Rect& top) {
  std::vector<TouchArea> left;
  for (const auto& [clip, rect] : areas) {
    const Rect cut = rect.overlap(top);
    if (cut.isEmpty()) {
      left.push_back({clip, rect});
      continue;
    }
    // The strips above and below take the full width, and those at the sides only the height of
    // the cut, so no two overlap. A 10 by 10 box with a 2 by 2 hole in its middle leaves 40 + 40 +
    // 8 + 8 = 96. A box that is wholly covered leaves nothing.
    for (const Rect& side : {Rect::fromEdges(rect.x, rect.y, rect.right(), cut.y),
                             Rect::fromEdges(rect.x, cut.bottom(), rect.right(), rect.bottom()),
                             Rect::fromEdges(rect.x, cut.y, cut.x, cut.bottom()),
                             Rect::fromEdges(cut.right(), cut.y, rect.right(), cut.bottom())}) {
      if (!side.isEmpty()) left.push_back({clip, side});
    }
  }
  areas = std::move(left);
}

enum class Way { none, throughWiredChild, direct };

Way wayFrom(const Clip* touched, const Clip& clip) {
  Way way = Way::direct;
  for (; touched; touched = touched->parent()) {
    // Compared before the wiring is looked at, so the clip's own wiring does not count against it,
    // but that of the touched clip or any clip between does.
    if (touched == &clip) return way;
    if (touched->isWired()) way = Way::throughWiredChild;
  }
  return Way::none;
}

int depthOf(const Clip* clip) {
  int depth = 0;
  // Clips without a name add no depth, just as they add no step to a path.
  for (; clip; clip = clip->parent()) depth += clip->name().empty() ? 0 : 1;
  return depth;
}

void collectMatches(const Clip& holder, std::string_view path, std::vector<Clip*>& matches) {
  const std::size_t dot = path.find('.');
  for (Clip* child : holder.children()) {
    const bool fits = child->name() == path.substr(0, dot);
    const bool isLast = dot == std::string_view::npos;
    if (fits && isLast) matches.push_back(child);
    // Once "box" fits in "box.lid", only "lid" is sought below it, at any depth. A child that does
    // not fit is searched with the same path still whole.
    collectMatches(*child, fits && !isLast ? path.substr(dot + 1) : path, matches);
  }
}

Clip& shallowest(std::vector<Clip*> clips, std::string_view path) {
  std::ranges::stable_sort(clips, {}, depthOf);
  if (clips.size() > 1 && depthOf(clips[0]) == depthOf(clips[1])) {
    throw Refusal("wanted one " + std::string(path) + ", found " + clips[0]->path() + " and " +
                  clips[1]->path());
  }
  return *clips.front();
}

}  // namespace

Reach::Reach(Clip& root) : root_(root) {
  // Later areas lie over earlier ones, so each is cut out of the pieces so far before it joins
  // them.
  for (const TouchArea& area : touchAreas(root)) {
    cover(exposed_, area.rect);
    exposed_.push_back(area);
  }
  // A point is a centre rounded down. At x 3.4 and width 1 the centre 3.9 would become 3, outside
  // the piece; from width 2 on it stays inside.
  std::erase_if(exposed_,
                [](const TouchArea& area) { return area.rect.width < 2 || area.rect.height < 2; });
}

std::optional<Target> Reach::of(Clip& clip) const {
  for (const Way way : {Way::direct, Way::throughWiredChild}) {
    Rect largest;
    Rect extent;
    for (const auto& [touched, rect] : exposed_) {
      if (wayFrom(touched, clip) != way) continue;
      extent = extent.joined(rect);
      if (rect.width * rect.height > largest.width * largest.height) largest = rect;
    }
    if (largest.isEmpty()) continue;
    return Target{&clip, {std::floor(largest.centre().x), std::floor(largest.centre().y)}, extent};
  }
  return std::nullopt;
}

std::vector<Target> Reach::targets() const {
  std::vector<Target> targets;
  for (const TouchArea& area : exposed_) {
    for (Clip* clip = area.clip; clip; clip = clip->parent()) {
      if (clip->isWired() && std::ranges::count(targets, clip, &Target::clip) == 0) {
        targets.push_back(*of(*clip));
      }
    }
  }
  return targets;
}

std::vector<Clip*> Reach::matches(std::string_view path) const {
  std::vector<Clip*> matches;
  collectMatches(root_, path, matches);
  return matches;
}

Clip& Reach::resolve(std::string_view path) const {
  const std::vector<Clip*> clips = matches(path);
  if (clips.empty()) throw Refusal("wanted " + std::string(path) + ", found no such clip");
  return shallowest(clips, path);
}

Target Reach::aimAt(std::string_view path) const {
  std::vector<Clip*> clips = matches(path);
  const bool exists = !clips.empty();
  // Dropped before the tie is judged, so an unreachable namesake at the same depth does not make
  // the path ambiguous.
  std::erase_if(clips, [&](Clip* clip) { return !of(*clip); });
  if (clips.empty()) {
    throw Refusal("wanted to reach " + std::string(path) + ", found " +
                  (exists ? "it out of reach" : "no such clip"));
  }
  return *of(shallowest(clips, path));
}

bool Reach::canReach(std::string_view path) const {
  return std::ranges::any_of(matches(path), [&](Clip* clip) { return of(*clip).has_value(); });
}

}  // namespace lockmere::pilot
