/*
 * Names ready-made steps that move a clip to a frame, or show or hide it, so that a puzzle can be
 * handed one to run when it is solved. They hold the clip's name only, and find the clip in the
 * room they are run on.
 */
#pragma once

#include "rooms/room.h"

/// How a puzzle, or one clip of a room, reaches another clip of the room. The number is the room's.
namespace lockmere::rooms {

inline constexpr auto dFunc1 = show("door6", 2);              // 8
inline constexpr auto dFunc2 = unhide("wacum");               // 12
inline constexpr auto dFunc3 = show("door14", 2);             // 14
inline constexpr auto dFunc4 = show("door10", 2);             // 21
inline constexpr auto dFunc5 = show("door8.puzzle1", 2);      // 24
// The same step as `dFunc8`: room 24 gives one to each of its tile pictures, and whichever is
// solved last opens the door.
inline constexpr auto dFunc6 = show("door8", 2);              // 24
inline constexpr auto dFunc7 = show("door8.puzzle2", 2);      // 24
inline constexpr auto dFunc8 = show("door8", 2);              // 24
inline constexpr auto dFunc9 = show("door21", 2);             // 25
inline constexpr auto dFunc10 = show("cPuzzle", 3);           // 30
inline constexpr auto dFunc11 = show("puz32", 2);             // 32
inline constexpr auto dFunc12 = show("candlePuz", 3);         // 36
inline constexpr auto dFunc13 = show("cubic2", 2);            // 41
inline constexpr auto dFunc14 = show("cubic1", 2);            // 41
inline constexpr auto dFunc15 = show("cat", 2);               // 35
inline constexpr auto dFunc16 = show("clockStickBox", 2);     // 38
inline constexpr auto dummyFuncClrPuz = hide("colorPuzHit");  // 1

}  // namespace lockmere::rooms
