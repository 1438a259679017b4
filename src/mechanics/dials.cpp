/*
 * Checks the pieces and the answer once, on construction, then works on the clips directly: a tap
 * cycles a piece and hands the row to the callback, which can ask isSolved().
 */
#include "mechanics/dials.h"

#include <algorithm>

namespace lockmere {

Dials::Dials(const Clip& holder, const Form& form, const Clip& lock)
    : pieces_(holder.numbered(form.prefix, form.first, form.first + form.count - 1)),
      answer_(lock.answer(pieces_.size())),
      tap_(form.tap),
      handler_(form.handler) {
  for (const Clip* piece : pieces_) {
    if (piece->length() != form.states) {
      piece->fail("must have " + std::to_string(form.states) + " frames");
    }
  }
  if (std::ranges::any_of(answer_, [&](int state) { return state < 1 || state > form.states; })) {
    lock.fail("has an answer that its pieces cannot show");
  }
}

void Dials::mirrorIn(Copies& copies, const Clip& holder, std::string_view prefix) const {
  for (const Clip* piece : pieces_) {
    // Mirrors keep the piece's own number, whereas copyTo() counts from 1: pieces 3 to 6 are
    // mirrored in 3 to 6 but copied to 1 to 4.
    copies.add({*piece, ""}, {holder, numberedName(prefix, piece->number())});
  }
}

void Dials::copyTo(const Clip& holder, std::string_view prefix) const {
  const std::vector<Clip*> copies = holder.numbered(prefix, 1, static_cast<int>(pieces_.size()));
  for (std::size_t i = 0; i < copies.size(); ++i) copies[i]->show(pieces_[i]->frame());
}

void Dials::arm(std::function<void(const Dials&)> afterTurn) const {
  // The handler holds its own copy of the Dials, so the object that armed the pieces need not
  // outlive this call.
  const Handler turn{handler_, [dials = *this, afterTurn = std::move(afterTurn)](Clip& piece) {
                       piece.cycle();
                       afterTurn(dials);
                     }};
  for (Clip* piece : pieces_) piece->arm(tap_, turn);
}

void Dials::disarm() const {
  for (Clip* piece : pieces_) piece->disarm(tap_, handler_);
}

bool Dials::isSolved() const {
  return std::ranges::equal(pieces_, answer_, {}, &Clip::frame);
}

void Dials::reset() const {
  // Pieces are armed and disarmed together, so the first speaks for the row. A solved row that was
  // disarmed thus keeps its answer showing.
  if (!pieces_.front()->isWired()) return;
  for (Clip* piece : pieces_) piece->show(1);
}

}  // namespace lockmere
