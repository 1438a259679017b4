-- The study. The strongbox has lost its wheel, which stands on the mantelpiece. In the strongbox is
-- the key of the padlock that chains the door.

local wheel, key = prop "strongbox-wheel" {}, prop "key" {}
local oak = "#5e3d28"

local strongbox = clip "toolbox" {
  at = { 1030, 546 },
  prop "strongbox" {},
  prop "strongbox-door" { frames = { 1, 2 } },
  group { frames = 2, rotate = 25, wheel },
  group { frames = 3, group { at = { -119, 4 }, scale = { 0.36, 1 }, wheel }, prop "strongbox-open" {} },
  hit "locks2" { frames = 1, box = around(150, 160) },
  item(23) { frames = 3, at = { 0, 44 }, box = around(104, 84), group { scale = { 0.95, 0.62 }, key } },
}

-- Links along a path.
local function chain(path)
  local function links(paint, width, dashes)
    return fmt('<path d="%s" fill="none" stroke="%s" stroke-width="%g" stroke-linecap="round" stroke-dasharray="%s"/>',
      path, paint, width, dashes)
  end
  return draw(links("#2e2b44", 17, "10 20") .. links("#a9b5c8", 14, "10 20") .. links("#2a1a16", 6, "10 20")
    .. links("#d5dcea", 5, "0 11 18 1"))
end

local door_size = { 176, 364 }

local door = exit_door "door23" {
  at = { 290, 520 }, opens = 5, exit = "doorhit",
  style = { size = door_size, shape = "pointed", tint = "#94592f", casing = "#3f281e" },
  group { frames = { 1, 2 }, chain "M-100-270L0-204L100-270M-100-130L0-204L100-130" },
  group { frames = 3, chain "M-100-270q30 40 20 120M100-270q-30 40-20 120M-100-130q24 30 14 100M100-130q-24 30-14 100" },
  group { frames = from(4), chain "M-100-270v110M100-270v110M-100-130v130q-10 20-50 22M100-130v130q10 20 40 22" },
  group { at = { 0, -200 }, each(4, function(k) return prop "staple" { at = grid(k, 2, 2, 200, 140) } end) },
  prop "padlock-shut" { frames = 1, at = { 0, -160 } },
  group { frames = 2, at = { 0, -160 }, prop "padlock-open" {}, group { at = { 26, 10 }, rotate = 180, scale = 0.7, key } },
  prop "padlock-open" { frames = 3, at = { 0, -70 }, rotate = 24 },
  group { frames = from(4), at = { -56, 30 }, shadow { at = { 0, 24 } }, prop "padlock-open" { rotate = -76, scale = 0.8 } },
  hit "locks1" { frames = 1, box = around(176, 190, 0, -190) },
  hit "hit" { frames = 4, box = around(door_size[1], door_size[2], 0, -door_size[2] / 2) },
}

return room {
  backdrop {
    wall = { 150, 40, 1050, 520 }, walls = "panels", tint = oak, dado = "panels", dado_tint = "#4d3122", trim = "#3f281e",
    ceiling = "beams", floor = "boards", floor_tint = "#7a5238",
  },
  prop "side-panels" { at = { 150, 180 } },
  prop "side-panels" { at = { 1050, 180 }, scale = { -1, 1 } },
  door,
  prop "fireplace" { at = { 604, 544 }, tint = "#a8988a" },
  prop "estate-map" { at = { 604, 146 } },
  prop "candle" { at = { 490, 301 }, scale = 0.8, tint = ink.cream },
  prop "hourglass" { at = { 556, 301 }, scale = 0.7, tint = "#8a5636" },
  item(22) { at = { 686, 260 }, box = around(92, 92), shadow { at = { 0, 41 }, width = 70 }, wheel },
  prop "window-arched" { at = { 900, 240 }, scale = 0.85, tint = "#8a7a6c" },
  prop "rug" { at = { 620, 656 }, scale = { 1.3, 1.1 }, tint = "#6f2c3a" },
  prop "sleeping-hound" { at = { 462, 640 } },
  strongbox,
  prop "stuffed-owl" { at = { 1032, 456 } },
  prop "pedestal-desk" { at = { 744, 690 }, tint = "#7a4a2e" },
  prop "inkwell" { at = { 652, 546 }, scale = 0.7, tint = "#35507f" },
  prop "desk-lamp" { at = { 838, 544 } },
  halo { at = { 838, 480 }, radius = 360, alpha = 0.7 },

  icons = { icon(22) { wheel }, icon(23) { group { rotate = -40, key } } },
}
