-- The fish kitchen. The door key lies in the tank, under the teeth of a pike. Fish food draws the
-- pike up to the surface, and then the key can be netted.

local food, net, key = prop "fish-food" {}, prop "fish-net" {}, prop "key" {}

local function counter_door(hinge)
  return { size = { 186, 132 }, tint = "#d8cdb0", front = "louvre", hinge = hinge }
end

-- Where the pike is on each frame of the tank: on guard, scenting the food, rising, and feeding.
local pike_poses = {
  { at = { 14, 22 } },
  { at = { 8, 10 }, rotate = 10 },
  { at = { 4, -14 }, rotate = -14, scale = { -1, 1 } },
  { at = { -4, -52 }, rotate = -10, scale = { -1, 1 } },
}

local function pike(pose, frame)
  return group(merged(pose, { frames = frame, prop "pike" {}, prop(frame < 4 and "pike-scowl" or "pike-smile") {} }))
end

local key_place = { -104, 80 }

return room {
  backdrop {
    wall = { 50, 36, 1110, 524 }, walls = "tiles", tint = "#5fa594", dado = "tiles", dado_tint = "#2f6f6c", dado_height = 132,
    trim = "#dfd8bd", floor = "diamonds", floor_tint = "#8a4f44", floor_second = "#b9a68e", skirting = false,
  },
  exit_door "door26" {
    at = { 186, 524 },
    style = { size = { 160, 356 }, leaf = "planks", tint = "#2f5578", casing = "#dfd8bd", handle = "keyhole" },
    prop "porthole" { frames = 1, at = { 0, -312 } },
    prop "porthole-swung" { frames = 2 },
  },

  prop "chimney-breast" { at = { 476, 536 } },
  prop "hanging-pans" { at = { 476, 124 }, scale = 1.05, tint = "#cf7444" },
  prop "range" { at = { 476, 548 } },
  prop "fish-kettle" { at = { 430, 378 } },
  prop "kettle" { at = { 548, 380 }, scale = 0.8, tint = "#cf7444" },
  halo { at = { 424, 460 }, radius = 190, alpha = 0.6 },

  prop "kipper-line" { at = { 878, 76 } },
  halo { at = { 878, 290 }, radius = 400, cool = true },
  prop "counter" { at = { 878, 582 } },
  cupboard "fishBeerow" {
    at = { 782, 496 }, button = "fishFood", style = counter_door "left",
    contents = item(42) { at = { 0, 12 }, shadow { at = { 0, 38 }, width = 90 }, food },
    cupboard "fishNet" {
      at = { 192, 0 }, style = counter_door "right",
      contents = {
        item(43) { box = around(150, 96), group { scale = 1.4, net } },
        each({ -52, -12 }, function(x) return prop "cup-hook" { at = { x, -18 } } end),
      },
    },
  },
  clip "fishTank" {
    at = { 878, 284 }, box = around(410, 250),
    prop "tank-water" {},
    clip "object1" { at = key_place, group { rotate = -10, key }, prop "glint" { at = { 32, -20 } } },
    prop "flakes" { frames = 2, at = { 110, -92 } },
    prop "flakes" { frames = from(3), at = { 156, -92 }, scale = 0.9 },
    each(pike_poses, pike),
    prop "tank-frame" {},
    hit "hit1" { frames = 4, at = key_place, box = around(160, 96) },
  },

  prop "marble-slab" { at = { 480, 712 } },
  prop "bucket" { at = { 1076, 664 }, tint = "#8f9bb0" },
  prop "sleeping-cat" { at = { 206, 640 }, scale = { -1, 1 }, tint = "#e08a3c" },

  icons = {
    icon(42) { group { rotate = 10, food } },
    icon(43) { group { at = { -2, 2 }, rotate = -35, scale = 0.86, net } },
    icon(44) { group { rotate = -40, key } },
  },
}
