#include "mechanics/item_bar.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <optional>
#include <ranges>
#include <string_view>

#include "clip/touch.h"

namespace lockmere {
namespace {

constexpr Point parkedSlot{0, -2000};
constexpr std::string_view likenessPrefix = "likeness";
constexpr double likenessAlpha = 0.3;

/// A copy of a definition whose clips have no names, so that no path leads into it.
std::shared_ptr<const ClipDefinition> nameless(const ClipDefinition& definition) {
  auto copy = std::make_shared<ClipDefinition>(definition);
  copy->name.clear();
  for (Layer& layer : copy->layers) {
    if (const auto* child = std::get_if<std::shared_ptr<const ClipDefinition>>(&layer.content)) {
      layer.content = nameless(**child);
    }
  }
  return copy;
}

/// Gives a clip made to the same definition the frames, places and visibility of the original.
void copyState(const Clip& from, Clip& to) {
  to.show(from.frame());
  to.pose() = from.pose();
  to.setVisible(from.isVisible());
  if (!from.text().empty()) to.setText(from.text());
  const std::vector<Clip*> children = from.children();
  const std::vector<Clip*> copies = to.children();
  for (std::size_t k = 0; k < children.size() && k < copies.size(); ++k) {
    copyState(*children[k], *copies[k]);
  }
}

/// The clips within a close-up, from the back to the front, that are seen and take taps.
void collectShown(const Clip& within, std::vector<Clip*>& shown) {
  for (Clip* child : within.children()) {
    if (!child->isVisible()) continue;
    if (!child->isInert() && child->pose().alpha > 0) shown.push_back(child);
    collectShown(*child, shown);
  }
}

constexpr std::string_view trailName = "awaits_trail";
constexpr double slotReach = 50;     ///< From the middle of a slot to its edge.
constexpr double trailGap = 12;      ///< Between the trail and what it joins.
constexpr double trailPitch = 30;    ///< Between its steps, at the least.
constexpr double trailHead = 26;     ///< The length of its head.
constexpr double trailLanding = 60;  ///< How far out from the slot it comes level.
constexpr double trailCeiling = 20;  ///< The highest its bend may pull it, clear of close buttons.
constexpr double handReach = 70;     ///< From the hand's fingertip to the first step.
constexpr double handDip = 18;       ///< How far the fingertip reaches into the thing's box.

/// Stands a hand drawn pointing left, its fingertip at the origin, at a place, pointing at a point
/// a little way into the box there: turned, or turned over where it points rightward.
void pointAt(Clip& hand, Point place, Point at) {
  const double dx = at.x - place.x;
  const double dy = at.y - place.y;
  const double length = std::hypot(dx, dy);
  if (length == 0) return;
  hand.moveTo(
      {place.x + dx / length * (trailGap + handDip), place.y + dy / length * (trailGap + handDip)});
  const double degrees = std::atan2(dy, dx) * 180 / std::numbers::pi;
  const bool pointsRight = dx > 0;
  hand.pose().scaleX = pointsRight ? -1 : 1;
  hand.pose().rotation = pointsRight ? degrees : degrees - 180;
}

/// Lays a trail from one box into another, which stands to its right: a bridge from the middle of
/// the first that rises over what lies between and comes down to run level into the second. Its
/// steps begin where it leaves the first box and stop short of its head, which stands off the
/// second box's left edge, pointing at it. Steps that a short trail has no room for are hidden.
void layTrail(Clip& trail, const Rect& from, const Rect& into) {
  const Point start = from.centre();
  const Point to{into.x - trailGap, into.centre().y};
  const double span = std::hypot(to.x - start.x, to.y - start.y);
  const Point rise{start.x + (to.x - start.x) / 3,
                   std::max(std::min(start.y, to.y) - span / 2, trailCeiling)};
  const Point level{to.x - std::min(span / 4, trailLanding), to.y};
  const auto along = [&](double t) {
    const double u = 1 - t;
    const double w0 = u * u * u, w1 = 3 * u * u * t, w2 = 3 * u * t * t, w3 = t * t * t;
    return Point{w0 * start.x + w1 * rise.x + w2 * level.x + w3 * to.x,
                 w0 * start.y + w1 * rise.y + w2 * level.y + w3 * to.y};
  };
  // The curve as a chain of short pieces, measured from where it leaves the first box.
  constexpr int pieces = 200;
  std::vector<Point> points;
  std::vector<double> reached;
  const Rect kept = from.grown(trailGap);
  for (int k = 0; k <= pieces; ++k) {
    const Point p = along(static_cast<double>(k) / pieces);
    if (points.empty() && kept.contains(p)) continue;
    reached.push_back(
        points.empty() ? 0
                       : reached.back() + std::hypot(p.x - points.back().x, p.y - points.back().y));
    points.push_back(p);
  }
  const double room = points.empty() ? 0 : reached.back() - trailHead;
  const auto steps = std::ranges::count_if(
      trail.children(), [](const Clip* child) { return child->name().starts_with("step"); });
  // A long trail spreads the steps it has out to its end.
  const double pitch = std::max(trailPitch, (room - handReach) / static_cast<double>(steps));
  std::size_t piece = 0;
  double distance = handReach;
  if (!points.empty()) {
    if (Clip* hand = trail.find("hand")) pointAt(*hand, points.front(), start);
  }
  for (Clip* child : trail.children()) {
    if (child->name() == "head") {
      child->moveTo(to);
      continue;
    }
    if (child->name() == "hand") continue;
    const bool fits = distance <= room;
    child->setVisible(fits);
    if (!fits) continue;
    while (reached[piece] < distance) ++piece;
    child->moveTo(points[piece]);
    distance += pitch;
  }
}

/// One upward pass: each item that follows an empty slot moves down by one.
void closeUpOnce(std::vector<int>& items) {
  for (std::size_t k = 0; k + 1 < items.size(); ++k) {
    if (items[k] == 0) std::swap(items[k], items[k + 1]);
  }
}

void point(Clip* arrow, bool leadsOn) {
  if (arrow) arrow->show(leadsOn ? "onward" : "nowhere");
}

}  // namespace

ItemBar::ItemBar(Clip& bar, Form form) : bar_(bar), form_(std::move(form)) {
  for (Clip* slot : bar.numbered(form_.slotPrefix, 1, form_.slots)) {
    slots_.push_back({slot, slot->position()});
  }
  // A bar that outlives a level may still hold the likeness of an item lent out in it.
  for (Clip* child : bar.children()) {
    if (child->name().starts_with(likenessPrefix)) bar.remove(*child);
  }
}

Clip& ItemBar::icon(int item) const {
  return bar_[numberedName(form_.iconPrefix, item)];
}

std::vector<Clip*> ItemBar::icons() const {
  std::vector<Clip*> icons = bar_.children();
  std::erase_if(icons, [&](Clip* child) { return !child->name().starts_with(form_.iconPrefix); });
  return icons;
}

std::vector<int> ItemBar::contents() const {
  std::vector<int> items(slots_.size());
  std::ranges::transform(slots_, items.begin(), &InventorySlot::objId);
  return items;
}

int ItemBar::slotOf(int item) const {
  const auto found = std::ranges::find(slots_, item, &InventorySlot::objId);
  return found == slots_.end() ? 0 : static_cast<int>(found - slots_.begin()) + 1;
}

Clip& ItemBar::slot(int number) const {
  return bar_[numberedName(form_.slotPrefix, number)];
}

void ItemBar::place(int item) {
  const auto empty = std::ranges::find(slots_, 0, &InventorySlot::objId);
  if (holds(item) || empty == slots_.end()) return;
  icon(item).setVisible(true);
  empty->objId = item;
  arrange();
}

void ItemBar::takeAway(int item) {
  if (!holds(item)) return;
  if (selected_ == item) selected_ = 0;
  if (glowing_ == item) clearGlows();
  hide(item);
  takeBack(item);
  for (const Lent& lent : lent_) {
    if (lent.item == item && !form_.doneClosePrefix.empty()) done_.push_back(lent.closeUp);
  }
  std::erase_if(lent_, [item](const Lent& lent) { return lent.item == item; });
  std::ranges::find(slots_, item, &InventorySlot::objId)->objId = 0;
}

void ItemBar::consume(int item) {
  if (!holds(item)) return;
  takeAway(item);
  closeUp();
}

void ItemBar::closeUp() {
  std::vector<int> items = contents();
  closeUpOnce(items);
  for (std::size_t k = 0; k < slots_.size(); ++k) slots_[k].objId = items[k];
  arrange();
}

int ItemBar::landingOf(int item) const {
  std::vector<int> items = contents();
  if (const int spent = form_.usesUp ? form_.usesUp(item) : 0; spent != 0) {
    std::ranges::replace(items, spent, 0);
    closeUpOnce(items);
  }
  const auto empty = std::ranges::find(items, 0);
  return empty == items.end() ? 0 : static_cast<int>(empty - items.begin()) + 1;
}

void ItemBar::hide(int item) const {
  if (holds(item)) icon(item).setVisible(false);
}

void ItemBar::lendOut(int item, Clip& closeUp) {
  if (!holds(item) || likenessOf(item)) return;
  std::erase_if(leftWaiting_, [item](const Lent& left) { return left.item == item; });
  lent_.push_back({item, &closeUp});
  likeness(item).moveTo(icon(item).position());
  icon(item).setVisible(false);
}

void ItemBar::showAgain(int item) {
  if (!holds(item)) return;
  takeBack(item);
  for (const Lent& lent : lent_) {
    if (lent.item == item && waitingIn(lent).item != 0) leftWaiting_.push_back(lent);
  }
  std::erase_if(lent_, [item](const Lent& lent) { return lent.item == item; });
  icon(item).setVisible(true);
}

void ItemBar::updatesIcon(int item, std::function<void()> update) {
  iconUpdates_[item] = std::move(update);
}

void ItemBar::showLent() {
  for (const auto& [item, closeUp] : lent_) {
    if (const auto update = iconUpdates_.find(item); update != iconUpdates_.end()) {
      update->second();
    }
    likeness(item);
  }
  showAwaited();
  showLeftWaiting();
  showDone();
}

void ItemBar::showLeftWaiting() {
  std::erase_if(leftWaiting_, [this](const Lent& left) {
    return !holds(left.item) || waitingIn(left).item == 0;
  });
  Clip* hand = bar_.find("beckons");
  if (!hand) return;
  const int number = leftWaiting_.empty() ? 0 : slotOf(leftWaiting_.front().item);
  hand->setVisible(isOnShownPage(number));
  if (hand->isVisible()) hand->moveTo(slot(number).position());
}

Clip* ItemBar::likenessOf(int item) const {
  return bar_.find(numberedName(likenessPrefix, item));
}

Clip& ItemBar::likeness(int item) {
  const Clip& original = icon(item);
  Clip* copy = likenessOf(item);
  if (!copy) copy = &bar_.add(nameless(original.definition()), numberedName(likenessPrefix, item));
  const Point place = copy->position();
  copyState(original, *copy);
  copy->moveTo(place);
  copy->pose().alpha *= likenessAlpha;
  copy->setVisible(true);
  copy->setInert(true);
  return *copy;
}

void ItemBar::takeBack(int item) {
  if (Clip* likeness = likenessOf(item)) bar_.remove(*likeness);
}

ItemBar::Awaited ItemBar::waitingIn(const Lent& lent) const {
  std::vector<Clip*> shown;
  collectShown(*lent.closeUp, shown);
  for (Clip* thing : shown) {
    const std::string_view name = thing->name();
    if (!name.starts_with(form_.thingPrefix) || name.size() == form_.thingPrefix.size()) continue;
    const int item = thing->number();
    if (item != 0 && !holds(item) && bar_.find(numberedName(form_.iconPrefix, item))) {
      return {item, thing, lent.item};
    }
  }
  return {};
}

ItemBar::Awaited ItemBar::awaited() const {
  for (const Lent& lent : lent_) {
    if (const Awaited waiting = waitingIn(lent); waiting.item != 0) return waiting;
  }
  return {};
}

bool ItemBar::isOnShownPage(int number) const {
  return number > page_ * form_.slotsPerPage && number <= (page_ + 1) * form_.slotsPerPage;
}

void ItemBar::showAwaited() {
  const auto [item, thing, lentItem] = awaited();
  // The slot it would land in, or else the slot of what it came from: where the slot it lands in
  // is on a page that is not shown, or holds an item now that would move up to make room.
  const int landing = item == 0 ? 0 : landingOf(item);
  const bool isLandingClear =
      landing != 0 && (contents()[landing - 1] == 0 || landing == slotOf(lentItem));
  const bool isLandingSeen = isOnShownPage(landing) && isLandingClear;
  const int goesTo = item == 0 ? 0 : isLandingSeen ? landing : slotOf(lentItem);
  if (thing) thing->setGlow(awaitedGlow);
  Clip* rim = bar_.find("awaits");
  Clip* trail = bar_.parent() ? bar_.parent()->find(trailName) : nullptr;
  // On a page of the bar that shows neither slot, there is nowhere to point.
  if (goesTo == 0 || !isOnShownPage(goesTo)) {
    if (rim) rim->setVisible(false);
    if (trail) trail->setVisible(false);
    return;
  }
  // Only the rim: a likeness in the slot would look as if the thing were taken already.
  if (Clip* lent = likenessOf(lentItem); lent && goesTo == slotOf(lentItem)) {
    lent->setVisible(false);
  }
  if (rim) {
    rim->moveTo(slot(goesTo).position());
    rim->setVisible(true);
  }
  if (trail) showTrail(*trail, *thing, slot(goesTo));
}

void ItemBar::showTrail(Clip& trail, const Clip& thing, const Clip& slot) {
  const Transform screenToTrail = screenTransform(trail).inverse();
  const auto seen = [&](const Clip& clip, Rect around) {
    const std::optional<Rect>& box = clip.definition().box;
    return screenToTrail(screenTransform(clip)(box ? *box : around));
  };
  // From the thing's first glint, where it has one, or else from its box.
  constexpr double glintReach = 24;  ///< On the screen, however large the thing is drawn.
  const Clip* glint = thing.find("glint");
  const Point spot = glint ? screenTransform(*glint)(Point{}) : Point{};
  const Rect from = glint ? screenToTrail(Rect{spot.x - glintReach, spot.y - glintReach,
                                               2 * glintReach, 2 * glintReach})
                          : seen(thing, {});
  const Rect into = seen(slot, Rect{-slotReach, -slotReach, 2 * slotReach, 2 * slotReach});
  if (from.grown(trailGap).overlap(into.grown(trailGap)).isEmpty()) {
    layTrail(trail, from, into);
    trail.setVisible(true);
  } else {
    trail.setVisible(false);
  }
}

void ItemBar::showDone() {
  std::erase_if(done_, [this](Clip* closeUp) {
    const bool isClosed = closeUp->isInert();
    for (Clip* child : closeUp->children()) {
      const std::string_view name = child->name();
      if (name.starts_with(form_.doneClosePrefix) && child->number() != 0) {
        child->setGlow(isClosed ? std::nullopt : std::optional(glow));
      }
    }
    return isClosed;
  });
}

void ItemBar::select(int item) {
  selected_ = glowing_ = item;
  arrange();
}

void ItemBar::deselect() {
  selected_ = 0;
  clearGlows();
}

void ItemBar::clearGlows() {
  glowing_ = 0;
  arrange();
}

void ItemBar::showPage(int page) {
  const int firstShown = page * form_.slotsPerPage;
  const auto skipped = static_cast<std::size_t>(firstShown);
  for (std::size_t k = 0; k < slots_.size(); ++k) {
    slots_[k].clip->moveTo(k < skipped ? parkedSlot : slots_[k - skipped].home);
  }
  page_ = page;
  arrange();
}

void ItemBar::pointArrows(Clip& back, Clip& next) {
  backArrow_ = &back;
  nextArrow_ = &next;
  arrange();
}

void ItemBar::arrange() {
  for (const InventorySlot& slot : slots_) {
    const bool glows = slot.objId != 0 && slot.objId == glowing_;
    slot.clip->setGlow(glows ? std::optional(form_.slotGlow) : std::nullopt);
    if (slot.objId == 0) continue;
    Clip& held = icon(slot.objId);
    held.moveTo(slot.clip->position());
    held.setGlow(glows ? std::optional(form_.iconGlow) : std::nullopt);
    if (Clip* likeness = likenessOf(slot.objId)) likeness->moveTo(slot.clip->position());
  }
  const auto beyondPage = static_cast<std::size_t>((page_ + 1) * form_.slotsPerPage);
  const auto later = slots_ | std::views::drop(beyondPage);
  point(backArrow_, page_ > 0);
  point(nextArrow_,
        std::ranges::any_of(later, [](const InventorySlot& s) { return s.objId != 0; }));
}

}  // namespace lockmere
