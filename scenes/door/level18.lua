-- The mason's lodge. Seven holes in the brickwork have been plastered over; the hammer breaks them,
-- and the key lies in the last. It draws the pin of the round stone, which rolls aside along its kerb.
local opening = { shape = "arch", size = { 320, 350 } }
local stone_radius = 186
local chalk = "#efe6d4"

local hole_places = { { 170, 172 }, { 326, 120 }, { 292, 272 }, { 152, 330 }, { 872, 150 }, { 1032, 196 }, { 912, 298 } }

local function hole(at, n)
  local facing = { n % 2 == 0 and -1 or 1, 1 }
  return {
    clip("ho" .. n) {
      at = at,
      group {
        scale = facing,
        prop("plaster-patch-" .. n % 3 + 1) {},
        prop "plaster-crack" { frames = { 1, 2 }, rotate = 67 * n },
        prop "plaster-struck" { frames = 2 },
        prop "broken-hole" { frames = from(3) },
        prop "plaster-flying" { frames = 3 },
        prop "plaster-crumbs" { frames = 4 },
      },
      prop "hammer" { frames = 2, at = { 14, 42 }, rotate = -70, scale = 1.1 },
      tower_key { frames = 5, at = { 0, 12 }, scale = 0.8, box = around(130, 116, 0, -12) },
    },
    hit("hitobj" .. 26 + n) { box = around(112, 100, table.unpack(at)) },
  }
end

-- The stone when it has rolled `distance` to the right.
local function rolled(frames, distance)
  return group {
    frames = frames, at = { distance, -8 - stone_radius },
    shadow { at = { 0, stone_radius }, width = 260 },
    group {
      rotate = math.deg(distance / stone_radius),
      prop "round-stone" {},
      prop "stone-lock" { frames = 1 },
      prop "stone-lock" { frames = from(2), rotate = 90 },
    },
    prop "round-stone-light" {},
  }
end

local door = clip "ex18door" {
  at = { 590, 540 },
  doorway { frames = from(3), style = opening },
  prop "moon-portal" {},
  prop "kerb" {},
  rolled({ 1, 2 }, 0), rolled(3, 100), rolled(4, 215), rolled(5, 336),
  prop "stone-pin" { frames = 1, at = { 0, -352 } },
  prop "stone-pin" { frames = from(2), at = { 0, -390 } },
  prop "pin-staple" { at = { 0, -408 } },
  way_out "Lpdoor17" { frames = 5, style = opening },
}

return tower_room {
  backdrop {
    wall = { 70, 24, 1126, 540 }, walls = "brick", tint = "#b9623f", trim = "#6b4030", skirting = false,
    dado = "stone", dado_tint = "#cfc2ac", dado_height = 120, ceiling = "beams", floor = "flags", floor_tint = "#a8998c",
  },
  prop "chalk-rose" { at = { 590, 642 }, scale = { 0.8, 0.24 } },
  each(hole_places, hole),
  door,
  hit "hitobj34" { box = around(350, 360, 590, 346) },
  prop "banker" { at = { 240, 712 }, scale = 0.88 },
  prop "leafy-capital" { at = { 170, 594 }, scale = 0.88, tint = chalk },
  item(22) {
    at = { 290, 596 }, box = around(130, 84),
    shadow { at = { 0, 8 }, width = 120 }, prop "hammer" { scale = { 1.15, 0.8 } },
  },
  prop "dressed-blocks" { at = { 856, 696 }, tint = chalk },
  halo { at = { 852, 550 }, radius = 340 },
  prop "lantern" { at = { 852, 596 }, scale = 0.85, tint = "#5c4a52" },
  prop "gargoyle" { at = { 1048, 700 }, tint = chalk },
}
