#pragma once

namespace lockmere {

/// Lets the threads of the program share a few heaps: about one for each of ours that draws, for
/// threads that draw at once and share a heap wait for each other; but not one for each thread of
/// the graphics driver too, since a heap keeps the free pages of its busiest moment. To be called
/// first thing, before there are threads.
void shareFewHeaps();

/// Gives the heaps' unused memory back to the system once there is much of it. Memory that comes
/// fresh from the system is slow to take into use, so what a frame or two may need again is kept.
/// Finding out how much there is takes a millisecond or two, so this is for when the game rests.
void giveBackSpareMemory();

}  // namespace lockmere
