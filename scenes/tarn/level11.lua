-- The bird hide. The cupboard's tiles are nine birds. Sky, reeds and water tell each one's row,
-- but only the plate in the field guide tells their order. The cupboard stays in sight beside the open guide.
local birds = { "goose", "swallow", "gull", "kingfisher", "heron", "owl", "mallard", "coot", "swan" }

local bird_plate = { prop "habitats" {}, each(birds, function(bird, k) return prop(bird) { at = grid(k, 3, 3, 150) } end) }

local shut_guide = { prop "guide-shut" {}, text("BIRDS", { at = { 12, -140 }, size = 60, tint = "#ffe9a8" }) }
local open_guide = { prop "guide-open" {}, tile_picture { at = { 170, 0 }, scale = 0.65, picture = bird_plate } }

local cupboard_style = { size = { 170, 180 }, tint = "#a8703f", front = "panel" }

local locker = clip "cup" {
  at = { 152, 290 },
  cabinet_case(cupboard_style),
  group {
    frames = 1,
    cabinet_shut(cupboard_style),
    tile_board { scale = 0.31, prefix = "s", picture = bird_plate, unmarked = true },
    hit "hit1" { box = around(170, 180) },
  },
  group { frames = 2, cabinet_open(cupboard_style), door_key { at = { 0, 60 } } },
}

local slot = group {
  at = { 586, 250 },
  clip {
    mask = around(600, 190),
    prop "marsh" {},
    prop "heron" { at = { -170, 10 }, scale = 0.9 },
    prop "swan" { at = { 60, 6 }, scale = 0.7 },
    prop "mallard" { at = { -50, 46 }, scale = 0.5 },
    prop "goose" { at = { -40, -66 }, scale = 0.4 },
    each({ -280, -236, 170, 226, 280 }, function(x, n) return prop "out-reeds" { at = { x, 104 }, scale = 0.5 + n % 2 * 0.2 } end),
  },
  prop "slot-frame" {},
}

return device_level {
  labels = { level11 = 1 },
  backdrop {
    wall = { 44, 30, 1130, 540 }, walls = "boards", tint = "#4a6444", trim = "#3c3a28",
    ceiling = "beams", floor_tint = "#6a5638",
  },
  key_door {
    at = { 1026, 540 },
    style = { leaf = "braced", tint = "#7f9460", casing = "#4a4028", size = { 140, 350 }, view = "meadow" },
  },
  slot,
  sunbeam { from = { 280, 892, 402 }, to = { 200, 1000, 720 } },
  locker,
  prop "cobweb" { at = { 46, 62 }, scale = 0.8 },
  prop "flask" { at = { 340, 378 }, scale = 0.85 },
  prop "log-seat" { at = { 480, 610 } },
  prop "telescope" { at = { 800, 610 } },
  prop "boots" { at = { 170, 580 }, tint = "#3f7f5a" },
  prop "mouse" { at = { 930, 650 }, tint = "#a08c7c" },
  thing(8) {
    at = { 520, 478 }, box = around(100, 110),
    shadow { at = { 0, 48 }, width = 110 },
    group { scale = 0.22, shut_guide },
  },

  icons = { stored(8) { group { frames = 1, scale = 0.2, shut_guide }, group { frames = 2, scale = 0.135, open_guide } } },
  close_ups = {
    close_up "panel3" {
      close = "close3", tint = "#2c3c2c",
      clip "book" { clip "hit1" { frames = 1, box = around(340, 440), shut_guide }, group { frames = 2, open_guide } },
    },
  },
  panels = {
    close_up "panel1" {
      close = "close1", size = { 620, 590 }, tint = "#5a4028",
      -- The tiles count only with the guide lying open: its place stays empty until the guide has been opened,
      -- and lights up while the tiles lie in order without it. Then come the tiles in order, ticked once they
      -- are, then the key, grey until the cupboard opens.
      group {
        at = { 0, -212 },
        stepper "guide_holder" {
          at = { -160, 0 },
          faces = {
            prop "guide-place" {},
            { prop "guide-place" {}, group { scale = 0.2, open_guide } },
            { halo { at = { 0, 0 }, radius = 110 }, prop "guide-place-lit" {} },
          },
        },
        prop "then-arrow" { at = { -68, 0 } },
        stepper "order_sign" {
          faces = { prop "tiles-in-order" {}, { prop "tiles-in-order" {}, prop "tick-badge" { at = { 38, 38 } } } },
        },
        prop "then-arrow" { at = { 68, 0 } },
        stepper "key_sign" {
          at = { 150, 0 },
          faces = { prop "key" { scale = 1.1, alpha = 0.3 }, { halo { at = { 0, 0 }, radius = 60 }, prop "key" { scale = 1.1 } } },
        },
      },
      clip "puz" { at = { 0, 70 }, scale = 0.78, tile_board { prefix = "s", picture = bird_plate } },
    },
  },
}
