-- The camp in the pines. A squirrel has the key, and drops it for the acorn that is in the rucksack.

local acorn, key = prop "acorn" {}, prop "key" {}

local function squirrel_holding(held)
  return { prop "squirrel" {}, group { at = { -40, -44 }, held }, prop "squirrel-paw" {} }
end

-- Places about the foot of the stump, which stands under the squirrel's branch.
local branch, stump_top, grass = { 30, -350 }, { 10, -78 }, { 112, 44 }

local trade = clip "place1" {
  at = { 904, 604 },
  prop "out-stump" { scale = 0.8 },
  group { frames = { 1, 2 }, at = branch, squirrel_holding { group { rotate = 160, scale = 0.85, key } } },
  group { frames = 1, at = { -84, -500 }, prop "thought" {}, group { scale = 0.66, acorn } },
  group { frames = { 2, 3 }, at = stump_top, shadow { width = 60 }, group { at = { 0, -16 }, scale = 0.6, rotate = 70, acorn } },
  prop "squirrel-leaping" { frames = 3, at = { 10, -216 }, rotate = -45 },
  group { frames = 3, at = { 104, -110 }, rotate = 60, key },
  group { frames = 4, at = stump_top, shadow { width = 90 }, squirrel_holding { group { scale = 0.6, acorn } } },
  thing(1) { frames = 4, at = grass, box = around(110, 84), shadow { at = { 0, 12 } }, key, prop "glint" { at = { -22, -18 } } },
}

local rucksack = clip "holder" {
  at = { 490, 612 },
  shadow { at = { 0, -4 }, width = 180 },
  prop "rucksack" {},
  clip "hit1" { frames = 1, box = { -70, -140, 140, 140 }, prop "rucksack-shut" {} },
  group {
    frames = 2,
    prop "rucksack-open" {},
    thing(22) { at = { 0, -112 }, box = around(100, 100), group { scale = 0.75, rotate = 14, acorn } },
    prop "rucksack-lip" {},
  },
}

local gate = key_gate {
  at = { 646, 440 }, box = { -78, -214, 156, 214 }, leaf = "camp-gate", hinge = -77, open = 0.28,
  prop "camp-gateway" {},
}

local function firs(places, foot, scale, tint)
  return each(places, function(x, n) return prop "out-fir" { at = { x, foot }, scale = scale + n % 3 * 0.07, tint = tint } end)
end

local function palisade(left, stakes)
  return each(stakes, function(n) return prop "stake" { at = { left + 26 * n, 440 }, scale = { 1, 0.92 + n * 7 % 4 * 0.04 } } end)
end

return device_level {
  landscape {
    horizon = 360, sky = { "#7fc0e8", "#f4f4d8" }, shore = "M0 356H1280", ground = { "#6fa060", "#3f7448" },
    distance = {
      prop "out-peaks-1" { at = { 0, 330 } },
      prop "out-forest" { at = { 0, 360 }, scale = { 1, 1.4 }, tint = "#5f9f8c" },
    },
  },
  firs({ 130, 290, 500, 790, 920, 1010 }, 376, 0.46, "#5a9c84"),
  firs({ 40, 210, 410, 1200 }, 410, 0.72, "#35785c"),
  prop "clearing" {},
  palisade(-26, 22),
  palisade(730, 22),
  gate,
  prop "tent" { at = { 170, 516 }, scale = 0.95 },
  prop "near-pine" { at = { 1070, 612 } },
  prop "camp-fire" { at = { 690, 626 }, scale = 0.95 },
  prop "log-seat" { at = { 250, 650 } },
  prop "out-tuft" { at = { 350, 712 } },
  prop "out-tuft" { at = { 1110, 700 } },
  rucksack,
  hit "hitstobj14" { box = { 770, 60, 250, 550 } },
  trade,

  icons = { stored(22) { rotate = 14, acorn } },
}
