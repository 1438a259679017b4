-- The dining room. Polish and a cloth clear the tarnished gong, on which the code is engraved.
local code = "5083"

local polish, cloth = prop "polish" {}, prop "cloth" {}

local gong = clip "west" {
  at = { 920, 380 },
  prop "gong-stand" { tint = "#6b3a2a" },
  prop "gong" {},
  group {
    frames = from(4),
    text(code, { at = { 1, 2 }, size = 56, tint = "#fff0bd", spacing = 2 }),
    text(code, { size = 56, tint = "#4a2a12", spacing = 2 }),
    prop "keypad-plate" { at = { 0, -52 }, scale = 0.42 },
  },
  prop "tarnish" { frames = { 1, 3 } },
  prop "tarnish" { frames = 4, alpha = 0.7 },
  prop "tarnish" { frames = 5, alpha = 0.35 },
  group { frames = 2, prop "lather" { scale = 0.45 }, group { at = { 56, -70 }, rotate = -130, polish } },
  prop "lather" { frames = 3 },
  group { frames = 4, at = { -34, -20 }, cloth },
  group { frames = 5, at = { 36, 24 }, cloth },
  group { frames = 6, prop "glint" { at = { -58, -50 } }, prop "glint" { at = { 60, 50 }, scale = 0.7 } },
  hit "tolet8" { frames = 1, box = around(190, 190) },
  hit "tolet9" { frames = 3, box = around(190, 190) },
}

return room {
  answer = digits(code),
  backdrop {
    wall = { 110, 50, 1060, 520 }, walls = "stripes", tint = "#3f6b52", dado = "boards", dado_height = 120, trim = "#6b4130",
    floor = "parquet", floor_tint = "#9a6238",
  },
  exit_door "door20" { at = { 250, 520 }, exit = "doorhit18", style = { leaf = "glazed", size = { 170, 360 }, handle = "lever" } },
  keypad_plate "pw8" { at = { 404, 322 } },
  prop "window-bay" { at = { 606, 230 }, scale = 0.76, tint = "#b8813a" },
  prop "painting-ship" { at = { 920, 150 }, scale = 0.9, tint = "#c8963c" },
  gong,

  prop "rug" { at = { 580, 634 }, scale = { 1.15, 1 }, tint = "#7c3447" },
  prop "chair" { at = { 500, 574 }, scale = 0.9, tint = "#a83a4a" },
  prop "chair" { at = { 660, 574 }, scale = 0.9, tint = "#a83a4a" },
  prop "dining-table" { at = { 580, 640 }, scale = 0.92, tint = "#8a4f30" },
  prop "candelabra" { at = { 580, 498 }, scale = 0.9, tint = "#f1e3c4" },
  item(21) { at = { 458, 464 }, polish },
  item(20) { -- It hangs over the table's edge.
    at = { 700, 510 },
    prop "cloth" { scale = { 1, 0.55 }, crop = { -44, -40, 88, 41 } },
    prop "cloth" { crop = { -44, 0, 88, 44 } },
  },
  prop "fern" { at = { 1076, 712 }, scale = 0.62, tint = "#35507f" },
  prop "side-table" { at = { 76, 618 }, scale = 0.85, tint = "#a06a40" },
  prop "bowl-fruit" { at = { 76, 510 }, scale = 0.85, tint = "#e4d3b0" },
  halo { at = { 580, 378 }, radius = 380 },

  icons = { icon(20) { group { rotate = -12, cloth } }, icon(21) { polish } },
}
