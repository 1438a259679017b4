-- The bunk room. A mitten is packed in the rucksack, and the key is in the mitten.

local rucksack = { prop "rucksack" {}, prop "flap-buckled" {} }
local opened_rucksack = { prop "flap-thrown-back" {}, prop "rucksack" {} }
local mitten, emptied_mitten = prop "mitten-with-key" {}, prop "mitten" {}

local function stored_pair(n, scale, before, after)
  return stored(n) { group { frames = 1, scale = scale, before }, group { frames = 2, scale = scale, after } }
end

-- The close-up `panel`N of something that one tap turns from `before` to `after`.
local function unpacking(n, before, after)
  return close_up("panel" .. n) {
    close = "close" .. n, size = { 620, 520 }, tint = "#6b2f34",
    clip "content" { clip "hit1" { frames = 1, box = around(380, 380), before }, group { frames = 2, after } },
  }
end

return device_level {
  own_device = true,
  backdrop {
    daylight = true, wall = { 40, 0, 1130, 550 }, walls = "boards", tint = "#e0b878", trim = "#9a6238",
    ceiling = "gable", eaves = 330, slope = 400, floor_tint = "#9a6a44",
  },
  prop "window-tarn-round" { at = { 585, 92 }, scale = 0.72, tint = "#f1e3c4" },
  key_door {
    at = { 585, 550 },
    style = { leaf = "planks", tint = "#3f6f8f", casing = "#7a4e30", size = { 150, 326 }, view = "meadow" },
  },
  prop "pennants" { at = { 585, 150 } },
  prop "bunks" { at = { 268, 584 } },
  prop "bunks" { at = { 962, 584 }, scale = { -0.86, 1 } },
  prop "skis" { at = { 738, 566 } },
  prop "sleeping-cat" { at = { 310, 478 }, tint = "#6a6880" },
  prop "book-stack" { at = { 930, 480 }, scale = 0.6, tint = "#3f7f78" },
  prop "fleece" { at = { 600, 644 } },
  prop "sledge" { at = { 980, 690 } },
  prop "boots" { at = { 180, 660 }, tint = "#7a4e30" },
  thing(2) {
    at = { 350, 612 }, box = around(130, 140),
    shadow { at = { 0, 62 }, width = 150 }, group { scale = 0.4, rucksack }, prop "glint" { at = { -38, -44 } },
  },

  icons = { stored_key(1), stored_pair(2, 0.24, rucksack, opened_rucksack), stored_pair(3, 0.27, mitten, emptied_mitten) },
  close_ups = {
    unpacking(1, group { at = { 0, 40 }, rucksack }, group {
      at = { 0, 40 },
      opened_rucksack,
      thing(3) { at = { 6, -140 }, box = around(150, 170), prop "mitten" { scale = 0.52 }, glints { scale = 1.3, { 40, -50 }, { -40, 30 } } },
      prop "rucksack-lip" {},
    }),
    unpacking(2, mitten, {
      group { at = { -40, -50 }, rotate = -24, emptied_mitten },
      door_key { at = { 100, 160 }, scale = 1.8, rotate = 14, box = around(104, 68) },
    }),
  },
}
