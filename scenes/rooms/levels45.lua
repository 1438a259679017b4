-- The painter's studio. The knife on the window sill cuts open a parcel with a brush in it. Each wall
-- panel takes the paint that bears its emblem, and then shows a digit and the emblem that comes next.
-- The canvas on the easel says where that trail begins.
local code = "47295"

-- In the order of the code. `panel` and `pot` are places from the left; `brush` is the icon's frame.
local paints = {
  { name = "green", tint = "#3f9a5c", shape = "triangle", panel = 4, pot = 2, brush = 5 },
  { name = "red", tint = "#cf3f45", shape = "heart", panel = 1, pot = 4, brush = 4 },
  { name = "yellow", tint = "#e6b422", shape = "star", panel = 3, pot = 5, brush = 3 },
  { name = "orange", tint = "#e8742c", shape = "square", panel = 5, pot = 3, brush = 6 },
  { name = "blue", tint = "#3f74d0", shape = "moon", panel = 2, pot = 1, brush = 2 },
}

local function emblem(paint, at, scale)
  return prop("shape-" .. paint.shape) { at = at, scale = scale, tint = paint.tint }
end

local function arrow(at, scale)
  return prop "trail-arrow" { at = at, scale = scale }
end

local function wall_panel(paint, place)
  local following = paints[place + 1]
  return clip(paint.name .. "Wall") {
    at = grid(paint.panel, 5, 1, 106), box = around(100, 190),
    prop "wall-panel" {},
    group {
      frames = 2,
      prop "brushwork" { tint = paint.tint },
      text(code:sub(place, place), { at = { 0, 2 }, size = 70, tint = "#fffaf0" }),
      arrow({ -18, 64 }, 0.9),
      following and emblem(following, { 18, 64 }, 0.52) or prop "little-door" { at = { 18, 64 } },
    },
    prop "roundel" { at = { 0, -60 } },
    emblem(paint, { 0, -60 }, 0.62),
  }
end

local function pot(paint)
  return clip(paint.name .. "Paint") {
    at = grid(paint.pot, 5, 1, 92), box = around(88, 92),
    prop "paint-pot" { tint = paint.tint },
    emblem(paint, { 0, 12 }, 0.54),
  }
end

local knife, clean_brush = prop "knife" { tint = "#b8453f" }, prop "paint-brush" { tint = "#f1dfb4" }
local knife_on_sill = group { at = { 0, 42 }, scale = { 0.95, 0.85 }, shadow { at = { 0, 8 }, width = 110 }, knife }

-- The casement is shut, ajar and wide open.
local window = clip "knifeWindow" {
  at = { 146, 208 }, box = around(124, 140),
  prop "small-window" {},
  group { frames = { 1, 2 }, knife_on_sill },
  each({ 1, 0.6, -0.34 }, function(width, frame)
    return prop "casement" { frames = frame, at = { -54, 0 }, scale = { width, 1 } }
  end),
  item(87) { frames = 3, box = around(110, 100, 0, 16), knife_on_sill },
}

local parcel = clip "floor" {
  at = { 980, 652 },
  prop "parcel" { frames = 1 },
  hit "floorHit" { frames = 1, box = around(190, 90) },
  prop "parcel-cut" { frames = 2 },
  item(88) { frames = 2, box = around(150, 84), group { rotate = -8, scale = 1.4, clean_brush } },
}

return room {
  answer = digits(code),
  backdrop {
    wall = { 70, 24, 1116, 530 }, walls = "plaster", tint = "#cfc6bc", trim = "#8f8496", floor = "boards", floor_tint = "#a88462",
  },
  prop "north-light" { at = { 510, 0 } },
  prop "splashes" { at = { 560, 600 } },
  exit_door "door45" {
    at = { 984, 530 },
    style = {
      size = { 196, 384 }, shape = "arch", tint = "#2f4a8c", casing = "#e2b85c", hinge = "right", handle = "lever", view = "stairs",
    },
    prop "door-gilding" { frames = 1 },
    prop "door-gilding-swung" { frames = 2 },
  },
  prop "door-crest" { at = { 984, 124 } },
  keypad_plate "psHit45" { at = { 822, 340 } },
  prop "sconce" { at = { 822, 236 }, scale = 0.7, tint = ink.cream },
  window,
  moonbeam { from = { 240, 780, 196 }, to = { 300, 960, 700 } },
  clip "wall" { at = { 516, 326 }, each(paints, wall_panel) },
  prop "trestle" { at = { 520, 612 } },
  group { at = { 520, 494 }, each(paints, pot) },
  prop "lay-figure" { at = { 818, 620 }, scale = 0.92 },
  prop "canvases" { at = { 1112, 612 }, scale = 0.55 },
  group {
    at = { 152, 630 },
    prop "easel" {},
    prop "keypad-plate" { at = { -52, -204 }, scale = 0.62 },
    arrow({ -4, -204 }, 1.1),
    emblem(paints[1], { 48, -204 }, 0.9),
  },
  parcel,
  halo { at = { 822, 208 }, radius = 260, alpha = 0.6 },

  icons = {
    icon(87) { group { rotate = -40, knife } },
    icon(88) {
      group { frames = 1, rotate = -45, clean_brush },
      each(paints, function(paint)
        return group { frames = paint.brush, prop "paint-brush" { rotate = -45, tint = paint.tint }, emblem(paint, { 27, 27 }, 0.52) }
      end),
    },
  },
}
