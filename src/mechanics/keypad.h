#pragma once

#include <functional>
#include <limits>
#include <string>
#include <string_view>

#include "clip/clip.h"

namespace lockmere {

/// Ten digit keys and a clear key that type into a display. Several sets of keys may share one.
class Keypad {
 public:
  struct Form {
    std::string_view keyPrefix;  ///< The digit keys are `keyPrefix`0 to `keyPrefix`9.
    std::string_view clearKey;
    Pointer tap = Pointer::press;
    std::string digitHandler;
    std::string clearHandler;
    int mostDigits = std::numeric_limits<int>::max();  ///< Further digits are ignored.
    std::function<void()> onDigitKey;                  ///< Even if the digit is ignored.
    std::function<void(Keypad&)> onChange;             ///< A digit was taken, or all cleared.
  };

  Keypad(Clip& display, Form form) : display_(display), form_(std::move(form)) {}

  void arm(const Clip& keys);
  void disarmDigits(const Clip& keys) const;

  const std::string& text() const { return display_.text(); }
  /// Whether the display shows the `digits` digits that a lock's scene states as its answer.
  bool matches(const Clip& lock, std::size_t digits) const;
  /// Shows the word that greets the right code.
  void accept() { display_.setText("open"); }
  /// Shows a text that the next digit will replace.
  void restart(std::string text = {});

 private:
  void type(int digit);

  Clip& display_;
  Form form_;
  int taken_ = 0;
};

}  // namespace lockmere
