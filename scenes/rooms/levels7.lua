-- The bathroom. A razor cuts the cord round the hamper, where the plumber left his overalls and his
-- spanner. That undoes the basin's trap, and out drops a rubber stamp: its face is the code in mirror image.
local code = "6473"

local razor, spanner = prop "razor" {}, prop "spanner" {}

local stamp = {
  prop "stamp" {},
  text(code, { at = { 0, 19 }, scale = { -1, 1 }, size = 30, tint = "#7a2430" }),
  text(code, { at = { -0.5, 18.2 }, scale = { -1, 1 }, size = 30, tint = "#ffe9dc" }),
}

local hamper = clip "duspin" {
  at = { 500, 606 },
  prop "hamper-lid-open" { frames = from(3) },
  item(25) { frames = 4, at = { 8, -160 }, group { rotate = -62, scale = 1.1, spanner } },
  prop "hamper" {},
  prop "hamper-lid" { frames = { 1, 2 } },
  prop "overalls" { frames = from(3) },
  prop "cord-tied" { frames = 1 },
  prop "cord-cut" { frames = from(2) },
  group { frames = 2, at = { 22, -100 }, rotate = -20, razor },
  hit "dusss2" { frames = 1, box = around(124, 150, 0, -72) },
}

local basin = clip "pipe" {
  at = { 690, 560 },
  prop "washbasin" {},
  prop "basin-water" { frames = { 1, 2 } },
  prop "trap" { frames = { 1, 2 }, at = { 0, -82 } },
  prop "shape-drop" { frames = 1, at = { 24, -60 }, scale = 0.24, tint = "#bfeaff" },
  group { frames = 2, at = { 32, -76 }, rotate = 190, spanner },
  prop "puddle" { at = { 0, 16 }, frames = { 1, 2 }, scale = 0.35 },
  group { frames = from(3), prop "puddle" { at = { 40, 36 }, scale = 1.4 }, prop "trap" { at = { 116, 16 }, rotate = -80 } },
  prop "gush" { frames = 3 },
  hit "sinks1" { frames = 1, box = around(150, 190, 0, -110) },
  item(26) {
    frames = 4, at = { 24, 8 }, box = around(100, 96),
    shadow { at = { 0, 28 }, width = 70 },
    group { at = { 0, 8 }, scale = 0.5, prop "stamp" {}, prop "suds" { at = { -6, 28 }, scale = 0.6 } },
    prop "glint" { at = { 28, -10 } },
  },
}

return room {
  answer = digits(code),
  backdrop {
    wall = { 120, 56, 1090, 530 }, walls = "tiles", tint = "#8fbcd0", dado = "tiles", dado_tint = "#4f8aac", dado_height = 176,
    trim = "#dfe6e4", floor = "chequer", floor_tint = "#33405e", floor_second = "#d5dcdc",
  },
  exit_door "door23" {
    at = { 976, 530 }, exit = "doorhit17", style = { size = { 164, 364 }, tint = "#e2e2d6", casing = "#2f4f78", hinge = "right" },
  },
  keypad_plate "pw9" { at = { 826, 300 } },
  prop "window-round" { at = { 330, 200 }, scale = 0.9, tint = "#e9ece4" },
  prop "shower" { at = { 150, 440 } },
  prop "towel-rail" { at = { 520, 290 } },
  prop "wall-shelf" { at = { 522, 246 }, scale = { 0.84, 0.62 }, tint = "#e9ece4" },
  prop "shaving-mug" { at = { 462, 233 } },
  item(24) { at = { 548, 212 }, box = around(104, 84), razor, prop "glint" { at = { 30, -26 } } },
  prop "mirror-oval" { at = { 690, 250 }, tint = "#dba63f" },
  prop "pendant-lamp" { at = { 690, 0 }, scale = 0.85, tint = "#e9ece4" },
  basin,
  prop "bath-mat" { at = { 290, 664 } },
  prop "claw-foot-bath" { at = { 240, 620 } },
  prop "suds" { at = { 200, 456 }, scale = 1.3 },
  prop "suds" { at = { 300, 460 } },
  hamper,
  halo { at = { 690, 116 }, radius = 380, alpha = 0.6 },

  icons = {
    icon(24) { group { rotate = -25, scale = 0.92, razor } },
    icon(25) { group { rotate = -40, spanner } },
    icon(26) { stamp },
  },

  close_ups = {
    close_up "panel7" { close = "close7", group { scale = 5.2, stamp }, prop "keypad-plate" { at = { 0, -142 }, scale = 0.8 } },
  },
}
