#include "mechanics/item_bar.h"

#include <algorithm>

namespace lockmere {
namespace {

constexpr Point parkedSlot{0, -2000};

}  // namespace

ItemBar::ItemBar(Clip& bar, Form form) : bar_(bar), form_(std::move(form)) {
  for (Clip* slot : bar.numbered(form_.slotPrefix, 1, form_.slots)) {
    slots_.push_back({slot, slot->position()});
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
  std::ranges::find(slots_, item, &InventorySlot::objId)->objId = 0;
}

void ItemBar::consume(int item) {
  if (!holds(item)) return;
  takeAway(item);
  closeUp();
}

void ItemBar::closeUp() {
  for (std::size_t k = 0; k + 1 < slots_.size(); ++k) {
    if (slots_[k].objId == 0) std::swap(slots_[k].objId, slots_[k + 1].objId);
  }
  arrange();
}

void ItemBar::hide(int item) const {
  if (holds(item)) icon(item).setVisible(false);
}

void ItemBar::showAgain(int item) const {
  if (holds(item)) icon(item).setVisible(true);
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
  }
}

}  // namespace lockmere
