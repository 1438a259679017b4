/*
 * Keeps a list of pairs of places and, on each show(), looks both clips up afresh and carries
 * frames and texts from original to copy, matching parts by name.
 */
#include "mechanics/copies.h"

namespace lockmere {
namespace {

const Clip* find(const Copies::Place& place) {
  return place.path.empty() ? &place.within : place.within.find(place.path);
}

/// Shows a frame or a text only where it differs, so that nothing is restarted or lettered anew.
void follow(const Clip& original, Clip& copy) {
  if (copy.frame() != original.frame()) copy.show(original.frame());
  if (original.definition().field && copy.definition().field && copy.text() != original.text()) {
    copy.setText(original.text());
  }
}

void followParts(const Clip& original, const Clip& copy) {
  for (const Clip* part : original.children()) {
    if (part->name().empty()) {
      // An unnamed part has no twin to look for, so its children are matched against the same
      // copy.
      followParts(*part, copy);
    } else if (Clip* twin = copy.find(part->name())) {
      follow(*part, *twin);
      followParts(*part, *twin);
    }
  }
}

}  // namespace

void Copies::add(Place original, Place copy) {
  copies_.push_back({std::move(original), std::move(copy), true});
}

void Copies::addParts(Place original, Place copy) {
  copies_.push_back({std::move(original), std::move(copy), false});
}

void Copies::show() const {
  for (const auto& [original, copy, isWhole] : copies_) {
    const Clip* from = find(original);
    Clip* to = copy.within.find(copy.path);
    // Either clip may be absent on the current frame; the pair stays listed and is tried again
    // next time.
    if (!from || !to) continue;
    // The frame comes first, because the parts are then looked up in the copy as that frame leaves
    // it.
    if (isWhole) follow(*from, *to);
    followParts(*from, *to);
  }
}

}  // namespace lockmere
