-- The map room. Four wheels lie about it, and each fits the recess of its own form in the geared door.
-- With all four in, the gears turn, the bolts draw back and the door rises.
local wheels = {
  { form = "helm", item = 4, tint = "#e09a52", lies = { 1030, 330 } },
  { form = "cog", item = 5, tint = "#f3cf62", lies = { 326, 640 }, flat = true },
  { form = "valve", item = 6, tint = "#e5554a", lies = { 552, 300 } },
  { form = "compass", item = 7, tint = "#cfe0f0", lies = { 960, 642 }, flat = true },
}

local function shape_of(wheel, options) return prop("wheel-" .. wheel.form)(options) end

local function whole(wheel)
  return { shape_of(wheel, { at = { 2, 3 }, tint = "#2a1a20" }), shape_of(wheel, { tint = wheel.tint }), prop "wheel-hub" {} }
end

local function lying(wheel)
  local on_floor = group { scale = { 1.15, 0.62 }, shape_of(wheel, { at = { 0, 9 }, tint = "#2a1a20" }), whole(wheel) }
  return item(wheel.item) { at = wheel.lies, box = around(104, 96), wheel.flat and on_floor or whole(wheel) }
end

local style = { size = { 280, 410 }, leaf = "plain", tint = "#3f7f74", casing = "#a8834a", blocks = true, handle = false,
  slides = true }
local doorway = { -140, -410, 280, 410 }

-- The door's leaf with its gears turned by `turn` degrees and its bolts `drawn` so far back.
-- `seated(wheel, k)` gives what lies in each recess.
local function leaf(turn, drawn, seated)
  return {
    door_shut(style),
    prop "door-straps" {},
    each({ 1, -1 }, function(side) return prop "door-bolt" { at = { -side * drawn, -46 }, scale = { side, 1 } } end),
    prop "door-gear" { at = { 0, -236 }, rotate = -turn },
    prop "door-gear" { at = { 0, -82 }, scale = 0.62, rotate = turn },
    each(wheels, function(wheel, k)
      local x, y = table.unpack(grid(k, 2, 2, 140, 170))
      return group {
        at = { x, y - 236 },
        prop "recess" {},
        group { rotate = turn, shape_of(wheel, { tint = "#1d1a2c" }), seated(wheel, k) },
      }
    end),
  }
end

local function socket(wheel, k)
  return clip("wheel" .. k) { alpha = 0, box = around(116, 116), prop "recess-filled" {}, whole(wheel) }
end

local function fitted(wheel) return { prop "recess-filled" {}, whole(wheel) } end

local door = clip "door3" {
  at = { 770, 540 },
  door_casing(style),
  group { frames = from(4), door_open(style) },
  group { frames = 1, leaf(0, 0, socket) },
  group { frames = 2, leaf(20, 20, fitted) },
  group { frames = 3, leaf(40, 44, fitted) },
  clip { frames = 4, mask = doorway, group { at = { 0, -170 }, leaf(60, 44, fitted) } },
  clip { frames = 5, mask = doorway, group { at = { 0, -380 }, leaf(80, 44, fitted) } },
  hit "doorhit3" { frames = 5, box = doorway },
}

return room {
  backdrop {
    wall = { 100, 36, 1110, 540 }, walls = "plaster", tint = "#c0914a", dado = "boards", dado_tint = "#3a7068", dado_height = 130,
    trim = "#5c3a2a", floor_tint = "#8a5a3c",
  },
  prop "sea-chart" { at = { 306, 164 } },
  prop "coast-chart" { at = { 1030, 166 } },
  door,
  prop "wheel-peg" { at = { 1030, 306 } },
  prop "rug-round" { at = { 640, 650 }, scale = { 1.2, 1 }, tint = "#2f6f68" },
  prop "work-table" { at = { 440, 590 }, scale = { 0.95, 0.9 }, tint = "#8a5432" },
  prop "spread-chart" { at = { 440, 452 } },
  prop "ship-model" { at = { 384, 450 } },
  prop "floor-globe" { at = { 144, 622 }, scale = 0.94 },
  prop "chart-tub" { at = { 1056, 620 } },
  prop "hanging-lantern" { at = { 548, 0 }, scale = 0.85, tint = "#3b2a22" },
  halo { at = { 548, 108 }, radius = 300 },
  each(wheels, lying),
  prop "wheel-hook" { at = { 560, 268 } },

  icons = each(wheels, function(wheel) return icon(wheel.item) { group { scale = 0.95, whole(wheel) } } end),
}
