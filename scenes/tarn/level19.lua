-- The ice house. The key is frozen into the block on the sledge. The ice pick from the tool chest is stuck into it
-- and tapped three times, deeper each time, until the block falls apart.

local pick = prop "ice-pick" {}
local shattered = 6

local chest = clip "holder" {
  at = { 980, 640 },
  prop "chest-lid-open" { frames = 2 },
  thing(16) { frames = 2, at = { 20, -104 }, box = around(130, 110), group { rotate = 118, scale = 1.4, pick } },
  prop "tool-chest" {},
  clip "hit1" { frames = 1, box = { -90, -120, 180, 120 }, prop "chest-lid" {} },
}

local function driven(frame, y)
  return group { frames = frame, at = { 10, y }, rotate = 96, scale = 1.4, pick }
end

local block = clip "box" {
  at = { 560, 530 },
  group {
    frames = { 1, shattered - 1 },
    prop "ice-back" {},
    prop "key" { at = { -8, -54 }, rotate = -18 },
    driven(2, -230), driven(3, -186), driven(4, -174), driven(5, -162),
    prop "ice-front" {},
  },
  each(3, function(n) return prop("ice-crack-" .. n) { frames = { n + 2, shattered - 1 } } end),
  prop "glint" { frames = { 3, shattered - 1 }, at = { 28, -232 } },
  hit "hit2" { frames = { 3, shattered - 1 }, box = { -100, -256, 210, 260 } },
  group {
    frames = shattered,
    prop "ice-pick" { at = { 6, -88 }, rotate = 100, scale = 1.4, crop = { -50, -14, 88, 28 } },
    prop "ice-shards" {},
  },
  door_key { frames = shattered, at = { 0, -12 }, box = around(110, 90) },
}

-- The store, from the floor up: how many blocks lie in each course.
local store = each({ 4, 3, 2 }, function(count, course)
  return each(count, function(n) return prop "stored-ice" { at = { 670 + 88 * n + 44 * (4 - count), 548 - 62 * course } } end)
end)

-- A fringe of icicles that follows the slope of the vault.
local function icicles(place)
  return draw(fmt('<use href="#icicles" transform="translate(%g %g) skewY(%g)"/>', table.unpack(place)))
end

return device_level {
  backdrop {
    wall = { 120, 50, 1100, 470 }, walls = "stone", tint = "#6f8cb0", trim = "#9ab4d0", skirting = false,
    ceiling = "vault", eaves = 250, floor = "bricks", floor_tint = "#66789c", daylight = true,
  },
  prop "frost-drifts" {},
  key_door {
    at = { 310, 470 },
    style = {
      size = { 156, 270 }, shape = "bow", leaf = "planks",
      tint = "#96603c", casing = "#b9cce0", blocks = true, view = "meadow",
    },
  },
  prop "fish-rail" { at = { 690, 168 } },
  each({ { 430, 82, -9 }, { 600, 68, 0 }, { 780, 80, 8 }, { 930, 118, 20 } }, icicles),
  store,
  prop "straw" { at = { 890, 490 } },
  prop "milk-churn" { at = { 130, 580 } },
  prop "milk-churn" { at = { 216, 640 } },
  prop "sledge" { at = { 560, 600 } },
  block,
  hit "hitstobj10" { box = { 460, 380, 210, 160 } },
  chest,

  icons = { stored(16) { rotate = 135, scale = 1.1, pick } },
}
