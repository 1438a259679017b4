#include "desktop/heaps.h"

#include <malloc.h>

namespace lockmere {

void shareFewHeaps() {
  constexpr int heaps = 2;
  mallopt(M_ARENA_MAX, heaps);
}

}  // namespace lockmere
