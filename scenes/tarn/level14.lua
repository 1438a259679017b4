-- The ranger's lookout. The winch lowers a basket with the ranger's piggy bank in it; thrown down on the
-- granite slab, the pig breaks and gives up the key of the trail gate.

local piggy_bank = prop "piggy-bank" {}
local pulley_y, ground_y = 112, 606

-- The basket on its rope, with its foot at `y` and its `load` behind the wickerwork.
local function basket(y, load)
  return group {
    at = { 632, y },
    draw(fmt('<path d="M0 -146V%g" stroke="#e9d5a4" stroke-width="4"/>', pulley_y - y)),
    prop "hoist-slings" {},
    load,
    prop "hoist-basket" {},
  }
end

local function hoist(frame, y)
  return group {
    frames = frame,
    prop "winch-wheel" { at = { 452, 496 }, rotate = 110 * frame - 70 },
    basket(y, group { at = { 0, -66 }, piggy_bank }),
  }
end

local winch = clip "rader" {
  prop "winch" { at = { 452, 496 } },
  clip "ro" { frames = 1, hoist(1, 300), hoist(2, 404), hoist(3, 508) },
  hit "hit1" { frames = 1, box = around(130, 130, 452, 496) },
  group {
    frames = 2,
    prop "winch-wheel" { at = { 452, 496 }, rotate = 10 },
    shadow { at = { 632, ground_y }, width = 160 },
    basket(ground_y, thing(11) { at = { 0, -66 }, box = around(124, 124), piggy_bank }),
  },
}

-- The pig in flight, and in pieces. It waits above the screen, and the rules land it on the slab.
local thrown = clip "big" {
  at = { 882, -200 },
  group { frames = 1, rotate = 24, piggy_bank },
  prop "piggy-shards" { frames = 2 },
  door_key { frames = 2, at = { 0, 16 }, box = around(110, 90) },
}

local gate = key_gate {
  at = { 964, 486 }, box = { -90, -230, 180, 230 }, leaf = "trail-gate", hinge = 88, open = -0.3,
  prop "trail-arch" {},
}

return device_level {
  labels = { level14 = 1 },
  landscape {
    horizon = 380, water = { "#a8dcec", "#2f86a8" },
    shore = "M0 440Q300 454 600 438T1280 410", ground = { "#b4c672", "#5f8f4e" },
    distance = {
      prop "out-cloud-2" { at = { 900, 90 } },
      prop "out-peaks-2" { at = { 0, 380 }, scale = { 1, 0.7 } },
      prop "out-forest" { at = { 0, 382 }, scale = { 1, 0.45 }, tint = "#4f8a7a" },
    },
  },
  prop "trail" {},
  prop "out-fir" { at = { 40, 470 }, scale = 0.55, tint = "#2f7058" },
  prop "out-fir" { at = { 1180, 440 }, scale = 0.62, tint = "#2f7058" },
  each({ -32, 193, 418, 643, 1062 }, function(x) return prop "out-fence-rail" { at = { x, 486 }, scale = 0.75 } end),
  prop "lookout" { at = { 290, 600 } },
  prop "granite-slab" { at = { 882, 584 } },
  prop "out-flowers" { at = { 1080, 680 }, scale = 0.7, tint = "#7f7fe0" },
  prop "out-toadstools" { at = { 250, 684 }, scale = 0.6 },
  each({ { 150, 612 }, { 400, 680 }, { 1060, 560 }, { 730, 690 } }, function(at)
    return prop "out-tuft" { at = at, scale = 0.7 }
  end),
  hit "hitstobj8" { box = { 0, 0, 1148, 720 } },
  gate,
  winch,
  thrown,

  icons = { stored(11) { scale = 0.84, piggy_bank } },
}
