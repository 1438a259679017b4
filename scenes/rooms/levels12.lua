-- The shut-up parlour. Footprints lead from the vacuum cleaner through four drifts of dust, in the order
-- in which they can be cleaned. Under each a die's face is woven into the carpet: in that order, the code.
local code = "4625"

local cleaner_at = { 230, 610 }
local drifts = {
  { name = "dus1", at = { 440, 578 } },
  { name = "dus4", at = { 640, 482 } },
  { name = "dus2", at = { 1030, 560 } },
  { name = "dus3", at = { 730, 578 } },
}

-- The prints of each stretch of the trail, as { x, y, heading }.
local trail = {
  { { 290, 606, -8 }, { 330, 586, -8 } },
  { { 436, 524, -60 }, { 474, 508, -40 }, { 490, 480, -20 }, { 534, 482, -5 } },
  { { 750, 466, 0 }, { 794, 482, 0 }, { 840, 468, 5 }, { 880, 490, 12 }, { 930, 484, 20 }, { 958, 514, 40 } },
  { { 930, 574, 175 }, { 888, 590, 178 }, { 844, 574, 180 } },
}

local function footprint(step)
  return prop "footprint" { at = { step[1], step[2] }, rotate = step[3] }
end

-- The cells of a grid of nine that bear the pips of each face.
local faces = { { 5 }, { 1, 9 }, { 1, 5, 9 }, { 1, 3, 7, 9 }, { 1, 3, 5, 7, 9 }, { 1, 2, 3, 7, 8, 9 } }

local running_cleaner = { prop "cleaner" { tint = "#b8453f" }, prop "cleaner-on" {} }

local function drift(place, k)
  return clip(place.name) {
    at = place.at, box = around(170, 84), length = 4,
    group {
      frames = from(3),
      prop "carpet-panel" {},
      each(faces[digits(code)[k]], function(cell) return prop "pip" { at = grid(cell, 3, 3, 29, 19) } end),
    },
    prop "dust-drift" { frames = { 1, 2 }, scale = { k > 2 and -1 or 1, 1 } },
    prop "dust-drift" { frames = 3, at = { 30, 0 }, scale = 0.6 },
    group { frames = 2, at = { -50, 16 }, running_cleaner, prop "dust-whirl" {} },
    group { frames = 3, at = { 10, 16 }, running_cleaner, prop "dust-whirl" {} },
  }
end

local sheet = "#c9c6de"

return room {
  answer = digits(code),
  backdrop {
    wall = { 130, 20, 1090, 424 }, walls = "trellis", tint = "#7d7399", trim = "#5c5578", dado = "panels", dado_height = 100,
    floor = "carpet", floor_tint = "#463a62", floor_second = "#6a5c88",
  },
  prop "window-bay" { at = { 420, 186 }, scale = 0.9, tint = "#6b6490" },
  prop "draped-portrait" { at = { 770, 124 }, scale = 0.9, tint = sheet },
  prop "cobweb" { at = { 130, 34 } },
  exit_door "door19" {
    at = { 980, 424 }, exit = "doorhit", style = { size = { 150, 316 }, tint = "#6a6088", casing = "#aaa4c4", hinge = "right" },
  },
  keypad_plate "pw7" { at = { 838, 256 } },
  prop "sheeted-clock" { at = { 176, 446 }, tint = sheet },
  prop "sheeted-sofa" { at = { 410, 450 }, tint = sheet },
  prop "sheeted-chair" { at = { 704, 436 }, scale = 0.9, tint = sheet },
  prop "bagged-chandelier" { at = { 652, 0 }, scale = 0.76, tint = sheet },
  moonbeam { from = { 310, 530, 290 }, to = { 400, 900, 690 } },
  halo { at = { 450, 160 }, radius = 330, cool = true },
  prop "rolled-rug" { at = { 1010, 690 }, rotate = -5, tint = "#6f5478" },

  each(trail, function(stretch) return each(stretch, footprint) end),
  each({ 2, 1, 4, 3 }, function(k) return drift(drifts[k], k) end), -- From the back of the room to the front.
  clip "wacum" {
    at = cleaner_at,
    group { frames = 1, prop "cleaner" { tint = "#b8453f" }, prop "cleaner-off" {} },
    group { frames = 2, running_cleaner },
    hit "blac" { frames = 1, box = around(130, 110, -120, -58) },
  },
}
