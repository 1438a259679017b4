-- The mosaic bath. The seahorse on the wall is in disorder; four of its tiles are plain water, and a
-- pattern beside the board shows where it stands. Made whole, it slides up from the key's niche.
-- The key lets the scallop down on its hinge, as a bridge across the pool.
local opening = { shape = "arch", size = { 240, 370 }, casing = ink.gold }

local seahorse = prop "seahorse-mosaic" {}
local on_the_wall = 0.36

local mosaic = clip "wallswap" {
  at = { 984, 312 },
  prop "mosaic-niche" {},
  tile_board { frames = { 1, 2 }, scale = on_the_wall, prefix = "s", picture = seahorse, unmarked = true },
  tile_picture { frames = 3, at = { 0, -116 }, scale = on_the_wall, picture = seahorse },
  tower_key { frames = 3, at = { 0, 58 }, box = around(140, 100, 0, -18) },
}

-- The shell, foreshortened to `share` of its height.
local function tipped(frames, share)
  return group {
    frames = frames, scale = { 1, share },
    prop "scallop" { tint = "#f7d9b4" },
    prop "pearl-lock" { frames = 1, at = { 0, -130 } },
    prop "pearl-lock" { frames = from(2), at = { 0, -130 }, rotate = 90 },
  }
end

local door = clip "ex19door" {
  at = { 540, 500 },
  prop "apse" {},
  door_casing(opening),
  doorway { frames = from(2), style = opening },
  tipped(1, 1), tipped(2, 0.86), tipped(3, 0.6), tipped(4, 0.26),
  group { frames = 5, scale = { 1, -0.42 }, prop "scallop-shadow" {}, prop "scallop" { tint = "#f3e4f2" } },
  prop "shell-hinge" {},
  way_out "Lpdoor18" { frames = 5, style = opening },
}

local board = door_panel(12) {
  size = { 800, 560 }, tint = "#14424f",
  clip "puzSSwap" { at = { -110, 0 }, tile_board { prefix = "s", picture = seahorse, unmarked = true } },
  tile_picture { at = { 262, 0 }, scale = 0.38, picture = seahorse, order = { 1, 2, 3, 4, 5, 6, 7, 8, 9 } },
}

return tower_room {
  backdrop {
    wall = { 50, 0, 1130, 500 }, walls = "tiles", tint = "#2a9ba3", trim = ink.gold, skirting = false,
    dado = "tiles", dado_tint = "#17606f", dado_height = 80, floor = "diamonds", floor_tint = "#c9b48c", floor_second = "#4aa3a3",
  },
  prop "wave-frieze" { at = { 50, 14 } },
  halo { at = { 540, 300 }, radius = 560 },
  prop "pool" { at = { 540, 540 } },
  door,
  hit "hitobj35" { box = { 310, 80, 460, 420 } },
  prop "bath-column" { at = { 244, 512 } },
  prop "bath-column" { at = { 836, 512 } },
  prop "fish-fountain" { at = { 124, 560 } },
  prop "water-lily" { at = { 250, 646 } },
  prop "water-lily" { at = { 838, 650 }, scale = 0.8 },
  mosaic,
  hit "swapclikck" { box = around(180, 180, 984, 312) },
  prop "towel-bench" { at = { 1000, 566 } },
  prop "amphora" { at = { 1040, 706 }, scale = 0.9 },

  panels = { board },
}
