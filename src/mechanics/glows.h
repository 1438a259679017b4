#pragma once

#include "clip/clip.h"

namespace lockmere {

/// On the selected item, on a hovered level button and on a solved panel.
inline constexpr Glow glow{.blur = 5, .strength = 4, .quality = 4};
/// On the slot of the selected item.
inline constexpr Glow glow1{.blur = 7, .strength = 5, .quality = 5};
/// On a solved puzzle inside a panel.
inline constexpr Glow wideGlow{.blur = 10, .strength = 4, .quality = 4};
/// On a finished thing that waits in its close-up to be taken: the brightest there.
inline constexpr Glow awaitedGlow{.blur = 12, .strength = 5, .quality = 4};
/// On whatever is marked in the tower.
inline constexpr Glow glowVarh{.blur = 7, .strength = 7, .quality = 7};

}  // namespace lockmere
