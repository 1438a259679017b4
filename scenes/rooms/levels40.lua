-- The joiner's shop. Put in order, the marquetry swan uncovers two sockets, for the shapes that the
-- fretsaw cuts from the marked board. They uncover a third, for the star in the bench's drawer.
local cherry = "#d9764a"
local heart = { item = 106, shape = "heart", tint = cherry }
local diamond = { item = 107, shape = "diamond", tint = cherry }
local star = { item = 84, shape = "star", tint = "#f0c060" }
local sawn = { heart, diamond }

-- A shape of wood, 84 across.
local function piece(wood)
  local art = prop("shape-" .. wood.shape)
  return group { scale = 1.4, art { at = { 1.5, 3 }, tint = "#7a3c24" }, art { tint = wood.tint }, prop "grain" {} }
end

local function socket(wood)
  local art = prop("shape-" .. wood.shape)
  return { prop "socket-bed" {}, art { scale = 1.62, tint = "#9a6a3c" }, art { scale = 1.45, tint = "#2a1618" } }
end

local fretsaw, swan = prop "fretsaw" {}, prop "swan-marquetry" {}

local function on_board(n) return grid(n, 2, 1, 42) end

-- The board, with its two shapes in a tint: of pencil, or of the holes where they were.
local function board(tint)
  return {
    prop "board" {},
    each(sawn, function(wood, n) return prop("shape-" .. wood.shape) { at = on_board(n), scale = 0.64, tint = tint } end),
  }
end

local marked_board = {
  board(ink.sepia),
  each(sawn, function(wood, n) return prop("shape-" .. wood.shape) { at = on_board(n), scale = 0.58, tint = wood.tint } end),
  prop "saw-marks" {},
}
local sawn_board = board "#2b2148"

local picture_at, sockets_at = { -88, 0 }, { 250, 0 }

-- The three sockets, which lie behind shutters until the frame `solved`. Each of the two sawn shapes,
-- once fitted, draws back half of the star's shutter.
local function sockets(solved, prefix)
  return group {
    at = sockets_at,
    each(3, function(n) return prop "shutter" { at = grid(n, 1, 3, 156) } end),
    each(sawn, function(wood, n)
      local at = grid(n, 1, 2, 312)
      return group {
        frames = from(solved),
        group { at = at, socket(wood) },
        clip(prefix .. n) {
          alpha = 0,
          group { at = at, piece(wood) },
          clip { mask = { -70, 70 * (n - 2), 140, 70 }, socket(star) },
        },
      }
    end),
    group { frames = from(5), piece(star) },
  }
end

local niche = prop "niche" { frames = 6, at = picture_at }
local key = prop "key" { scale = 2 }

local bench_drawer = { size = { 170, 44 }, tint = "#c98f52" }

return room {
  backdrop {
    wall = { 24, 56, 1010, 526 }, walls = "clapboard", tint = "#b9ad88", trim = "#8f6a44", ceiling = "beams",
    floor_tint = "#a9784a",
  },
  exit_door "door40" {
    at = { 134, 526 }, style = { size = { 156, 350 }, leaf = "braced", handle = "keyhole", tint = "#5b8494", casing = "#dcbc84" },
  },
  prop "window-sash" { at = { 352, 246 }, scale = 0.9, tint = "#5b8494" },
  halo { at = { 494, 140 }, radius = 360 },
  prop "pendant-lamp" { at = { 494, 30 }, scale = 0.8, tint = "#b8453f" },
  prop "planks" { at = { 1066, 590 } },

  clip "cirPuz" {
    at = { 680, 246 }, scale = 0.38, box = around(690, 510),
    prop "marquetry-case" {},
    tile_board { frames = 1, at = picture_at, prefix = "c", picture = swan, unmarked = true },
    tile_picture { frames = from(3), at = picture_at, picture = swan },
    sockets(3, "wdd"),
    niche,
    clip "key109" { frames = 6, at = picture_at, key },
  },
  cupboard "s" {
    at = { 912, 246 }, style = { size = { 132, 150 }, tint = "#5b8494", hinge = "right" },
    contents = {
      prop "cabinet-knob" { at = { 6, -20 } },
      item(108) { box = around(100, 100), group { rotate = -12, scale = 1.1, fretsaw } },
    },
  },

  prop "joiners-bench" { at = { 560, 606 }, tint = "#dcb074" },
  prop "plane" { at = { 400, 432 } },
  prop "plane" { at = { 790, 430 }, scale = { -0.7, 0.8 } },
  prop "shaving" { at = { 490, 432 }, scale = 0.8 },
  prop "shavings" { at = { 330, 664 } },
  prop "shavings" { at = { 750, 660 }, scale = { -0.8, 0.8 } },
  drawer "drawer" {
    at = { 640, 478 }, style = bench_drawer, button = "rDraw",
    contents = item(star.item) { at = { 0, 0 }, group { scale = 0.8, piece(star) } },
  },
  item(105) { at = { 620, 400 }, box = around(110, 76), shadow { at = { 0, 30 }, width = 130 }, marked_board },
  prop "half-made-chair" { at = { 940, 672 }, tint = "#ecc88c" },

  icons = {
    icon(105) {
      group { frames = 1, scale = 0.92, marked_board },
      group {
        frames = 2, scale = 0.92,
        sawn_board,
        each(sawn, function(wood, n) return clip("wood" .. wood.item) { at = on_board(n), scale = 0.42, piece(wood) } end),
      },
    },
    each({ heart, diamond, star }, function(wood) return icon(wood.item) { piece(wood) } end),
    icon(108) { group { rotate = -30, scale = 0.92, fretsaw } },
    icon(109) { prop "key" { rotate = -30 } },
  },

  close_ups = {
    close_up "panel105" {
      close = "close105",
      clip "object105" { frames = 1, box = around(580, 350), group { scale = 6, marked_board } },
      group {
        frames = 2,
        group { at = { 0, -80 }, scale = 4.4, sawn_board },
        each(sawn, function(wood, n)
          return item(wood.item) { at = { grid(n, 2, 1, 220)[1], 154 }, scale = 1.9, rotate = 30 * n - 45, piece(wood), glints { scale = 1.1, { 30, -30 }, { -30, 24 } } }
        end),
      },
    },
    close_up "circlePuzPanel" {
      close = "close104", size = { 810, 570 },
      prop "marquetry-case" {},
      tile_board { frames = 1, at = picture_at, prefix = "c", picture = swan },
      tile_picture { frames = from(2), at = picture_at, picture = swan },
      sockets(2, "wd"),
      group {
        at = sockets_at,
        each(2, function(n) return hit("woodHit" .. n) { frames = 2, at = grid(n, 1, 2, 312), box = around(140, 140) } end),
        hit "woods2Hit" { frames = 3, box = around(140, 140) },
      },
      niche,
      item(109) { frames = 6, at = picture_at, box = around(200, 140), key, glints { scale = 1.2, { 70, -40 }, { -64, 26 } } },
    },
  },
}
