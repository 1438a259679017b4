-- The library. The door has a slot for each suit. One ace lies on the armchair, one in the table's
-- drawer, and two are shut in books; a third book holds nothing but a bookworm.

-- The aces, in the order of the door's slots.
local aces = {
  { item = 33, suit = "spade", tint = "#2a2340" },
  { item = 34, suit = "heart", tint = "#cf3340" },
  { item = 32, suit = "diamond", tint = "#cf3340" },
  { item = 35, suit = "club", tint = "#2a2340" },
}
local spades, hearts, diamonds, clubs = table.unpack(aces)

local function card(ace)
  local function pip(x, y, scale, rotate)
    return prop("suit-" .. ace.suit) { at = { x, y }, scale = scale, rotate = rotate, tint = ace.tint }
  end
  return { prop "playing-card" {}, pip(0, 0, 0.66, 0), pip(-19, -29, 0.2, 0), pip(19, 29, 0.2, 180) }
end

local function lying(ace, options)
  return item(ace.item)(merged(options, card(ace)))
end

local slots = clip "card" {
  frames = 1, at = { 0, -236 },
  prop "slot-plate" {},
  each(aces, function(ace, k)
    return group {
      at = grid(k, 2, 2, 76, 98),
      prop "card-slot" {},
      prop("suit-" .. ace.suit) { scale = 0.66, tint = ink.gold },
      clip("cards" .. k) { alpha = 0, box = around(76, 98), card(ace) },
    }
  end),
}

-- The filled slots, on the leaf that has swung open.
local function swung_slots()
  local cards = joined(aces, function(ace, k)
    local x, y = table.unpack(grid(k, 2, 2, 76, 98))
    local pip = fmt('<use href="#suit-%s" transform="scale(.8)" color="%s"/>', ace.suit, ace.tint)
    return fmt('<g transform="translate(%g %g)"><use href="#playing-card"/>%s</g>', x, y, pip)
  end)
  return draw(on_open_leaf(212, fmt('<g transform="translate(0 -236)"><use href="#slot-plate"/>%s</g>', cards)),
    { frames = 2 })
end

-- A book that faces the room, and opens to show what is `inside` on its right-hand page.
local function volume(name, options)
  return clip(name) {
    at = options.at, scale = options.scale,
    clip(options.button) { frames = 1, box = around(92, 96), prop "volume-shut" { tint = options.tint } },
    group { frames = 2, prop "volume-open" { tint = options.tint }, group { at = { 33, -2 }, options.inside } },
  }
end

local walnut = "#6b412c"
local bindings = { "#6f3038", "#2f5a48", "#8a6a3c", "#34466a", "#57385a", "#7c4a2e", "#3f6660" }
local bay_width, shelf_height = 196, 100

-- Sets of matching books from `left` to `right`. The same `seed` gives the same books.
local function books(left, right, seed)
  local spines, x = {}, left
  while x < right - 12 do
    local set = (seed + #spines // 3 * 5) * 37 % 61
    local width, height = math.min(14 + set % 4 * 3, right - x), 58 + set % 5 * 5
    spines[#spines + 1] = fmt('<use href="#spine" color="%s" transform="translate(%g) scale(%g %g)"/>',
      bindings[set % #bindings + 1], x, (width - 1) / 20, height / 70)
    x = x + width
  end
  return draw(table.concat(spines))
end

-- A bay of shelves from the ceiling down. It leaves the middle of the shelf numbered `gap` free.
local function bay(left, shelves, gap, width)
  width = width or bay_width
  return each(shelves, function(row)
    local seed = left + 11 * row
    return group {
      at = { left, 20 + row * shelf_height },
      prop "shelf-back" { scale = { width / bay_width, 1 } },
      row == gap and { books(8, 28, seed), books(width - 28, width - 8, seed + 1) } or books(8, width - 8, seed),
      prop "shelf-front" { scale = { width / bay_width, 1 }, tint = walnut },
    }
  end)
end

return room {
  backdrop {
    wall = { 60, 14, 1100, 544 }, tint = "#24503f", trim = "#4d2f22", floor = "carpet", floor_tint = "#2c5a46",
  },
  bay(60, 5, 2), bay(256, 5, 2), bay(452, 1, nil, 256), bay(708, 5), bay(904, 5, 2),
  prop "bust" { at = { 158, 220 }, scale = 0.66, tint = "#d9cdb4" },
  volume("holder2", { at = { 354, 178 }, button = "book2", tint = "#3f7fd0", inside = lying(hearts, { rotate = 8, scale = 0.9 }) }),
  volume("holder4", { at = { 1002, 178 }, button = "boo", tint = "#d9952f", inside = prop "bookworm" {} }),
  exit_door "door25" {
    at = { 580, 544 }, exit = "doorhit17", style = { size = { 212, 376 }, tint = "#7a4a2e", casing = "#553322", handle = false },
    slots,
    swung_slots(),
  },
  prop "rolling-ladder" { at = { 768, 578 }, tint = "#b9854f" },

  prop "library-rug" { at = { 620, 650 } },
  prop "armchair" { at = { 176, 622 }, tint = "#8a3f2e" },
  lying(spades, { at = { 178, 492 }, rotate = -10 }),
  prop "lectern" { at = { 378, 622 }, tint = "#8a5636" },
  volume("holder1", {
    at = { 378, 416 }, scale = 1.1, button = "book1", tint = "#c9363f", inside = lying(diamonds, { rotate = -6, scale = 0.85 }),
  }),
  prop "library-table" { at = { 990, 664 }, tint = "#8a5636" },
  prop "globe" { at = { 1066, 488 }, tint = "#553322" },
  prop "table-lamp" { at = { 910, 488 }, tint = "#2f7a5a" },
  drawer "holder3" {
    at = { 990, 532 }, button = "draw1", style = { size = { 170, 48 }, tint = "#a56a40" },
    contents = item(clubs.item) { group { at = { 0, -3 }, scale = { 1.1, 0.6 }, group { rotate = 84, card(clubs) } } },
  },
  halo { at = { 910, 392 }, radius = 400, alpha = 0.85 },

  icons = each(aces, function(ace) return icon(ace.item) { group { rotate = 8, card(ace) } } end),
}
