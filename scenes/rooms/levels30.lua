-- The laundry. The door key is kept in a niche behind a picture of nine tiles: wash day under a rainbow.

local picture = prop "wash-day" {}
local key = prop "key" {}

-- The niche, with the finished picture swung right round on its hinges.
local open_niche = { prop "picture-back" {}, prop "niche" {} }
local hanging_key = { halo { at = { 0, 0 }, radius = 178 }, group { rotate = 90, scale = 3, key } }

return room {
  backdrop {
    wall = { 90, 40, 1090, 524 }, walls = "brick", tint = "#cfcad8", dado = "plaster", dado_tint = "#7f84c0", dado_height = 150,
    trim = "#5f6298", floor = "bricks", floor_tint = "#96584a", skirting = false,
  },
  exit_door "door30" {
    at = { 600, 524 },
    style = {
      size = { 160, 330 }, shape = "arch", leaf = "planks", tint = "#6f74c0", casing = "#a8685a", blocks = true, handle = "keyhole",
    },
  },
  prop "window-cellar" { at = { 900, 122 }, scale = 0.9, tint = "#a9a4c0" },
  prop "herb-bunch" { at = { 1046, 150 }, tint = "#9a7fe0" },
  prop "airer" { at = { 286, 92 } },
  prop "hanging-lantern" { at = { 600, 0 }, scale = 0.8, tint = "#35334d" },

  clip "cPuzzle" {
    at = { 872, 296 }, scale = 0.36,
    tile_board { frames = { 1, 2 }, prefix = "cPuz", picture = picture, unmarked = true },
    group { frames = 3, open_niche, clip "cirPuzKey" { hanging_key } },
    hit "cPuzHit" { box = around(490, 490) },
  },

  prop "wash-copper" { at = { 240, 590 } },
  halo { at = { 240, 530 }, radius = 300, alpha = 0.6 },
  prop "steam" { at = { 226, 372 } },
  prop "puddle" { at = { 520, 668 } },
  prop "dolly-tub" { at = { 436, 640 } },
  prop "mangle" { at = { 966, 676 } },
  prop "linen-basket" { at = { 764, 634 } },
  halo { at = { 600, 100 }, radius = 300, alpha = 0.7 },

  icons = { icon(104) { group { rotate = -40, key } } },

  close_ups = {
    close_up "cPuzzlePanel" {
      close = "close200", tint = "#45477f",
      tile_board { prefix = "cPuz", picture = picture },
      clip { frames = 3, box = around(482, 482), open_niche },
      item(104) { frames = 3, box = around(220, 320), hanging_key, prop "glint" { at = { 56, -96 }, scale = 2 } },
    },
  },
}
