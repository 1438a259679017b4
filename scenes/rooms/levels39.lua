-- The motor house. A bar lies across the doors, chained to a weight. Two of the winch's four
-- buttons are on a shelf that only the ladder reaches; each button lets the weight down by a step.
local green = "#2f6e4e"
local doorway = { size = { 270, 300 }, casing = "#c9b48c", slides = true }
local threshold = { 706, 524 }
local steps, step = 4, 54

local ladder = prop "ladder" {}
local button = prop "push-button" {}

-- The places of the buttons that are missing.
local missing = { 2, 3 }

local spare_buttons = {
  prop "button-card" {},
  each(#missing, function(n) return group { at = { 40 * n - 60, 24 * n - 36 }, scale = 0.68, button } end),
}

local function place_of(number) return grid(number, 2, 2, 80) end

local winch = clip "buttonCupboard" {
  at = { 1052, 330 },
  prop "winch-box" { tint = green },
  group {
    frames = 1,
    each({ 1, 4 }, function(number) return group { at = place_of(number), button } end),
    each(missing, function(number, n)
      return group {
        at = place_of(number),
        clip("bbHit" .. n) { box = around(78, 78), prop "button-hole" {} },
        clip("bbBlack" .. n) { alpha = 0, button },
      }
    end),
  },
  group {
    frames = 4,
    prop "winch-lamp-lit" {},
    each(steps, function(number) return clip("btn" .. number) { at = place_of(number), box = around(78, 78), button } end),
  },
}

local function chain(path)
  return draw(fmt([[<g fill="none" stroke-linecap="round"><path d="%s" stroke="#2e2b44" stroke-width="9"/>
    <path d="%s" stroke="#b9bfd4" stroke-width="5" stroke-dasharray="7 11"/></g>]], path, path))
end

-- The weight sinks as far as the bar rises. When the bar is clear, the doors fall ajar.
local function hoist(frame)
  local bar, weight = 400 - step * (frame - 1), 212 + step * (frame - 1)
  return group {
    frames = frame,
    chain(fmt("M706 %gV122q0-24 24-24h162q24 0 24 24V%g", bar, weight)),
    prop "door-bar" { at = { 706, bar } },
    prop "weight" { at = { 916, weight } },
    each(frame - 1, function(n) return prop "step-lamp-lit" { at = { 977 + 30 * n, 432 } } end),
  }
end

return room {
  backdrop {
    wall = { 30, 24, 1150, 524 }, walls = "brick", tint = "#a05a44", dado = "tiles", dado_tint = "#b5a688", dado_height = 132,
    trim = "#27483c", floor = "flags", floor_tint = "#77707a",
  },
  prop "exhaust-fan" { at = { 1052, 116 } },
  prop "tyre" { at = { 112, 236 } },
  prop "pennant" { at = { 196, 206 } },

  prop "wall-shelf" { at = { 476, 166 }, scale = { 0.54, 1 }, tint = "#c9b48c" },
  item(86) { at = { 476, 104 }, box = around(100, 84), spare_buttons },
  clip "ladderHit" { at = { 476, 366 }, box = around(96, 370), prop "ladder-place" {} },
  clip "ladderFrames" { at = { 476, 366 }, group { frames = 10, shadow { at = { 0, 180 }, width = 120 }, ladder } },

  group { at = threshold, door_casing(doorway), prop "coach-doors" { tint = green }, prop "bar-guides" {} },
  each({ 730, 892 }, function(x) return prop "pulley" { at = { x, 122 } } end),
  winch,
  clip "weight" { prop "doors-ajar" { frames = steps + 1, at = threshold, tint = green }, each(steps + 1, hoist) },
  clip "door39" {
    at = threshold,
    hit "door_mc" { frames = 1, box = around(270, 300, 0, -150) },
    clip "outerBg" { frames = 2, box = around(270, 300, 0, -150), door_open(doorway), prop "doors-wide" { tint = green } },
  },

  prop "petrol-can" { at = { 1022, 546 }, tint = "#b8453f" },
  prop "petrol-can" { at = { 1092, 552 }, tint = "#c9a03c" },
  halo { at = { 310, 136 }, radius = 380 },
  prop "pendant-lamp" { at = { 310, 0 }, tint = green },
  prop "motor-car" { at = { 216, 624 }, scale = 0.94, tint = "#24744c" },
  prop "tyre-stack" { at = { 590, 700 } },
  item(85) {
    at = { 944, 596 }, box = around(360, 84),
    shadow { at = { 0, 22 }, width = 420 },
    group { scale = { 1, 0.75 }, group { rotate = 88, ladder } },
  },

  icons = {
    icon(85) { prop "ladder-top" { rotate = 24 } },
    icon(86) { group { scale = 0.9, spare_buttons } },
  },
}
