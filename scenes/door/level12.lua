-- The powder magazine. The way on is bricked up, but two holes have been cut and chalked for the pair of
-- bombs in the sack. A tap pulls a bomb's ring: the first breaches the wall and the second brings it down.
local style = { shape = "arch", size = { 340, 420 }, casing = "#8a7c80", blocks = true }
local first_hole, second_hole = { -56, -280 }, { 70, -112 }
local breached, fallen, open = 6, 12, 14

local function distance(x, y, hole)
  return math.sqrt((x - hole[1]) ^ 2 + (y - hole[2]) ^ 2)
end

-- Those bricks of the arch for which `stands(x, y)` holds.
local function brickwork(frames, stands)
  local tints = { "#b5523c", "#a04838", "#c06446", "#ab5040", "#8f4238" }
  local bricks = joined(14, function(row)
    return joined(7, function(column)
      local x, y = (column - 4 + row % 2 / 2) * 60, 15 - row * 30
      local tint = tints[(row * row + column * 3) % #tints + 1]
      return stands(x, y) and fmt('<use href="#new-brick" x="%g" y="%g" color="%s"/>', x, y, tint) or ""
    end)
  end)
  return draw('<g clip-path="url(#bricked-arch)">' .. bricks .. "</g>", { frames = frames })
end

-- A hole and its bomb, which `waits` on one frame for a tap on `ring`, then burns until it `bursts`.
local function charge(options)
  local waits, bursts = options.waits, options.bursts
  local burning = bursts - waits - 1
  return group {
    at = options.at,
    prop "bomb-hole" { frames = { 1, bursts - 1 } },
    prop "chalked-bomb" { frames = 1 },
    prop "bomb" { frames = { 2, bursts - 1 } },
    prop "bomb-ring" { frames = { 2, waits } },
    clip(options.ring) { frames = waits, box = around(160, 140, 30, -14), prop "tapping-hand" { at = { 42, -48 }, rotate = -50 } },
    each(burning, function(n)
      local left = 1 - (n - 1) / burning
      return group {
        frames = waits + n, at = { 0, -38 },
        prop "fuse" { scale = left },
        prop "sparks" { at = { 30 * left, -20 * left }, rotate = 25 * n, scale = 0.7 + 0.2 * n },
      }
    end),
    prop "blast" { frames = bursts, scale = options.force },
    group { frames = bursts + 1, scale = options.force, prop "smoke" { tint = "#8f8088" }, prop "flying-bricks" {} },
  }
end

local door = clip "ex12door" {
  at = { 700, 540 },
  door_casing(style),
  clip { frames = { breached, fallen - 1 }, mask = { -170, -420, 340, 420 }, doorway { style = style } },
  doorway { frames = from(fallen), style = style },
  brickwork({ 1, breached - 1 }, function() return true end),
  brickwork({ breached, fallen - 1 }, function(x, y) return distance(x, y, first_hole) > 92 end),
  brickwork(from(fallen), function(x, y) return math.abs(x) > 140 or y < -380 end),
  prop "cracks" { frames = { breached, fallen - 1 } },
  prop "rubble" { frames = from(breached), at = { -130, 34 } },
  prop "rubble" { frames = from(fallen), at = { 126, 44 }, scale = { -1.1, 1.1 } },
  charge { at = second_hole, ring = "bomm2", waits = breached + 1, bursts = fallen - 1, force = 1.6 },
  charge { at = first_hole, ring = "bomm1", waits = 2, bursts = breached - 1, force = 1 },
  prop "smoke" { frames = open - 1, at = { 30, -290 }, scale = 1.3, alpha = 0.6, tint = "#b9a8a8" },
  way_out "Lpdoor12" { frames = open, style = style },
}

local bombs = each({ { -31, 0 }, { 29, 4 } }, function(at)
  return group { at = at, scale = 0.85, prop "bomb" {}, prop "bomb-ring" {} }
end)

local sack = clip "sack" {
  at = { 1030, 664 },
  clip "koni" { frames = 1, box = { -84, -190, 168, 190 }, prop "bomb-sack" {} },
  group {
    frames = 2,
    prop "bomb-sack-inside" {},
    item(16) { at = { 0, -108 }, box = around(150, 120, 0, -10), bombs },
    prop "bomb-sack-front" {},
  },
}

-- Three kegs, then two, then one.
local kegs = each({ { -2, 0 }, { 0, 0 }, { 2, 0 }, { -1, 1 }, { 1, 1 }, { 0, 2 } }, function(place)
  return prop "powder-keg" { at = { 50 * place[1], -108 * place[2] } }
end)

return tower_room {
  backdrop {
    wall = { 120, 10, 1090, 540 }, walls = "brick", tint = "#8a3c34", trim = "#3d2c34", skirting = false,
    ceiling = "vault", eaves = 250, floor = "bricks", floor_tint = "#54424a",
  },
  prop "soot" { at = { 700, 150 } },
  prop "gunners-tools" { at = { 468, 552 } },
  group { at = { 280, 552 }, shadow { width = 360 }, kegs },
  halo { at = { 990, 300 }, radius = 380 },
  prop "light-window" { at = { 990, 310 } },
  door,
  hit "hitobj19" { box = { 530, 120, 340, 420 } },
  prop "cannon" { at = { 270, 712 } },
  sack,

  icons = { icon(16) { group { at = { -3, 10 }, scale = 0.74, bombs } } },
}
