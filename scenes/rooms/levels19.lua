-- The servants' hall, on games evening. Each switch turns one die of the door over to its opposite face. The
-- dominoes on the table stand as the dice do, and the slate shows that a domino is worth all of its pips together.
local faces = { 5, 2, 6, 3, 4, 6 }

-- The frame on which each die shows its face, and the pips on the left half of its domino.
local throws = { 2, 1, 2, 2, 2, 1 }
local left_halves = { 4, 1, 2, 1, 2, 3 }

-- Where the pips of a face lie, as places of a three by three grid.
local pip_places = { { 5 }, { 3, 7 }, { 3, 5, 7 }, { 1, 3, 7, 9 }, { 1, 3, 5, 7, 9 }, { 1, 3, 4, 6, 7, 9 } }

local function pip_marks(count)
  return joined(pip_places[count], function(place)
    return fmt('<circle cx="%g" cy="%g" r="5" fill="currentColor"/>', table.unpack(grid(place, 3, 3, 13)))
  end)
end

local function pips(count, options) return draw(pip_marks(count), options) end

local function die_face(count) return fmt('<use href="#die"/><g color="#a8282c">%s</g>', pip_marks(count)) end
local function die(count) return draw(die_face(count)) end
local function die_place(n) return grid(n, 3, 2, 58, 62) end

local function domino(left, right)
  return {
    prop "domino" {},
    pips(left, { at = { -22, 0 }, scale = 0.85, tint = ink.light }),
    pips(right, { at = { 22, 0 }, scale = 0.85, tint = ink.light }),
  }
end

local dice = each(faces, function(face, n)
  return stepper("die" .. n) {
    at = die_place(n),
    faces = each(2, function(frame) return die(frame == throws[n] and face or 7 - face) end),
  }
end)

local thrown_dice = joined(faces, function(face, n)
  local x, y = table.unpack(die_place(n))
  return fmt('<g transform="translate(%g %g)">%s</g>', x, y, die_face(face))
end)
local swung_dice = on_open_leaf(210, fmt('<g transform="translate(0 -278)"><use href="#dice-panel"/>%s</g>', thrown_dice))

local dominoes = each(faces, function(face, n)
  return group { at = grid(n, 3, 2, 102, 60), domino(left_halves[n], face - left_halves[n]) }
end)

local switches = each(6, function(n)
  return stepper("swt" .. n) {
    at = grid(n, 3, 2, 76, 82), box = around(76, 82),
    prop "switch-dome" {},
    faces = { prop "switch-dolly" {}, prop "switch-dolly" { rotate = 180 } },
  }
end)

return room {
  answer = throws,
  backdrop {
    wall = { 70, 40, 1110, 520 }, tint = "#cf9f3a", ceiling = "beams", trim = "#4d2f26",
    dado = "boards", dado_tint = "#4f6a52", dado_height = 112, floor_tint = "#8a5a3c",
  },
  prop "timber-frame" { at = { 590, 70 } },
  exit_door "door15" {
    at = { 590, 520 }, exit = "doorhit13", style = { size = { 210, 366 }, tint = "#8c3a34", casing = "#6b4130" },
    group { frames = 1, at = { 0, -278 }, prop "dice-panel" {}, dice },
    draw(swung_dice, { frames = 2, crop = { -105, -366, 60, 366 } }),
  },
  group { at = { 872, 290 }, prop "switchboard" {}, switches },
  prop "dartboard" { at = { 1026, 140 }, scale = 0.8 },
  group {
    at = { 264, 190 },
    prop "score-slate" {},
    group { at = { -56, 0 }, domino(1, 3) },
    text("=", { at = { 20, 0 }, size = 52 }),
    group { at = { 76, 0 }, die(4) },
  },

  prop "rug-runner" { at = { 610, 570 }, scale = { 0.42, 0.8 }, tint = "#4f6a52" },
  prop "long-table" { at = { 194, 620 } },
  group { at = { 252, 402 }, prop "domino-rack" {}, dominoes },
  prop "oil-lamp" { at = { 50, 484 }, tint = "#3f8f7b" },
  prop "tankard" { at = { 284, 576 } },
  prop "draughts-table" { at = { 948, 664 } },
  prop "stool" { at = { 808, 660 }, tint = "#a8703c" },
  prop "stool" { at = { 1084, 700 }, tint = "#a8703c" },
  prop "tankard" { at = { 1084, 610 } },
  prop "pendant-lamp" { at = { 872, 10 }, tint = "#3f7a5c" },
  halo { at = { 872, 146 }, radius = 340 },
  halo { at = { 50, 404 }, radius = 220 },
}
