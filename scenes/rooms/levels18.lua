-- The larder. In the fridge is a tray of nine eggs, each stamped with a digit. The back of the egg label
-- shows a way across the same tray, and the code is the digits along it.
local code = "1847"

local stamps = { 5, 8, 3, 1, 6, 9, 2, 7, 4 }

local function place_of(digit, pitch)
  for place, stamp in ipairs(stamps) do
    if stamp == digit then return grid(place, 3, 3, pitch) end
  end
end

-- The way from egg to egg: a ring at its start, a dot at each turn, an arrowhead at its end.
local function way(pitch)
  local stops = each(digits(code), function(digit) return place_of(digit, pitch) end)
  local last, before = stops[#stops], stops[#stops - 1]
  local red = "#c0392f"
  local line = joined(stops, function(at) return fmt("%g %g ", at[1], at[2]) end)
  return {
    draw(fmt([[<g fill="none" stroke-linejoin="round"><path d="M%s" stroke="%s" stroke-width="9"/>
      <path d="M%s" stroke="%s" stroke-width="5"/></g>]], line, ink.light, line, red)),
    each(#stops - 1, function(n) return prop "shape-circle" { at = stops[n], scale = n == 1 and 0.44 or 0.26, tint = red } end),
    prop "shape-circle" { at = stops[1], scale = 0.22, tint = ink.light },
    prop "arrowhead" { at = last, rotate = math.deg(math.atan(last[2] - before[2], last[1] - before[1])), tint = red },
  }
end

-- The tray from above. Its stamps are too small to read anywhere but in the close-up.
local egg_pitch = 26
local function tray(egg)
  return { prop "egg-tray" {}, each(9, function(place) return prop(egg) { at = grid(place, 3, 3, egg_pitch) } end) }
end

local eggs = tray "stamped-egg"
local way_over_eggs = group { scale = egg_pitch / 40, way(40) }

local label = clip "label" {
  at = { 712, 214 },
  prop "tag" {},
  group { frames = 1, prop "tag-front" {}, hit "lab" { box = around(140, 190) } },
  group { frames = 2, at = { 0, 18 }, scale = 1.46, eggs, way_over_eggs },
}

local fridge = clip "fridge_mc" {
  at = { 520, 566 },
  prop "fridge" {},
  group { frames = 1, prop "fridge-door" {}, hit "hand1" { box = { -96, -330, 192, 300 } } },
  group {
    frames = 2,
    prop "fridge-inside" {},
    prop "bottle" { at = { -44, -56 }, scale = 0.75, tint = "#f6efe6" },
    prop "jar" { at = { 0, -56 }, scale = 0.8, tint = "#e0a030" },
    prop "jar" { at = { 44, -56 }, scale = 0.8, tint = "#b8453f" },
    item(19) { at = { 0, -184 }, box = around(124, 90), prop "tray-on-shelf" {} },
  },
}

local function jars(x, y, tints)
  return each(tints, function(tint, n) return prop "jar" { at = { x + 50 * (n - 1), y }, tint = tint } end)
end

return room {
  answer = digits(code),
  backdrop {
    wall = { 60, 50, 1100, 530 }, walls = "brick", tint = "#c3d0da", dado = "tiles", dado_tint = "#6f8aa3", dado_height = 132,
    trim = "#4a5268", floor = "flags", floor_tint = "#5d6780",
  },
  prop "window-cellar" { at = { 520, 146 }, scale = 0.9, tint = "#9aa6bc" },
  exit_door "door18" {
    at = { 978, 530 }, exit = "doorhit",
    style = { leaf = "braced", handle = "lever", hinge = "right", size = { 166, 350 }, tint = "#a8744a", casing = "#7f8aa3" },
  },
  keypad_plate "pw6" { at = { 832, 350 } },

  prop "slate-shelves" { at = { 204, 566 } },
  jars(104, 208, { "#b8453f", "#e0a030", "#6a3a7a", "#6f9a3f", "#d9683c" }),
  prop "cheese-wheel" { at = { 140, 320 } },
  prop "cheese-wheel" { at = { 140, 286 }, scale = 0.75 },
  prop "cut-cheese" { at = { 262, 320 } },
  prop "raised-pie" { at = { 142, 432 } },
  prop "bowl-fruit" { at = { 266, 432 }, tint = "#e9e2d0" },
  prop "sack" { at = { 146, 562 }, scale = 0.75, tint = "#b89a6a" },
  prop "basket" { at = { 256, 562 }, tint = "#c4924e" },
  prop "ham" { at = { 826, 76 }, scale = 0.72 },
  prop "sausages" { at = { 978, 82 }, scale = 0.9 },
  prop "ham" { at = { 384, 76 }, scale = { -0.66, 0.66 } },
  fridge,
  label,
  prop "milk-churn" { at = { 690, 566 } },
  prop "milk-churn" { at = { 1062, 700 } },
  prop "barrel" { at = { 804, 612 }, scale = 0.75, tint = "#8a5a3c" },
  prop "lantern" { at = { 804, 508 }, scale = 0.8, tint = "#b8453f" },
  prop "mouse" { at = { 300, 640 }, tint = "#b8aab8" },
  halo { at = { 520, 146 }, radius = 320, cool = true },
  halo { at = { 804, 470 }, radius = 260 },

  icons = { icon(19) { eggs, group { frames = 2, way_over_eggs } } },

  close_ups = {
    close_up "panel6" {
      close = "close6", size = { 620, 540 },
      group { scale = 5.2, tray "egg" },
      each(stamps, function(digit)
        return text(digit, { at = place_of(digit, 5.2 * egg_pitch), size = 66, tint = "#2c3f8a" })
      end),
    },
  },
}
