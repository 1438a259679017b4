-- The guardroom. The key hangs behind a grating, which the crank winds up. The door's bolts are
-- drawn by the sun on its face: the key turns it, and the two leaves part.
local style = { shape = "pointed", size = { 300, 450 }, casing = "#b9a88f", blocks = true }

local crank = prop "crank" {}

-- The grating, and the windlass beside it, when it has been wound up by `lift`.
local function wound(frame, lift, turn)
  return group {
    frames = frame,
    clip { mask = { -62, -86, 124, 172 }, prop "grating" { at = { 0, -lift } } },
    prop "windlass-wheel" { at = { 0, 170 }, rotate = turn or 0 },
    turn and prop "crank-fitted" { at = { 0, 170 }, rotate = turn } or {},
  }
end

local niche = clip "cupboard" {
  at = { 990, 250 },
  prop "niche" {},
  prop "key" { frames = { 1, 3 }, at = { 0, 10 }, rotate = 90 },
  tower_key { frames = 4, at = { 0, 10 }, rotate = 90, box = around(110, 100) },
  prop "windlass" { at = { 0, 170 } },
  wound(1, 0), wound(2, 40, 20), wound(3, 95, 200), wound(4, 146, 400),
}

local function leaf(side)
  return swinging {
    at = { 150 * side, 0 }, mirrored = side > 0, first = 3, swing = { 0.8, 0.5, 0.2 },
    leaf = {
      prop "sun-leaf" {},
      prop "sun-bolts" { frames = 1 },
      prop "sun-bolts" { frames = from(2), at = { 34, 0 } },
      prop "half-sun" { at = { 150, -220 } },
    },
  }
end

local door = clip "ex2door" {
  at = { 590, 548 },
  door_casing(style),
  doorway { frames = from(3), style = style },
  leaf(-1), leaf(1),
  prop "sun-lock" { frames = 1, at = { 0, -220 } },
  group { frames = 2, at = { 0, -220 }, halo { at = { 0, 0 }, radius = 150 }, prop "sun-lock" { rotate = 90 } },
  way_out "Lpdoor4" { frames = 5, style = style },
}

return tower_room {
  backdrop {
    wall = { 70, 0, 1120, 548 }, walls = "stone", tint = "#6f6a86", trim = "#4a445e", skirting = false,
    ceiling = "vault", eaves = 190, floor = "flags", floor_tint = "#6a5a62", floor_second = "#5a4e5c",
  },
  prop "banner" { at = { 352, 120 }, tint = "#a8323f" },
  prop "banner" { at = { 828, 120 }, tint = "#a8323f" },
  prop "halberd-rack" { at = { 190, 572 } },
  door,
  hit "hitobj2" { box = { 440, 98, 300, 450 } },
  niche,
  hit "hitobj1" { box = around(130, 130, 990, 420) },
  halo { at = { 330, 470 }, radius = 400 },
  prop "brazier" { at = { 330, 640 } },
  prop "guard-table" { at = { 930, 700 } },
  item(1) {
    at = { 846, 580 }, box = around(130, 84, 46, -12),
    shadow { at = { 44, -4 }, width = 130 }, group { scale = { 1, 0.66 }, crank },
  },

  icons = { icon(1) { group { at = { -33, 18 }, rotate = -8, scale = 0.74, crank } } },
}
