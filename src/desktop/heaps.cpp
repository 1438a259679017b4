#include "desktop/heaps.h"

#include <malloc.h>

#include <cstddef>

namespace lockmere {

void shareFewHeaps() {
  constexpr int heaps = 10;  // Eight threads draw, the main one among them; two are for the rest.
  mallopt(M_ARENA_MAX, heaps);
}

void giveBackSpareMemory() {
  constexpr std::size_t keptUnused = std::size_t{24} << 20;
  if (mallinfo2().fordblks > keptUnused) malloc_trim(0);
}

}  // namespace lockmere
