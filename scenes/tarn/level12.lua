-- The kennel yard. The mountain dog is lying on the key, and gets up only when its bowl is filled.

local bag = prop "biscuit-bag" {}
local gate = key_gate {
  at = { 620, 470 }, box = { -100, -310, 200, 310 }, leaf = "high-gate", hinge = -100, open = 0.22,
  prop "gateway" {},
}

local dog = clip "dog" {
  at = { 330, 596 },
  prop "blanket" { at = { 10, -4 } },
  group { frames = 1, prop "key" { at = { 134, 2 }, scale = { -0.9, 0.9 }, rotate = 10 }, prop "dog-lying" {} },
  group { frames = 2, prop "dog-eating" { at = { 450, 8 } }, door_key { at = { 60, -6 }, box = around(120, 90) } },
}

local bowl = clip "box" {
  at = { 920, 620 },
  prop "dog-bowl" {},
  group {
    frames = 2,
    group { at = { 56, -170 }, rotate = -125, bag },
    each(3, function(n) return prop "biscuit" { at = { 14 - 8 * n, -140 + 30 * n }, rotate = 70 * n } end),
  },
  prop "biscuit-heap" { frames = 3 },
}

return device_level {
  labels = { level12 = 1 },
  landscape {
    horizon = 320, shore = "M0 318H1280",
    distance = {
      prop "out-cloud-2" { at = { 960, 60 } },
      prop "out-peaks-2" { at = { 0, 320 }, scale = { 1, 1.1 } },
    },
  },
  prop "out-pine" { at = { 190, 440 }, scale = 0.78, tint = "#3f7f5a" },
  prop "out-fir" { at = { 1010, 400 }, scale = 0.6, tint = "#2f7a5a" },
  prop "out-fir" { at = { 890, 380 }, scale = 0.42, tint = "#3f8a66" },
  prop "yard-path" {},
  each({ -180, 150, 760, 1090 }, function(x) return prop "out-wall-stone" { at = { x, 472 }, scale = 1.1 } end),
  gate,
  prop "out-bird" { at = { 380, 280 }, tint = "#c9603c" },
  prop "kennel" { at = { 190, 540 } },
  prop "out-flowers" { at = { 820, 478 }, scale = 0.45, tint = "#f4f0ff" },
  prop "barrel" { at = { 1050, 530 }, tint = "#8a5a3c" },
  prop "out-tuft" { at = { 1080, 690 } },
  prop "out-flowers" { at = { 170, 710 }, scale = 0.6, tint = "#6f8fe8" },
  dog,
  bowl,
  hit "hitstobj6" { box = around(150, 100, 920, 590) },
  thing(9) { at = { 1050, 336 }, box = around(96, 116), shadow { at = { 0, 48 }, width = 90 }, bag },

  icons = { stored(9) { group { scale = 0.85, bag } } },
}
