-- The boot room. A key opens the locked cupboard with the toolbox in it, and the toolbox holds the
-- fuse and the lever that the door's switch is missing.

local key, fuse, lever = prop "key" {}, prop "fuse" {}, prop "lever" {}

-- The toolbox, shut on frame 1 and open on frame 2. `holding(n, options)` places each thing in it.
local function toolbox(scale, holding)
  return {
    prop "toolbox-shut" { frames = 1, scale = scale },
    prop "toolbox-back" { frames = 2, scale = scale },
    holding(2, { at = { -19 * scale, -6 * scale }, box = around(30 * scale, 44 * scale), group { rotate = -10, scale = 0.42 * scale, fuse } }),
    holding(39, { at = { 17 * scale, -8 * scale }, box = around(34 * scale, 48 * scale), group { rotate = 16, scale = 0.5 * scale, lever } }),
    prop "toolbox-front" { frames = 2, scale = scale },
  }
end

local switch = group {
  at = { 196, -236 },
  prop "switch-box" {},
  prop "switch-lamp" { frames = { 1, 2 }, at = { 0, -82 }, tint = "#7a2c2c" },
  prop "switch-lamp" { frames = from(3), at = { 0, -82 }, tint = "#8ff0a0" },
  group { frames = from(2), at = { 0, -22 }, rotate = 90, scale = 0.9, fuse },
  prop "spark" { frames = 2, at = { 0, 60 } },
  group { frames = from(3), at = { 14, 30 }, rotate = 24, scale = 0.9, lever },
  hit "swith6" { frames = 1, box = around(116, 200) },
  hit "swith8" { frames = 2, box = around(116, 200) },
}

return room {
  backdrop {
    wall = { 170, 36, 1096, 540 }, walls = "plaster", tint = "#b09468", dado = "brick", dado_tint = "#8f4f3c", dado_height = 170,
    trim = "#5a4030", ceiling = "beams", floor = "flags", floor_tint = "#6f6a78", skirting = false,
  },
  exit_door "door1" {
    at = { 680, 540 }, opens = 4, exit = "doorhit1", style = { leaf = "braced", tint = "#3f6b52", casing = "#6b4a34", handle = false },
    prop "bolt" { frames = { 1, 2 }, at = { 86, -236 } },
    prop "bolt" { frames = from(3), at = { 144, -236 } },
    switch,
  },
  prop "coat-rail" { at = { 362, 150 } },
  prop "antlers" { at = { 1016, 190 }, scale = 0.8, tint = "#6b4130" },
  prop "bench" { at = { 356, 578 }, tint = "#9a6a40" },
  prop "lantern" { at = { 282, 486 }, scale = 0.85, tint = "#b8453f" },
  prop "key-board" { at = { 482, 296 } },
  item(1) { at = { 482, 300 }, box = around(84, 100), group { rotate = 90, key }, prop "glint" { at = { 22, 6 }, scale = 0.8 } },
  prop "key-hook" { at = { 482, 270 } },
  prop "boots" { at = { 320, 614 }, tint = "#3f6b52" },
  prop "boots" { at = { 440, 606 }, scale = { -0.8, 0.8 }, tint = "#d9a441" },
  prop "fishing-rod" { at = { 150, 596 } },
  prop "basket" { at = { 214, 664 }, tint = "#c09858" },
  prop "doormat" { at = { 690, 584 } },
  cupboard "toolbox" {
    at = { 996, 536 }, button = "lahit7",
    style = { size = { 160, 150 }, tint = "#4a6484", front = "planks", standing = true, keyhole = true, hinge = "right" },
    contents = item(8) { at = { 0, 24 }, box = around(116, 96), prop "toolbox-shut" { scale = 1.3 } },
  },
  prop "pot-flower" { at = { 1020, 448 }, scale = 0.8, tint = "#c4683f" },
  halo { at = { 282, 446 }, radius = 380, alpha = 0.75 },

  icons = {
    icon(1) { group { rotate = -40, key } },
    icon(2) { group { rotate = 35, fuse } },
    icon(39) { group { rotate = 35, lever } },
    icon(8) {
      toolbox(1, function(n, options) return clip("object" .. n)(merged(without(options, "box"), { frames = 2 })) end),
    },
  },

  close_ups = {
    close_up "panel13" {
      close = "close13",
      clip "toolbox" {
        at = { 0, 20 },
        toolbox(5.6, function(n, options) return item(n)(merged(options, { frames = 2, glints { scale = 1.6, { 44, -90 }, { -40, 40 } } })) end),
        hit "boxhit" { frames = 1, box = around(490, 340) },
      },
    },
  },
}
