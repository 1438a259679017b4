-- The winter room. The fir in the great snow globe is snowed under; shaken, its six ornaments each
-- show a digit. Four of their shapes stand over the door's dials. The frosted panes slide apart.
local ornaments = {
  { shape = "star", digit = 8, tint = "#ffd868", at = { 0, -116 } },
  { shape = "circle", digit = 5, tint = "#ffab6b", at = { -42, -36 } },
  { shape = "heart", digit = 6, tint = "#ff9aa8", at = { 44, -34 } },
  { shape = "diamond", digit = 3, tint = "#c9b0ff", at = { -86, 54 } },
  { shape = "square", digit = 9, tint = "#b4e88a", at = { 0, 62 } },
  { shape = "drop", digit = 2, tint = "#8fe3f5", at = { 86, 50 } },
}
local on_the_lock = each({ 3, 4, 1, 6 }, function(n) return ornaments[n] end)

local opening = { shape = "square", size = { 300, 372 } }
local midnight = "#16264f"

local function shape_of(ornament, options)
  return prop("shape-" .. ornament.shape)(merged({ tint = ornament.tint }, options))
end

-- An ornament is white with snow on its first frame, and shows 0 to 9 on the others.
local function hung(ornament, n)
  local function bare(digit)
    return { shape_of(ornament, { scale = 1.35 }), text(digit, { at = { 0, 2 }, size = 36, tint = midnight }) }
  end
  local snowy = {
    shape_of(ornament, { at = { 2, 4 }, scale = 1.35, tint = "#8fb3d6" }),
    shape_of(ornament, { scale = 1.35, tint = "#ffffff" }),
  }
  return clip("ss" .. n) { at = ornament.at, stepper "s1" { faces = merged({ snowy }, each(digits "0123456789", bare)) } }
end

-- The flakes that hang in the globe round the fir.
local flurry = draw(joined(64, function(n)
  local angle, distance = math.rad(n * 67 % 230 - 25), 104 + n * n * 29 % 67
  return fmt('<circle cx="%.0f" cy="%.0f" r="%g" fill="#fff" fill-opacity="%g"/>',
    distance * math.cos(angle), -distance * math.sin(angle), 1.5 + n % 4 * 0.8, 0.5 + n % 3 / 4)
end))

local globe = clip "skipshake" {
  at = { 262, 296 },
  answer = each(ornaments, function(ornament) return ornament.digit + 2 end),
  prop "globe-stand" {},
  prop "globe-scene" { tint = "#1f6b5c" },
  flurry,
  clip "pl" { prop "globe-scene" { tint = "#cfe4f7" } },
  each(ornaments, hung),
  prop "globe-glass" {},
  prop "shake-plaque" { at = { -50, 254 } },
  prop "snowflake" { at = { 92, 254 }, scale = 0.26, tint = ink.gold },
  clip "shaps" { at = { 92, 254 }, box = around(88, 88), prop "skip-button" { scale = 0.92, tint = "#f2cd6e" } },
}

-- The lock, 560 x 270. Its dials take taps in a `box`, if one is given.
local function lock(box)
  return {
    plate { size = { 560, 270 }, tint = midnight, opacity = 1 },
    each(on_the_lock, function(ornament, k) return shape_of(ornament, { at = { grid(k, 4, 1, 128)[1], -82 }, scale = 1.2 }) end),
    dial_row {
      at = { 0, 42 }, prefix = "s", count = 4, pitch = 128, box = box,
      body = prop "ice-dial" {}, faces = lettered_faces("0123456789", { size = 88, tint = midnight }),
    },
  }
end

local function panes(frame, gap)
  return each({ 1, -1 }, function(side)
    return clip {
      frames = frame, at = { -side * gap, 0 }, scale = { side, 1 }, mask = { -150, -372, 150, 372 },
      prop "frosted-pane" {}, prop "snowflake" { at = { 0, -206 }, tint = "#ffffff" },
    }
  end)
end

local door = clip "ex20door" {
  at = { 732, 552 },
  prop "ice-portal" {},
  doorway { frames = 2, style = opening },
  panes(1, 0), panes(2, 112),
  group { at = { 0, -442 }, scale = 0.42, lock() },
  way_out "Lpdoor19" { frames = 2, style = opening },
}

return tower_room {
  labels = { bg20 = 1 }, -- by which a shake knows the room
  backdrop {
    wall = { 60, 0, 1130, 552 }, walls = "stone", tint = "#5f93c4", trim = "#cfe4f7", skirting = false,
    floor = "diamonds", floor_tint = "#7aa6cf", floor_second = "#a9cdea",
  },
  prop "icicles" { at = { 60, 12 } },
  prop "snowy-window" { at = { 1066, 230 } },
  halo { at = { 262, 296 }, radius = 380, cool = true },
  prop "snowdrift" { at = { 130, 562 } },
  prop "snowdrift" { at = { 1170, 574 }, scale = { -1, 1 } },
  door,
  hit "Adoor20" { box = { 582, 50, 300, 502 } },
  globe,
  prop "sledge" { at = { 850, 680 } },
  prop "snowman" { at = { 1056, 694 }, scale = 0.92 },

  panels = {
    door_panel(23) {
      size = { 660, 380 }, tint = "#35608f", shown = { 593.3 - 156, 329 }, -- To the right, so that the globe stays in sight.
      clip "PuzzA7" { answer = each(on_the_lock, function(ornament) return ornament.digit + 1 end), lock(around(116, 150)) },
    },
  },
}
