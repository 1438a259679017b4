-- The station's waiting room. The train is in, but the door to the platform has lost its handle,
-- which somebody has left on the luggage.

local handle = prop "loose-handle" {}

local bare = { leaf = "glazed", size = { 180, 330 }, tint = "#7f2a3c", casing = "#f6ead0", handle = false }
local mended = merged(bare, { handle = "refitted" })
local doorway = { -90, -330, 180, 330 }

local door = clip "fdoor" {
  at = { 590, 534 },
  door_casing(bare),
  clip "hitstobj1" { frames = 1, box = doorway, door_shut(bare), prop "handle-mark" { at = { 68, -116 }, scale = 0.72 } },
  group { frames = 2, door_ajar(mended) },
  clip "fhit" { frames = 3, box = doorway, door_open(mended), prop "platform-view" {} },
}

return device_level {
  backdrop {
    daylight = true, wall = { 50, 20, 1130, 534 }, tint = "#f3e2b8", walls = "boards", trim = "#5f2030",
    dado = "tiles", dado_tint = "#933848", dado_height = 152, floor = "parquet", floor_tint = "#b98450",
  },
  prop "ticket-hatch" { at = { 280, 366 } },
  prop "platform-window" { at = { 916, 236 }, scale = { -1, 1 } },
  prop "station-clock" { at = { 590, 100 } },
  door,
  prop "station-bench" { at = { 920, 584 } },
  prop "sleeping-cat" { at = { 990, 510 }, scale = 0.85, tint = "#5a5470" },
  prop "suitcase" { at = { 830, 510 }, scale = 0.8, tint = "#3f7f78" },
  sunbeam { from = { 760, 1070, 364 }, to = { 560, 960, 715 } },
  prop "steamer-trunk" { at = { 272, 644 } },
  prop "suitcase" { at = { 312, 522 }, scale = 1.15, tint = "#b8683c" },
  prop "umbrella-stand" { at = { 96, 572 }, scale = 0.9, tint = "#3f6b5c" },
  thing(3) {
    at = { 200, 489 }, box = around(110, 104),
    shadow { at = { 8, 34 }, width = 56 },
    group { rotate = 14, scale = 0.72, handle },
    prop "glint" { at = { -18, -28 } },
  },

  icons = { stored(3) { handle } },
}
