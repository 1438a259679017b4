-- The cabin's kitchen. Six cups stand upside down on the breakfast table, each over a titbit,
-- and the key is under whichever is turned last, as the slate by the range tells.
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
  each({ "#e8dcc0", "#3f6fb0", "#a8703f" }, function(glaze, n) return prop "crock" { at = { (n - 2) * 58, 0 }, tint = glaze } end),
}

-- The slate by the range keeps count: a cup chalked upright for each cup turned, and after six of them the key.
local chalk = "#f4f0e4"
local upturned = fmt([[<path d="M-14 10h28M-12 10q0-24 12-24t12 24M12 0q8 0 8 5" fill="none" stroke="%s" stroke-opacity=".6"
  stroke-width="2.5" stroke-dasharray="4 4" stroke-linecap="round"/>]], chalk)
local upright = fmt([[<path d="M-12-10h24q0 20-12 20t-12-20z" fill="%s"/><path d="M12-6q8 0 8 5t-8 5M-16 13h32" fill="none"
  stroke="%s" stroke-width="3" stroke-linecap="round"/>]], chalk, chalk)
local chalk_key = [[<path d="M-10-8a8 8 0 1 0 .1 0M-2 0h20M11 0v6M16 0v5" fill="none" stroke="%s" stroke-width="%s"
  %s stroke-linecap="round"/>]]
local tally = clip "tally" {
  at = { 938, 166 }, length = 7,
  prop "kitchen-slate" {},
  each(6, function(k)
    local x, y = table.unpack(grid(k, 3, 2, 38, 48))
    return {
      draw(upturned, { at = { x - 30, y + 2 }, frames = { 1, k } }),
      draw(upright, { at = { x - 30, y + 2 }, frames = from(k + 1) }),
    }
  end),
  draw(fmt('<path d="M34-9l9 9-9 9" fill="none" stroke="%s" stroke-width="3" stroke-linecap="round"/>', chalk)),
  draw(fmt(chalk_key, chalk, 2.5, 'stroke-opacity=".6" stroke-dasharray="4 4"'), { at = { 68, 0 }, frames = { 1, 6 } }),
  draw(fmt(chalk_key, "#ffd66b", 4, ""), { at = { 68, 0 }, frames = 7 }),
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
  tally,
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
