-- The observatory. The brass star in the casket fits the celestial globe, which opens on a star chart.
-- Each constellation of the chart lies under a phase of the moon, and so does each dial: it wants that
-- constellation's number of stars. The door is the moon itself, and wanes to a crescent.
local code = "5836"

-- For each dial: its moon, its quarter of the chart, and the stars of which its constellation takes the first few.
local skies = {
  { moon = "crescent", quarter = 4, stars = { { -70, -44 }, { -34, 40 }, { 6, -14 }, { 48, 48 }, { 92, -36 } } },
  {
    moon = "half", quarter = 1,
    stars = { { -128, 56 }, { -86, 26 }, { -48, 58 }, { -10, 24 }, { -14, -28 }, { 30, -58 }, { 62, -14 }, { 98, 36 } },
  },
  { moon = "gibbous", quarter = 2, stars = { { -56, 44 }, { 6, -48 }, { 84, 20 } } },
  { moon = "full", quarter = 3, stars = { { -74, -50 }, { -30, -30 }, { -4, 10 }, { 8, 58 }, { 78, 50 }, { 88, -14 } } },
}

local function moon(sky, options) return prop("phase-" .. sky.moon)(options) end

local function constellation(count, k)
  local sky = skies[k]
  local line = joined(count, function(n) return fmt("%g %g ", table.unpack(sky.stars[n])) end)
  return group {
    at = grid(sky.quarter, 2, 2, 310, 206),
    moon(sky, { at = { -104, -50 } }),
    group {
      at = { 24, 6 },
      draw(fmt('<path d="M%s" fill="none" stroke="#8fa4e8" stroke-width="3"/>', line)),
      each(count, function(n) return prop "shape-star" { at = sky.stars[n], scale = 0.52, tint = "#ffe08a" } end),
    },
  }
end

local chart = { prop "chart-sheet" {}, each(digits(code), constellation) }
local rolled_chart, star = prop "chart-rolled" {}, prop "brass-star" {}

local function number_dials(box)
  return dial_row {
    prefix = "s", count = #code, pitch = 140, box = box, body = prop "number-dial" {},
    faces = lettered_faces("0123456789", { size = 80, tint = "#fff0c0" }),
  }
end

local lock_plate = {
  prop "moon-plate" {},
  each(skies, function(sky, k) return moon(sky, { at = { grid(k, #skies, 1, 140)[1], -102 } }) end),
}

local zodiac = { "ram", "bull", "twins", "crab", "lion", "maiden", "scales", "scorpion", "archer", "goat", "water", "fishes" }
local inlaid_sign = '<use href="#zodiac-%s" y="-192" fill="none" stroke="#f5d684" stroke-width="3.5" stroke-linecap="round"/>'

local function wheel(frame, turn)
  return group {
    frames = frame, rotate = turn,
    each(zodiac, function(sign, n)
      return group { rotate = 30 * n, prop "zodiac-house" {}, draw(fmt(inlaid_sign, sign)) }
    end),
  }
end

local door = clip "ex24door" {
  at = { 620, 266 },
  prop "zodiac-ring" {},
  wheel(1, 0), wheel(2, 105),
  prop "moon-door" { frames = 1 },
  prop "moon-door-waned" { frames = 2 },
  prop "moon-dais" { at = { 0, 334 } },
  group { at = { 0, 296 }, scale = 0.42, lock_plate, number_dials() },
  hit "Lpdoor24" { frames = 2, box = around(320, 320) },
}

local casket = clip "box" {
  at = { 180, 574 },
  clip "Boxx" { frames = 1, box = around(130, 100, 0, -30), prop "casket" {}, prop "casket-lid" {} },
  group { frames = 2, prop "casket-lid-open" {}, prop "casket-inside" {} },
  item(24) { frames = 2, at = { 0, -62 }, star },
  prop "casket" { frames = 2 },
}

-- The globe with the star in its socket turned by `turn`, and its northern half raised by `lift`.
local function opening(frames, turn, lift)
  return group {
    frames = frames,
    prop "globe-north" { at = { 0, -lift } },
    prop "globe-south" {},
    turn and group { at = { 0, 48 }, rotate = turn, scale = 0.9, star } or {},
  }
end

local nested_chart = group { rotate = -20, scale = 1.25, rolled_chart }

local globe = clip "Bigball" {
  at = { 1000, 450 },
  prop "globe-stand" {},
  prop "globe-works" { frames = from(4), crop = { -110, -50, 220, 70 } },
  prop "globe-works" { frames = from(5), crop = { -110, -100, 220, 50 } },
  group { frames = { 4, 5 }, at = { 0, -12 }, nested_chart },
  item(25) { frames = 6, at = { 0, -20 }, box = around(150, 90), nested_chart },
  opening(1, nil, 0), opening(2, 0, 0), opening(3, 22, 0), opening(4, 45, 30), opening(5, 68, 64), opening(6, 90, 96),
}

return tower_room {
  backdrop {
    wall = { 0, -20, 1280, 560 }, walls = "stars", tint = "#262a66", trim = "#4a3f78",
    dado = "panels", dado_tint = "#2c2654", dado_height = 130, floor = "parquet", floor_tint = "#3f3560",
  },
  prop "dome" { crop = { 0, 0, 1280, 430 } },
  halo { at = { 620, 266 }, radius = 480, cool = true },
  prop "floor-orbits" { at = { 640, 650 }, scale = 0.62 },
  door,
  hit "NumberP" { box = { 450, 88, 340, 512 } },
  prop "great-telescope" { at = { 318, 566 }, scale = 0.92 },
  prop "chart-table" { at = { 216, 706 }, scale = { 0.92, 1 } },
  casket,
  prop "candle" { at = { 268, 584 }, scale = 0.8, tint = ink.cream },
  prop "hanging-planets" { at = { 1000, 0 } },
  globe,
  hit "hitobj37" { box = around(220, 220, 1000, 450) },

  icons = {
    icon(24) { group { scale = 1.25, star } },
    icon(25) { group { frames = 1, rotate = -38, scale = 0.9, rolled_chart }, group { frames = 2, scale = 0.135, chart } },
  },

  panels = {
    item_panel(20) {
      size = { 800, 550 }, tint = "#3a2a4c",
      clip "clue" {
        clip "ClUeg" { frames = 1, box = around(540, 280), group { rotate = -12, scale = 4.8, rolled_chart } },
        group { frames = 2, chart },
      },
    },
    door_panel(18) {
      size = { 720, 350 }, tint = "#1f2252",
      clip "PuzzA4" { at = { 0, 38 }, answer = dial_frames(code), lock_plate, number_dials(around(132, 140)) },
    },
  },
}
