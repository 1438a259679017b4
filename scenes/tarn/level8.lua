-- The regatta pavilion. The key of its gate is inside a balloon, which the minute hand of the starting clock pops.
-- Under the loose bill on the easel is a picture of just that.

local hand, balloon, burst, key = prop "clock-hand" {}, prop "balloon" {}, prop "burst" {}, prop "key" {}
local flag_tints = { "#e0443c", "#f4c65a", "#2f5590", "#fffaf0" }

-- A string of flags that sags between two posts.
local function bunting(left, right)
  local count, top, sag = (right - left) // 44, 104, 34
  return {
    draw(fmt('<path d="M%g %gq%g %g %g 0" fill="none" stroke="#fffaf0" stroke-width="2"/>',
      left, top, (right - left) / 2, 2 * sag, right - left)),
    each(count - 1, function(n)
      local share = n / count
      return prop "pennant" {
        at = { left + share * (right - left), top + 4 * sag * share * (1 - share) },
        rotate = 30 * (0.5 - share), tint = flag_tints[n % #flag_tints + 1],
      }
    end),
  }
end

local gate = key_gate {
  at = { 1000, 520 }, box = { -92, -290, 184, 290 }, leaf = "lattice-gate", hinge = -90, open = 0.24,
}

local poster = clip "clue" {
  at = { 212, 400 },
  prop "easel" {},
  clip "cluehit" {
    frames = 1, box = around(200, 240),
    prop "regatta-bill" {},
    text("REGATTA", { at = { 0, -84 }, size = 32, tint = "#2f3f70" }),
  },
  group {
    frames = 2,
    prop "bill-scrap" {},
    prop "starting-clock" { at = { -44, 70 }, scale = 0.38 },
    group { at = { 30, -32 }, scale = 0.56, burst, group { scale = 0.8, balloon } },
    group { at = { -20, 16 }, rotate = -48, scale = 0.7, hand },
    group { at = { 50, 70 }, rotate = 70, scale = 0.6, key },
  },
}

local prize = clip "baloon" {
  at = { 720, 270 },
  group { frames = 1, balloon, group { rotate = -30, scale = 0.9, alpha = 0.85, key } },
  group {
    frames = 2,
    group { scale = { 0.88, 1.06 }, balloon },
    group { rotate = -50, scale = 0.9, alpha = 0.85, key },
    group { at = { -96, -6 }, hand },
  },
  group { frames = 3, burst, group { at = { 0, 50 }, rotate = 50, key } },
  group { frames = 4, at = { -20, 218 }, prop "rags" {}, door_key { at = { 0, -10 }, box = around(110, 90) } },
}

return device_level {
  labels = { level8 = 1 },
  landscape {
    horizon = 310, water = { "#9fd8ec", "#2f86b8" },
    distance = {
      prop "out-cloud-2" { at = { 240, 200 } },
      prop "out-peaks-2" { at = { 0, 310 }, scale = { 1, 0.5 } },
      prop "out-forest" { at = { 0, 312 }, scale = { 1, 0.4 }, tint = "#4f8f7a" },
    },
  },
  each({ { 372, 388, 0.7 }, { 640, 372, 0.42 }, { 830, 386, 0.75 }, { 70, 370, 0.6 } }, function(boat, n)
    return prop "dinghy" { at = { boat[1], boat[2] }, scale = boat[3], tint = flag_tints[n % 3 + 1] }
  end),
  prop "landing" { at = { 1000, 520 } },
  prop "deck" {},
  each({ -60, 60, 180, 300, 420, 540, 660, 780, 1110, 1230 }, function(x) return prop "railing" { at = { x, 520 } } end),
  each({ 30, 460, 892, 1108 }, function(x) return prop "pavilion-post" { at = { x, 524 } } end),
  bunting(30, 460),
  bunting(460, 892),
  prop "pavilion-roof" {},
  gate,
  clip "clock" {
    at = { 460, 254 },
    prop "starting-clock" {},
    thing(5) {
      at = { 27, -27 }, box = around(120, 120),
      group { rotate = -45, scale = 1.1, hand },
      prop "glint" { at = { 40, -40 } },
    },
  },
  poster,
  prop "prize-table" { at = { 660, 606 } },
  prop "trophy" { at = { 566, 488 }, scale = 0.85 },
  prop "trophy" { at = { 624, 482 }, scale = 0.5 },
  prop "balloon-weight" { at = { 780, 490 } },
  clip "hj1" { draw [[<path d="M720 358q10 60 60 110" fill="none" stroke="#8c2f39" stroke-width="2.5"/>]] },
  hit "hitstobj3" { box = around(150, 180, 720, 274) },
  prize,
  prop "deckchair" { at = { 1050, 704 } },
  prop "rope-coil" { at = { 400, 590 }, scale = 0.8, tint = "#f1e3c4" },

  icons = { stored(5) { group { rotate = -45, scale = 1.15, hand } } },
}
