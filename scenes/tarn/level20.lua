-- The net loft. A bottle has come up in a tangle of net. It is picked free layer by layer, and the
-- corkscrew lets out the key that is in it.

local bottle, corkscrew, cork = prop "flask-corked" {}, prop "corkscrew" {}, prop "flask-cork" {}
local bench_top = prop "bench-top" { at = { 0, 50 } }

-- What is wound round the bottle, in the order in which it comes off, and where it is then laid.
local layers = {
  { on = prop "wrap-weed" { at = { -58, -44 } }, off = prop "wrap-weed" { at = { -134, 72 }, scale = { 0.8, 0.5 } } },
  { on = prop "wrap-weed" { at = { 14, -50 }, scale = { -1, 1 } },
    off = prop "wrap-weed" { at = { -92, 78 }, scale = { 0.7, 0.5 } } },
  { on = prop "wrap-corks" { at = { -24, 6 } }, off = prop "wrap-corks" { at = { 10, 76 }, scale = 0.8 } },
  { on = prop "wrap-rope" {}, off = prop "rope-coil" { at = { 122, 88 }, scale = 0.55, tint = "#e0602c" } },
  { on = prop "wrap-outer" {}, off = prop "wrap-outer" { at = { 112, -44 }, scale = { 0.5, 0.25 } } },
  { on = prop "wrap-inner" {}, off = prop "net-spread" { at = { 0, 24 } } },
}
local freed = #layers + 1

-- The bottle in the layers from the `outermost` inward.
local function tangle(outermost)
  return { bottle, each(freed - outermost, function(depth) return layers[freed - depth].on end) }
end

local untangling = close_up "panel7" {
  close = "close7", tint = "#27505a",
  bench_top,
  clip "content" {
    at = { 0, 10 }, scale = 1.9,
    each(layers, function(layer, step) return group { frames = { step + 1, freed }, layer.off } end),
    each(#layers, function(step) return group { frames = step, shadow { at = { -10, 34 }, width = 250 }, tangle(step) } end),
    hit "hit11" { frames = { 1, #layers }, box = around(240, 130, 0, -10) },
    thing(18) { frames = freed, box = around(220, 80), shadow { at = { 0, 32 }, width = 220 }, bottle, glints { scale = 0.9, { 70, -22 }, { -80, 10 } } },
  },
}

local uncorking = close_up "panel8" {
  close = "close8", tint = "#27505a",
  bench_top,
  clip "key" {
    at = { -100, 10 }, scale = 2,
    shadow { at = { -10, 32 }, width = 230 },
    group { frames = 1, bottle },
    group { frames = 2, prop "corkscrew" { at = { 154, 0 } }, group { at = { 112, 0 }, cork }, prop "flask-with-key" {} },
    group {
      frames = 3,
      prop "flask-empty" {},
      group {
        at = { 10, 66 },
        shadow { at = { 30, 10 }, width = 110 }, prop "corkscrew" { at = { 42, 0 }, scale = { 1, 0.7 } }, cork,
      },
      thing(1) { at = { 156, 28 }, box = around(96, 60), shadow { at = { 0, 12 } }, prop "key" { scale = 0.85 }, glints { scale = 0.8, { -20, -16 }, { 24, 8 } } },
    },
  },
  hit "hitstobj11" { box = around(470, 170, -80, 10) },
}

return device_level {
  backdrop {
    daylight = true, wall = { 130, 30, 1100, 520 }, walls = "boards", tint = "#5f949c", trim = "#7a5238",
    ceiling = "gable", eaves = 250, slope = 290, floor_tint = "#b8946a",
  },
  prop "window-tarn-round" { at = { 615, 130 }, scale = 0.8, tint = "#f1e3c4" },
  prop "fish-line" { at = { 716, 124 } },
  prop "drying-nets" { at = { 520, 254 } },
  key_door {
    at = { 376, 520 },
    style = { leaf = "planks", shape = "bow", tint = "#b8483c", casing = "#e4d3b0", size = { 160, 320 }, view = "passage" },
  },
  shadow { at = { 206, 538 }, width = 130 },
  prop "loft-oar" { at = { 182, 538 }, rotate = 4 },
  prop "loft-oar" { at = { 232, 536 }, rotate = -2 },
  prop "glass-float" { at = { 150, 124 }, tint = "#58c0a8" },
  prop "glass-float" { at = { 216, 76 }, scale = 0.8, tint = "#e9bd5a" },
  prop "glass-float" { at = { 1070, 110 }, tint = "#5aa0e0" },
  prop "barrel" { at = { 80, 606 }, tint = "#8a5a3c" },
  prop "creel" { at = { 1056, 590 } },
  prop "creel" { at = { 1056, 500 }, scale = 0.85 },
  prop "sleeping-cat" { at = { 250, 664 }, tint = "#8f8fa0" },
  sunbeam { from = { 560, 670, 190 }, to = { 390, 690, 680 } },
  prop "mending-bench" { at = { 812, 640 } },
  thing(19) {
    at = { 812, 542 }, box = around(120, 90),
    shadow { at = { 4, 6 }, width = 120 }, group { scale = { 1.1, 0.75 }, rotate = -8, corkscrew },
  },
  thing(17) {
    at = { 546, 590 }, box = around(200, 110),
    shadow { at = { -16, 34 }, width = 230 }, group { scale = 0.8, tangle(1) },
  },

  icons = {
    stored(17) {
      scale = 0.42, rotate = -35,
      group { frames = 1, tangle(1) },
      group { frames = { 2, #layers }, tangle(4) },
      group { frames = freed, layers[#layers].off, bottle },
    },
    stored(18) {
      scale = 0.46, rotate = -45,
      group { frames = { 1, 2 }, bottle },
      group { frames = 3, prop "flask-empty" { at = { 0, -20 } }, prop "key" { at = { 0, 44 } } },
    },
    stored(19) { rotate = -45, scale = 0.82, corkscrew },
  },
  close_ups = { untangling, uncorking },
}
