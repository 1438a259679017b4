-- The storeroom. The clover key opens the black box with the clover on it. The crowbar inside lifts
-- the lid of the nailed chest, and the door key lies in the straw.

local clover_key = prop "key-tinted" { tint = "#7fe0a8" }
local crowbar, door_key = prop "crowbar" { tint = "#d8483f" }, prop "key" {}

local box_shut, box_open = prop "black-box-shut" {}, prop "black-box-open" {}

-- The chests that are only stock, from the bottom of the stack up.
local stock = {
  { at = { 150, 560 }, tint = "#8f6238" }, { at = { 282, 560 }, tint = "#9c7044" }, { at = { 414, 548 }, tint = "#855a36" },
  { at = { 166, 442 }, tint = "#9c7044" }, { at = { 298, 442 }, tint = "#855a36" },
  { at = { 212, 324 }, tint = "#8f6238" },
}

return room {
  backdrop {
    wall = { 70, 44, 1124, 524 }, walls = "clapboard", tint = "#a3733f", trim = "#5f3d26", ceiling = "beams",
    floor = "boards", floor_tint = "#7a5234", skirting = false,
  },
  exit_door "door28" {
    at = { 1014, 524 },
    style = {
      size = { 160, 350 }, leaf = "braced", tint = "#7a3f30", casing = "#5f3d26", handle = "keyhole",
      hinge = "right", view = "stairs",
    },
  },
  prop "wall-fan" { at = { 366, 180 } },
  prop "cobweb" { at = { 72, 76 }, scale = 0.9 },
  prop "hook-rail" { at = { 526, 104 } },
  prop "ham" { at = { 496, 120 } },
  prop "onions" { at = { 556, 120 } },
  each(stock, prop "tea-chest"),
  prop "pendant-lamp" { at = { 654, 24 }, tint = "#3f6b52" },
  halo { at = { 654, 160 }, radius = 440 },

  cupboard "keyCupboard28" {
    at = { 820, 228 }, style = { size = { 116, 130 }, tint = "#3f6b62" },
    contents = { prop "cabinet-knob" { at = { 0, -40 } }, item(48) { box = around(90, 110), group { rotate = 90, clover_key } } },
  },
  cupboard "beerow28" {
    at = { 772, 476 }, style = { size = { 210, 130 }, tint = "#3f6b62", front = "planks", doors = 2, standing = true },
    contents = item(49) {
      at = { 0, 14 }, box = around(150, 90), prop "box-glow" { scale = { 1.7, 1 } }, group { scale = 1.35, box_shut },
    },
  },
  prop "scales" { at = { 772, 398 } },

  prop "sack" { at = { 226, 650 }, tint = "#c9ad7c" },
  prop "open-sack" { at = { 330, 676 }, tint = "#b8996a" },
  clip "woodenBoxes" {
    at = { 530, 612 },
    clip "mainWoodenBox" {
      box = around(200, 170, 0, -85),
      prop "chest-straw" { frames = 2 },
      prop "pale-chest" {},
      prop "nailed-lid" { frames = 1 },
      item(51) {
        frames = 2, at = { 0, -158 }, box = around(110, 84),
        group { rotate = -14, scale = 1.15, door_key },
        prop "glint" { at = { 34, -24 } },
      },
    },
  },
  prop "barrel" { at = { 1070, 716 }, scale = 0.95, tint = "#8f6238" },
  prop "mouse" { at = { 232, 202 }, scale = { -0.9, 0.9 }, tint = "#b9aab0" },

  icons = {
    icon(48) { group { rotate = -40, clover_key } },
    icon(49) {
      prop "box-glow" {},
      group { frames = 1, scale = 0.9, box_shut },
      group { frames = 2, scale = 0.9, box_open, group { at = { 0, -8 }, scale = 0.75, crowbar }, prop "black-box-body" {} },
    },
    icon(50) { group { rotate = -40, scale = 1.1, crowbar } },
    icon(51) { group { rotate = -40, door_key } },
  },

  close_ups = {
    close_up "panel49" {
      close = "close49", tint = "#7a4f30",
      clip "blackBox" {
        at = { 0, 30 }, box = around(560, 320),
        shadow { at = { 0, 150 }, width = 660 },
        group { frames = 1, scale = 5.4, box_shut },
        group { frames = 2, scale = 5.4, box_open },
        item(50) { frames = 2, at = { 0, -44 }, box = around(440, 170), group { scale = 4.1, crowbar }, glints { scale = 2, { 150, -20 }, { -150, -40 } } },
        prop "black-box-body" { frames = 2, scale = 5.4 },
      },
    },
  },
}
