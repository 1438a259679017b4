/*
 * Turns taps on keys into text on a display, which itself holds the entry, while `taken_` counts
 * the digits accepted since the last restart.
 */
#include "mechanics/keypad.h"

#include <algorithm>

namespace lockmere {

void Keypad::arm(const Clip& keys) {
  for (Clip* key : keys.numbered(form_.keyPrefix, 0, 9)) {
    key->arm(form_.tap, {form_.digitHandler, [this](Clip& pressed) { type(pressed.number()); }});
  }
  const auto clear = [this](Clip&) {
    restart();
    form_.onChange(*this);
  };
  keys[form_.clearKey].arm(form_.tap, {form_.clearHandler, clear});
}

void Keypad::disarmDigits(const Clip& keys) const {
  for (Clip* key : keys.numbered(form_.keyPrefix, 0, 9)) key->disarm(form_.tap, form_.digitHandler);
}

bool Keypad::matches(const Clip& lock, std::size_t digits) const {
  // Lengths must agree too, so a partial entry fails.
  return std::ranges::equal(text(), lock.answer(digits),
                            [](char typed, int digit) { return typed - '0' == digit; });
}

void Keypad::restart(std::string text) {
  taken_ = 0;
  display_.setText(std::move(text));
}

void Keypad::type(int digit) {
  if (form_.onDigitKey) form_.onDigitKey();
  if (taken_ == form_.mostDigits) return;
  // A count of 0 makes the digit replace the text: after a restart, 4 shows "4", then 2 shows
  // "42".
  display_.setText((taken_ == 0 ? "" : text()) + std::to_string(digit));
  ++taken_;
  form_.onChange(*this);
}

}  // namespace lockmere
