-- The chandlery. Nine tiles, set like the rack of candles beside them, give up a wax gnome. A match
-- barely warms it, but a blowlamp melts it, and under its cap is the key of the locker. The knife
-- from there cuts a card out of a cake of wax: a bee's walk over a honeycomb, which spells the code.
local code = "8317"

-- The candle in each place of the rack, which is the frame that its tile must show.
local pattern = { 3, 1, 4, 2, 4, 3, 4, 2, 1 }
local candles = { "candle-pillar", "candle-twist", "candle-ball", "candle-fir" }

-- The comb's rows: the bee, its walk over neighbouring cells a to d, and digits that are only there to mislead.
local comb = { "5c2", "9bd4", "6a052", "4*96", "206" }
local cell_width, row_height = 76, 66

local cells = {}
for row, marks in ipairs(comb) do
  for column = 1, #marks do
    cells[#cells + 1] = { mark = marks:sub(column, column), at = { grid(column, #marks, 1, cell_width)[1], (row - 3) * row_height } }
  end
end

local walk = each({ "*", "a", "b", "c", "d" }, function(mark)
  for _, cell in ipairs(cells) do
    if cell.mark == mark then return cell.at end
  end
end)

local function comb_cell(at, face, tint)
  return group {
    at = at,
    prop "comb-cell" { tint = tint },
    face == "*" and prop "bee" {} or text(face, { size = 54, tint = ink.sepia }),
  }
end

local card = {
  prop "paper" { scale = { 1.66, 1.6 } },
  group {
    at = { -122, 0 },
    each(cells, function(cell)
      local place = ("abcd"):find(cell.mark, 1, true)
      return comb_cell(cell.at, place and code:sub(place, place) or cell.mark, "#f2c04e")
    end),
  },
  group {
    at = { 236, 10 },
    each(walk, function(at, step) return comb_cell(at, step == 1 and "*" or "?", "#fff6dc") end),
    each(4, function(step)
      local x, y = table.unpack(walk[step])
      local dx, dy = walk[step + 1][1] - x, walk[step + 1][2] - y
      return prop "walk-arrow" { at = { x + dx / 2, y + dy / 2 }, rotate = math.deg(math.atan(dy, dx)) }
    end),
  },
  prop "keypad-plate" { at = { 290, 138 }, scale = 0.8 },
}
local small_card = group { rotate = -8, scale = 0.125, card }

local spirit, matches = prop "spirit-bottle" {}, prop "matchbox" { tint = "#3f7fd0" }
local key, knife, wax_cake = prop "key-tinted" { tint = "#6fc5bc" }, prop "knife" { tint = "#b8453f" }, prop "wax-cake" {}
local full_lamp = { prop "blowlamp" {}, prop "blowlamp-filled" {} }
local lit_lamp = { full_lamp, prop "blowlamp-flame" {} }
local whole_gnome = { prop "gnome" {}, prop "gnome-cap" {} }

-- Dry on frame 1, and filled on frame 2, with the outline of the flame it wants.
local unlit_lamp = { prop "blowlamp" { frames = 1 }, group { frames = 2, full_lamp, prop "blowlamp-flame-outline" {} } }

-- Whole, lit, slumping, melted, and with its cap lifted.
local gnome = {
  group { frames = { 1, 2 }, whole_gnome },
  prop "gnome-sweat" { frames = 2 },
  prop "flame" { frames = 2, at = { 27, -9 }, scale = 0.6 },
  prop "wax-puddle" { frames = from(3) },
  group { frames = 3, at = { 0, 14 }, scale = { 1.15, 0.62 }, whole_gnome },
  group { frames = 3, at = { -54, 12 }, scale = 0.5, lit_lamp },
  prop "gnome-cap" { frames = 4, at = { 0, 48 } },
  prop "glint" { frames = 4, at = { 17, 31 }, scale = 0.35 },
  prop "gnome-cap" { frames = 5, at = { 22, 16 }, rotate = 112 },
}

local function tile(candle)
  return { prop "candle-tile" {}, prop(candles[candle]) { at = { 0, 54 }, scale = 1.7 } }
end

-- The tray's tiles `pat`1 to `pat`9, which take taps in a `box` if they are given one.
local function tiles(box)
  return each(#pattern, function(k) return stepper("pat" .. k) { at = grid(k, 3, 3, 150), box = box, faces = each(#candles, tile) } end)
end

local function wax_cupboard(number, x, hinge, n, art)
  return cupboard("candleCupboard" .. number) {
    at = { x, 492 }, style = { size = { 146, 124 }, tint = "#8f5a34", front = "planks", standing = true, hinge = hinge },
    contents = item(n) { at = { 0, 6 }, box = around(100, 96), art },
  }
end

local work_slab = prop "work-slab" { at = { 0, 196 } }

-- A rod of `count` pairs of tapers, hung over it by their wicks.
local function dipping_rod(at, count, length, tint)
  return group {
    at = at,
    prop "dipping-rod" { scale = { count * 0.42, 1 } },
    each(count, function(n)
      return prop "taper-pair" { at = grid(n, count, 1, 38), scale = { 1, length + n % 3 * 0.04 }, tint = tint }
    end),
  }
end

return room {
  answer = digits(code),
  backdrop {
    wall = { 66, 40, 1114, 540 }, walls = "plaster", tint = "#c9963f", dado = "stone", dado_tint = "#8a6a4c", dado_height = 120,
    trim = "#5a3824", ceiling = "beams", floor = "bricks", floor_tint = "#8f5a40", skirting = false,
  },
  exit_door "door36" {
    at = { 596, 540 },
    style = {
      size = { 164, 340 }, shape = "arch", leaf = "planks", tint = "#6b3f2c", casing = "#d9b67c", blocks = true, handle = "ring",
    },
  },
  keypad_plate "psHit36" { at = { 752, 340 } },
  dipping_rod({ 290, 92 }, 9, 0.68, "#fbeec8"),
  dipping_rod({ 830, 98 }, 5, 1.1, "#b8453f"),
  dipping_rod({ 1026, 92 }, 4, 1.5, "#fbeec8"),
  prop "hanging-lantern" { at = { 596, 0 }, scale = 0.84, tint = "#3d3048" },
  group {
    at = { 206, 296 },
    prop "candle-rack" {},
    each(pattern, function(candle, k)
      return group { at = grid(k, 3, 3, 70), prop(candles[candle]) { at = { 0, 31 }, scale = 0.95 } }
    end),
  },
  clip "candlePuz" {
    at = { 406, 296 },
    group { scale = 0.27, prop "tile-tray" {}, tiles() },
    prop "niche" { frames = 3, scale = 0.27 },
    clip "object110" { frames = 3, at = { 0, 4 }, whole_gnome },
  },
  hit "candlePuzHit" { at = { 406, 296 }, box = around(132, 132) },
  wax_cupboard(1, 170, "left", 90, spirit),
  wax_cupboard(2, 326, "right", 91, group { at = { 0, 20 }, matches }),
  wax_cupboard(3, 856, "left", 92, prop "blowlamp" {}),
  wax_cupboard(4, 1012, "right", 112, group { at = { 0, 14 }, wax_cake }),
  cupboard "capLocker" {
    at = { 880, 320 }, style = { size = { 124, 116 }, tint = "#4f9c96", front = "metal", keyhole = true, hinge = "right" },
    contents = item(89) { box = around(100, 96), shadow { at = { 0, 46 } }, group { at = { 0, 37 }, scale = { 1, 0.85 }, knife } },
  },
  each({ 0.8, 1.1, 0.9 }, function(size, n) return prop "candlestick" { at = { 964 + 34 * n, 418 }, scale = size } end),
  prop "wax-spill" { at = { 896, 690 }, tint = "#f6cf62" },
  prop "wax-spill" { at = { 390, 684 }, scale = { -0.8, 0.8 }, tint = "#c8503f" },
  prop "wax-vat" { at = { 1030, 712 }, tint = "#f6cf62" },
  prop "wax-vat" { at = { 262, 712 }, scale = 0.9, tint = "#c8503f" },
  halo { at = { 596, 106 }, radius = 360, alpha = 0.8 },

  icons = {
    icon(89) { group { rotate = -40, knife } },
    icon(90) { spirit },
    icon(91) { group { rotate = -20, matches } },
    -- Lit but still standing in its close-up, the lamp shows on its slab and faint, unlike the lamp taken.
    icon(92) { group { frames = { 1, 2 }, at = { -5, 0 }, scale = 0.86, unlit_lamp }, group { frames = 3, group { at = { 0, 36 }, scale = 0.15, prop "work-slab" {} },
      group { at = { -6, -4 }, scale = 0.8, alpha = 0.5, lit_lamp } } },
    icon(93) { group { at = { -4, 4 }, scale = 0.74, lit_lamp } },
    -- Melted, the gnome is a puddle at its feet: the icon lifts it to the middle of the slot.
    icon(110) { group { frames = { 1, 2 }, gnome }, group { frames = from(3), at = { -8, -34 }, scale = 0.85, gnome } },
    icon(111) { group { rotate = -40, key } },
    icon(112) { group { frames = 1, wax_cake }, group { frames = 2, scale = 0.85, prop "wax-cake-cut" {}, small_card } },
    icon(113) { small_card },
  },

  close_ups = {
    close_up "candlePuzzlePanel" {
      close = "close301", size = { 580, 560 }, answer = pattern,
      prop "tile-tray" {},
      tiles(around(146, 146)),
      clip { frames = 2, box = around(460, 460), prop "niche" {} },
      item(110) { frames = 2, at = { 0, 14 }, box = around(280, 380), group { scale = 4, whole_gnome }, glints { scale = 2, { 110, -120 }, { -110, 60 } } },
    },
    close_up "panel92" {
      close = "close92",
      clip "object92" {
        box = around(480, 440),
        work_slab,
        group { scale = 4.8, unlit_lamp, prop "spent-match" { frames = 3 } },
        -- The ring of soot that the lit lamp leaves on the slab when it is taken.
        draw('<ellipse cx="0" cy="186" rx="124" ry="16" fill="#2a1a14" fill-opacity="0.4"/>', { frames = 3 }),
        item(93) {
          frames = 3, box = around(480, 440), group { scale = 4.8, lit_lamp },
          glints { scale = 2.4, { 130, -20 }, { -150, 60 } },
        },
      },
    },
    close_up "panel110" {
      close = "close110",
      clip "micky" {
        box = around(420, 480),
        work_slab,
        group { scale = 5, gnome },
        hit "cap" { frames = 4, box = around(240, 220, 0, 90) },
        item(111) { frames = 5, at = { -10, 160 }, box = around(240, 140), group { rotate = -10, scale = 2.4, key }, glints { scale = 1.8, { -50, -46 }, { 96, 0 } } },
      },
    },
    close_up "panel112" {
      close = "close112",
      clip "object112" {
        box = around(500, 360),
        prop "work-slab" { at = { 0, 150 } },
        group { scale = 5.4, group { frames = 1, wax_cake }, prop "wax-cake-cut" { frames = 2 } },
        item(113) { frames = 2, at = { 0, 70 }, box = around(290, 220), group { scale = 3.2, small_card }, glints { scale = 1.8, { 124, -96 }, { -130, 70 } } },
      },
    },
    close_up "panel113" { close = "close113", size = { 800, 560 }, card },
  },
}
