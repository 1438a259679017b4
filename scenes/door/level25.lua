-- The roof of the tower, as the storm clears. Over each dial of the lantern turret is a little umbrella
-- with some of its panels filled in; the real one, once opened, shows the weather on those panels.
-- The rose window then unfolds like a flower, on the valley of Ombrevale.
local answer = { 2, 3, 1 }

local weathers = {
  { sign = "weather-bolt", tint = "#7a58b8" },
  { sign = "weather-rain", tint = "#3f92c8" },
  { sign = "weather-sun", tint = "#e8705c" },
}

-- The dial that each panel of the umbrella belongs to, clockwise from the top.
local dial_of_panel = { 1, 2, 2, 3, 1, 2 }

local function opened(tint_for)
  return {
    prop "umbrella-crook" { at = { 196, 150 }, rotate = -52, scale = 2.4 },
    each(dial_of_panel, function(dial, n) return prop "umbrella-panel" { rotate = 60 * (n - 1), tint = tint_for(dial) } end),
    prop "umbrella-ribs" {},
  }
end

local open_umbrella = {
  opened(function(dial) return weathers[answer[dial]].tint end),
  each(dial_of_panel, function(dial, n)
    local angle = math.rad(60 * (n - 1))
    return prop(weathers[answer[dial]].sign) { at = { 128 * math.sin(angle), -128 * math.cos(angle) } }
  end),
}
local furled_umbrella = prop "umbrella-furled" {}

local function weather_dials(box)
  return dial_row {
    prefix = "s", count = #answer, pitch = 146, box = box,
    faces = each(weathers, function(weather) return { prop "weather-dial" { tint = weather.tint }, prop(weather.sign) {} } end),
  }
end

local lock_plate = {
  prop "weather-plate" {},
  each(#answer, function(k)
    return group {
      at = { grid(k, #answer, 1, 146)[1], -132 }, scale = 0.27,
      opened(function(dial) return dial == k and "#ffe9a8" or "#2a1c44" end),
    }
  end),
}

local function petals(placing)
  return each(12, function(n)
    return group { rotate = 30 * n, prop "rose-petal"(merged(placing, { tint = n % 2 == 0 and "#ee4f82" or "#ffac38" })) }
  end)
end

local door = clip "ex25door" {
  at = { 830, 332 },
  group {
    scale = 0.92,
    prop "rose-rim" {},
    group { frames = 1, petals {}, prop "rose-heart" {} },
    group {
      frames = 2,
      halo { at = { 0, 0 }, radius = 420 },
      petals { at = { 0, -70 }, scale = { 1.55, 1 } },
      prop "ombrevale" {},
    },
  },
  group { at = { 0, 248 }, scale = 0.37, lock_plate, weather_dials() },
}

return tower_room {
  daylight = true,
  prop "dawn-sky" { crop = { 0, 0, 1280, 540 } },
  prop "storm-clouds" { crop = { 0, 0, 1280, 420 } },
  prop "far-country" { crop = { 0, 300, 1280, 240 } },
  prop "battlements" { crop = { 0, 440, 1280, 280 } },
  prop "pennant" { at = { 1130, 468 }, scale = 0.72 },
  prop "gargoyle" { at = { 104, 466 } },
  prop "lantern-turret" { at = { 830, 612 } },
  prop "rambling-rose" { at = { 628, 612 } },
  prop "rambling-rose" { at = { 1032, 612 }, scale = { -1, 0.85 } },
  door,
  hit "Colordoor" { box = { 670, 184, 320, 426 } },
  prop "out-bird" { at = { 520, 466 }, scale = { -0.7, 0.7 }, tint = "#f4e8e4" },
  item(26) {
    at = { 350, 598 }, box = around(210, 90),
    shadow { at = { 6, 18 }, width = 230 }, group { rotate = -98, scale = { 1, 1.1 }, furled_umbrella },
  },

  icons = {
    icon(26) {
      group { frames = 1, rotate = 222, scale = 0.64, furled_umbrella },
      group { frames = 2, scale = 0.19, open_umbrella },
    },
  },

  panels = {
    item_panel(19) {
      size = { 700, 560 }, tint = "#4a2c54",
      clip "clue" {
        clip "Umberla" { frames = 1, box = around(520, 340), group { rotate = -62, scale = 3.3, furled_umbrella } },
        group { frames = 2, open_umbrella },
      },
    },
    door_panel(21) {
      size = { 560, 390 }, tint = "#4a2c54", shown = { 593.3 + 300, 329 }, -- To the left, so that the window is seen to open.
      clip "PuzzA5" { at = { 0, 58 }, answer = answer, lock_plate, weather_dials(around(140, 140)) },
    },
  },
}
