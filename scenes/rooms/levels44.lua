-- The weaving loft. The cloth on the loom shows four curves, each over a count of knots. The pattern
-- frame has a box for each count, and every box shifts one ribbon: with all four curves as they are
-- woven, the ribbons line up into the password.
local code = "5273"
local curves = { 4, 2, 3, 2 } -- The frame of each box; a frame is a quarter turn.
local woven_order = { 3, 1, 4, 2 }

local indigo, madder = "#2f3f80", "#b0403c"

local function curve(frame) return prop "curve" { rotate = 90 * (frame - 1) } end

local function knots(count)
  return each(count, function(n) return prop "knot" { at = grid(n, count, 1, 26) } end)
end

local function woven_square(box, place)
  return group {
    at = grid(place, 4, 1, 84), scale = 0.64,
    curve(curves[box]),
    group { at = { 0, 84 }, scale = 0.95, knots(box) },
  }
end

-- A ribbon bears one slice of the password. For each turn that its box is out, it slips by its own
-- distance and brings other figures into the window.
local ribbon_height, figure_width = 30, 96
local slips = { 61, -83, 109, -53 }

local function ribbon(box)
  local top = (box - 3) * ribbon_height
  local window = { -2 * figure_width, top, 4 * figure_width, ribbon_height }
  local function slice(frame)
    local out = (frame - curves[box]) % 4
    local figures = joined(12, function(n)
      local figure = (digits(code)[(n - 1) % 4 + 1] + out * (box + n)) % 10
      return fmt('<text x="%g" y="50">%d</text>', grid(n, 12, 1, figure_width)[1] + out * slips[box], figure)
    end)
    return draw(fmt('<g font-size="142" text-anchor="middle" fill="%s">%s</g>', ink.cream, figures), { crop = window })
  end
  return {
    stepper("wNum" .. box) { mask = window, faces = each(4, slice) },
    group { at = { -236, top + ribbon_height / 2 }, scale = 0.62, knots(box) },
  }
end

-- The pattern frame, 620 x 440. Its boxes are named by `prefix`.
local function pattern_frame(prefix, takes_taps)
  return {
    prop "pattern-frame" {},
    each(4, function(box)
      return stepper(prefix .. box) {
        at = { grid(box, 4, 1, 140)[1], -116 }, box = takes_taps and around(128, 128) or nil,
        prop "curve-box" {}, group { at = { 0, 86 }, knots(box) }, faces = each(4, curve),
      }
    end),
    group { at = { 36, 104 }, prop "ribbons" {}, each(4, ribbon) },
  }
end

local hanks = each({ indigo, madder, "#d9a441", "#4a62b0", "#d0705a" }, function(tint, n)
  return prop "hank" { at = grid(n, 5, 1, 44), tint = tint }
end)

return room {
  answer = digits(code),
  backdrop {
    wall = { 50, 20, 1130, 544 }, walls = "boards", tint = "#56588c", ceiling = "gable", eaves = 220, slope = 380, trim = "#7a4c38",
    floor_tint = "#9a6844",
  },
  prop "window-round" { at = { 584, 110 }, scale = 0.72, tint = "#c9a880" },
  exit_door "door44" {
    at = { 1006, 544 }, style = { size = { 160, 320 }, leaf = "braced", tint = "#a8443e", casing = "#a87850", handle = "ring" },
  },
  keypad_plate "psHit44" { at = { 858, 380 } },
  clip "curvePuz" { at = { 668, 290 }, box = around(224, 160), group { scale = 0.36, pattern_frame "c" } },
  group { at = { 776, 76 }, scale = 0.8, prop "drying-pole" {}, hanks },
  prop "rug-runner" { at = { 600, 664 }, tint = madder },
  prop "loom" { at = { 306, 604 }, scale = 1.12 },
  group { at = { 306, 347 }, each(woven_order, woven_square) },
  prop "spinning-wheel" { at = { 696, 620 }, scale = 0.92 },
  prop "wool-basket" { at = { 1060, 668 } },
  halo { at = { 470, 100 }, radius = 360 },
  prop "hanging-lantern" { at = { 470, 0 }, scale = 0.8, tint = "#d9a441" },

  close_ups = {
    close_up "panel96" { close = "close96", size = { 720, 520 }, answer = curves, pattern_frame("curveBox", true) },
  },
}
