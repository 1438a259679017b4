-- The weather station, above the clouds. The casket in the instrument screen has a switch for the warmth and one
-- for the wind; they are set to what the hut's thermometer and the windsock show.
local warmth, wind = 2, 3

local warmths = each({ "frost", "leaf", "sun" }, function(sign) return prop("warmth-" .. sign) {} end)
local winds = each({ "limp", "lifting", "full" }, function(pose) return prop("windsock-" .. pose) {} end)

local function mark_height(step) return 100 - 58 * step end

local thermometer = group {
  at = { 1046, 392 },
  prop "thermometer" {},
  draw(fmt('<path d="M-22 90V%g" stroke="#e0382f" stroke-width="12"/>', mark_height(warmth))),
  each(warmths, function(sign, step) return group { at = { 24, mark_height(step) }, scale = 0.72, sign } end),
}

local small_socks = each(winds, function(sock)
  return group { at = { -24, -18 }, scale = 0.3, prop "windsock-staff" {}, sock }
end)

local function angle(state) return 52 * (state - 2) end

-- The casket's switches: each points to one of three `signs`, and bears the emblem of its instrument.
local switches = {
  { at = { -124, 92 }, signs = warmths, emblem = "emblem-warmth", answer = warmth },
  { at = { 124, 92 }, signs = small_socks, emblem = "emblem-wind", answer = wind },
}

local function knob(state) return prop "switch-knob" { rotate = angle(state) } end

-- The casket, shut and then open. Its switches take taps in a `box` if they are given one.
local function casket(box)
  return {
    prop "casket-lid" { frames = 1 },
    prop "casket-open" { frames = 2 },
    prop "casket" {},
    each(switches, function(switch, k)
      return group {
        at = switch.at,
        prop "switch-plate" {},
        each(switch.signs, function(sign, state)
          local turn = math.rad(angle(state))
          return group { at = { 92 * math.sin(turn), -92 * math.cos(turn) }, sign }
        end),
        stepper("s" .. k) { frames = 1, box = box, faces = each(3, knob) },
        group { frames = 2, knob(switch.answer) },
        prop(switch.emblem) {},
      }
    end),
  }
end

return device_level {
  landscape {
    horizon = 470, sky = { "#3f86d0", "#e4f2f8" },
    shore = "M0 500l90-26 170 10 140-22 200 12 130-24 550-10", ground = { "#b9b8b4", "#77809a" },
    distance = {
      prop "out-sun" { at = { 560, 90 } },
      prop "out-peaks-1" { at = { -80, 470 }, scale = { 0.9, 0.72 } },
      each(5, function(n) return prop "out-cloud-1" { at = { 200 * n - 190, 456 + n % 2 * 12 } } end),
    },
  },
  prop "summit-ground" {},
  prop "station-hut" { at = { 900, 550 } },
  key_door {
    at = { 860, 550 },
    style = { size = { 150, 290 }, leaf = "riveted", tint = "#d0603f", casing = "#e8e4dc", view = "stairs" },
  },
  thermometer,
  prop "wind-mast" { at = { 140, 590 } },
  group { at = { 146, 176 }, winds[wind] },
  prop "instrument-screen" { at = { 490, 600 } },
  prop "rain-gauge" { at = { 330, 680 } },
  prop "out-rock-2" { at = { 1040, 684 }, scale = 0.8 },
  thing(13) { at = { 490, 384 }, box = around(140, 110), clip { scale = 0.25, casket() } },

  icons = { stored(13) { scale = 0.17, casket() } },
  close_ups = {
    close_up "panel5" {
      close = "close5", size = { 590, 500 }, tint = "#2f4a6b",
      clip "content" {
        at = { 0, 44 }, answer = { warmth, wind },
        shadow { at = { 0, 160 }, width = 560 },
        casket(around(230, 190, 0, -40)),
        door_key { frames = 2, at = { 0, -96 }, scale = 1.5 },
      },
    },
  },
}
