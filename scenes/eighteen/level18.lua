-- The inn, at the end of the afternoon. The great barrel has no tap. Once it has, the ale fills the tub and
-- floats up a sealed bottle: off with the wax, out with the cork, and the last key is shaken out.
local oak = "#5a3524"
local tap = prop "barrel-tap" {}

-- The bottle, with whichever of its "key", "cork" and "wax" it still has.
local function bottle(parts, options)
  return group(merged({
    prop "flask-back" {},
    parts.key and prop "key" { at = { 0, parts.key }, rotate = 90, scale = 0.46 } or {},
    parts.cork and prop "flask-cork" { at = { 0, -36 } } or {},
    prop "flask-glass" {},
    parts.wax and prop "flask-wax" {} or {},
  }, options))
end

local sealed = { key = 20, cork = true, wax = true }

local function ale(frames, level)
  return clip { frames = frames, mask = { -80, -110, 160, 42 }, prop "tub-ale" { at = { 0, -82 + level }, scale = 1 - level / 60 } }
end

-- The bottle rides in the tub with its middle at `y`; what is under the ale is not seen.
local function afloat(y, lean)
  return clip { mask = { -80, -200, 190, 120 }, bottle(sealed, { at = { 38, y }, rotate = lean, scale = 1.15 }) }
end

local barrel = clip "place1" {
  at = { 540, 596 },
  prop "great-barrel" {},
  prop "ale-tub" {},
  ale(4, 7),
  ale(from(5), 0),
  prop "ale-stream" { frames = { 3, 5 }, at = { 0, -140 } },
  prop "ale-splash" { frames = { 4, 5 }, at = { 0, -86 } },
  prop "ale-drip" { frames = 1, at = { 0, -176 } },
  prop "tap-fitted" { frames = from(2), at = { 0, -176 } },
  group { frames = 4, afloat(-52, -8) },
  group { frames = 5, afloat(-80, 6) },
  thing(9) { frames = 6, box = around(110, 130, 38, -110), afloat(-108, 16), prop "glint" { at = { 28, -122 } } },
}

local on_its_side = { at = { -100, 62 }, rotate = 96, scale = 3.6 }

local uncorking = clip "content" {
  prop "inn-board" { at = { 0, 150 } },
  shadow { frames = { 1, 3 }, at = { 0, 170 }, width = 260 },
  bottle(sealed, { frames = 1, at = { 0, 10 }, scale = 3.6 }),
  bottle({ key = 20, cork = true }, { frames = 2, at = { 0, 10 }, scale = 3.6 }),
  prop "wax-crumbs" { frames = from(2), at = { -220, 190 } },
  bottle({ key = 20 }, { frames = 3, at = { 0, 10 }, scale = 3.6 }),
  group { frames = from(3), at = { 250, 134 }, shadow { at = { 0, 2 } }, prop "flask-cork" { at = { 0, -34 }, scale = 3.2 } },
  shadow { frames = from(4), at = { -110, 160 }, width = 340 },
  bottle({ key = -38 }, merged({ frames = 4 }, on_its_side)),
  hit "hit1" { frames = { 1, 4 }, box = around(460, 440, 0, -10) },
  group { frames = 5, bottle({}, on_its_side), door_key { at = { 120, 182 }, rotate = 6, scale = 1.66 } },
}

local glass = { "#4f8f52", "#b8602c", "#8c2f39", "#d9a238" }

local back_bar = group {
  at = { 240, 262 },
  prop "back-bar" {},
  each(7, function(n) return prop "bottle" { at = grid(n, 7, 1, 40), scale = 0.7, tint = glass[n % #glass + 1] } end),
  each(5, function(n) return prop "tankard" { at = { grid(n, 5, 1, 58)[1], 84 }, scale = 0.85 } end),
}

return device_level {
  backdrop {
    daylight = true, wall = { 50, 50, 1124, 524 }, tint = "#f4bf70", dado = "panels", dado_tint = "#8a5230", dado_height = 130,
    trim = oak, ceiling = "beams", floor = "flags", floor_tint = "#b9855a",
  },
  prop "timbers" { tint = oak },
  prop "sunset-window" { at = { 1036, 250 } },
  key_door {
    at = { 790, 524 },
    style = { shape = "arch", leaf = "planks", size = { 210, 368 }, tint = "#a8402f", casing = "#e4c9a0", blocks = true, view = "lane" },
  },
  each(6, function(n) return prop "hop-swag" { at = { 179 * n - 40, 76 } } end),
  sunbeam { from = { 900, 1060, 526 }, to = { 560, 900, 710 } },
  back_bar,
  barrel,
  hit "hitstobj19" { box = around(200, 200, 540, 366) },
  prop "inn-bar" { at = { 226, 616 } },
  prop "settle" { at = { 1034, 580 } },
  prop "barrel" { at = { 1040, 706 }, scale = 0.8, tint = "#a8703f" },
  prop "foaming-tankard" { at = { 1040, 590 } },
  prop "foaming-tankard" { at = { 96, 446 } },
  thing(8) {
    at = { 332, 424 }, box = around(110, 96),
    shadow { at = { 4, 25 }, width = 100 }, group { rotate = 26, scale = 0.85, tap }, prop "glint" { at = { 4, -16 } },
  },
  halo { at = { 1030, 270 }, radius = 230 },

  icons = {
    stored(8) { tap },
    stored(9) { bottle(sealed, { frames = { 1, 4 } }), bottle({}, { frames = 5, rotate = 60 }) },
  },
  close_ups = { close_up "panel3" { close = "close3", shown = { 619, 287 }, parked = { 537, 1289 }, tint = "#4a2820", uncorking } },
}
