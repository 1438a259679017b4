-- The fishmonger's. A salmon is frozen in a block of ice, with the key in its mouth. The pick is set
-- in the block and struck three times; the ice falls apart and the salmon spits out the key.

local pick = prop "ice-pick" {}
local on_the_slab = { 470, 388 }

local fish = clip "fish" {
  at = on_the_slab,
  group { frames = 1, prop "key" { at = { 84, 4 }, scale = { -1, 1 } }, prop "salmon" { at = { -24, 0 } } },
  group { frames = 2, at = { -24, -24 }, rotate = -14, prop "key" { at = { 150, 6 }, scale = { -1, 1 } }, prop "salmon-gaping" {} },
  prop "salmon-gaping" { frames = 3, at = { -44, 22 } },
  door_key { frames = 3, at = { 142, 36 }, box = around(120, 96), shadow { at = { 0, 20 }, width = 110 } },
}

-- The pick bites deeper with each blow. Its point is hidden where it enters the top of the block.
local blows = each(3, function(n)
  return clip {
    frames = n + 1, mask = { -40, -200, 180, 132 },
    group { at = { 22, 8 * n - 118 }, rotate = -108, scale = 1.2, pick },
  }
end)

local ice = clip "place1" {
  at = on_the_slab,
  prop "ice-block" { frames = { 1, 4 } },
  each(3, function(n) return prop("ice-cracks-" .. n) { frames = { n + 1, 4 } } end),
  blows,
  prop "ice-chips" { frames = { 3, 4 }, at = { -10, -64 } },
  prop "ice-chips" { frames = 4, at = { 30, 72 }, scale = { -1.5, 1.3 } },
  prop "glint" { frames = { 2, 4 }, at = { 84, -140 } },
  prop "ice-rubble" { frames = 5 },
  hit "hit1" { frames = { 2, 4 }, box = { -156, -170, 312, 236 } },
}

local kippers = each(5, function(n) return prop "kipper" { at = grid(n, 5, 1, 44), rotate = n % 2 * 6 - 3 } end)

return device_level {
  backdrop {
    daylight = true, wall = { 40, 34, 1136, 516 }, walls = "tiles", tint = "#f2f4ee", trim = "#1f4a80",
    dado = "tiles", dado_tint = "#2f6cb0", dado_height = 176, floor = "chequer", floor_tint = "#5f86a8", floor_second = "#e6e6dc",
  },
  prop "white-tiling" { at = { 40, 48 } },
  prop "porthole" { at = { 548, 134 } },
  sunbeam { from = { 490, 606, 190 }, to = { 560, 900, 700 } },
  prop "fishing-net" { at = { 40, 48 } },
  prop "fish-sign" { at = { 1022, 92 }, scale = 0.8 },
  prop "kipper-rail" { at = { 776, 84 } },
  group { at = { 776, 84 }, scale = 0.9, kippers },
  key_door {
    at = { 1030, 516 },
    style = {
      leaf = "glazed", shape = "bow", size = { 150, 356 },
      tint = "#1f5a9c", casing = "#e6dcc4", hinge = "right", view = "lane",
    },
  },
  prop "marble-slab" { at = { 420, 612 } },
  prop "crab" { at = { 160, 450 } },
  prop "crab" { at = { 266, 464 }, scale = 0.7 },
  prop "mackerel-pile" { at = { 716, 452 } },
  fish,
  hit "hitstobj16" { box = around(312, 150, table.unpack(on_the_slab)) },
  ice,
  prop "lobster-pot" { at = { 866, 600 } },
  prop "crab" { at = { 1000, 664 }, scale = 0.8 },
  prop "pick-pegs" { at = { 846, 262 } },
  thing(4) {
    at = { 846, 290 }, box = around(100, 120),
    group { scale = 1.2, pick }, prop "glint" { at = { -34, -42 } },
  },

  icons = { stored(4) { group { at = { 7, 0 }, rotate = -30, scale = 0.92, pick } } },
}
