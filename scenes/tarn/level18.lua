-- The woodshed. Four logs have rolled over the axe, and are put back on the stack one by one. The key is
-- wedged in a crack of the billet on the chopping block, which the axe splits.

local axe = prop "axe" {}
local axe_on_floor = { shadow { at = { 0, 14 }, width = 220 }, group { at = { -10, 0 }, scale = { -2, 1.5 }, axe } }

-- Each fallen log, from the bottom of the heap up: where it `lies`, and where it is `put` on the stack.
local logs = {
  { lies = { -50, -16 }, tilt = 3, put = { 60, -354 } },
  { lies = { -44, 22 }, tilt = -2, put = { -90, -354 } },
  { lies = { -60, -14 }, tilt = -8, put = { 76, -320 } },
  { lies = { -36, -48 }, tilt = 6, put = { -104, -320 } },
}

local heap = clip "holder" {
  at = { 320, 584 },
  group { frames = { 1, #logs }, axe_on_floor },
  shadow { frames = { 1, #logs - 1 }, at = { -44, 40 }, width = 250 },
  each(logs, function(log, n)
    local last = #logs + 1 - n
    return {
      prop "long-log" { frames = { 1, last }, at = log.lies, rotate = log.tilt },
      prop "long-log" { frames = from(last + 1), at = log.put, scale = 0.85 },
    }
  end),
  hit "hit1" { frames = { 1, #logs }, box = around(260, 130, -30, -14) },
  thing(15) { frames = #logs + 1, box = around(220, 100), axe_on_floor },
}

local function half(side, options)
  return group(merged({ prop "billet-half" { scale = { side, 1 } } }, options))
end

local block = clip "cup" {
  at = { 660, 500 },
  prop "chopping-block" {},
  prop "key" { frames = { 1, 2 }, at = { 0, -104 }, rotate = 90, scale = 0.9 },
  prop "glint" { frames = 1, at = { -14, -136 } },
  group { frames = { 1, 2 }, shadow { width = 120 }, half(1), half(-1) },
  group { frames = 2, at = { 110, -210 }, rotate = 40, scale = { -2, 2 }, axe },
  group {
    frames = 3,
    prop "key" { at = { 0, -40 }, rotate = 70, scale = 0.9 },
    group { at = { 56, -128 }, scale = { -2, 2 }, axe },
    half(1, { at = { 10, -4 }, rotate = 20 }),
    half(-1, { at = { -10, -4 }, rotate = -20 }),
    prop "flying-chips" {},
  },
  group {
    frames = 4,
    each({ -1, 1 }, function(side)
      return { shadow { at = { 160 * side, 100 }, width = 140 }, half(side, { at = { 112 * side, 58 }, rotate = 90 * side }) }
    end),
    prop "axe" { at = { 92, -54 }, rotate = -12, scale = { -2, 2 }, crop = { -54, -20, 108, 39 } },
  },
  door_key { frames = 4, at = { -24, 4 }, scale = 0.9, box = around(110, 90) },
}

local wood_stack = group {
  at = { 310, 500 },
  prop "log-rack" {},
  each(5 * 9, function(n)
    local x, y = table.unpack(grid(n, 9, 5, 42, 39))
    return prop "log-end" { at = { x + (n - 1) // 9 % 2 * 16 - 8, y - 110 }, rotate = n * 67, scale = 0.92 + n * 7 % 5 * 0.04 }
  end),
}

return device_level {
  backdrop {
    daylight = true, wall = { 70, 20, 1110, 490 }, walls = "boards", tint = "#a88868", trim = "#6b4a34", skirting = false,
    ceiling = "gable", eaves = 170, slope = 330, floor = "flags", floor_tint = "#8f8068",
  },
  prop "window-tarn-round" { at = { 590, 150 }, scale = 0.75, tint = "#c9935a" },
  prop "owl-on-perch" { at = { 370, 156 } },
  wood_stack,
  prop "mouse" { at = { 800, 512 }, scale = 0.8, tint = "#b4a8a8" },
  prop "sawhorse" { at = { 1020, 690 } },
  key_door {
    at = { 960, 490 },
    style = { size = { 170, 310 }, leaf = "braced", tint = "#a8483a", casing = "#5c4030", hinge = "right", view = "meadow" },
  },
  prop "sawdust" { at = { 660, 606 } },
  heap,
  block,
  hit "hitstobj9" { box = { 570, 350, 180, 260 } },
  prop "kindling" { at = { 104, 584 } },
  sunbeam { from = { 540, 640, 196 }, to = { 520, 860, 640 } },

  icons = { stored(15) { rotate = -40, axe } },
}
