-- The dairy. Two pictures of painted tiles, a cow and a windmill, are let into its door. Both are in
-- pieces, and the door opens when both are whole.
local pictures = { prop "cow-picture" {}, prop "windmill-picture" {} }

local function on_the_door(picture, n)
  return clip("puzzle" .. n) {
    frames = 1, at = { grid(n, 2, 1, 150)[1], -250 }, box = around(136, 136),
    tile_board { frames = 1, scale = 0.28, prefix = "p", picture = picture, unmarked = true },
    tile_picture { frames = 2, scale = 0.28, picture = picture },
    prop "latch" { frames = 1, at = { 0, 94 } },
    prop "latch" { frames = 2, at = { 0, 94 }, rotate = 90 },
  }
end

local function tile_panel(picture, n)
  return close_up("panel_pw" .. n + 1) {
    close = "close_pw" .. n + 1, size = { 620, 560 }, tint = "#22305e",
    clip("puz" .. n) { tile_board { prefix = "p", picture = picture } },
  }
end

local wall = { 100, 42, 1068, 540 }
local frieze = each(22, function(n) return prop "delft-tile" { at = { wall[1] + 44 * n - 22, 108 } } end)

return room {
  backdrop {
    wall = wall, walls = "tiles", tint = "#bcc8d8", dado = "tiles", dado_tint = "#3f64a8", dado_height = 146, trim = "#2f4a86",
    floor = "diamonds", floor_tint = "#55648a", floor_second = "#a8b0c0",
  },
  frieze,
  exit_door "door8" {
    at = { 410, 540 }, exit = "doorhit7",
    style = {
      size = { 320, 372 }, shape = "bow", leaf = "plain", tint = "#35589c", casing = "#ece6da", handle = false, slides = true,
    },
    prop "door-boards" { frames = 1 },
    prop "open-leaves" { frames = 2, crop = { -160, -372, 320, 372 } },
    each(pictures, on_the_door),
  },
  prop "cheese-shelf" { at = { 790, 250 } },
  prop "slate-table" { at = { 770, 580 } },
  prop "jug" { at = { 866, 428 }, scale = 0.85, tint = "#4a78c4" },
  prop "cheese-press" { at = { 1030, 640 } },
  prop "hanging-lantern" { at = { 640, 0 }, scale = 0.9, tint = "#2e2b44" },
  prop "butter-churn" { at = { 156, 590 } },
  prop "milk-can" { at = { 872, 712 }, scale = 0.75 },
  prop "milk-can" { at = { 720, 586 }, scale = 0.62 },
  prop "bucket" { at = { 810, 584 }, scale = 0.85, tint = "#b9c4d6" },
  prop "sleeping-cat" { at = { 300, 664 }, tint = "#d9a060" },
  prop "saucer" { at = { 204, 668 } },
  halo { at = { 640, 114 }, radius = 340 },

  close_ups = each(pictures, tile_panel),
}
