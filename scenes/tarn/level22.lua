-- The apiary. The key lies on the board of a hive, under a swarm; the smoker sends the bees indoors.

local smoker = prop "smoker" {}
local smoking = { smoker, prop "smoke-wisp" { at = { 44, -44 } } }
local board = { 0, -84 }

-- So many bees, in a ring round the key that reaches out to `radius`.
local function swarm(frame, count, radius)
  return group {
    frames = frame, at = board,
    each(count, function(n)
      local angle, reach = 2.4 * n + frame, 46 + (radius - 46) * n / count
      local at = { reach * math.cos(angle), 0.8 * reach * math.sin(angle) - 0.2 * reach }
      return prop "bee" { at = at, rotate = n * 37 % 70 - 35, scale = { n % 2 == 0 and 0.85 or -0.85, 0.85 } }
    end),
  }
end

-- So many puffs, each larger than the last, from the smoker's spout across the hive.
local function smoke(frame, count, alpha)
  return each(count, function(n)
    return prop "smoke-puff" { frames = frame, at = { 34 * n - 150, -88 - 6 * n - n % 2 * 12 }, scale = 0.24 * n, alpha = alpha }
  end)
end

local hive = clip "place1" {
  at = { 560, 600 }, scale = 1.1,
  prop "hive" { tint = "#fbf6ea" },
  prop "key" { frames = { 1, 5 }, at = board },
  each({ { 2, -92 }, { 30, -80 } }, function(at) return prop "bee" { frames = { 1, 3 }, at = at, scale = 0.85 } end),
  swarm(1, 28, 130), swarm(2, 24, 140), swarm(3, 16, 100), swarm(4, 9, 76), swarm(5, 3, 56),
  group { frames = from(2), at = { -170, -38 }, shadow { at = { 4, 44 } }, smoker },
  smoke(2, 2, 1), smoke(3, 4, 1), smoke(4, 6, 1), smoke(5, 7, 0.35),
  door_key { frames = 6, at = board, box = around(110, 80) },
}

local gate = key_gate {
  at = { 912, 452 }, box = { -84, -280, 168, 280 }, leaf = "honey-gate", hinge = -82, open = 0.28,
  prop "rose-arch" {},
}

return device_level {
  landscape {
    horizon = 340, sky = { "#6fb4e8", "#fff8e0" }, shore = "M0 330H1280", ground = { "#a8d070", "#5a9a50" },
    distance = {
      prop "out-sun" { at = { 420, 60 } },
      prop "out-cloud-2" { at = { 690, 70 } },
      prop "out-peaks-2" { at = { 0, 310 }, scale = { 1, 0.7 } },
      prop "out-hills" { at = { 0, 340 }, tint = "#8cc068" },
    },
  },
  prop "garden-path" {},
  prop "out-oak" { at = { 150, 400 }, scale = 0.75, tint = "#6fae58" },
  each({ -150, 90, 330, 570, 1014, 1254 }, function(x)
    return prop "out-hedge" { at = { x, 450 }, scale = 0.8, tint = "#4f9450" }
  end),
  gate,
  prop "sunflower" { at = { 1092, 486 } },
  prop "sunflower" { at = { 742, 476 }, scale = 0.85 },
  prop "skep-shelter" { at = { 220, 486 }, scale = 0.95 },
  hive,
  hit "hitstobj13" { box = around(280, 330, 560, 430) },
  each({ { 70, 600 }, { 196, 612 }, { 170, 712 }, { 300, 706 }, { 430, 716 }, { 690, 712 } }, function(at)
    return prop "lavender" { at = at }
  end),
  prop "out-flowers" { at = { 770, 560 }, scale = 0.6, tint = "#f08aa4" },
  prop "out-stump" { at = { 1046, 690 }, scale = 0.9 },
  thing(21) { at = { 1046, 556 }, box = around(116, 116), shadow { at = { 4, 47 } }, group { scale = 1.1, smoking } },

  icons = { stored(21) { scale = 0.9, smoker } },
}
