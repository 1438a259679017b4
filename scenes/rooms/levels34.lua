-- The darkroom. Two handles open the plate box, its crank raises the iron box's shutter, and a hammer
-- breaks the glass behind that. One switch there lights the box's lamps, the other those above it,
-- which show only in the dark. Each pair of lamps is a double exposure: together they make a digit.
local code = "5946"

-- The seven bars of a lamp, and those of each digit in the order in which a pen would draw them.
local bars = {
  a = "M-9-26H9", b = "M15-20v14", c = "M15 6v14", d = "M-9 26H9", e = "M-15 6v14", f = "M-15-20v14", g = "M-9 0H9",
}
local strokes = { [0] = "abcdef", "bc", "abged", "abgcd", "fgbc", "afgcd", "afedcg", "abc", "abcdefg", "afgbcd" }

local function filaments(names, tint, width)
  local path = names:gsub(".", bars)
  return draw(fmt('<path d="%s" stroke="%s" stroke-width="%g" stroke-linecap="round"/>', path, tint, width))
end

local function lamp_place(place) return grid(place, 4, 1, 62) end

local dead_lamps = each(4, function(place)
  return group { at = lamp_place(place), prop "lamp-glass" {}, filaments("abcdefg", "#2c1622", 5) }
end)

-- The lamps no1 to no4. Lit, they show the one bar that `pattern` captures from each two of a digit.
-- The `pilot_light`, placed from the first lamp, comes on with them.
local function lamps(pattern, pilot_light)
  return each(digits(code), function(digit, place)
    local share = strokes[digit]:gsub(pattern, "%1")
    return clip("no" .. place) {
      at = lamp_place(place),
      group { frames = 2, filaments("abcdefg", "#4a1c28", 5), filaments(share, "#e0352b", 11), filaments(share, "#ffe0c0", 5) },
      group { frames = 2, place == 1 and pilot_light or {} },
    }
  end)
end

local wall_lamps, box_lamps, wall_switch = { 584, 150 }, { 584, 272 }, { 778, 246 }

-- The dark covers everything but the glass of the iron box's lamps.
local darkness = draw(fmt('<path fill-rule="evenodd" fill="#07040f" fill-opacity=".9" d="M0 0h1280v720H0z%s"/>',
  joined(4, function(place) return fmt("M%g %gh50v76h-50z", box_lamps[1] + lamp_place(place)[1] - 25, box_lamps[2] - 38) end)),
  { crop = screen })

local crank, hammer = prop "crank" {}, prop "hammer" {}
local red_handle, black_handle, blue_handle = prop "handle-red" {}, prop "handle-black" {}, prop "handle-blue" {}

-- The plate box, 84 across before it is scaled. `socket(n, options)` makes each of the handles that it lacks.
local function plate_box(socket)
  return {
    prop "plate-box" {},
    socket(1, { at = { 0, -24 }, scale = 0.6, black_handle }),
    group { scale = 0.6, blue_handle },
    socket(2, { at = { 0, 24 }, scale = 0.6, red_handle }),
  }
end

local function sockets(names, box)
  return function(n, options) return clip(names[n])(merged(options, { alpha = 0, box = box })) end
end

local pane = { -32, 112 }
local red_button_glow = prop "red-button-lit" { at = { pane[1] - 44 - lamp_place(1)[1], box_lamps[2] + pane[2] - wall_lamps[2] } }

local function shutter(frames, raised)
  return clip { frames = frames, at = pane, mask = around(180, 104), prop "shutter" { at = { 0, -raised } } }
end

local iron_box = clip "ironTurner" {
  at = box_lamps, box = { -136, -54, 272, 232 },
  prop "iron-box" {},
  dead_lamps,
  prop "iron-box-switches" { at = pane },
  prop "pane-whole" { frames = { 1, 4 }, at = pane },
  prop "pane-bursting" { frames = 5, at = pane },
  prop "pane-shards" { frames = from(5), at = pane },
  shutter({ 1, 2 }, 0),
  shutter(3, 50),
  shutter(from(4), 94),
  each({ 2, 3, from(4) }, function(frames, turn)
    return group { frames = frames, at = { 96, 112 }, rotate = 120 * turn - 280, prop "crank" { at = { 24, -9 }, scale = 0.8 } }
  end),
  hit "brokenIronTurner" { frames = 4, at = pane, box = around(180, 104) },
  clip "redSwitch" {
    frames = 8,
    lamps ".(.?)",
    group { frames = 5, at = pane, hit "redSwitch" { box = around(86, 100, -44) }, hit "switchu" { box = around(86, 100, 44) } },
  },
}

