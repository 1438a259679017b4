-- The tree house. Under the tin hen's wing is a socket for her winder; wound up, she lays the key of the bridge gate.

local hen, winder = prop "tin-hen" {}, prop "winder" {}
-- At rest her wing does not quite close over the socket, whose brass rim and hole show under its tip.
local resting_hen = { hen, prop "winder-socket" {}, group { at = { -36, 0 }, rotate = -20, group { at = { 36, 0 }, prop "wing" {} } } }
local bared_hen = { hen, prop "winder-socket" {}, prop "wing-raised" {} }
local wound_hen = { bared_hen, prop "winder-seated" {} }

local toy = clip "toy" {
  at = { -60, 10 },
  shadow { at = { 0, 180 }, width = 300 },
  clip "hit1" { frames = 1, box = around(340, 340), resting_hen },
  clip "hitstobj2" { frames = 2, box = around(340, 340), bared_hen },
  group { frames = 3, prop "tin-egg" { at = { 160, 90 } }, group { rotate = -12, wound_hen }, prop "whirr" {} },
  group {
    frames = 4,
    wound_hen,
    prop "tin-egg-halves" { at = { 250, 150 } },
    door_key { at = { 250, 184 }, scale = 1.3, box = around(110, 90) },
  },
}

local gate = key_gate {
  at = { 880, 520 }, box = { -90, -280, 180, 280 }, leaf = "branch-gate", hinge = -84, open = 0.18,
  prop "rope-bridge" {},
  prop "gate-arch" {},
}

-- Masses of leaves, each { x, y, size }. Those overhead are turned by 180 degrees.
local function foliage(tint, turn, masses)
  return each(masses, function(mass)
    return prop "out-bush" { at = { mass[1], mass[2] }, scale = mass[3], rotate = turn, tint = tint }
  end)
end

local function stored_hen(frames, picture)
  return group { frames = frames, at = { 0, 2 }, scale = 0.25, picture }
end

return device_level {
  labels = { level7 = 1 },
  landscape {
    horizon = 330, water = { "#a8dcec", "#2f86a8" },
    distance = {
      prop "out-peaks-1" { at = { 0, 330 }, scale = { 1, 0.6 } },
      prop "out-cloud-1" { at = { 1040, 170 }, scale = 0.5 },
    },
  },
  prop "out-forest" { at = { 0, 450 }, scale = { 1, 0.8 }, tint = "#4f8f7a" },
  prop "out-fir" { at = { 930, 560 }, scale = 0.62, tint = "#2f7058" },
  foliage("#5f9f58", 0, {
    { 40, 540, 1.2 }, { 380, 540, 1 }, { 560, 550, 1.1 }, { 740, 540, 1 }, { 930, 560, 1.1 }, { 1140, 540, 1.3 },
  }),
  prop "deck" {},
  gate,
  prop "oak-trunk" {},
  foliage("#4f9448", 180, { { 640, -50, 1 }, { 450, -40, 1.1 }, { 1020, -40, 1.2 }, { 830, -24, 1.25 }, { 1200, -20, 1.5 } }),
  foliage("#5fa450", 180, { { 250, -30, 1.2 }, { 30, -20, 1.6 } }),
  prop "wind-chime" { at = { 660, 104 } },
  prop "out-bird" { at = { 1060, 398 }, tint = "#e0683c" },
  prop "spyglass" { at = { 420, 570 } },
  prop "crate" { at = { 610, 606 }, scale = 0.9, tint = "#c9935a" },
  prop "cushion" { at = { 210, 696 }, scale = 1.2, tint = "#e9b23c" },
  prop "book-stack" { at = { 320, 690 }, scale = 0.8, tint = "#3f6f8f" },
  thing(3) {
    at = { 610, 448 }, box = around(120, 124),
    shadow { at = { 0, 58 }, width = 90 }, group { scale = 0.33, resting_hen },
    prop "glint" { at = { 44, -40 } },
  },
  thing(4) {
    at = { 1010, 622 }, box = around(110, 96),
    shadow { at = { 0, 22 }, width = 110 }, group { scale = { 1.2, 0.85 }, group { rotate = -24, winder } },
    prop "glint" { at = { 34, -30 } },
  },

  icons = {
    stored(3) { stored_hen(1, resting_hen), stored_hen({ 2, 3 }, bared_hen), stored_hen(4, wound_hen) },
    stored(4) { group { rotate = -30, winder } },
  },
  close_ups = { close_up "panel1" { close = "close1", size = { 740, 500 }, tint = "#2f5540", toy } },
}
