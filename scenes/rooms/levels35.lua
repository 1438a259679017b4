-- The garret. The lodger's cat sits on the mat that hides the door key, and dreams of warm milk.
-- Milk from the fridge, in a bowl from the cupboard, heated in the microwave, lures it off.

local milk, bowl, key = prop "milk-bottle" {}, prop "cat-bowl" {}, prop "key" {}
-- Filled to the brim, so that in the bar it is plainly not the empty bowl.
local bowl_of_milk = { bowl, prop "cat-bowl-brim" {} }
local warm_milk = { bowl_of_milk, prop "steam" { at = { 0, -18 } } }

local fridge = clip "fridge" {
  at = { 498, 476 }, box = around(150, 190),
  prop "fridge-body" {},
  prop "fridge-door" { frames = 1 },
  prop "fridge-inside" { frames = 2 },
  item(53) { frames = 2, at = { 0, -24 }, box = around(100, 100), milk },
}

local turntable = { -18, 14 }
local oven = clip "oven" {
  at = { 498, 324 }, box = around(170, 108),
  prop "microwave" {},
  prop "microwave-door" { frames = 1, tint = "#2c2840" },
  each({ 2, 4 }, function(frame) return prop "microwave-open" { frames = frame } end),
  clip "milkBowl" { frames = { 2, 3 }, at = turntable, alpha = 0, bowl_of_milk },
  group { frames = 3, prop "microwave-door" { tint = "#ffc44d" }, halo { at = turntable, radius = 130 } },
  hit "ovenHit" { frames = 2, box = around(170, 108) },
  clip "milkBowl2" { frames = 4, at = turntable, box = around(116, 90, 0, -10), warm_milk },
}

local key_place = { 56, 12 }
local lying_key = { shadow { at = { 0, 8 }, width = 90 }, group { scale = { -0.85, 0.7 }, key } }

-- The cat shivers, scents the milk, goes to drink it, and leaves the mat to be turned back.
local cat = clip "cat" {
  at = { 690, 590 },
  prop "mat" { frames = { 1, 3 } },
  group { frames = 3, prop "mat-gap" {}, group { at = key_place, lying_key }, prop "mat-corner" {} },
  prop "mat-rolled" { frames = 4 },
  group {
    frames = { 1, 2 },
    prop "cat-sitting" {},
    prop "thought" { at = { 20, -226 } },
    group { at = { 20, -208 }, scale = 0.85, warm_milk },
  },
  prop "cat-face-cold" { frames = 1, at = { 0, -104 } },
  prop "cat-face-eager" { frames = 2, at = { 0, -104 } },
  prop "shape-heart" { frames = 2, at = { 70, -124 }, scale = 0.6, tint = "#e0506a" },
  group { frames = from(3), at = { -350, 56 }, group { at = { -84, -12 }, scale = 0.85, bowl_of_milk }, prop "cat-lapping" {} },
  hit "cat1" { frames = 2, box = { -90, -160, 180, 186 } },
  hit "catHit" { frames = 3, box = around(220, 84, 0, -12) },
  item(55) { frames = 4, at = key_place, box = around(110, 80), lying_key },
}

return room {
  backdrop {
    wall = { 70, 14, 990, 540 }, walls = "stripes", tint = "#e8a988", dado = "boards", dado_tint = "#ecdcc0", dado_height = 110,
    ceiling = "gable", eaves = 310, slope = 330, trim = "#b98a66", floor_tint = "#b98058",
  },
  prop "skylight" {},
  exit_door "door35" {
    at = { 270, 540 }, box = around(146, 300, 0, -150),
    style = { size = { 146, 300 }, shape = "bow", tint = "#7fa89c", casing = "#f1e3c4", handle = "keyhole" },
  },
  prop "washing" { at = { 470, 110 } },
  cupboard "bowlCupboard" {
    at = { 690, 226 }, style = { size = { 130, 104 }, tint = "#f1e3c4", doors = 2 },
    contents = item(52) { at = { 0, 8 }, box = around(100, 84), group { at = { 0, 10 }, bowl } },
  },
  prop "silhouette" { at = { 858, 320 }, tint = "#8a5a3c" },
  prop "mouse-hole" { at = { 392, 540 }, scale = 0.6, tint = "#8a5a3c" },
  fridge,
  oven,
  prop "teapot" { at = { 470, 270 }, scale = 0.7, tint = "#7fa89c" },
  prop "teacup" { at = { 544, 270 }, scale = 0.75, tint = "#f1e3c4" },
  prop "iron-bed" { at = { 974, 672 }, scale = 0.95 },
  prop "stool" { at = { 104, 600 }, tint = "#a8784e" },
  prop "table-lamp" { at = { 104, 508 }, scale = 0.85, tint = "#c8506a" },
  prop "rug-runner" { at = { 330, 640 }, scale = { 0.55, 1 }, tint = "#e0b078" },
  moonbeam { from = { 960, 1110, 240 }, to = { 820, 1080, 560 } },
  cat,
  halo { at = { 104, 426 }, radius = 320, alpha = 0.7 },

  icons = {
    icon(52) { bowl, prop "cat-bowl-milk" { frames = 2 } },
    icon(53) { group { rotate = 14, milk } },
    icon(54) { group { frames = 1, bowl_of_milk }, group { frames = 2, at = { 0, 10 }, warm_milk } },
    icon(55) { group { rotate = -40, key } },
  },

  close_ups = {
    close_up "panel52" {
      close = "close52",
      clip "bowl" {
        box = around(480, 300),
        prop "tea-towel" { scale = 5.4 },
        group { frames = 1, scale = 4.6, bowl },
        prop "milk-splashes" { frames = 2, scale = 5.4 },
        item(54) {
          frames = 2, box = around(480, 300), group { scale = 4.6, bowl_of_milk },
          glints { scale = 2, { 170, -90 }, { -190, -40 } },
        },
      },
    },
  },
}
