-- The stationer's. The tiles of a great stamp release a notepad. The pencil box opens when its four bottles are as
-- full as those on the shelf, and the pencil, rubbed over the pad, brings out the code of the door.
local ink_levels = { 3, 1, 4, 2 }
local code = "9157"

local slate, cream, walnut = "#56709a", "#f6ecd4", "#8a5a3c"

local bottles = {
  { outline = "ink-round", tint = "#c8304a" },
  { outline = "ink-cone", tint = "#2f8a58" },
  { outline = "ink-square", tint = "#2f4fb0" },
  { outline = "ink-tall", tint = "#8a3fb0" },
}

-- A bottle about its middle. Its four levels go from empty to full.
local function bottle(kind, level)
  local depth = 16 * (level - 1)
  local function layer(paint, options) return draw(fmt('<use href="#%s" %s/>', kind.outline, paint), options) end
  return {
    prop "ink-stopper" { tint = kind.tint },
    layer 'fill="#f4f8fc"',
    depth > 0 and layer(fmt('fill="%s"', kind.tint), { crop = { -30, 24 - depth, 60, depth } }) or {},
    layer 'fill="url(#sheen)" stroke="#3d4a6a" stroke-width="2"',
    prop "ink-marks" {},
  }
end

local ink_shelf = group {
  at = { 558, 108 },
  prop "ink-shelf" {},
  each({ 4, 1, 3, 2 }, function(k, place)
    return group { at = grid(place, 4, 1, 63), scale = 1.15, bottle(bottles[k], ink_levels[k]) }
  end),
}

local function ink_dials(box)
  return each(bottles, function(kind, k)
    return stepper("n" .. k) {
      at = grid(k, 4, 1, 132), box = box, prop "ink-window" {},
      faces = each(4, function(level) return group { at = { 0, 14 }, scale = 2, bottle(kind, level) } end),
    }
  end)
end

local pencil = prop "soft-pencil" {}
local box_drawer = { size = { 160, 30 }, tint = walnut }
local pencil_box = clip "table_mc" {
  at = { 222, 386 },
  prop "pencil-box" {},
  clip "pu" { at = { 0, -16 }, scale = 0.32, ink_dials() },
  hit "self" { box = around(190, 116) },
  group { at = { 0, 36 }, frames = 1, drawer_shut(box_drawer) },
  group { at = { 0, 36 }, frames = 2, drawer_open(box_drawer, item(2) { at = { 0, 4 }, box = around(130, 76), pencil }) },
}

-- The pad, 380 x 440: with the dents of a torn-off note, half rubbed, and rubbed all over.
local function rubbed(width)
  return clip {
    mask = { -170, -120, width, 260 },
    prop "rubbing" {},
    text(code, { at = { 0, 10 }, size = 108, spacing = 6, tint = "#fffaf0" }),
  }
end
local blank_pad = prop "notepad" {}
local pad_stages = { { blank_pad, prop "pad-dents" {} }, { blank_pad, rubbed(160) }, { blank_pad, rubbed(340) } }

local stamp = prop "great-stamp" {}
local stamp_case = clip "puzx" {
  at = { 590, 262 },
  prop "stamp-case" {},
  clip "puzzle_mc" {
    scale = 0.28, box = around(482, 482),
    tile_board { prefix = "p", picture = stamp, unmarked = true },
    hit "" { box = around(482, 482) },
  },
  prop "case-shutter" { frames = 1, at = { 0, 124 } },
  item(1) { frames = 2, at = { 0, 128 }, group { scale = 0.18, pad_stages[1] } },
}

local door_lock = clip "pw4" {
  at = { 980, 316 }, box = around(104, 124),
  prop "door-keypad" {},
  clip { at = { 0, -36 }, mask = around(80, 32), field "dis_txt" { at = { 37, 0 }, anchor = "end", size = 26, tint = "#8ff0c0" } },
}

return framed_level {
  answer = digits(code),
  backdrop {
    daylight = true, wall = { 56, 28, 1124, 516 }, walls = "stripes", tint = cream, dado = "panels", dado_tint = slate,
    trim = "#3d5278", floor = "parquet", floor_tint = "#c09868",
  },
  prop "pigeonholes" { at = { 248, 196 } },
  ink_shelf,
  stamp_case,
  exit_door "final_door" {
    at = { 810, 516 }, exit = "fin_door",
    style = { leaf = "panelled", size = { 144, 350 }, tint = slate, casing = "#fffaf0", handle = "lever", view = "lane" },
  },
  prop "post-sign" { at = { 810, 86 } },
  prop "window-street-arch" { at = { 1026, 144 }, scale = 0.68, tint = slate },
  sunbeam { from = { 900, 1010, 518 }, to = { 700, 940, 700 } },
  door_lock,
  prop "paper-counter" { at = { 290, 604 } },
  prop "string-globe" { at = { 372, 442 }, tint = "#d8b070" },
  prop "string-globe" { at = { 440, 444 }, scale = 0.8, tint = "#d8605a" },
  pencil_box,
  prop "parcels" { at = { 610, 590 } },
  prop "hand-press" { at = { 1040, 650 } },

  icons = {
    icon(1) { each(pad_stages, function(stage, frame) return group { frames = frame, scale = 0.2, stage } end) },
    icon(2) { group { rotate = -40, pencil } },
  },
  panels = {
    item_close_up(1) { size = { 560, 540 }, tint = "#2a3a5a", stepper "paper" { box = around(380, 440), faces = pad_stages } },
    close_up "pan1" {
      close = "close_pan1", shown = { 277, 407.85 }, parked = { 277, 1474.4 }, size = { 620, 560 }, tint = "#2a3a5a",
      clip "pu" { tile_board { prefix = "p", picture = stamp, unmarked = true } },
    },
    close_up "pan2" {
      close = "close_pan2", shown = { 441.65, 246.15 }, parked = { 441.65, 1474.4 }, size = { 660, 290 }, tint = "#5a3a2a",
      clip "puzzle" { answer = ink_levels, ink_dials(around(126, 180)) },
    },
    keypad_close_up "panel_mc2" {
      close = "close_pan3", shown = { 606.35, 196.2 }, parked = { 606.35, 1186.2 }, tint = "#2a3a5a",
      display = keypad_display "dis_txt" { scrolls = true }, keys = keypad_keys { prefix = "n", clear = "clear_mc" },
    },
  },
}
