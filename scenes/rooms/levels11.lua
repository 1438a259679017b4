-- The ballroom after a party. The pin of a rosette pops two balloons, which hold a card of numbers
-- and a pierced fan. Spread over the card, the fan shows four of them, with arrows from each to the next.
local code = "8361"

-- The card's numbers stand on three arcs of seven. The fan's holes are { arc, column }, in the order of the code.
local decoys = { "5927405", "1470692", "7059248" }
local holes = { { 1, 2 }, { 3, 3 }, { 1, 6 }, { 3, 7 } }
local pivot = { 0, 186 }

local function place_of(arc, column)
  local radius, angle = 372 - 66 * arc, math.rad(19 * (column - 4))
  return { radius * math.sin(angle), -radius * math.cos(angle) }
end

local places = each(holes, function(hole) return place_of(table.unpack(hole)) end)

local function number_at(arc, column)
  for k, hole in ipairs(holes) do
    if hole[1] == arc and hole[2] == column then return code:sub(k, k) end
  end
  return decoys[arc]:sub(column, column)
end

local card = {
  prop "dance-card" {},
  group {
    at = pivot,
    prop "fan-outline" {},
    each(3, function(arc)
      return each(7, function(column)
        return text(number_at(arc, column), { at = place_of(arc, column), size = 42, tint = ink.sepia })
      end)
    end),
  },
}

local function arrow(k)
  local start, goal = places[k], places[k + 1]
  local dx, dy = goal[1] - start[1], goal[2] - start[2]
  local tip = math.sqrt(dx * dx + dy * dy) - 40
  return draw(fmt('<path d="M40 0H%gm-15-13l15 13-15 13" fill="none" stroke="#ffe9a8" stroke-width="6" stroke-linecap="round"/>',
    tip), { at = start, rotate = math.deg(math.atan(dy, dx)) })
end

local leaf = "M-334-122A355 355 0 0 1 334-122L113-41A120 120 0 0 0-113-41z"
  .. joined(places, function(at) return fmt("M%g %ga28 28 0 1 0 56 0a28 28 0 1 0-56 0", at[1] - 28, at[2]) end)

local spread_fan = group {
  at = pivot,
  prop "fan-sticks" {},
  draw(fmt([[<clipPath id="leaf"><path d="%s" clip-rule="evenodd"/></clipPath>
    <g clip-path="url(#leaf)"><use href="#fan-silk"/></g>]], leaf), { crop = { -336, -358, 672, 320 } }),
  each(places, function(at) return prop "fan-eyelet" { at = at } end),
  each(3, arrow),
}

local rosette, fan = prop "rosette" {}, prop "fan" {}
local small_card = group { rotate = -8, scale = 0.115, card }

-- A balloon that floats `height` above the place on the floor where its prize will fall.
local function balloon(n, options)
  local aloft = { 0, -options.height }
  return clip("baloon" .. n) {
    at = options.at,
    prop "balloon-weight" { at = { 0, 8 }, tint = options.tint },
    draw(fmt('<path d="M0-20q-16 %g 0 %gt0 %g" fill="none" stroke="#7a4a3a" stroke-width="2.5"/>',
      22 - options.height / 4, 44 - options.height / 2, 44 - options.height / 2), { frames = { 1, 2 } }),
    group { frames = 1, at = aloft, prop "balloon" { tint = options.tint }, options.art, prop "balloon-gloss" {} },
    hit("bal" .. n) { frames = 1, at = aloft, box = around(130, 150) },
    group { frames = 2, at = aloft, prop "balloon-burst" { tint = options.tint }, options.art },
    group { frames = 3, at = { 30, -options.height / 2 }, rotate = 30, options.art },
    prop "balloon-rags" { frames = from(3), at = { 0, 8 }, tint = options.tint },
    item(options.prize) {
      frames = 4, at = options.falls, box = around(110, 84),
      shadow { at = { 0, 12 }, width = 130 },
      group { scale = { 1.2, 0.66 }, group { rotate = 24, options.art } },
      prop "glint" { at = { 40, -24 } },
    },
  }
end

local party_tints = { "#d8485f", "#3f9fb0", "#f0bf3c", "#8a62c0" }

local confetti = draw(joined(90, function(n)
  return fmt('<path transform="translate(%d %d) rotate(%d)" d="M-4-2h8v4h-8z" fill="%s"/>',
    40 + n * n * 37 % 1091, 520 + n * n * 53 % 193, n * 47, party_tints[n % 4 + 1])
end))

return room {
  answer = digits(code),
  backdrop {
    wall = { 70, 26, 1110, 500 }, walls = "damask", tint = "#c9ab80", dado = "panels", dado_tint = "#e0cda6", dado_height = 104,
    trim = "#c2953f", floor = "diamonds", floor_tint = "#7c4a48", floor_second = "#dcc7a0",
  },
  prop "alcove-drape" { at = { 690, 40 }, scale = { 0.8, 1 }, tint = "#8c2f48" },
  each({ 190, 868, 1028 }, function(x) return prop "pier-glass" { at = { x, 420 } } end),
  exit_door "door5" {
    at = { 396, 500 }, exit = "doorhit4", style = { shape = "arch", size = { 180, 350 }, tint = "#efe0c0", casing = "#d2a445" },
  },
  keypad_plate "pw3" { at = { 558, 316 } },
  each(4, function(k) return prop "swag" { at = { 260 * k - 190, 42 }, tint = "#b8455a" } end),
  halo { at = { 694, 130 }, radius = 380 },
  prop "chandelier" { at = { 694, 0 }, scale = 1.1, tint = "#ffffff" },
  confetti,
  prop "grand-piano" { at = { 846, 604 } },
  prop "party-hat" { at = { 520, 664 }, rotate = 72, tint = "#3f9fb0" },
  prop "streamer" { at = { 380, 660 }, tint = "#d8485f" },
  prop "streamer" { at = { 720, 676 }, scale = { -1.2, 1 }, tint = "#8a62c0" },
  prop "supper-table" { at = { 84, 590 } },

  prop "chair" { at = { 596, 606 }, scale = 0.9, tint = "#b8455a" },
  clip "batch" { at = { 596, 456 }, prop "sash" {}, prop "sash-pinhole" { frames = 2 } },
  item(12) { at = { 602, 458 }, box = around(92, 92), rosette },
  balloon(1, { at = { 216, 590 }, height = 340, falls = { 90, 4 }, tint = "#e0506a", prize = 13, art = small_card }),
  balloon(2, { at = { 1026, 650 }, height = 420, falls = { -72, 14 }, tint = "#f0b53c", prize = 14, art = fan }),

  icons = {
    icon(12) { rosette },
    icon(13) { small_card, group { frames = 2, rotate = -8, scale = 0.115, spread_fan } },
    icon(14) { fan },
  },

  close_ups = {
    close_up "panel3" {
      close = "close3", size = { 840, 560 },
      clip "clue" { card, hit "cluhit" { frames = 1, box = around(740, 470) }, group { frames = 2, spread_fan } },
    },
  },
}
