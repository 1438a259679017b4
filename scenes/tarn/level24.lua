-- The water mill. The key hangs high on the sack hoist, whose gears lack a cog. With the cog back, the
-- wheel lets the key down.

local copper, iron = "#e07a34", "#55587a"
local hanging_key = prop "key" { rotate = 90 }
local gap = { 594, 314 }

-- How far the hook hangs below its pulley on each frame.
local drops = { 14, 70, 150, 226 }

-- The wheel, the gears and the rope as they stand on a frame.
local function works(drop, frame)
  local turn = 19 * (frame - 1)
  return group {
    frames = frame,
    prop "water-wheel" { at = { 262, 396 }, rotate = turn },
    prop "cog" { at = { 523, 375 }, rotate = turn, tint = iron },
    prop "cog" { at = { 664, 252 }, rotate = turn, tint = iron },
    frame > 1 and prop "cog" { at = gap, rotate = -turn, tint = copper } or {},
    group {
      at = { 776, 132 },
      draw(fmt('<path d="M0 0v%g" stroke="#a87c48" stroke-width="5"/>', drop)),
      prop "hoist-hook" { at = { 0, drop } },
      frame < #drops and group { at = { 0, drop + 56 }, hanging_key } or {},
    },
  }
end

local machinery = clip "place1" {
  prop "bare-axle" { frames = 1, at = gap },
  each(drops, works),
  prop "drive-belt" {},
  prop "hoist" {},
  prop "flume" {},
  prop "flume-water" {},
  thing(1) {
    frames = #drops, at = { 776, 188 + drops[#drops] }, box = around(90, 110),
    hanging_key, prop "glint" { at = { -22, -18 } },
  },
}

return device_level {
  landscape {
    horizon = 380, shore = "M0 376H1280",
    distance = {
      prop "out-cloud-1" { at = { 210, 70 }, scale = 0.6 },
      prop "out-peaks-1" { at = { -120, 360 } },
      prop "out-forest" { at = { 0, 380 }, tint = "#3f7f6a" },
    },
  },
  prop "mill" {},
  key_door {
    at = { 985, 540 },
    style = { leaf = "braced", shape = "bow", tint = "#4f8a5c", casing = "#6b4430", size = { 164, 286 }, view = "passage" },
  },
  prop "mill-window" { at = { 526, 184 } },
  machinery,
  hit "hitstobj15" { box = around(150, 150, table.unpack(gap)) },
  prop "mill-stream" {},
  prop "wheel-foam" { at = { 0, -12 } },
  prop "mill-yard" {},
  prop "sack" { at = { 630, 574 }, scale = 0.9, tint = "#d9c49a" },
  prop "sack" { at = { 744, 584 }, scale = 0.8, tint = "#efe2c4" },
  prop "mill-duck" { at = { 270, 660 } },
  prop "mill-duck" { at = { 196, 672 }, scale = 0.55 },
  prop "out-reeds" { at = { 30, 640 }, scale = 0.7 },
  prop "out-flowers" { at = { 560, 690 }, scale = 0.6, tint = "#f8d858" },
  prop "millstone" { at = { 1040, 640 } },
  thing(23) {
    at = { 1040, 633 }, box = around(120, 90),
    prop "cog" { at = { 0, 7 }, scale = { 1.05, 0.56 }, tint = "#6b3420" },
    prop "cog" { scale = { 1.05, 0.56 }, tint = copper },
  },

  icons = { stored(23) { prop "cog" { scale = 0.82, tint = copper } } },
}
