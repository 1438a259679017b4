-- The clock loft. With a wheel back in either seat the works lift the three hands of the great
-- face, which is seen from behind: its numerals are mirrored. Each dial of the key case is set to the
-- hour that the hand with the same tip points at.
local hands = {
  { tip = "star", hour = 9, reach = 112 },
  { tip = "moon", hour = 4, reach = 104 },
  { tip = "diamond", hour = 7, reach = 96 },
}

-- The hours at which a dial of the key case can stop.
local stops = { 2, 4, 7, 9, 11 }

local function stop_of(hand)
  for frame, hour in ipairs(stops) do
    if hour == hand.hour then return frame end
  end
end

local function clockwise(degrees, radius)
  return { radius * math.sin(math.rad(degrees)), -radius * math.cos(math.rad(degrees)) }
end

local function pointer(tip, degrees, reach, size, tint)
  local turn = tip == "moon" and degrees - 125 or degrees -- The crescent is drawn aslant.
  return {
    draw(fmt('<path d="M-5 18L-2.5 %gh5L5 18z" fill="%s"/>', -reach, tint), { rotate = degrees }),
    prop("shape-" .. tip) { at = clockwise(degrees, reach), rotate = turn, scale = size, tint = tint },
  }
end

local iron = "#232748"
local numerals = { "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII" }

-- The great face is drawn as the village sees it, and turned about.
local function from_behind(art) return group { at = { 540, 240 }, scale = { -1, 1 }, art } end

local great_face = from_behind {
  prop "great-face" {},
  text("LOCKMERE", { at = { 0, -62 }, size = 28, spacing = 2, tint = "#59689c" }),
  each(numerals, function(numeral, hour) return text(numeral, { at = clockwise(30 * hour, 160), size = 36, tint = iron }) end),
}

-- The works run from the great wheel below to the hand wheel above, which carries the knob and the
-- rod to the hands. The two seats lie either side, each close enough to both wheels that its own
-- wheel alone closes the train; the spare wheels are turned so that their teeth mesh.
local works_at, hand_wheel, great_wheel = { 540, 530 }, { 0, -33 }, { 0, 33 }

-- The hands hang slack until the knob of the works has turned.
local knob = clip "brownNob" {
  from_behind {
    each(hands, function(hand, n)
      return {
        group { frames = 1, pointer(hand.tip, 180, 152 - 38 * n, 0.62, iron) },
        group { frames = 2, pointer(hand.tip, 30 * hand.hour, hand.reach, 0.72, iron) },
      }
    end),
    prop "hub" {},
  },
  group {
    at = works_at,
    each(2, function(frame)
      return prop "brown-knob" { frames = frame, at = hand_wheel, scale = 0.7, rotate = 90 * frame - 90 }
    end),
  },
}

local spanner, wheel_tin = prop "spanner" {}, prop "wheel-tin" {}
local wheels = { prop "wheel-large" {}, prop "wheel-small" {} }
local steel = "#8b8fa8"
local seats = {
  { art = "seat-large", at = { -52, 0 }, turn = 4, box = around(84, 100) },
  { art = "seat-small", at = { 39.5, 0 }, turn = 20.5, box = around(74, 90) },
}

local works = clip "wheelScrewBox" {
  at = works_at,
  prop "works-case" {},
  group {
    frames = 1,
    prop "works-cover" {},
    each(2, function(n)
      return group {
        at = grid(n, 2, 1, 176),
        clip("wheelScrewHit" .. n) { box = around(84, 100), prop "bolt" {} },
        clip("wheelScrewHole" .. n) { alpha = 0, prop "bolt-hole" {} },
      }
    end),
  },
  group {
    frames = 4,
    each(seats, function(seat, n) return group { at = seat.at, rotate = seat.turn, wheels[n] } end),
    each(seats, function(seat, n) return clip("fitWheel" .. n) { at = seat.at, box = seat.box, prop(seat.art) {} } end),
    prop "train-wheel" { at = hand_wheel, rotate = 27, tint = steel },
    prop "great-wheel" { at = great_wheel, rotate = 2, tint = steel },
  },
}

-- The key case, 700 x 420: `hand_of` makes what turns on each dial. It opens on frame 2.
local function key_case(hand_of)
  return {
    prop "key-case" {},
    each(hands, function(hand, n)
      return group { at = { grid(n, 3, 1, 220)[1], -70 }, prop "small-dial" {}, hand_of(hand, n) }
    end),
    prop "key-flap" { frames = 1 },
    prop "key-flap-open" { frames = 2 },
  }
