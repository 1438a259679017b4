#pragma once

namespace lockmere {

/// Lets all threads of the program share a few heaps. Each thread that draws, ours and the
/// graphics driver's, would otherwise get one of its own, which keeps the free pages of its busiest
/// moment for good. To be called first thing, before there are threads.
void shareFewHeaps();

/// Gives the heaps' unused memory back to the system once there is much of it. Memory that comes
/// fresh from the system is slow to take into use, so what a frame or two may need again is kept.
void giveBackSpareMemory();

}  // namespace lockmere
