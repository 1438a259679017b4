/*
 * Keeps page and x in step: each page turned moves x by 1185.7, truncated: 1907, 721, -464.
 */
#include "shell/room_strip.h"

#include <algorithm>

namespace lockmere {

void RoomStrip::turnTo(int page) {
  constexpr double pageWidth = 1185.7;
  page = std::clamp(page, 0, lastPage);
  while (page_ != page) {
    const int step = page > page_ ? 1 : -1;
    page_ += step;
    x_ = static_cast<int>(x_ - step * pageWidth);
  }
}

}  // namespace lockmere
