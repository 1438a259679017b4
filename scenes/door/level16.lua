-- The falconer's mews. The falcon sits out of reach with the key in her beak, and the six perches of her
-- stand lie about the room. When all are back in their sockets she hops down them. The key turns in the
-- breast of the brass bird over the door, which spreads the wings that it held folded across it.
local stick = prop "perch" {}

-- Where the sticks lie, and at what slant if they lean.
local strays = {
  { at = { 985, 400 } },
  { at = { 972, 588 } },
  { at = { 700, 594 } },
  { at = { 474, 586 } },
  { at = { 290, 668 } },
  { at = { 856, 494 }, lean = -72 },
}

local function stray(place, n)
  return clip("sticks" .. 18 + n) {
    at = place.at, box = place.lean and around(80, 130) or around(130, 80),
    place.lean and {} or shadow { at = { 2, 8 }, width = 130 },
    group { rotate = place.lean, stick },
  }
end

-- The n-th perch, from the top down, on alternate sides of the stand; the falcon starts on perch 0.
local function perch(n)
  return { n % 2 == 0 and -66 or 66, -436 + 60 * n }
end

local function falcon(frames, n, carrying)
  return group {
    frames = frames, at = perch(n), scale = { n % 2 == 0 and 1 or -1, 1 },
    n > 0 and carrying and prop "falcon-wings" {} or {},
    carrying and prop "key" { at = { 46, -52 }, rotate = 72, scale = 0.9 } or {},
    prop "falcon" {},
  }
end

local stand = clip "topview" {
  at = { 250, 622 },
  prop "perch-stand" {},
  each(#strays, function(n)
    return group {
      at = perch(n),
      prop "perch-gap" { frames = { 1, n } }, group { frames = from(n + 1), stick }, prop "perch-sockets" {},
    }
  end),
  falcon({ 1, 6 }, 0, true),
  each(5, function(n) return falcon(6 + n, n, true) end),
  falcon(12, 6, false),
  tower_key { frames = 12, at = { 66, -30 }, box = around(120, 90), halo { at = { 0, 0 }, radius = 110 } },
}

local style = { size = { 260, 370 }, casing = "#8f9478", blocks = true }

-- The feathers of a folded wing, from the hindmost: how far each is turned in from the upright, and its length.
local feathers = {
  { 0, 368 }, { 5, 370 }, { 10, 374 }, { 15, 380 }, { 20, 372 }, { 25, 312 },
  { 32, 256 }, { 41, 208 }, { 53, 172 }, { 68, 148 }, { 85, 136 },
}

-- The left wing, from its shoulder, `spread` from 0 to 1: three rows of feathers, each shorter and brighter.
local function wing(frames, spread)
  local rows = { { 1, "#c48a34" }, { 0.66, "#e0ac48" }, { 0.36, "#f6d67c" } }
  return draw(joined(rows, function(row)
    local share, tint = table.unpack(row)
    return joined(#feathers, function(n)
      local folded, length = table.unpack(feathers[#feathers + 1 - n])
      local fanned = 8 + 9 * n
      return fmt('<use href="#feather" color="%s" transform="rotate(%g) scale(%g %g)"/>',
        tint, spread * fanned - (1 - spread) * folded, 0.45 + 0.55 * share, length * share / 300)
    end)
  end), { frames = frames })
end

local door = clip "ex16door" {
  at = { 645, 556 },
  door_casing(style),
  doorway { frames = from(2), style = style },
  each({ -1, 1 }, function(side)
    return group {
      at = { 126 * side, -366 }, scale = { -side, 1 },
      each({ 0, 0.1, 0.38, 0.7, 1 }, function(spread, frame) return wing(frame, spread) end),
    }
  end),
  prop "brass-bird" { at = { 0, -366 } },
  prop "keyhole" { frames = 1, at = { 0, -344 }, scale = 3 },
  prop "keyhole" { frames = from(2), at = { 0, -344 }, scale = 3, rotate = 90 },
  way_out "Lpdoor15" { frames = 5, style = style },
}

return tower_room {
  backdrop {
    wall = { 80, 36, 1140, 556 }, tint = "#66836a", trim = "#4f4630", dado = "boards", dado_tint = "#47604f", dado_height = 110,
    ceiling = "beams", floor = "bricks", floor_tint = "#7a6a48", skirting = false,
  },
  halo { at = { 900, 330 }, radius = 460 },
  prop "barred-window" { at = { 985, 408 } },
  prop "falconry-pegs" { at = { 985, 110 } },
  each({ { 130, 590 }, { 470, 600 }, { 330, 670 }, { 600, 690 }, { 820, 620 }, { 960, 700 } }, function(at, n)
    return prop "straw" { at = at, scale = { n % 2 * 2 - 1, 1 } }
  end),
  door,
  hit "hitobj23" { box = { 515, 130, 260, 420 } },
  stand,
  hit "hitobj24" { box = { 110, 200, 270, 380 } },
  prop "straw-bale" { at = { 1008, 692 }, scale = { 1.2, 1 } },
  prop "pail-back" { at = { 846, 584 } },
  each(strays, stray),
  prop "pail" { at = { 846, 584 } },
  prop "owl-on-block" { at = { 1072, 594 }, scale = 0.9 },

  icons = {
    icon(19) {
      group { at = { -2, -16 }, rotate = -24, scale = 0.8, stick },
      field "stick_txt" { at = { 10, 28 }, size = 30, anchor = "end" },
      text("/" .. #strays, { at = { 12, 28 }, size = 26, anchor = "start", tint = ink.gold }),
    },
  },
}
