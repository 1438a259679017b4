-- The forge. Soot hides what is cast in the back of the hearth; a fire burns it off, and a pail of
-- water clears the flames away. Four shapes hang there on chains of one to four links, and are
-- pressed on the strongbox in that order.
local shapes = { "star", "square", "circle", "pentagon" }
local chain = { 3, 1, 4, 2 }

local ember, soot = "#ffb04a", "#241b2c"
local firewood, matches = prop "firewood" {}, prop "matchbox" { tint = "#3f7fd0" }
local pail = prop "pail" {}
local full_pail = { pail, prop "pail-water" {} }

-- A chain that hangs from the origin.
local function links(count, tint)
  return each(count, function(n) return prop "link" { at = { 0, 21 * n - 9 }, tint = tint } end)
end

local function fireback(tint)
  return each(chain, function(shape, place)
    return group {
      at = { grid(shape, 4, 1, 62)[1], -166 },
      links(place, tint),
      prop("shape-" .. shapes[shape]) { at = { 0, 21 * place + (shapes[shape] == "square" and 21 or 24) }, scale = 0.85, tint = tint },
    }
  end)
end

local grate = around(290, 200, 0, -84)

local hearth = clip "fireCage" {
  at = { 610, 440 }, box = grate, length = 5,
  prop "fireback" {},
  prop "soot" { frames = { 1, 2 } },
  group { frames = from(4), fireback(ember) },
  prop "firewood" { frames = { 2, 3 }, at = { 0, -36 }, scale = { 1.9, 1.2 } },
  group { frames = 3, prop "blaze" {}, halo { at = { 0, -70 }, radius = 420 } },
  prop "wet-ashes" { frames = from(4) },
  prop "fire-basket" {},
  prop "steam" { frames = 4 },
  hit "fireCageHit" { frames = 2, box = grate },
  hit "firee" { frames = 3, box = grate },
}

local pump = clip "waterTank" {
  at = { 1004, 640 }, box = { -110, -236, 210, 236 },
  prop "pump" { tint = "#3f8478" },
  prop "pump-handle" { frames = 1, at = { 52, -206 }, rotate = -20 },
  prop "pump-handle" { frames = from(2), at = { 52, -206 } },
  group { frames = 2, at = { -52, -74 }, pail, prop "gush" {} },
  item(59) { frames = 3, at = { -52, -74 }, full_pail },
}

local safe = { size = { 196, 196 }, tint = "#6a6c86" }

local function shape_button(shape, place)
  local function face(frame, tint, drop)
    return group {
      frames = frame, at = { 0, drop },
      prop "keypad-key" { scale = 0.78, tint = tint },
      prop("shape-" .. shape) { at = { 0, -2 }, scale = 0.85, tint = frame == 1 and ember or soot },
    }
  end
  return clip(shape) { at = grid(place, 2, 2, 84), box = around(80, 80), face(1, "#3a3048", 0), face(2, ember, 3) }
end

local lying_key = prop "key" { at = { 0, 18 }, scale = { 1.15, 0.85 } }

local strongbox = clip "fireCageShapeBox" {
  at = { 928, 262 }, answer = chain,
  cabinet_case(safe),
  group { frames = 1, prop "safe-door" {}, each(shapes, shape_button) },
  prop "safe-door-open" { frames = 2 },
  item(60) { frames = 2, at = { 0, 56 }, box = around(110, 84), shadow { at = { 0, 28 }, width = 120 }, lying_key },
}

-- Over the strongbox: one link, then two, three and four.
local legend = group {
  at = { 928, 108 },
  plate { size = { 210, 72 }, corner = 8, tint = soot },
  each(4, function(count)
    local x = grid(count, 4, 1, 52)[1]
    return {
      group { at = { x, -6.5 * count }, scale = 0.6, links(count, ember) },
      count < 4 and prop "sign-next" { at = { x + 26, 0 }, scale = 0.4, tint = ink.cream } or {},
    }
  end),
}

return room {
  backdrop {
    wall = { 70, 30, 1090, 536 }, walls = "stone", tint = "#5e5262", trim = "#3f2c2c", ceiling = "beams", skirting = false,
    floor = "flags", floor_tint = "#5c4c50",
  },
  exit_door "door37" {
    at = { 186, 536 },
    style = {
      size = { 156, 330 }, shape = "arch", leaf = "planks", handle = "keyhole", tint = "#94552f", casing = "#857a86", blocks = true,
    },
  },
  each(3, function(n) return prop "horseshoe" { at = { 78 + 48 * n, n == 2 and 122 or 138 }, rotate = 16 * (n - 2) } end),
  prop "hearth" { at = { 610, 440 } },
  prop "quench-plaque" { at = { 610, 160 } },
  prop "bellows" { at = { 440, 428 }, scale = 0.92 },
  cupboard "matchBoxCupboard" {
    at = { 372, 146 }, style = { size = { 108, 116 }, tint = "#a5683a", front = "planks" },
    contents = item(57) { at = { 0, 14 }, group { at = { 0, 8 }, matches } },
  },
  halo { at = { 1092, 100 }, radius = 300 },
  prop "hanging-lantern" { at = { 1092, 0 }, scale = 0.8, tint = "#2e2b44" },
  hearth,
  legend,
  strongbox,
  pump,
  prop "anvil" { at = { 340, 708 }, scale = 0.8 },
  prop "sleeping-cat" { at = { 740, 668 }, tint = "#d98a45" },
  item(56) { at = { 540, 600 }, box = around(130, 84), shadow { at = { 0, 34 }, width = 160 }, group { scale = 1.3, firewood } },
  item(58) { at = { 848, 548 }, shadow { at = { 0, 38 }, width = 96 }, pail },

  icons = {
    icon(56) { group { rotate = -24, scale = 0.95, firewood } },
    icon(57) { group { rotate = -20, matches } },
    icon(58) { pail },
    icon(59) { full_pail },
    icon(60) { prop "key" { rotate = -30 } },
  },
}
