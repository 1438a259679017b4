-- The cabin's living room. With its aerial back, the television shows the forecast for four days,
-- and the cupboard's four dials are set to that weather.
local forecast = { 3, 1, 4, 2 }

local skies = each({ "sun", "cloud", "rain", "storm" }, function(sky) return prop("sky-" .. sky) {} end)
local aerial = prop "aerial" {}

local function weather_dials(options)
  return dial_row(merged({ prefix = "s", count = 4, pitch = 150, body = prop "weather-dial" {}, faces = skies }, options))
end

local television = clip "tv" {
  at = { 520, 392 },
  group { frames = from(2), at = { 0, -128 }, aerial },
  prop "aerial-socket" { frames = 1, at = { 0, -92 } },
  prop "television" {},
  prop "tv-snow" { frames = { 1, 2 }, at = { -24, 0 } },
  prop "tv-bars" { frames = 2, at = { -24, 0 } },
  group {
    frames = 3, at = { -24, 0 },
    prop "tv-forecast" {},
    each(forecast, function(sky, day) return group { at = { grid(day, 4, 1, 50)[1], 16 }, scale = 0.48, skies[sky] } end),
  },
  hit "hitstobj1" { frames = 1, box = { -146, -160, 292, 246 } },
}

local cupboard_style = { size = { 150, 150 }, tint = "#b8524f", front = "planks" }

return device_level {
  own_device = true,
  backdrop {
    daylight = true, wall = { 100, 40, 1070, 530 }, walls = "clapboard", tint = "#c9935a", trim = "#7a4e30",
    ceiling = "beams", floor_tint = "#a8703f",
  },
  prop "window-tarn-wide" { at = { 536, 150 }, scale = 0.8, tint = "#f1e3c4" },
  prop "stove" { at = { 216, 570 } },
  prop "log-pile" { at = { 110, 610 }, scale = 0.7, tint = "#7a4e30" },
  key_door { at = { 970, 530 }, lock = "hitstobj2", style = { leaf = "braced", tint = "#3f7f78", casing = "#7a4e30", size = { 160, 360 }, view = "meadow" } },
  clip "cup" {
    at = { 772, 250 },
    cabinet_case(cupboard_style),
    group {
      frames = 1,
      cabinet_shut(cupboard_style),
      plate { at = { 0, -32 }, size = { 128, 42 }, corner = 10, tint = "#2a1a16", opacity = 1 },
      clip "puz" { at = { 0, -32 }, scale = 0.2, weather_dials {} },
      hit "hit1" { box = around(150, 150) },
    },
    group { frames = 2, cabinet_open(cupboard_style), thing(2) { at = { 0, 42 }, prop "key" {} } },
  },
  prop "snowshoes" { at = { 330, 150 }, scale = 0.8 },
  prop "tv-stand" { at = { 520, 574 } },
  television,
  prop "rug-runner" { at = { 600, 650 }, tint = "#3f6b8f" },
  prop "stool" { at = { 780, 590 }, tint = "#8a5a3c" },
  thing(1) { at = { 780, 456 }, box = around(96, 90), aerial },
  sunbeam { from = { 400, 640, 210 }, to = { 200, 560, 700 } },

  icons = { stored(1) { aerial }, stored_key(2) },
  panels = {
    close_up "panel1" {
      close = "close1", size = { 740, 340 }, tint = "#6b2f34",
      plate { size = { 640, 200 }, tint = "#2a1a16", opacity = 1 },
      clip "puz" { answer = forecast, weather_dials { box = around(140, 150) } },
    },
  },
}
