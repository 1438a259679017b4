-- The shepherd's cottage. The dog lies before the hearth until its bowl is filled; then the fire can
-- be put out, and the key raked from the ashes.

local bone, jug = prop "bone" {}, prop "water-jug" {}

local function wall_cupboard(number, at, hinge, contents)
  return cupboard("cupboard" .. number) {
    at = at, button = "door" .. number, contents = contents,
    style = { size = { 120, 140 }, tint = "#5f8f78", hinge = hinge },
  }
end

local fire = clip "fire_mc" {
  at = { 570, 470 }, box = around(190, 130),
  prop "embers" { at = { 0, 50 } },
  group { frames = 1, prop "hearth-fire" { at = { 0, 44 } }, prop "key" { at = { 0, 26 }, scale = 0.75, alpha = 0.75 } },
  prop "hearth-steam" { frames = 2 },
  clip "object22" { frames = 3, prop "hearth-steam" { at = { 0, -30 }, scale = 0.5, alpha = 0.4 } },
  item(3) { frames = 3, at = { 0, 22 }, box = around(110, 90), prop "key" {}, prop "glint" { at = { -22, -18 } } },
}

local bowl = clip "bowl_mc" {
  at = { 880, 590 }, box = around(130, 96),
  each(8, function(step) return group { frames = step == 8 and from(9) or step + 1, at = { 0, -24 - 10 * (8 - step) }, rotate = -14, bone } end),
  prop "dog-bowl" {},
}

local dog = clip "dog_mc" {
  group {
    frames = 1, at = { 560, 600 },
    prop "collie-lying" {},
    prop "dog-thought" { at = { 196, -150 } },
    group { at = { 196, -150 }, scale = 0.7, bone },
    hit "" { box = { -130, -120, 280, 130 } },
  },
  group { frames = 2, at = { 800, 630 }, prop "collie-eating" {}, group { at = { 104, -44 }, rotate = 10, scale = 0.8, bone }, prop "dog-bowl" { at = { 108, -20 } } },
}

return framed_level {
  slots = 4,
  backdrop {
    daylight = true, wall = { 90, 44, 1090, 530 }, tint = "#ecd9b0", trim = "#6b4a34", ceiling = "beams",
    floor = "flags", floor_tint = "#b08a6a",
  },
  prop "inglenook" { at = { 570, 534 } },
  prop "plate" { at = { 470, 304 }, scale = 0.8, tint = "#3f6fb0" },
  prop "candle" { at = { 570, 304 }, scale = 0.7, tint = "#f1e3c4" },
  prop "photo-frame" { at = { 664, 304 }, scale = 0.9, tint = "#8a5a3c" },
  fire,
  prop "window-cottage" { at = { 236, 190 }, scale = 0.75, tint = "#f6efe6" },
  wall_cupboard(1, { 236, 400 }, "left", item(2) { at = { 0, 18 }, jug }),
  wall_cupboard(2, { 816, 230 }, "right", item(1) { at = { 0, 36 }, bone }),
  exit_door "final_door" {
    at = { 1000, 530 }, exit = "fin_door",
    style = { leaf = "planks", shape = "bow", size = { 140, 350 }, tint = "#b8524f", casing = "#6b4a34", handle = "keyhole", view = "lane" },
  },
  clip "ownhit_mc" { prop "crook" { at = { 370, 560 } } },
  prop "fleece-sack" { at = { 120, 610 } },
  prop "rug-round" { at = { 570, 606 }, scale = 0.9, tint = "#8f4a3c" },
  bowl,
  dog,
  sunbeam { from = { 170, 300, 270 }, to = { 300, 620, 700 } },

  icons = { icon(1) { group { rotate = -35, bone } }, icon(2) { jug }, icon(3) { prop "key" { rotate = -40 } } },
}
