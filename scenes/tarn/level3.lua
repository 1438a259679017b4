-- The potting shed. A pot is filled with compost, sown, and watered, in the order of the chart on the wall.
-- The pea that springs up bears one great pod, and the key is among its peas.

local empty = prop "clay-pot" {}
local filled = { empty, prop "pot-compost" {} }
local sown = { filled, prop "pot-seed" {} }
local pods = each({ "shut", "split", "open" }, function(state) return prop("pod-" .. state) {} end)

local function stream(tint, dashes)
  return draw(fmt('<path d="M0 -104V-56" stroke="%s" stroke-width="11" stroke-linecap="round" stroke-dasharray="%s"/>',
    tint, dashes), { frames = 2 })
end

-- The pot stands under a `source` while something falls into it, and then goes back to the device.
local function station(n, options)
  return clip("g" .. n) {
    at = options.at,
    prop(options.source) {},
    prop "pot-place" { frames = 1 },
    group { frames = 2, options.before },
    group { frames = 3, options.after },
    stream(options.tint, options.dashes),
    prop(options.spilt) { frames = { 3, 4 } },
    hit("hitstobj" .. n) { frames = 1, box = { -80, -250, 160, 270 } },
  }
end

local water_butt = clip "g3" {
  at = { 296, 618 },
  prop "water-butt" {},
  prop "pot-place" { frames = 1 },
  prop "puddle" { frames = from(3) },
  prop "pea-vine" { frames = 3, at = { 0, -56 }, scale = 0.4 },
  prop "pea-vine" { frames = 4, at = { 0, -56 } },
  group { frames = 2, sown },
  group { frames = from(3), filled },
  stream("#8fd8f8", "20 6"),
  hit "hitstobj3" { frames = 1, box = { -190, -230, 250, 250 } },
  thing(2) { frames = 4, at = { 58, -206 }, box = around(96, 130), group { rotate = 70, scale = 0.26, pods[1] }, prop "glint" {} },
}

local chart = group {
  at = { 300, 246 },
  prop "sowing-chart" {},
  each({ filled, sown, { sown, prop "shape-drop" { at = { 0, -122 }, scale = 0.7, tint = "#3f9fd0" } } }, function(step, n)
    return group { at = { (n - 2) * 90, 42 }, scale = 0.62, step }
  end),
}

local function picture_of(states, placing)
  return each(states, function(state, frame) return group(merged(placing, { frames = frame, state })) end)
end

return device_level {
  own_device = true,
  backdrop {
    daylight = true, wall = { 60, 150, 1130, 520 }, walls = "boards", tint = "#9db58a", trim = "#eeeed8",
    dado = "brick", dado_tint = "#b5704f", dado_height = 110, floor = "bricks", floor_tint = "#a98468", skirting = false,
  },
  prop "glass-roof" {},
  key_door {
    at = { 1016, 520 }, lock = "hitstobj4",
    style = { leaf = "braced", tint = "#4f7f62", casing = "#eeeed8", size = { 150, 312 }, view = "meadow" },
  },
  chart,
  prop "herb-bunch" { at = { 860, 220 }, tint = "#9a7fd0" },
  prop "potting-bench" { at = { 670, 600 } },
  prop "seedling-pots" { at = { 540, 556 } },
  prop "seed-tray" { at = { 680, 556 } },
  prop "pot-flower" { at = { 810, 556 }, scale = 0.8, tint = "#c9703f" },
  station(1, {
    at = { 560, 432 }, source = "compost-hopper", before = empty, after = filled,
    tint = "#4a2f22", dashes = "5 9", spilt = "spilt-compost",
  }),
  station(2, {
    at = { 750, 432 }, source = "seed-jar", before = filled, after = sown,
    tint = "#8fd04a", dashes = "0 20", spilt = "spilt-peas",
  }),
  water_butt,
  prop "barrow" { at = { 520, 712 }, scale = 0.86 },
  prop "boots" { at = { 1070, 690 }, tint = "#3f6f4f" },
  sunbeam { from = { 380, 640, 150 }, to = { 560, 940, 700 } },
  thing(1) {
    at = { 960, 604 }, box = around(100, 100),
    group { at = { 0, 34 }, shadow {}, empty }, prop "glint" { at = { -30, -28 } },
  },

  icons = {
    stored(1) { picture_of({ empty, filled, sown }, { at = { 0, 40 } }) },
    stored(2) { picture_of(pods, { rotate = -40, scale = 0.22 }) },
    stored_key(3),
  },
  close_ups = {
    close_up "panel1" {
      close = "close1", size = { 680, 420 }, tint = "#5c3f30",
      clip "content" {
        picture_of(pods, { scale = 1.1 }),
        hit "hit1" { frames = { 1, 2 }, box = around(520, 220) },
        thing(3) { frames = 3, box = around(170, 110), prop "key" { scale = 1.7 }, prop "glint" { at = { -44, -28 } } },
      },
    },
  },
}
