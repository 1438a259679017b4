-- The lamp shop. Four pieces of coloured glass open the case with the bulb, and the bulb lights the
-- magic lantern. Its slide is in upside down: the code is read with the picture turned the right way up.
local code = "469"

local glasses = { { "star", "#f6c945" }, { "moon", "#7fc8f0" }, { "heart", "#f0607a" }, { "triangle", "#6fd08c" } }
local silks = { "#d8574f", "#3f9a9a", "#f2c14e", "#8a62b0", "#f6e6c8", "#6aa85c", "#e585a0" }
local teal = "#2f7478"

local function silk(n) return silks[n % #silks + 1] end

local function glass(n)
  local shape, tint = table.unpack(glasses[n])
  return draw(fmt('<use href="#shape-%s" stroke="#fff3d6" stroke-width="3" stroke-linejoin="round"/><use href="#glass-gleam"/>', shape),
    { tint = tint })
end

local function socket(name, n, options)
  local hollow = draw(fmt('<use href="#shape-%s" stroke="#dba63f" stroke-width="3"/>', glasses[n][1]), { tint = "#1d1226" })
  return stepper(name .. n)(merged({ faces = { hollow, glass(n) } }, options))
end

local function compartment(n, shuts)
  return cupboard("compartment" .. n) {
    at = { 60 + 180 * n, 526 }, button = "door" .. n, style = { size = { 110, 108 }, tint = "#e9d2a4" },
    contents = { hit(shuts) { box = around(76, 108, -84) }, prop "velvet-pad" { at = { 0, 42 } }, item(n) { at = { 0, 8 }, glass(n) } },
  }
end

local function shade_shelf(x, y, count, first)
  local kinds = { "shade-pleated", "shade-leaded", "shade-fringed" }
  return group {
    at = { x, y },
    prop "wall-shelf" { at = { 0, 21 }, scale = { count * 0.29, 1 }, tint = "#8a5a3c" },
    each(count, function(n) return prop(kinds[(n + first) % 3 + 1]) { at = grid(n, count, 1, 60), tint = silk(n + first) } end),
  }
end

local paper_lanterns = each(15, function(n)
  local kinds = { "paper-globe", "paper-drum", "paper-onion" }
  local drop = n > 11 and 8 + n % 2 * 14 or 10 + n * 17 % 40
  return group {
    at = { 62 + 68 * n, 24 + drop },
    draw(fmt('<path d="M0 0V%d" stroke="#5a3620" stroke-width="2"/>', -24 - drop)),
    prop(kinds[n % 3 + 1]) { tint = silk(n) },
  }
end)

local bulb_case = clip "pan_door" {
  at = { 350, 372 }, box = around(124, 140),
  prop "bulb-case" {},
  group {
    frames = 1, prop "bulb-case-door" {},
    clip "bo" { each(4, function(n) return socket("bo", n, { at = grid(n, 2, 2, 44, 48), scale = 0.66 }) end) },
  },
  group {
    frames = 2,
    group {
      at = { -68, 0 }, scale = { 0.34, 1 }, prop "bulb-case-door" {},
      each(4, function(n) return group { at = grid(n, 2, 2, 44, 48), scale = 0.66, glass(n) } end),
    },
    item(5) { at = { 0, 4 }, prop "spare-bulb" {} },
    prop "velvet-pad" { at = { 0, 52 } },
  },
}

local slide = group {
  rotate = 180,
  prop "slide-picture" {},
  each(digits(code), function(digit, k)
    return group {
      at = { grid(k, 3, 1, 120)[1], -50 },
      prop "slide-balloon" { tint = ink.light }, text(digit, { size = 84, tint = "#7a2436" }),
      -- Underlined, so that a 6 turned over does not pass for a 9.
      draw '<path d="M-17 42h34" stroke="#7a2436" stroke-width="7" stroke-linecap="round"/>',
    }
  end),
}

local magic_lantern = clip "self" {
  at = { 512, 384 },
  clip "door" { prop "lantern-sheet" { at = { 212, -100 }, tint = "#d9d0c0" } },
  clip "door2" { prop "lantern-sheet" { at = { 212, -100 }, tint = "#b9ae9f" }, prop "lantern-beam" {} },
  clip "door_mc" {
    prop "lantern-stand" {},
    group {
      rotate = -18,
      prop "magic-lantern" {},
      hit "door5" { frames = 1, box = around(110, 120), prop "lantern-hatch" {} },
      prop "lantern-hatch" { frames = from(2), at = { -48, 0 }, scale = { -0.36, 1 } },
      hit "bright_mc" { frames = 2, box = around(110, 120), prop "bulb-outline" {} },
      group { frames = from(3), halo { at = { 0, 0 }, radius = 90 }, prop "spare-bulb" { at = { 0, 1 }, scale = 0.75 } },
    },
    each(7, function(step) return group { frames = step + 3, at = { 212, -100 }, scale = 0.05 * step, slide } end),
    clip "hint" { frames = 11, at = { 212, -100 }, box = around(190, 190), group { scale = 0.38, slide } },
  },
}

local keypad = clip "pw4" {
  at = { 876, 340 }, box = around(84, 124),
  prop "wall-keypad" {},
  clip { at = { 0, -36 }, mask = around(74, 32), field "dis_txt" { at = { 0, -2 }, size = 24, tint = "#8ff0c0" } },
}

return framed_level {
  slots = 4, answer = digits(code),
  backdrop {
    daylight = true, wall = { 24, 24, 1130, 540 }, walls = "stripes", tint = "#f4b784", trim = teal,
    floor = "parquet", floor_tint = "#b9814f",
  },
  prop "window-shop" { at = { 156, 290 }, scale = 0.62, tint = teal },
  paper_lanterns,
  shade_shelf(446, 214, 5, 0),
  exit_door "final_door" {
    at = { 1020, 540 }, exit = "fin_door",
    style = { leaf = "glazed", shape = "arch", size = { 140, 350 }, tint = teal, casing = "#f6e6c8", handle = "lever", view = "lane" },
  },
  keypad,
  prop "lamp-counter" { at = { 490, 600 }, tint = teal },
  prop "oil-lamp" { at = { 140, 442 }, scale = 0.8, tint = silks[1] },
  prop "table-lamp" { at = { 212, 442 }, scale = 0.75, tint = silks[4] },
  each(4, function(n)
    return prop(n % 2 == 0 and "shade-leaded" or "shade-fringed") { at = { 590 + 58 * n, 444 }, scale = 0.85, tint = silk(n + 3) }
  end),
  each({ "dor3", "dor2", "dor1", "dor" }, function(shuts, n) return compartment(n, shuts) end),
  bulb_case,
  magic_lantern,
  prop "lantern" { at = { 56, 590 }, scale = 0.8, tint = silks[1] },

  icons = { each(4, function(n) return icon(n) { group { scale = 1.45, glass(n) } } end), icon(5) { prop "spare-bulb" { scale = 1.1 } } },
  panels = {
    close_up "fit_panel" {
      close = "close_pan1", shown = { 607.9, 214.4 }, parked = { 607.9, 1174.4 }, size = { 540, 540 }, tint = "#1f4448",
      prop "bulb-case-door" { scale = 4 },
      each(4, function(n) return socket("box", n, { at = grid(n, 2, 2, 176, 192), scale = 2.4, box = around(68, 72) }) end),
    },
    close_up "pan3" {
      close = "close_pan3", shown = { 614.45, 301.4 }, parked = { 614.45, 1174.4 }, size = { 600, 560 }, tint = "#1f4448", slide,
    },
    keypad_close_up "panel_mc2" {
      close = "close_pan2", shown = { 606.35, 196.2 }, parked = { 606.35, 1186.2 }, tint = "#1f4448",
      display = keypad_display "dis_txt" { scrolls = true }, keys = keypad_keys { prefix = "n", clear = "clear_mc" },
    },
  },
}
