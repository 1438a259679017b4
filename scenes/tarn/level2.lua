-- The cabin's kitchen. Six cups stand upside down on the breakfast table, each over a titbit,
-- and the key is under whichever is turned last.
local titbits = { "sugar-lumps", "strawberry", "biscuit", "cherries", "lemon-slice", "toffee" }

local function cup(titbit, n)
  return clip("cup" .. n) {
    at = grid(n, #titbits, 1, 116), box = around(112, 110, 0, -30),
    group { frames = 2, at = { 0, -24 }, shadow { width = 70 }, prop "cup-upright" {} },
    prop "saucer" {},
    prop "cup-upturned" { frames = 1 },
    group {
      frames = 2,
      prop(titbit) { at = { 8, -10 } },
      door_key { at = { 0, 10 }, box = around(100, 96) },
    },
  }
end

local plate_rack = group {
  at = { 452, 250 },
  prop "plate-rack" {},
  each(3, function(n) return prop "plate" { at = { (n - 2) * 62, -86 }, scale = 0.82, tint = "#3f6fb0" } end),
  each({ "#c9463c", "#e9a23c", "#6b3f8f" }, function(jam, n) return prop "jar" { at = { (n - 2) * 58, 0 }, tint = jam } end),
}

return device_level {
  own_device = true,
  backdrop {
    daylight = true, wall = { 70, 30, 1120, 490 }, walls = "boards", tint = "#6fa8cf", trim = "#f1e9d6",
    floor = "chequer", floor_tint = "#b9714c", floor_second = "#e2c9a0",
  },
  key_door {
    at = { 216, 490 }, lock = "hitstobj2",
    style = { leaf = "planks", tint = "#e6b84f", casing = "#f1e9d6", size = { 164, 356 }, view = "meadow" },
  },
  plate_rack,
  prop "window-tarn-square" { at = { 712, 196 }, tint = "#c9463c" },
  prop "range" { at = { 990, 510 } },
  prop "kettle" { at = { 936, 322 }, scale = 0.85, tint = "#c9463c" },
  prop "hanging-pans" { at = { 944, 150 }, scale = 0.8, tint = "#cf7444" },
  prop "chair" { at = { 500, 550 }, tint = "#c9463c" },
  sunbeam { from = { 630, 800, 300 }, to = { 460, 780, 600 } },
  prop "breakfast-table" { at = { 720, 560 } },
  prop "loaf-board" { at = { 610, 456 } },
  prop "teapot" { at = { 770, 452 }, scale = 1.2, tint = "#f6efe0" },
  prop "boiled-egg" { at = { 470, 458 } },
  prop "jug" { at = { 886, 452 }, tint = "#3f6fb0" },
  prop "boiled-egg" { at = { 972, 458 } },
  group { at = { 720, 546 }, each(titbits, cup) },
  prop "milk-churn" { at = { 150, 676 } },
  prop "sleeping-cat" { at = { 264, 690 }, tint = "#e08a3c" },

  icons = { stored_key(1) },
}
