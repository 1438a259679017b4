-- The conservatory. A squeegee clears the misted plant case. Its four pots each bear a digit, and the
-- growing shoots over the case and over the keypad put them in order, from the shortest plant to the tallest.
local code = "2958"

-- From the shortest to the tallest; `place` counts from the left of the case.
local plants = {
  { name = "cactus", place = 3 },
  { name = "daisy", place = 1 },
  { name = "tulip", place = 4 },
  { name = "foxglove", place = 2 },
}

local squeegee = prop "squeegee" {}

local function potted(plant, rank)
  return group {
    at = { grid(plant.place, 4, 1, 80)[1], 66 },
    prop(plant.name) {},
    prop "numbered-pot" {},
    text(code:sub(rank, rank), { frames = from(2), at = { 0, 28 }, size = 36, tint = ink.sepia }),
  }
end

local case = clip "glass" {
  at = { 470, 384 }, box = around(350, 250), length = 3,
  prop "plant-case-back" {},
  each(plants, potted),
  prop "mist" { frames = 1 },
  group { frames = 2, clip { mask = { 0, -125, 175, 250 }, prop "mist" {} }, group { at = { -30, 0 }, rotate = 90, squeegee } },
  prop "plant-case" { tint = "#2f7a72" },
  prop "growing-shoots" { at = { 0, -160 } },
}

return room {
  answer = digits(code),
  backdrop {
    wall = { 130, -20, 1090, 530 }, walls = "brick", tint = "#8a5044", trim = "#6b4a44", skirting = false,
    floor = "bricks", floor_tint = "#96604a",
  },
  prop "night-garden" { crop = { 0, 0, 750, 500 } },
  prop "ironwork" { crop = { 0, 0, 760, 520 } },
  exit_door "door2" {
    at = { 980, 530 }, exit = "doorhit2",
    style = {
      size = { 164, 360 }, shape = "arch", leaf = "glazed", hinge = "right", tint = "#dfe3dc", casing = "#b9b4a8", blocks = true,
    },
  },
  prop "wisteria" { at = { 750, 60 } },
  prop "growing-shoots" { at = { 816, 272 }, scale = 0.9 },
  keypad_plate "pw1" { at = { 816, 350 } },
  prop "hanging-lantern" { at = { 680, 0 }, tint = "#2e2b44" },
  prop "hanging-basket" { at = { 214, 146 } },
  prop "banana-plant" { at = { 96, 610 } },
  case,
  prop "orange-tree" { at = { 722, 590 }, scale = 0.9 },
  prop "pot-flower" { at = { 420, 606 }, scale = 0.7, tint = "#c4683f" },
  prop "plant" { at = { 1096, 670 }, scale = 0.85, tint = "#4f7fb8" },
  clip "holder" {
    at = { 226, 690 },
    prop "bucket" { scale = 1.15, tint = "#8b9bb0" },
    item(3) {
      at = { 20, -96 }, box = around(96, 100),
      clip { mask = { -60, -70, 120, 98 }, group { rotate = 20, squeegee } }, -- Its handle is in the water.
      prop "glint" { at = { -24, -54 } },
    },
  },
  halo { at = { 680, 126 }, radius = 360, alpha = 0.75 },

  icons = { icon(3) { group { rotate = 30, scale = 0.92, squeegee } } },
}
