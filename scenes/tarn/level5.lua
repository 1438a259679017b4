-- The boathouse. Four things in it give the four digits of the sea chest: the length of the fish on its rule,
-- the flag looked up on the card, the tally on the slate, and the number on the sail, which is seen from behind.
-- Each has a brass tag that shows which drum it is for.
local code = "6273"
local length, signal, tally, sail_number = table.unpack(digits(code))

local function tag(drum, options)
  return group(merged(options, { prop "drum-tag" {}, prop "drum-marked" { at = grid(drum, 4, 1, 40) } }))
end

local notch, rule_start = 60, -240
local fish = {
  prop "fish-board" {},
  prop "trout" { at = { rule_start, -26 }, scale = length * notch / 360 },
  draw(fmt('<path d="M%g -50V50M%g -70V50" stroke="#fff3d6" stroke-width="3" stroke-dasharray="7 6"/>',
    rule_start, rule_start + length * notch)),
}
local rule_numbers = each({ 0, 2, 4, 8 }, function(n)
  return text(n, { at = { rule_start + n * notch, 90 }, size = 30, tint = ink.sepia })
end)

local flags = each({ "diamond", "disc", "saltire", "ring", "quarters", "chevron" }, function(name)
  return prop("flag-" .. name) {}
end)
local function on_card(n, drop)
  local x, y = table.unpack(grid(n, 3, 2, 104, 136))
  return { x + 110, y + drop }
end
local signals = {
  prop "signal-card" {},
  group { at = { -176, -60 }, rotate = 6, scale = 1.9, flags[signal] },
  each(flags, function(flag, n) return group { at = on_card(n, -20), flag } end),
}
local card_numbers = each(#flags, function(n) return text(n, { at = on_card(n, 36), size = 36, tint = ink.sepia }) end)

local slate = {
  prop "slate" {},
  draw(fmt('<path d="%s" stroke="#f6f2e8" stroke-width="9" stroke-linecap="round"/>', joined(tally, function(n)
    return n == 5 and "M-124 76l140-70" or fmt("M%g -10l3 104", n * 32 - 134)
  end))),
}

local sail = { prop "sail" {}, text(sail_number, { at = { 4, 50 }, size = 130, tint = "#b8353a", scale = { -1, 1 } }) }

-- In the order of the drums. `box` and `tag` are placed in the room; the `numbers` are too small to read from there.
local hints = {
  { picture = fish, numbers = rule_numbers, at = { 736, 128 }, scale = 0.44, box = around(250, 140, 736, 140),
    tag = { 736, 192 } },
  { picture = signals, numbers = card_numbers, at = { 800, 300 }, scale = 0.3, box = around(170, 140, 800, 312),
    tag = { 822, 364 } },
  { picture = slate, at = { 648, 300 }, scale = 0.32, box = around(120, 140, 648, 312), tag = { 648, 364 } },
  { picture = sail, at = { 340, 372 }, scale = 0.86, box = around(250, 420, 360, 420), tag = { 340, 604 } },
}

local function hint_in_room(hint, drum)
  return {
    group { at = hint.at, scale = hint.scale, hint.picture },
    tag(drum, { at = hint.tag, scale = 0.42 }),
    hit("hit" .. drum + 1) { box = hint.box },
  }
end

local function hint_close_up(hint, drum)
  return close_up("panel" .. drum + 1) {
    close = "close" .. drum + 1, size = { 700, 540 }, tint = "#2f5560",
    group { at = { 0, -44 }, hint.picture, hint.numbers or {} },
    tag(drum, { at = { 0, 204 } }),
  }
end

local chest = clip "box" {
  at = { 790, 606 },
  prop "chest-lid-up" { frames = 2 },
  prop "sea-chest" {},
  prop "chest-lid" { frames = 1 },
  clip "puz" { at = { 0, -56 }, scale = 0.19, drum_lock { prefix = "s", mute = true } },
  hit "hit1" { frames = 1, box = { -110, -150, 220, 150 } },
  door_key { frames = 2, at = { 0, -120 }, box = around(120, 90) },
}

return device_level {
  backdrop {
    daylight = true, wall = { 50, 24, 1130, 480 }, walls = "clapboard", tint = "#5f8f94", trim = "#5c4434",
    ceiling = "beams", floor_tint = "#b08a5c", skirting = false,
  },
  clip {
    mask = { 130, 150, 420, 332 },
    landscape {
      horizon = 370, water = { "#a8dcec", "#2f86a8" },
      distance = {
        prop "out-peaks-2" { at = { -60, 370 }, scale = 0.62 },
        prop "out-forest" { at = { 0, 372 }, scale = 0.6, tint = "#3f7f6a" },
      },
    },
  },
  prop "slip" {},
  prop "oar" { at = { 340, 92 }, rotate = 5 },
  prop "oar" { at = { 340, 92 }, rotate = -5, scale = { -1, 1 } },
  key_door {
    at = { 1016, 480 },
    style = { leaf = "braced", tint = "#b8453f", casing = "#e8dcc0", size = { 146, 330 }, view = "meadow" },
  },
  prop "dinghy" { at = { 320, 630 } },
  each(hints, hint_in_room),
  chest,
  prop "mooring" { at = { 610, 640 } },
  prop "lifebuoy" { at = { 1040, 664 } },

  panels = {
    close_up "panel1" {
      close = "close1", size = { 740, 420 }, tint = "#2a4670",
      clip "puz" { answer = dial_frames(code), drum_lock { prefix = "s" } },
    },
    each(hints, hint_close_up),
  },
}
