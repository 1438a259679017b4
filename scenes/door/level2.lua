-- The gatehouse hall. The four quarters of the arms on the door are hidden about it: behind a curtain,
-- behind a buckler, under a dish cover and in the apples. Each socket is cut with its quarter's charge.
local style = { shape = "arch", size = { 280, 420 } }
local threshold = { 534, 540 }
local arms_at = { 0, -236 }

-- The quarters are items 5 to 8. `flip` turns the outline of a left one into a right one.
local quarters = {
  { outline = "quarter-upper", flip = 1, field = "#c23a48", charge = "charge-tower", metal = "#ffdf84" },
  { outline = "quarter-upper", flip = -1, field = "#f4ead2", charge = "charge-oak-leaf", metal = "#3f8a52" },
  { outline = "quarter-lower", flip = 1, field = "#f2c14e", charge = "charge-raven", metal = "#33264a" },
  { outline = "quarter-lower", flip = -1, field = "#3a6cc0", charge = "charge-anchor", metal = "#f4ead2" },
}

local function shaped(n, field, metal, rim)
  local quarter = quarters[n]
  return {
    draw(fmt('<use href="#%s" fill="%s" stroke="%s"/>', quarter.outline, field, rim), { scale = { quarter.flip, 1 } }),
    prop(quarter.charge) { at = n > 2 and { 7 * quarter.flip, -9 } or nil, scale = n > 2 and 0.85 or 1, tint = metal },
  }
end

local function piece(n) return shaped(n, quarters[n].field, quarters[n].metal, ink.gold) end
local function socket(n) return shaped(n, "#2a1826", "#7c5c58", "#8a5a1c") end
local function place_of(n) return grid(n, 2, 2, 88, 96) end

local function leaf(quarter)
  return {
    prop "arms-leaf" {},
    group { at = arms_at, each(4, function(n) return group { at = place_of(n), quarter(n) } end) },
  }
end

local places = group {
  at = { threshold[1] + arms_at[1], threshold[2] + arms_at[2] },
  each(4, function(n)
    return group {
      at = place_of(n),
      clip("m" .. n) { group { frames = n + 1, piece(n) } },
      hit("hitobj" .. n + 3) { box = around(88, 96) },
    }
  end),
}

local door = clip "ex2door" {
  at = threshold,
  group {
    frames = 2,
    doorway { style = style },
    group { at = { -90, 0 }, scale = { 0.36, 1 }, prop "arms-leaf-edge" { at = { 20, 0 } }, leaf(piece) },
  },
  way_out "Lpdoor2" { frames = 2, style = style },
}

-- Quarter n, with a `turn` and in the `pose` in which it rests, under a cover that is `shut` and then `open`.
local function hidden(n, options)
  return group {
    at = options.at,
    options.behind or {},
    item(n + 4) {
      box = around(88, 88),
      options.shadow or {}, group(merged(options.pose, { group { rotate = options.turn, piece(n) } })),
    },
    options.before or {},
    clip("cover" .. n) {
      clip("mask" .. n) { frames = 1, box = around(130, 130), options.shut, prop "glint" { at = { 30, -26 } } },
      group { frames = 2, options.open },
    },
  }
end

return tower_room {
  backdrop {
    wall = { 50, 40, 1110, 540 }, walls = "stone", tint = "#c99862", trim = "#6b4030", skirting = false,
    ceiling = "beams", floor = "diamonds", floor_tint = "#96583f", floor_second = "#b9835a",
  },
  prop "storm-window" { at = { 1036, 250 } },
  halo { at = { 1084, 500 }, radius = 460 },
  prop "winch" { at = { 160, 562 }, scale = { 0.88, 1 } },
  group { at = threshold, prop "portal" {}, leaf(socket) },
  places,
  door,
  hidden(1, {
    at = { 872, 290 }, pose = { at = { 0, 14 }, scale = 0.85 }, behind = prop "alcove" {},
    shut = prop "alcove-curtain" {}, open = prop "alcove-curtain" { at = { -54, 0 }, scale = { 0.24, 1 } },
  }),
  hidden(2, {
    at = { 828, 510 }, pose = { rotate = 4, scale = 0.85 }, shadow = shadow { at = { 0, 42 } },
    shut = prop "buckler" { at = { 0, -8 } }, open = prop "buckler-fallen" { at = { -50, 92 } },
  }),
  prop "porters-table" { at = { 1010, 708 } },
  prop "candle" { at = { 1086, 560 }, tint = ink.cream, scale = 0.75 },
  hidden(3, {
    at = { 984, 576 }, pose = { at = { -2, 0 }, scale = { 0.9, 0.4 } }, turn = -32, behind = prop "platter" {},
    shadow = shadow { at = { 0, 10 }, width = 110 },
    shut = prop "dish-cover" { at = { 0, 6 } },
    open = group { at = { 22, 126 }, scale = 0.84, shadow { at = { 0, 8 }, width = 160 }, prop "dish-cover" {} },
  }),
  hidden(4, {
    at = { 276, 604 }, pose = { rotate = 12, scale = 0.85 }, behind = prop "apple-heap" {}, before = prop "apple-basket" {},
    shut = prop "basket-cloth" {}, open = prop "basket-cloth-dropped" {},
  }),

  icons = each(4, function(n) return icon(n + 4) { group { scale = 0.86, piece(n) } } end),
}
