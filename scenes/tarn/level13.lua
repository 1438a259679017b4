-- The veranda, laid for a birthday breakfast. The key of the house is in the present,
-- whose ribbon is cut with the scissors from the sewing basket on the swing seat.

local scissors = prop "scissors" { tint = "#e0443c" }

local sewing_basket = clip "holder" {
  at = { 1020, 490 },
  clip "hit1" {
    frames = 1, box = around(130, 110, 0, -44),
    prop "scissors" { at = { -34, -48 }, rotate = 20, scale = 0.8, tint = "#e0443c", crop = { -50, -30, 60, 60 } },
    prop "work-basket" {},
    prop "basket-lid" { at = { 0, -52 }, rotate = 5 },
  },
  group {
    frames = 2,
    prop "basket-lid-open" { at = { 0, -48 } },
    thing(10) { at = { 0, -72 }, box = around(110, 120), group { rotate = 80, scissors } },
    prop "work-basket" {},
  },
}

local present = clip "gift" {
  at = { 690, 468 },
  prop "tissue" { frames = from(4) },
  door_key { frames = 5, at = { 0, -100 }, box = around(120, 100) },
  prop "present-box" {},
  prop "present-lid" { frames = { 1, 3 }, at = { 0, -80 } },
  prop "ribbon" { frames = { 1, 2 } },
  group { frames = 2, at = { -36, -66 }, rotate = 20, scissors },
  prop "ribbon-cut" { frames = from(3) },
  group { frames = 4, prop "confetti" {}, prop "present-lid" { at = { 6, -156 }, rotate = 18 } },
  group { frames = 5, at = { 130, 160 }, shadow { at = { 0, 8 }, width = 160 }, prop "present-lid" {} },
}

return device_level {
  labels = { level13 = 1 },
  landscape {
    horizon = 350, shore = "M0 348H1280", sky = { "#7fb8e8", "#fdf0d4" },
    distance = {
      prop "out-sun" { at = { 560, 200 } },
      prop "out-peaks-1" { at = { 380, 320 }, scale = { 0.8, 0.55 } },
      prop "out-hills" { at = { 0, 352 }, scale = { 1, 0.7 }, tint = "#7fb868" },
    },
  },
  prop "out-oak" { at = { 1040, 400 }, scale = 0.5, tint = "#5f9f50" },
  each({ 470, 880, 1130 }, function(x) return prop "out-bush" { at = { x, 500 }, tint = "#4f9a5a" } end),
  prop "veranda" {},
  each(11, function(n) return prop "wisteria" { at = { 330 + 74 * n, 40 }, scale = 0.75 + n * 7 % 4 * 0.14 } end),
  key_door { at = { 210, 524 }, style = { leaf = "glazed", tint = "#b8453f", casing = "#fffaf0", size = { 166, 370 } } },
  prop "pot-flower" { at = { 62, 560 }, tint = "#c9704a" },
  prop "swing-seat" { at = { 980, 590 } },
  prop "cushion" { at = { 906, 490 }, scale = 0.85, tint = "#f4c65a" },
  sewing_basket,
  prop "chair" { at = { 400, 590 }, tint = "#5f9fd8" },
  prop "breakfast-table" { at = { 600, 610 } },
  prop "birthday-cake" { at = { 556, 458 } },
  prop "teapot" { at = { 466, 466 }, scale = 0.7, tint = "#f4c65a" },
  prop "teacup" { at = { 586, 486 }, scale = 0.8, tint = "#e8808a" },
  prop "sleeping-cat" { at = { 980, 680 }, tint = "#e09a50" },
  hit "hitstobj7" { box = around(130, 140, 690, 404) },
  present,

  icons = { stored(10) { group { rotate = -30, scissors } } },
}
