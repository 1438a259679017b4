-- The china pantry. The door stands behind a chipped pane of glass, and the meat mallet breaks the pane.
local blue, white = "#3560b0", "#eef0ee"

local function plates(y, count, patterns)
  return each(count, function(n)
    return prop(patterns[(n - 1) % #patterns + 1]) { at = { grid(n, count, 1, 76)[1], y } }
  end)
end

-- A dresser with `count` plates to a shelf; `wares` stand on its top, at y -168, and on its pot board, at y -22.
local function dresser(x, count, wares)
  local stretch = { (76 * count + 40) / 344, 1 }
  return group {
    at = { x, 572 },
    prop "open-dresser" { scale = stretch },
    plates(-384, count, { "willow-plate", "rosette-plate" }),
    plates(-292, count, { "rosette-plate", "willow-plate" }),
    prop "plate-rails" { scale = stretch },
    wares,
  }
end

local door = { size = { 170, 346 }, tint = "#a8583a", casing = "#e4dcc4" }
local mallet = prop "meat-mallet" {}

return room {
  backdrop {
    wall = { 40, 36, 1130, 536 }, walls = "stripes", tint = "#7fb8b0", trim = "#e4dcc4",
    floor = "diamonds", floor_tint = "#3f5a8f", floor_second = "#c9cbc4",
  },
  dresser(290, 5, {
    prop "tureen" { at = { -116, -168 } },
    prop "teapot" { at = { 20, -168 }, scale = 0.85, tint = white },
    prop "plate-stack" { at = { 132, -168 } },
    prop "jug" { at = { -130, -22 }, tint = blue },
    prop "plate-stack" { at = { -20, -22 } },
    prop "tureen" { at = { 108, -22 } },
  }),
  dresser(990, 3, {
    prop "vase" { at = { -70, -168 }, scale = 0.7, tint = blue },
    prop "tureen" { at = { 44, -168 }, scale = 0.9 },
    prop "plate-stack" { at = { -48, -22 } },
    prop "jug" { at = { 56, -22 }, scale = 0.85, tint = white },
  }),
  prop "pendant-lamp" { at = { 680, -50 }, tint = blue },

  clip "door9" {
    at = { 680, 536 },
    exit_door "dor" { exit = "doorhit8", style = door },
    prop "glass-pane" { frames = { 1, 2 } },
    prop "glass-chip" { frames = 1 },
    prop "glass-cracks" { frames = 2 },
    prop "glass-falling" { frames = 3 },
    prop "glass-teeth" { frames = from(3) },
    prop "glass-frame" {},
    prop "glass-litter" { frames = 4 },
    hit "glashit" { frames = 1, box = { -130, -400, 260, 420 } },
  },

  prop "chopping-block" { at = { 980, 712 } },
  item(15) {
    at = { 976, 612 }, box = around(130, 90),
    shadow { at = { 0, 12 }, width = 140 },
    group { scale = { 1.35, 1 }, mallet },
  },
  prop "packing-case" { at = { 270, 706 } },
  halo { at = { 980, 610 }, radius = 130, alpha = 0.6 },
  halo { at = { 680, 86 }, radius = 380 },

  icons = { icon(15) { group { at = { -3, 4 }, rotate = -40, scale = 0.86, mallet } } },
}
