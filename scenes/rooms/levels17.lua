-- The bakehouse. Two slates lie under flour, and a wet cloth wipes them. One has the baker's tally of five
-- kinds of bread; the other puts four of them in order for the keypad.
local code = "9362"

-- The breads of the code in its order, then one that is not asked for; and the rows of the tally.
local breads = { "pretzel", "baguette", "cottage-loaf", "croissant", "tin-loaf" }
local counts = merged(digits(code), { 7 })
local tally_rows = { 3, 5, 4, 1, 2 }

local function tally_marks(count)
  local strokes = joined(count, function(n)
    local x = (n - 1) * 11 + (n - 1) // 5 * 6
    return n % 5 == 0 and fmt("M%g 9l45-18", x - 50) or fmt("M%g-14l1 28", x)
  end)
  return draw(fmt('<path d="%s" stroke="#f6efe6" stroke-width="3.5" stroke-linecap="round"/>', strokes))
end

local tally = each(tally_rows, function(bread, row)
  return group {
    at = { -16, grid(row, 1, 5, 44)[2] },
    prop(breads[bread]) { at = { -42, 0 }, scale = 0.68 },
    tally_marks(counts[bread]),
  }
end)

local order = {
  prop "keypad-plate" { at = { -142, 0 }, scale = 0.55 },
  each(#code, function(place)
    local x = 74 * place - 158
    return {
      prop(breads[place]) { at = { x, 0 }, scale = 0.74 },
      place < #code and prop "sign-next" { at = { x + 37, 0 }, scale = 0.36, tint = ink.cream } or {},
    }
  end),
}

-- Flour over a whole slate: clouds of it, loose grains, and a drift along the bottom of the frame.
local function dusting(w, h)
  local function strewn(n) return (n * n * 0.618 % 1 - 0.5) * w, (n * 0.7549 % 1 - 0.5) * h end
  local clouds = joined(44, function(n) return fmt('<use href="#flour-cloud" x="%.0f" y="%.0f"/>', strewn(n)) end)
  local grains = joined(700, function(n) return fmt("M%.0f %.0fh.1", strewn(n + 0.37)) end)
  return fmt([[%s<path d="%s" stroke="#fff3d6" stroke-width="1.4" stroke-linecap="round"/>
    <use href="#flour-drift" transform="translate(0 %g) scale(%g 1)"/>]], clouds, grains, h / 2, w / 200)
end

-- A slate whose `chalk` comes out from under the flour in three wipes.
local function slate(n, at, size, chalk)
  local w, h = table.unpack(size)
  local inner_w, inner_h = w - 10, h - 10
  local function flour(frame, share)
    local unwiped = around(share * inner_w, inner_h, (1 - share) * inner_w / 2)
    return draw(dusting(inner_w, inner_h), { frames = frame, crop = unwiped })
  end
  return clip("dust" .. n) {
    at = at, length = 4,
    draw(fmt([[<g transform="translate(%g %g)"><rect x="-2" y="2" width="%g" height="%g" rx="6" fill="%s" fill-opacity=".35"/>
      <rect width="%g" height="%g" rx="3" fill="#2c3044" stroke="#c08a54" stroke-width="10"/></g>]],
      -w / 2, -h / 2, w + 12, h + 12, ink.shade, w, h)),
    group { frames = from(2), chalk },
    flour(1, 1), flour(2, 0.66), flour(3, 0.33),
    prop "hand-print" { frames = 1, at = { w / 6, 0 }, rotate = 50 * n - 70 },
    hit("walhit" .. n) { frames = 1, box = around(w, h) },
  }
end

local cloth = prop "wet-cloth" {}

local function loaves(x, y, row)
  return each(row, function(bread, n) return prop(bread) { at = { x + 76 * (n - 1), y } } end)
end

return room {
  answer = digits(code),
  backdrop {
    wall = { 50, 30, 1110, 540 }, tint = "#c9784a", ceiling = "beams", trim = "#5c3226", skirting = false,
    floor = "bricks", floor_tint = "#8f5540",
  },
  exit_door "door17" {
    at = { 200, 540 }, exit = "doorhit15",
    style = {
      shape = "bow", leaf = "planks", handle = "ring", size = { 170, 360 }, tint = "#4f7a78", casing = "#d9b98c", blocks = true,
    },
  },
  keypad_plate "pw5" { at = { 352, 330 } },
  prop "bread-oven" { at = { 900, 566 } },
  prop "peel" { at = { 1082, 600 }, rotate = 2 },
  prop "rug-runner" { at = { 190, 570 }, scale = { 0.34, 0.6 }, tint = "#4f7a78" },
  prop "work-table" { at = { 540, 616 }, scale = { 1.1, 0.9 }, tint = "#c99a62" },
  loaves(430, 456, { "tin-loaf", "cottage-loaf" }),
  loaves(464, 560, { "tin-loaf", "cottage-loaf", "tin-loaf" }),
  prop "dough-bowl" { at = { 622, 478 } },
  prop "flour-spill" { at = { 830, 676 } },
  prop "sack" { at = { 984, 694 }, scale = 1.05, tint = "#e4d3b0" },
  prop "open-sack" { at = { 872, 694 } },
  halo { at = { 900, 370 }, radius = 380 },

  slate(1, { 540, 252 }, { 200, 244 }, tally),
  slate(2, { 890, 146 }, { 350, 92 }, order),
  prop "bucket" { at = { 290, 700 }, scale = 1.3, tint = "#8a6a52" },
  item(18) { at = { 306, 646 }, cloth },

  icons = { icon(18) { cloth } },
}
