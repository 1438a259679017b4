-- The shepherd's cottage. The dog lies before the hearth until its bowl is filled and it has had a pat;
-- then the fire can be put out, and the key taken from the ashes.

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
  clip "object22" { frames = 3, prop "hearth-steam" { at = { 0, -14 }, scale = 0.7, alpha = 0.5 } },
  item(3) { frames = 3, at = { 0, 22 }, box = around(110, 90), prop "key" {}, prop "glint" { at = { -22, -18 } } },
}

local bowl_place = { 880, 590 }
local bowl_box, dog_box = around(130, 96, table.unpack(bowl_place)), { 430, 480, 280, 130 }
local dog_or_bowl = { hit "" { box = dog_box }, hit "" { box = bowl_box } }

local function bone_over_bowl(height, frames)
  return group { frames = frames, at = { 0, -20 - height }, rotate = -10, bone }
end

local function thought(picture)
  return group { at = { 756, 450 }, prop "dog-thought" {}, picture }
end

-- The bowl lies over the dog until it is filled, so that the bone can be offered to either.
local bowl = clip "bowl_mc" {
  group { frames = 1, thought(group { scale = 0.7, bone }), dog_or_bowl },
  group { at = bowl_place, each(7, function(step) return bone_over_bowl(80 - 10 * step, step + 1) end), bone_over_bowl(0, from(9)) },
  prop "dog-bowl" { at = bowl_place },
  group {
    frames = from(2),
    thought(prop "shape-heart" { scale = 0.75, tint = "#e0566a" }),
    prop "tapping-hand" { at = { 572, 564 }, rotate = -20, scale = 0.8 },
  },
}

local dog = clip "dog_mc" {
  group { frames = 1, prop "collie-lying" { at = { 560, 600 } }, dog_or_bowl },
  group { frames = 2, at = bowl_place, prop "collie-eating" { at = { -108, 20 } }, bone_over_bowl(0), prop "dog-bowl" {} },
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
  sunbeam { from = { 170, 300, 270 }, to = { 300, 620, 700 } },
  wall_cupboard(1, { 236, 400 }, "left", item(2) { at = { 0, 18 }, jug }),
  wall_cupboard(2, { 806, 200 }, "right", item(1) { at = { 0, 36 }, bone }),
  exit_door "final_door" {
    at = { 1000, 530 }, exit = "fin_door",
    style = { leaf = "planks", shape = "bow", size = { 140, 350 }, tint = "#b8524f", casing = "#6b4a34", handle = "keyhole", view = "lane" },
  },
  clip "ownhit_mc" { prop "sheep-picture" { at = { 570, 140 } } },
  prop "yarn-basket" { at = { 200, 630 } },
  prop "rug-round" { at = { 570, 606 }, scale = 0.9, tint = "#8f4a3c" },
  dog,
  bowl,

  icons = { icon(1) { group { rotate = -35, bone } }, icon(2) { jug }, icon(3) { prop "key" { rotate = -40 } } },
}