end

local function small_hand(hand, stop)
  return { pointer(hand.tip, 72 * stop - 36, 35, 0.66, "#8c2f39"), prop "hub" { scale = 0.5 } }
end

local function dial(hand, n)
  return stepper("clockStick" .. n) {
    box = around(206, 206),
    each(stops, function(hour, stop) return text(hour, { at = clockwise(72 * stop - 36, 72), size = 32, tint = iron }) end),
    faces = each(#stops, function(stop) return small_hand(hand, stop) end),
  }
end

local function dial_picture(hand)
  return { group { frames = 1, small_hand(hand, 1) }, group { frames = 2, small_hand(hand, stop_of(hand)) } }
end

local function in_tin(n) return { 46 * n - 70, 14 } end

return room {
  backdrop {
    wall = { 40, 0, 1120, 556 }, walls = "stone", tint = "#4c5c86", trim = "#39395c", skirting = false,
    floor_tint = "#5d5876",
  },
  halo { at = { 540, 240 }, radius = 470, cool = true },
  prop "gear" { at = { 128, 430 }, scale = 1.15, rotate = 4, tint = "#66739c" },
  prop "gear" { at = { 176, 196 }, scale = 1.2, tint = "#b08d4e" },
  prop "gear" { at = { 332, 404 }, scale = 0.85, rotate = 9, tint = "#8f7a58" },
  great_face,
  moonbeam { from = { 400, 680, 440 }, to = { 300, 900, 720 } },
  prop "bell" { at = { 940, 0 } },
  exit_door "door38" {
    at = { 1052, 556 },
    style = {
      size = { 116, 236 }, shape = "pointed", leaf = "planks", handle = "keyhole", view = "stairs",
      tint = "#8a6248", casing = "#97a3c4",
    },
  },
  prop "works-frame" { at = works_at },
  works,
  knob,
  cupboard "spannerCupboard38" {
    at = { 250, 560 }, style = { size = { 130, 116 }, tint = "#a8524a", front = "metal", standing = true },
    contents = item(94) { at = { 0, 12 }, box = around(100, 84), group { at = { 0, 16 }, rotate = -4, spanner } },
  },
  cupboard "wheelCupboard38" {
    at = { 860, 520 }, style = { size = { 140, 120 }, tint = "#9a7050", doors = 2, standing = true },
    contents = item(95) { at = { 0, 14 }, box = around(100, 84), wheel_tin },
  },
  prop "owl" { at = { 1050, 706 } },
  clip "clockStickBox" {
    at = { 862, 356 }, box = around(190, 120),
    group { scale = 0.27, key_case(dial_picture) },
    item(98) { frames = 2, at = { 0, 34 }, prop "key" { scale = 0.7 } },
  },

  icons = {
    icon(94) { group { rotate = -40, spanner } },
    icon(95) {
      group { frames = 1, scale = 0.92, wheel_tin },
      group {
        frames = 2, scale = 0.92,
        prop "wheel-tin-open" {},
        each(wheels, function(wheel, n) return clip("object" .. 95 + n) { at = in_tin(n), scale = 0.45, wheel } end),
      },
    },
    icon(96) { group { scale = 0.92, wheels[1] } },
    icon(97) { wheels[2] },
    icon(98) { prop "key" { rotate = -30 } },
  },

  close_ups = {
    close_up "panel95" {
      close = "close95",
      clip "object95" {
        box = around(480, 360),
        group { frames = 1, scale = 4.6, wheel_tin },
        group {
          frames = 2, scale = 4.6,
          prop "wheel-tin-open" {},
          each(wheels, function(wheel, n) return item(95 + n) { at = in_tin(n), scale = 0.45, box = around(96, 96), wheel, glints { { 30, -32 }, { -30, 26 } } } end),
        },
      },
    },
    close_up "clockStickPanel" {
      close = "close305", size = { 800, 540 }, answer = each(hands, stop_of),
      key_case(dial),
      hit { frames = 2, box = around(700, 220, 0, -70) }, -- The hands stay where they have opened the case.
      item(98) { frames = 2, at = { 0, 122 }, box = around(220, 110), prop "key" { scale = 2 }, glints { scale = 1.4, { 84, -34 }, { -80, 20 } } },
    },
  },
}
