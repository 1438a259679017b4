-- The walled vegetable garden. The prize cabbage under the glass cloche has grown round the key of the door:
-- the cloche is lifted, the cabbage pulled, and its leaves peeled one by one.

local heart = 6 -- the frame on which the last leaves part
local greens = { "#58a860", "#74b868", "#94c874", "#b4d888", "#d0e4a0" } -- from the outside in
-- The key stands in the heart, and its bow shows over the top of the cabbage until the last leaves part.
local function round_the_key(size, key_scale)
  return prop "key" { at = { 6 * size, 4 * key_scale - 42 * size - 2 }, rotate = 100, scale = key_scale }
end
local cabbage = { round_the_key(1, 0.55), prop "cabbage" { tint = greens[1] } }

-- Where each peeled leaf is dropped, and how it lies.
local peelings = { { -208, 130, -100 }, { 208, 134, 100 }, { -206, -10, -70 }, { 208, -6, 75 } }

local function peeled(frame)
  local size = 3.1 - 0.42 * (frame - 1)
  return group {
    frames = frame, at = { 0, 120 - 44 * size },
    round_the_key(size, 1.5),
    prop "cabbage" { scale = { frame % 2 == 1 and size or -size, size }, tint = greens[frame] },
  }
end

local prize_bed = clip "holder" {
  at = { 590, 560 },
  prop "cabbage-rosette" {},
  group { frames = { 1, 2 }, at = { 0, -40 }, cabbage },
  prop "cloche" { frames = 1, at = { 0, 8 } },
  prop "cloche" { frames = from(2), at = { 196, 8 } },
  hit "hit1" { frames = { 1, 2 }, box = around(170, 180, 0, -64) },
  prop "cabbage-stump" { frames = 3 },
  thing(14) {
    frames = 3, at = { -134, -26 }, box = around(110, 110),
    shadow { at = { 0, 42 } },
    group { rotate = -30, cabbage },
  },
}

return device_level {
  landscape {
    horizon = 400, shore = "M0 400H1280", ground = { "#cdb890", "#b49a72" },
    distance = {
      prop "out-cloud-2" { at = { 420, 50 } },
      prop "out-peaks-2" { at = { 0, 190 }, scale = { 1, 0.6 } },
      prop "out-oak" { at = { 1090, 330 }, scale = 0.64, tint = "#5a9a48" },
    },
  },
  prop "garden-wall" {},
  prop "espalier" { at = { 620, 420 } },
  key_door {
    at = { 230, 420 },
    style = {
      size = { 160, 260 }, shape = "arch", leaf = "planks",
      tint = "#3f7f9a", casing = "#d8c8a8", blocks = true, view = "meadow",
    },
  },
  prop "raised-bed" { at = { 640, 462 }, scale = { 0.95, 0.55 } },
  each(8, function(n) return prop "leek" { at = { 370 + 60 * n, 448 } } end),
  prop "bean-poles" { at = { 1084, 470 } },
  prop "scarecrow" { at = { 944, 530 }, scale = 0.92 },
  prop "raised-bed" { at = { 630, 586 } },
  prize_bed,
  prop "pumpkin-patch" { at = { 1016, 670 } },
  prop "wheelbarrow" { at = { 220, 660 } },
  prop "out-butterfly" { at = { 380, 250 }, scale = 0.55, rotate = -20, tint = "#fff8ea" },

  icons = {
    stored(14) {
      group { frames = 1, at = { 0, 10 }, scale = 0.8, cabbage },
      group { frames = { 2, heart - 1 }, at = { 0, 8 }, round_the_key(0.8, 0.5), prop "cabbage" { scale = 0.8, tint = greens[3] } },
      prop "cabbage-heart" { frames = heart, scale = 0.36 },
    },
  },
  close_ups = {
    close_up "panel6" {
      close = "close6", size = { 700, 500 }, tint = "#4a3428",
      prop "potting-board" {},
      clip "content" {
        shadow { at = { 0, 116 }, width = 280 },
        each(peelings, function(leaf, n)
          return prop "cabbage-leaf" { frames = from(n + 1), at = { leaf[1], leaf[2] }, rotate = leaf[3], tint = greens[n] }
        end),
        each(heart - 1, peeled),
        hit "hit1" { frames = { 1, heart - 1 }, box = around(290, 290, 0, -10) },
        prop "cabbage-heart" { frames = heart, at = { 0, 70 } },
        door_key { frames = heart, at = { 0, 62 }, scale = 1.5 },
      },
    },
  },
}
