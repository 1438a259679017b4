-- The jetty. The key of its gate lies on the bed of the tarn, and is fished out with a magnet on a line.

local rod, key = prop "magnet-rod" {}, prop "key" {}

-- The rod is propped on the post; its line hangs at x = 0, with the magnet `depth` below its tip.
local function fishing(frame, depth, catch)
  return group {
    frames = frame,
    prop "rod-propped" {},
    draw(fmt('<path d="M0 -210v%g" stroke="#f6efe6" stroke-width="2"/>', depth)),
    catch and group { at = { 0, depth - 164 }, catch } or {},
    prop "magnet" { at = { 0, depth - 196 }, alpha = depth > 200 and 0.65 or 1 },
  }
end

local catch = clip "place1" {
  at = { 330, 520 },
  prop "shallows" { at = { 0, 60 } },
  group { frames = { 1, 3 }, at = { 0, 70 }, rotate = 12, alpha = 0.7, key },
  prop "glint" { frames = 1, at = { -24, 54 } },
  fishing(2, 90),
  fishing(3, 230),
  fishing(4, 206, group { rotate = 12, alpha = 0.8, key }),
  fishing(5, 130, key),
  fishing(6, 80),
  prop "rings" { frames = { 3, 5 }, at = { 0, 10 } },
  prop "drips" { frames = 5 },
  door_key { frames = 6, at = { 0, -84 }, box = around(110, 100) },
}

local gate = key_gate {
  at = { 880, 500 }, box = { -100, -290, 200, 290 }, leaf = "jetty-gate", hinge = -96, open = -0.3,
  prop "gate-posts" {},
}

return device_level {
  landscape {
    horizon = 300, water = { "#a8dcec", "#2f86a8" },
    distance = {
      prop "out-sun" { at = { 200, 80 } },
      prop "out-cloud-1" { at = { 620, 70 } },
      prop "out-peaks-1" { at = { 0, 300 }, scale = { 1, 0.85 } },
      prop "out-forest" { at = { 0, 302 }, tint = "#3f7f6a" },
    },
  },
  prop "far-jetty" { at = { 880, 500 } },
  prop "rowing-boat" { at = { 470, 352 }, scale = 0.7 },
  gate,
  prop "jetty" {},
  catch,
  hit "hitstobj12" { box = around(240, 170, 330, 580) },
  prop "lily" { at = { 120, 470 } },
  prop "lily" { at = { 190, 420 }, scale = 0.7 },
  prop "out-reeds" { at = { 60, 640 }, tint = "#5f9a50" },
  prop "rope-coil" { at = { 960, 670 }, tint = "#d9bc84" },
  prop "crate" { at = { 1060, 590 }, scale = 0.8, tint = "#c9935a" },
  prop "out-bird" { at = { 992, 212 }, tint = "#3f9fd0" },
  thing(20) { at = { 740, 556 }, box = around(190, 124), group { rotate = 14, scale = 1.6, rod } },

  icons = { stored(20) { rod } },
}
