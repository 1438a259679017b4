-- The tapestry room. The peacock on the loom is woven in nine muddled squares; put right, it drops the
-- flap of the loom's box, where the key is. The key turns in the trunk of the carved tree: the tapestry
-- of its crown rolls up, and the door sinks into the floor.
local style = { shape = "square", size = { 280, 430 } }
local peacock = prop "peacock" {}

local loom = clip "frames1" {
  at = { 262, 318 },
  prop "loom" {},
  tile_board { frames = { 1, 2 }, scale = 0.5, prefix = "s", picture = peacock, unmarked = true },
  tile_picture { frames = 3, scale = 0.5, picture = peacock },
  prop "loom-box-shut" { frames = { 1, 2 }, at = { 0, 180 } },
  prop "loom-box-open" { frames = 3, at = { 0, 180 } },
  tower_key { frames = 3, at = { 0, 194 }, scale = { 1, 0.8 }, box = around(130, 104) },
}

-- The leaf, sunk by `depth`, with what shows at its lock.
local function tree(frames, depth, lock)
  return clip {
    frames = frames, mask = around(280, 430, 0, -215),
    group { at = { 0, depth }, prop "tree-leaf" {}, group { at = { 0, -112 }, lock } },
  }
end

-- The tapestry, with the `length` of it that still hangs.
local function tapestry(frames, length)
  return group {
    frames = frames, at = { 0, -486 },
    clip { mask = { -180, 0, 360, length }, prop "crown-tapestry" {} },
    prop(frames == 1 and "tapestry-fringe" or "tapestry-roll") { at = { 0, length } },
    prop "tapestry-rod" {},
  }
end

local turned = prop "tree-lock" { rotate = 90 }

local door = clip "ex5door" {
  at = { 690, 540 },
  prop "tree-casing" {},
  doorway { frames = from(4), style = style },
  tree(1, 0, prop "tree-lock" {}), tree({ 2, 3 }, 0, turned), tree(4, 230, turned),
  tapestry(1, 300), tapestry(2, 160), tapestry(from(3), 26),
  way_out "Lpdoor5" { frames = 5, style = style },
}

return tower_room {
  backdrop {
    wall = { 80, 20, 1120, 540 }, walls = "damask", tint = "#862c40", trim = "#3f3a26",
    dado = "panels", dado_tint = "#4c6238", dado_height = 150, floor = "parquet", floor_tint = "#7a5236",
  },
  prop "moss-runner" { at = { 690, 546 } },
  prop "skeins" { at = { 1000, 110 } },
  door,
  hit "hitobj3" { box = { 550, 110, 280, 430 } },
  halo { at = { 466, 220 }, radius = 330 },
  prop "sconce" { at = { 466, 250 }, scale = 0.75, tint = ink.cream },
  loom,
  hit "flow" { box = { 137, 193, 250, 345 } },
  prop "spinning-wheel" { at = { 1000, 650 } },
  prop "wool-basket" { at = { 396, 700 } },
  prop "sleeping-cat" { at = { 228, 696 }, tint = "#b9b0b8" },

  panels = {
    door_panel(3) {
      size = { 600, 570 }, tint = "#2c3f2c",
      clip "puzSwap" { tile_board { prefix = "s", picture = peacock, unmarked = true } },
    },
  },
}