local function bench_drawer(name, x, width, contents)
  return drawer(name) {
    at = { x, 0 }, style = { size = { width, 62 }, tint = "#94603f" },
    contents = { prop "drawer-floor" { scale = { width / 100, 1 } }, contents },
  }
end

local function in_drawer(n, x, art)
  return item(n) { at = { x, -2 }, box = around(80, 84), art }
end

local door = { size = { 168, 372 }, tint = "#8c2f39", casing = "#38323f", leaf = "studded", handle = "lever", hinge = "right" }
local threshold = { 940, 530 }

return room {
  answer = digits(code),
  clip "dark34" {
    backdrop {
      wall = { 96, 36, 1066, 530 }, walls = "boards", tint = "#55505f", dado = "tiles", dado_tint = "#7d3a42", dado_height = 170,
      trim = "#2e2938", floor = "chequer", floor_tint = "#38333f", floor_second = "#6d5f66",
    },
    group { at = threshold, door_casing(door), door_shut(door) },
    prop "safelight" { at = { 940, 88 } },
    prop "print-line" { at = { 268, 112 } },
    prop "cables" { at = wall_lamps },
    group { at = wall_lamps, prop "lamp-board" {}, dead_lamps },
    iron_box,
    password_plate "psHit34" { at = { 778, 392 } },
    clip "light2" { at = { 782, 0 }, prop "pendant-lamp" { frames = 2, scale = 0.8, tint = "#b8453f" } },
    prop "wet-bench" { at = { 256, 626 } },
    prop "enlarger" { at = { 120, 462 } },
    prop "bottle" { at = { 226, 452 }, scale = 0.9, tint = "#a8642c" },
    prop "bottle" { at = { 260, 450 }, scale = 0.7, tint = "#4f7fb0" },
    each({ "#e8e0d0", "#c8453f" }, function(tint, n) return prop "tray" { at = { 204 + 104 * n, 468 }, tint = tint } end),
    clip "beerow34" {
      at = { 256, 520 },
      bench_drawer("draw1", -152, 116, in_drawer(99, 0, group { at = { 0, 4 }, rotate = -8, red_handle })),
      bench_drawer("draw2", -24, 116, in_drawer(100, 0, group { at = { 0, 4 }, rotate = 8, black_handle })),
      bench_drawer("draw3", 128, 164, {
        in_drawer(101, -42, group { scale = { 0.8, 0.56 }, prop "plate-box" {}, group { scale = 0.6, blue_handle } }),
        in_drawer(102, 42, group { rotate = -14, scale = 0.8, hammer }),
      }),
    },
    prop "bucket" { at = { 540, 590 }, tint = "#9aa3b8" },
    prop "stool" { at = { 660, 606 }, tint = "#94603f" },
    prop "bellows-camera" { at = { 1074, 690 } },
    group { frames = 2, halo { at = { 782, 110 }, radius = 300, alpha = 0.6 }, prop "safelight-glow" { at = { 940, 88 } } },

    -- What comes after the dark shines in it.
    group { frames = 1, darkness, prop "keypad-glimmer" { at = { 778, 354 } }, halo { at = wall_switch, radius = 110, cool = true } },
    clip "switchSys" { at = wall_lamps, clip "redSwitch" { lamps("(.).?", red_button_glow) } },
    group { frames = 2, at = wall_lamps, dead_lamps, prop "lamp-glare" {} },
    clip "switchBoard34" { at = wall_switch, prop "wall-switch" {}, hit "switch34" { box = around(88, 100) } },
    prop "toggle" { frames = 1, at = wall_switch },
    prop "toggle" { frames = 2, at = wall_switch, rotate = 180 },
    clip "door34" { at = threshold, clip "outerBg" { frames = 2, box = around(168, 372, 0, -186), door_open(door) } },
  },

  icons = {
    icon(99) { group { rotate = -30, red_handle } },
    icon(100) { group { rotate = -30, black_handle } },
    icon(101) { group { scale = 0.92, plate_box(sockets { "upperInv", "lowerInv" }) } },
    icon(102) { group { rotate = -50, scale = 0.82, hammer } },
    icon(103) { group { rotate = -20, crank } },
  },

  close_ups = {
    close_up "panel101" {
      close = "close101", tint = "#3a2034",
      group { frames = 1, scale = 5, plate_box(sockets({ "blackHandle", "redHandle" }, around(110, 38))) },
      group { frames = 2, scale = 5, prop "plate-box-open" {} },
      item(103) { frames = 2, box = around(330, 260), group { rotate = -12, scale = 3.2, crank }, glints { scale = 2, { 120, -94 }, { -50, 80 } } },
    },
  },
}
