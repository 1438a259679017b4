-- The foot of the tower, in the rain. Four bells hang on the portcullis, each marked with a creature
-- of the mere. They are rung from left to right, each once for every creature of its kind in the
-- painting on the bank.
local creatures = {
  { name = "owl", places = { { -246, -126 }, { -166, -132 } } },
  { name = "fish", places = { { -120, 84 }, { 0, 62 }, { 116, 90 }, { 236, 64 } } },
  { name = "swan", places = { { 60, -42 } } },
  { name = "frog", places = { { -256, 60 }, { -166, -6 }, { 226, -16 } } },
}
local rings = each(creatures, function(creature) return #creature.places end)

local function bell(n)
  return { prop "bell" {}, prop(creatures[n].name) { at = { 0, 80 }, scale = 0.8 } }
end

-- The beam with the four bells under it, as `hung` makes them.
local function peal(hung)
  return {
    each(creatures, function(_, n) return group { at = grid(n, 4, 1, 190), hung(n) } end),
    prop "bell-beam" {},
  }
end

local function bell_button(n)
  return clip("s" .. n) {
    box = around(160, 190, 0, 80),
    group { frames = 1, bell(n) },
    group { frames = 2, rotate = 14, bell(n), prop "bell-ringing" {} },
  }
end

local painting = {
  prop "mere-painting" {},
  each(creatures, function(creature)
    return each(creature.places, function(place) return prop(creature.name) { at = place } end)
  end),
  group { at = { 0, 152 }, scale = 0.5, peal(bell) },
}

local function portcullis(frames, lift)
  return clip {
    frames = frames, mask = around(320, 400, 0, -200),
    group { at = { 0, -lift }, prop "portcullis" {}, group { at = { 0, -232 }, scale = 0.39, peal(bell) } },
  }
end

local opening = { shape = "pointed", size = { 320, 400 }, view = "passage" }

local gate = clip "ex1door" {
  at = { 600, 574 },
  prop "gate-passage" { frames = { 1, 14 } },
  doorway { frames = from(15), style = opening },
  portcullis({ 1, 14 }, 0), portcullis(15, 130), portcullis(16, 284),
  prop "gate-arch" {},
  way_out "Lpdoor1" { frames = 16, style = opening },
}

local rain = draw(fmt('<path d="%s" stroke="#d9d2ff" stroke-opacity=".26" stroke-width="1.6" stroke-linecap="round"/>',
  joined(190, function(n)
    local length = 24 + n % 4 * 9
    return fmt("M%d %dl%g %d", n * n * 37 % 1291, n * 271 % 701 - 20, -length / 4, length)
  end)), { crop = screen })

return tower_room {
  landscape {
    horizon = 470, sky = { "#241a4e", "#c9709a" }, water = { "#6a4a8c", "#1f1a48" },
    distance = { prop "storm" {}, prop "out-forest" { at = { 0, 472 }, tint = "#33265c" } },
  },
  prop "gatehouse" { at = { 600, 574 } },
  prop "drawbridge" { at = { 600, 574 } },
  gate,
  prop "bridge-chains" { at = { 600, 574 } },
  each({ 322, 878 }, function(x)
    return { halo { at = { x, 300 }, radius = 230 }, prop "torch" { at = { x, 340 } } }
  end),
  hit "ex1hit" { box = { 440, 174, 320, 400 } },
  prop "moored-boat" { at = { 1010, 664 } },
  prop "bank" { at = { 0, 720 } },
  rain,
  clip "door1" {
    at = { 178, 494 }, box = around(220, 170),
    prop "wayside-board" {},
    group { scale = 0.29, painting },
  },

  panels = {
    door_panel(1) { size = { 780, 570 }, painting },
    door_panel(2) {
      size = { 860, 400 },
      prop "gate-bars" {},
      clip "puzAcnt" {
        at = { 0, -74 }, answer = rings,
        clip "puz" { peal(bell_button) },
        -- Each ring that counts lights a lamp on the bar under its bell.
        press_tally { answer = rings, place = function(n, k) return { grid(n, 4, 1, 190)[1] + 34 * k - 85, 212 } end },
      },
    },
  },
}
