-- The jester's room. His pack of cards lies on the drum, and deals three cards: each suit is a button
-- of the jack-in-the-box, to be pressed once for every pip. The jack springs up with the key of the
-- padlock that holds the curtains of the puppet theatre together.
local answer = { 3, 2, 4 }
local suits = {
  { shape = "shape-heart", tint = "#c92f3f" },
  { shape = "spade", tint = "#2a2148" },
  { shape = "shape-diamond", tint = "#d9731f" },
}

local function pip(suit, options)
  return prop(suits[suit].shape)(merged({ tint = suits[suit].tint }, options))
end

-- The arrows that lead along three things in a row, `pitch` apart.
local function onward(pitch, scale)
  return each(2, function(n) return prop "onward" { at = grid(n, 2, 1, pitch), scale = scale } end)
end

local function card(suit, options)
  local pips = answer[suit]
  local columns = pips == 4 and 2 or 1
  local rows = pips // columns
  return group(merged({
    prop "card" {},
    each(pips, function(n) return pip(suit, { at = grid(n, columns, rows, 70, rows == 3 and 70 or 110) }) end),
  }, options))
end

local pack = prop "pack" {}

local cards = item_panel(11) {
  size = { 760, 480 }, tint = "#1f4a44",
  clip "clue" {
    clip "cruchh1" {
      frames = 1, box = around(240, 340),
      group { scale = 3.6, pack }, prop "glint" { at = { 100, -150 }, scale = 2 },
    },
    group {
      frames = 2,
      each(#suits, function(suit) return card(suit, { at = grid(suit, 3, 1, 236) }) end),
      onward(236, 1.8),
    },
  },
}

local buttons = clip "puzA1cnt" {
  at = { 0, -92 }, answer = answer,
  onward(104, 0.8),
  press_tally { answer = answer, pip = 0.7, place = function(n, k) return { grid(n, 3, 1, 104)[1] + 22 * k - 55, 62 } end },
  clip "puz" {
    each(#suits, function(suit)
      local sign = pip(suit, { scale = 0.8 })
      return clip("s" .. suit) {
        at = grid(suit, 3, 1, 104), box = around(92, 100),
        prop "button-well" {},
        group { frames = 1, at = { 0, -7 }, prop "button-side" {}, prop "button-cap" { tint = "#fbf0d4" }, sign },
        group { frames = 2, at = { 0, 2 }, scale = 0.92, prop "button-cap" { tint = "#cdb07c" }, sign },
      }
    end),
  },
}

-- The jack, sprung to `height` above his box.
local function jack(frame, height)
  return group {
    frames = frame, at = { 0, -204 },
    prop "spring" { scale = { 1, height / 100 } },
    prop "jack" { at = { 0, -height } },
  }
end

local jack_in_the_box = group {
  at = { 962, 682 },
  clip "jokers" {
    prop "box-lid-open" { frames = from(2) },
    prop "jack-box" {},
    prop "box-lid" { frames = 1 },
    jack(2, 26), jack(3, 84),
    prop "key" { frames = 2, at = { -107, -272 }, rotate = 90 },
    tower_key { frames = 3, at = { -107, -330 }, rotate = 90, box = around(120, 100) },
  },
  buttons,
}

local style = { size = { 290, 380 } }

-- The left curtain, from the outer end of its rail, with its edge drawn back by a `share` of its width.
local function curtain(share)
  local width, drop = style.size[1] / 2, style.size[2]
  local folds = 6
  local function seam(n)
    local x = width * n / folds
    return x * (1 - share * 0.45), x * (1 - share), x * (1 - share * 0.9)
  end
  local fringe = fmt('<path d="M0 %gH%g" stroke="#e9bd5a" stroke-width="18" stroke-dasharray="4 2"/>',
    drop - 9, select(3, seam(folds)))
  return draw(joined(folds, function(n)
    local top, waist, hem = seam(folds + 1 - n)
    local fold = fmt("M0 0H%gQ%g 170 %g 230Q%g 290 %g %gH0z", top, top, waist, hem, hem, drop)
    return fmt('<path d="%s" fill="%s" stroke="#0f3440" stroke-width="2"/>', fold, n % 2 == 0 and "#1d6670" or "#2a8686")
  end) .. fringe)
end

local function curtains(side)
  local function drawn(frames, share)
    return group { frames = frames, curtain(share), prop "curtain-chain" { at = { 0, 228 }, scale = { 1 - share, 1 } } }
  end
  return group {
    at = { 145 * side, -380 }, scale = { -side, 1 },
    drawn({ 1, 2 }, 0), drawn(3, 0.25), drawn(4, 0.52), drawn(5, 0.8),
  }
end

local theatre = clip "ex14door" {
  at = { 560, 556 },
  doorway { frames = from(3), style = style },
  curtains(-1), curtains(1),
  prop "proscenium" {},
  group { frames = 1, at = { 0, -152 }, prop "shackle" {}, prop "heart-lock" {} },
  each({ 0, -36, -75, -116 }, function(x, n)
    return group {
      frames = n + 1, at = { x, -142 },
      group { at = { 0, 12 }, scale = 0.85, prop "shackle" {}, prop "heart-lock" { at = { 0, 10 } } },
      prop "chain-ring" {},
    }
  end),
  way_out "Lpdoor14" { frames = 5, style = style },
}

return tower_room {
  backdrop {
    wall = { 60, 0, 1130, 556 }, tint = "#8c2438", trim = "#3f1a30",
    floor = "diamonds", floor_tint = "#3a1c34", floor_second = "#a8783c",
  },
  prop "harlequin-wall" {},
  prop "bunting" { at = { 60, 22 } },
  prop "bunting" { at = { 760, 22 } },
  prop "marionette" { at = { 262, 14 } },
  prop "masks" { at = { 858, 172 }, scale = 0.8 },
  prop "lute" { at = { 1080, 222 }, rotate = 6, scale = 0.66 },
  prop "unicycle" { at = { 132, 562 } },
  halo { at = { 560, 330 }, radius = 480 },
  theatre,
  hit "hitobj21" { box = { 415, 200, 290, 356 } },
  prop "drum" { at = { 262, 708 } },
  item(18) { at = { 262, 540 }, box = around(100, 110), shadow { at = { 4, 42 }, width = 90 }, pack },
  prop "juggling-balls" { at = { 450, 616 } },
  jack_in_the_box,

  panels = cards,
  icons = {
    icon(18) {
      group { frames = 1, rotate = 8, pack },
      each(#suits, function(suit)
        return card(suit, { frames = 2, at = { 20 * (suit - 2), 0 }, rotate = 14 * (suit - 2), scale = 0.26 })
      end),
    },
  },
}
