-- The pump yard. The key, stuck in a cork, lies at the bottom of a tall rain gauge under the pump's spout.
-- A hen is sitting on the pump's handle; with that back in place, the pump floats the key up.

local first_stroke, full = 4, 28

local function handle(options)
  return group(merged({ prop "pump-handle" {} }, options))
end

local loose_handle = handle { at = { 80, -4 } }
local corked_key = { prop "key" { at = { 0, -26 }, rotate = 90, scale = 0.85 }, prop "cork" {} }

-- The pump's parts are placed from its foot.
local pivot, spout, gauge = { -44, -300 }, { 110, -250 }, { 110, -44 }

local function water(left, top, width, bottom)
  return draw(fmt('<path d="M%g %gh%gV%gH%gz" fill="#6cc8f0" fill-opacity=".85"/>', left, top, width, bottom, left))
end

local function float_at(share) return { gauge[1], gauge[2] - 22 - 168 * share } end

-- One frame of the pumping: the handle swings, the jet swells with it, and the cork rises.
local function pumping(frame)
  local share = (frame - first_stroke + 1) / (full - first_stroke + 1)
  local swing, float = math.sin(share * 4 * math.pi), float_at(share)
  local jet = 11 - 5 * swing
  return group {
    frames = frame,
    handle { at = pivot, rotate = -20 + 30 * swing },
    water(gauge[1] - 27, float[2], 54, gauge[2]),
    frame < full and { water(spout[1] - jet / 2, spout[2], jet, float[2]), group { at = float, corked_key } } or {},
  }
end

local pump = clip "water" {
  at = { 350, 560 },
  prop "trough-back" { at = { 190, 50 } },
  prop "pump" {},
  prop "gauge-back" { at = gauge },
  group { frames = { 1, first_stroke - 1 }, at = float_at(0), corked_key },
  handle { frames = 2, at = { pivot[1] - 26, pivot[2] - 10 }, rotate = 10 },
  clip "hit2" {
    frames = 3, at = pivot, box = { -210, -70, 290, 200 },
    handle { rotate = -20 },
    prop "pump-arrows" { at = { -186, 50 } },
  },
  each(full - first_stroke + 1, function(n) return pumping(first_stroke + n - 1) end),
  prop "rain-gauge" { at = gauge },
  prop "trough-front" { at = { 190, 50 } },
  thing(1) {
    frames = full, at = { gauge[1] + 14, gauge[2] - 198 }, box = around(110, 110, 0, -20),
    group { rotate = 38, corked_key },
    prop "glint" { at = { 50, -60 } },
  },
}

local nest = clip "holder" {
  at = { 1010, 660 },
  clip "hit1" {
    frames = 1, box = { -150, -150, 260, 160 },
    handle { at = { -6, -30 }, rotate = 16 },
    prop "straw" {},
    prop "hen-sitting" { at = { 0, -62 }, scale = { -1, 1 }, tint = "#fffaf0" },
  },
  group {
    frames = 2,
    prop "straw" { scale = { 1.08, 0.55 } },
    prop "hen" { at = { -170, -46 }, scale = { -1, 1 }, tint = "#fffaf0" },
    thing(6) { at = { 0, -34 }, box = around(190, 90), loose_handle },
  },
}

return device_level {
  labels = { level9 = 1 },
  landscape {
    horizon = 380, shore = "M0 378H1280",
    distance = {
      prop "out-cloud-1" { at = { 520, 80 }, scale = 0.8 },
      prop "out-peaks-1" { at = { -160, 340 }, scale = 0.8 },
      prop "out-hills" { at = { 0, 382 }, tint = "#6fae62" },
    },
  },
  prop "out-birch" { at = { 70, 450 }, scale = 0.7, tint = "#8fbf50" },
  prop "out-fir" { at = { 630, 420 }, scale = 0.42, tint = "#2f7a5a" },
  prop "yard" {},
  each(4, function(n) return prop "out-fence-rail" { at = { 180 * (n - 1), 474 }, scale = 0.6 } end),
  prop "barn" {},
  key_door {
    at = { 950, 502 },
    style = { leaf = "braced", tint = "#7a4e30", casing = "#f1e3c4", size = { 250, 290 }, view = "meadow" },
  },
  prop "churn" { at = { 750, 526 } },
  hit "hitstobj4" { box = { 260, 200, 150, 340 } },
  pump,
  prop "bucket" { at = { 250, 570 }, tint = "#8f9fb8" },
  nest,
  prop "hen" { at = { 150, 640 }, tint = "#c0683a" },
  prop "chick" { at = { 240, 660 } },
  prop "chick" { at = { 296, 644 }, scale = { -1, 1 } },

  icons = { stored(6) { group { rotate = -40, scale = 0.62, loose_handle } } },
}
