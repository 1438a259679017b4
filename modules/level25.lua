-- The festival meadow, and the great lantern balloon. The tiles on the easel make a map of the whole
-- journey, and free the matches; the places along its road, in order, open the chest with the lamp oil.
-- Lit, the balloon shows the signs on its mooring pegs along a road, from its dot to its arrow: the order
-- in which to cast off. Each peg cast off in turn lets its rope go, and a wrong one ties them all again.
-- Then the ladder comes down, and the balloon carries the player away over all that lies behind.

local function script()
  local function flies_away()
    runs("flight", 2)
    level.tween("flight.balloon", { x = 640, y = 470, scale = 0.74 }, 3000)
    level.tween("flight.lanterns", { y = -70 }, 7000)
    level.after(1500, function() runs("flight", 3) end)
    level.after(7000, game.removefun5)
  end
  local function lifts_off()
    runs("moorings", 3)
    runs("balloon", 4)
    level.tween("balloon", { y = 530, scale = 0.92 }, 1200)
    level.tween("lanterns", { y = 0, alpha = 1 }, 2400)
  end

  offers("easel.object1", "chest.object2")
  shows("easel.jumble", "map")
  shows("easel.whole", "map")
  level.tiles("map.board", solved("easel.jumble", function() runs("easel", 2) end), "easel")
  shows("chest.lid", "lock")
  level.dials("lock.dials", solved("chest.lid", function() runs("chest", 2) end), "chest.copy")
  uses(2, "balloon.bowl", function() runs("balloon", 2) end)
  uses(1, "balloon.wick", function() runs("balloon", 3, function() runs("moorings", 2) end) end)
  local order = level.answer "moorings"
  local function cast_off(run)
    local free = {}
    for turn = 1, run do free[order[turn]] = true end
    for n = 1, #order do
      level.show("balloon.rope" .. n, free[n] and 2 or 1)
      level.show("moorings.knot" .. n, free[n] and 2 or 1)
    end
  end
  sequence("moorings", #order, lifts_off, cast_off)
  level.on_press("balloon.ladder", flies_away)
  leaves_by "flight.way"
end

-- The places that a dial can show, and those that the map's road passes, with where they stand on it.
local places = { "fir", "tower", "manor", "bridge", "boat", "windmill" }
local journey = {
  { place = 3, at = { -140, 128 } }, { place = 6, at = { 140, 96 } },
  { place = 5, at = { -20, -4 } }, { place = 2, at = { -146, -140 } },
}

-- The moorings from left to right, and the `turn` in which each is cast off.
local moorings = {
  { sign = "fish", x = -250, turn = 2 },
  { sign = "bell", x = -150, turn = 4 },
  { sign = "swallow", x = 150, turn = 1 },
  { sign = "leaf", x = 250, turn = 3 },
}

-- Where a mooring's rope is made fast to the balloon, and the peg's tag with its sign.
local function fast_at(x) return x * 0.42, -120 - math.abs(x) * 0.52 end
local function tag(sign, tint) return { prop "peg-tag" { tint = tint }, prop(sign) { scale = 0.86, tint = "#6a1c40" } } end

local festive = { "#ff7a50", "#ffc04a", "#f070a0" }

-- The n-th of a row of numbers between 0 and 1 that show no pattern.
local function scatter(n) return math.sin(n * 127.1) * 43758.5 % 1 end

local function sky_lanterns(count, depth, largest)
  return each(count, function(n)
    local at = { 1280 * (n * 0.618 % 1), 20 + depth * scatter(n) }
    return prop "sky-lantern" { at = at, scale = largest * (0.3 + 0.7 * scatter(n + 50) ^ 2), rotate = 16 * scatter(n + 9) - 8 }
  end)
end

local function garland(left, right, count)
  local width, drop = right[1] - left[1], right[2] - left[2]
  local cord = fmt('<path d="M0 0q%g %g %g %g" fill="none" stroke="#2a1c44" stroke-width="2"/>', width / 2, drop / 2 + 70, width, drop)
  return group { at = left, draw(cord), each(count, function(n)
    local along = n / (count + 1)
    return prop "round-lantern" { at = { along * width, along * (drop + 140 * (1 - along)) + 16 }, tint = festive[n % 3 + 1] }
  end) }
end

local function lit_balloon()
  return {
    halo { at = { 0, -350 }, radius = 480 },
    prop "envelope-lit" {},
    prop "order-road" {},
    each(moorings, function(mooring)
      local x = (mooring.turn - 2.5) * 96
      return group { at = { x, -394 + 14 * (1 - (x / 200) ^ 2) }, scale = 0.86, tag(mooring.sign, "#fff3d6") }
    end),
    prop "gondola" {},
    prop "oil" {},
    prop "flame" { at = { 0, -150 }, scale = 2.6 },
  }
end

local function balloon()
  local burner = around(110, 100, 0, -150)
  return clip "balloon" {
    at = { 610, 584 },
    group { frames = { 1, 2 }, prop "envelope" {}, prop "gondola" {} },
    hit "bowl" { frames = 1, box = burner },
    clip "wick" { frames = 2, box = burner, prop "oil" {} },
    group { frames = from(3), lit_balloon() },
    -- Each rope runs taut to its peg, or hangs free once it is cast off.
    each(moorings, function(mooring, n)
      local x, y = fast_at(mooring.x)
      local side = mooring.x < 0 and -1 or 1
      local rope = '<path d="M%g %g%s" fill="none" stroke="#e0bc8c" stroke-width="5" stroke-linecap="round"/>'
      return clip("rope" .. n) {
        draw(fmt(rope, x, y, fmt("L%g 34", mooring.x)), { frames = 1 }),
        draw(fmt(rope .. '<circle cx="%g" cy="%g" r="8" fill="none" stroke="#e0bc8c" stroke-width="4"/>', x, y,
          fmt("q%g 64 %g 132", 34 * side, 30 * side), x + 30 * side, y + 140), { frames = 2 }),
      }
    end),
    clip "ladder" { frames = 4, box = { -76, -90, 152, 180 }, prop "ladder" {} },
  }
end

local function ropes_and_pegs()
  local order = {}
  for n, mooring in ipairs(moorings) do order[mooring.turn] = n end
  return clip "moorings" { at = { 610, 584 }, length = 3, answer = order, each(moorings, function(mooring, n)
    local at = { mooring.x, -8 }
    return {
      prop "peg-post" { at = at },
      clip("knot" .. n) { at = at, length = 2, prop "peg-knot" { frames = 1 } },
      group { frames = 1, at = at, tag(mooring.sign, "#a890b0") },
      clip("s" .. n) {
        frames = from(2), at = at, box = around(88, 88),
        group { frames = 1, tag(mooring.sign, "#ffd27a") },
        group { frames = 2, halo { at = { 0, 0 }, radius = 90 }, group { scale = 1.12, tag(mooring.sign, "#fffbe6") } },
      },
    }
  end) }
end

local function flight()
  return clip "flight" { group {
    frames = from(2),
    dusk { horizon = 560, hills = 0.7, sky = { "#0e1260", "#f0709c" } },
    prop "crescent" { at = { 980, 120 } },
    prop "out-forest" { at = { 0, 574 }, scale = { 1, 0.4 }, tint = "#3a3062" },
    prop "land-below" {},
    each({ { 200, 612 }, { 430, 628 }, { 850, 664 }, { 1020, 566 } }, function(at, n)
      return { halo { at = at, radius = 90 }, prop(places[journey[n].place]) { at = at, scale = 0.8 } }
    end),
    each({ { 220, 230 }, { 1010, 320 }, { 350, 110 } }, function(at, n)
      return prop "firework" { at = at, scale = 1.3 - n * 0.2, tint = festive[n] }
    end),
    clip "lanterns" { sky_lanterns(44, 540, 1.5) },
    clip "balloon" { at = { 610, 560 }, scale = 0.92, prop "traveller" {}, lit_balloon() },
    hit "way" { frames = 3, box = screen },
  } }
end

local function scene()
  local matches, oil_can = prop "matchbox" { tint = "#e0483c" }, prop "oil-can" {}
  local map = { prop "map" {}, each(journey, function(stop) return prop(places[stop.place]) { at = stop.at, scale = 1.15 } end) }

  -- The dials over the road that they stand for, which take taps if they are `live`. The chest has a small copy.
  local function dials(live)
    return {
      prop "lock-road" { at = { 0, 92 } },
      group { at = { 0, -20 }, dial_row {
        prefix = "s", count = #journey, pitch = 126, box = live and around(120, 140) or nil, body = prop "dial-card" {},
        faces = each(places, function(place) return prop(place) {} end),
      } },
    }
  end

  local easel = clip "easel" {
    at = { 190, 440 },
    prop "easel" {},
    tile_board { frames = 1, picture = map, prefix = "s", unmarked = true, scale = 0.39 },
    tile_picture { frames = 2, picture = map, scale = 0.39 },
    hit "jumble" { frames = 1, box = around(190, 190) },
    hit "whole" { frames = 2, box = around(190, 190) },
    prop "easel-grille" { frames = 1 },
    item(1) { frames = 2, at = { 0, 136 }, box = around(110, 76), group { scale = 0.85, matches } },
  }

  local chest = clip "chest" {
    at = { 1020, 668 },
    prop "chest-open" { frames = 2 },
    item(2) { frames = 2, at = { 0, -112 }, box = around(110, 100), oil_can },
    prop "chest" {},
    clip "copy" { at = { 0, -39 }, scale = 0.26, dials(false) },
    prop "chest-lid" { frames = 1 },
    hit "lid" { box = around(180, 130, 0, -62) },
  }

  -- The balloon's route, nailed to a pole for the fair-goers: the map as the easel's tiles should make it.
  local route = group {
    at = { 890, 376 },
    tile_picture { picture = map, scale = 0.3 },
    draw('<circle cy="-78" r="7" fill="#d9a441"/><circle cy="-79" r="3" fill="#fff3c4"/>'),
  }

  local lock = panel "lock" {
    size = { 580, 290 }, tint = "#4a2448",
    clip "dials" { answer = each(journey, function(stop) return stop.place end), dials(true) },
  }

  return valley_room {
    dusk {
      horizon = 450, sky = { "#171a6c", "#ff8c88" }, ground = { "#456478", "#1a2a48" }, shore = "M0 470Q600 430 1280 474",
      distance = { prop "evening-clouds" {}, prop "out-forest" { at = { 0, 476 }, scale = { 1, 0.7 }, tint = "#3a3470" } },
    },
    prop "crescent" { at = { 1010, 96 } },
    sky_lanterns(30, 240, 0.7),
    clip "lanterns" { at = { 0, 160 }, alpha = 0, group { at = { 1280, 0 }, scale = { -1, 1 }, sky_lanterns(34, 230, 1.2) } },
    each({ { 380, 478, 0.55 }, { 830, 476, 0.5 }, { 1010, 510, 1 }, { 40, 506, 0.9 } }, function(tent, n)
      return prop "tent" { at = { tent[1], tent[2] }, scale = tent[3], tint = n % 2 == 0 and "#3a8c94" or "#d8506a" }
    end),
    each({ { 478, 492 }, { 738, 490 } }, function(at) return prop "revellers" { at = at } end),
    prop "meadow" {},
    garland({ -20, 190 }, { 330, 300 }, 6), garland({ 890, 300 }, { 1240, 170 }, 6),
    each({ 330, 890 }, function(x) return prop "maypole" { at = { x, 496 } } end),
    route,
    balloon(),
    ropes_and_pegs(),
    easel,
    chest,
    each({ { 170, 744 }, { 290, 728 }, { 400, 736 }, { 800, 738 }, { 890, 728 }, { 1140, 746 } }, function(at, n)
      return prop "lupins" { at = at, scale = { n % 2 == 0 and 0.8 or -0.8, 0.75 }, tint = n % 3 == 0 and "#f090b8" or "#a898f0" }
    end),
    flight(),

    panels = { panel "map" { size = { 570, 560 }, clip "board" { tile_board { prefix = "s", picture = map } } }, lock },
    icons = { icon(1) { group { rotate = -20, matches } }, icon(2) { group { scale = 0.92, oil_can } } },
  }
end

local art = [[
  <!-- The balloon, 430 x 566. Its parts share an origin under the basket. -->
  <path id="envelope-shape" d="M0-566C130-566 214-490 214-394 214-300 100-256 60-206H-60C-100-256-214-300-214-394-214-490-130-566 0-566z"/>
  <path id="gore-pair" d="M0-566C-66-566-110-490-110-394-110-300-50-256-30-206H0zM0-566C66-566 110-490 110-394 110-300 50-256 30-206H60
    C100-256 214-300 214-394 214-490 130-566 0-566z"/>
  <g id="envelope-trim">
    <path d="M0-566c70 0 126 22 163 58q-22 24-48 2-26 28-58 4-28 28-57 2-29 26-57-2-32 24-58-4-26 22-48-2C-126-544-70-566 0-566z"
      fill="currentColor" stroke="#f0c058" stroke-width="4"/>
    <path d="M-150-288q24-16 50 6 24-20 50 4 24-20 50 0 26-20 50 0 26-24 50-4 26-22 50-6C116-256 82-234 60-206H-60c-22-28-56-50-90-82z"
      fill="currentColor" stroke="#f0c058" stroke-width="4"/>
    <path d="M-104-534Q0-516 104-534M-96-256Q0-240 96-256" fill="none" stroke="#ffe9b8" stroke-width="8" stroke-linecap="round"
      stroke-dasharray="0 21"/>
    <rect x="-66" y="-212" width="132" height="14" rx="7" fill="url(#brass)"/>
    <path d="M-214-390v44M214-390v44M-176-314v40M176-314v40" stroke="#f0c058" stroke-width="2"/>
    <use href="#round-lantern" x="-214" y="-336" color="#ff7a50"/><use href="#round-lantern" x="214" y="-336" color="#ff7a50"/>
    <use href="#round-lantern" x="-176" y="-264" color="#ffc04a"/><use href="#round-lantern" x="176" y="-264" color="#ffc04a"/>
  </g>
  <path id="ribs" d="M0-566C-66-566-110-490-110-394-110-300-50-256-30-206M0-566V-206M0-566C66-566 110-490 110-394 110-300 50-256 30-206"
    fill="none" stroke="#f0c058" stroke-width="3"/>
  <g id="envelope">
    <use href="#envelope-shape" fill="#c8608c"/><use href="#gore-pair" fill="#e8a8a8"/><use href="#ribs"/>
    <path d="M-211-420Q0-380 211-420M-212-374Q0-334 212-374M-196-462Q0-428 196-462M-190-330Q0-292 190-330" fill="none" stroke="#6a1c40"
      stroke-opacity=".16" stroke-width="2"/>
    <use href="#envelope-shape" fill="url(#ball)"/><use href="#envelope-trim" color="#2f6488"/>
  </g>
  <radialGradient id="inner-fire" cy=".7" r=".7">
    <stop stop-color="#fffbe0" stop-opacity=".95"/><stop offset=".55" stop-color="#ffe090" stop-opacity=".5"/>
    <stop offset="1" stop-color="#ff6a50" stop-opacity=".25"/>
  </radialGradient>
  <g id="envelope-lit">
    <use href="#envelope-shape" fill="#ff8a4c"/><use href="#gore-pair" fill="#ffd070"/>
    <use href="#envelope-shape" fill="url(#inner-fire)"/><use href="#ribs"/><use href="#envelope-trim" color="#e84c64"/>
  </g>
  <pattern id="wicker" width="24" height="16" patternUnits="userSpaceOnUse">
    <path d="M0 0h24v16H0z" fill="#8a5436"/><path d="M2 4h8M14 12h8" stroke="#e0a860" stroke-width="7" stroke-linecap="round"/>
    <path d="M14 4h8M2 12h8" stroke="#b87c48" stroke-width="6"/>
  </pattern>
  <g id="gondola">
    <path d="M-60-200-70-84M60-200 70-84M-58-198-34-146M58-198 34-146" stroke="#e0bc8c" stroke-width="3"/>
    <path d="M-40-146h80q-6 34-40 34t-40-34z" fill="url(#brass)"/><ellipse cy="-146" rx="40" ry="9" fill="#3a2030" stroke="#ffeaa6" stroke-width="3"/>
    <use href="#shape-drop" transform="translate(0 -125) scale(.36)" color="#6a1c40"/>
    <path d="M0-144q-4-12 3-20" fill="none" stroke="#f1e3c4" stroke-width="6" stroke-linecap="round"/>
    <path d="M-74-80H74L64-8Q62 0 52 0H-52q-10 0-12-8z" fill="url(#wicker)"/><path d="M-74-80H74L64-8Q62 0 52 0H-52q-10 0-12-8z" fill="url(#round)"/>
    <path d="M-72-74q36 44 72 0 36 44 72 0" fill="none" stroke="#3a8c7c" stroke-width="10"/>
    <path d="M-72-74q36 44 72 0 36 44 72 0" fill="none" stroke="#ffb8d0" stroke-width="9" stroke-linecap="round" stroke-dasharray="0 17"/>
    <rect x="-82" y="-88" width="164" height="16" rx="8" fill="#b8444c"/><rect x="-82" y="-88" width="164" height="16" rx="8" fill="url(#roll)"/>
  </g>
  <g id="oil"><ellipse cy="-146" rx="37" ry="7" fill="#ffc838"/><path d="M0-146q-4-10 3-18" fill="none" stroke="#fff6d0" stroke-width="6"/></g>
  <g id="ladder" fill="none" stroke="#ffe2a8" stroke-linecap="round">
    <path d="M-22-86q-4 90 2 176M22-86q-4 90 2 176" stroke-width="4"/>
    <path d="M-26-56h50M-27-30h50M-27-4h50M-27 22h50M-26 48h50M-24 74h50" stroke-width="7"/>
  </g>
  <g id="traveller" fill="#3a2050">
    <path d="M-66-84q0-22 18-22t18 22z"/><circle cx="-48" cy="-116" r="12"/>
    <path d="M-60-96-84-116l-4-18" fill="none" stroke="#3a2050" stroke-width="8" stroke-linecap="round"/>
  </g>
  <!-- A mooring peg, in parts that share an origin at the middle of its round tag: the post, the turns of
    a rope made fast to it, and the tag. Tint: the tag. -->
  <g id="peg-post"><ellipse cy="56" rx="30" ry="7" fill="url(#shadow)"/><path d="M-8 0H8v56H-8z" fill="#8a5444"/></g>
  <path id="peg-knot" d="M-11 38h22M-11 45h22" stroke="#e0bc8c" stroke-width="5" stroke-linecap="round"/>
  <g id="peg-tag"><circle r="35" fill="url(#brass)"/><circle r="30" fill="currentColor"/></g>
  <!-- The road painted round the lit balloon, from its dot to its arrow, with a place for each peg's sign. -->
  <g id="order-road" fill="#6a1c40">
    <path d="M-182-392Q0-368 182-392" fill="none" stroke="#6a1c40" stroke-width="7" stroke-linecap="round" stroke-dasharray="12 10"/>
    <circle cx="-194" cy="-393" r="11"/><path d="M184-405l24 12-24 12z"/>
  </g>
  <!-- The signs of the moorings, about 50 across, flat in the tint. -->
  <path id="fish" d="M26 0Q6-26-14-4l-12-10v28l12-10Q6 26 26 0zM14-5a3 3 0 1 0 .1 0z" fill="currentColor" fill-rule="evenodd"/>
  <path id="bell" d="M-22 15q8-8 8-20 0-14 10-16v-4h8v4q10 2 10 16 0 12 8 20zM-6 18H6a6 6 0 0 1-12 0z" fill="currentColor"/>
  <path id="swallow" d="M28-8l-9-3q-6-6-12 0Q0-26-20-26-8-16-6-2L-28 6l15 2-7 14L-2 9q6 8 2 18Q14 18 14 4q6-4 7-9z" fill="currentColor"/>
  <path id="leaf" d="M22-22Q-24-22-17 13L6-7-24 21l3 3 8-7Q24 22 22-22z" fill="currentColor"/>
  <!-- The places of the journey, about 90 x 90, origin the middle. -->
  <g id="manor">
    <path d="M-42-6h84v42h-84zM-14-24h28v20h-28z" fill="#9a6a9c"/><path d="M26-38h9v20h-9zM-35-38h9v20h-9z" fill="#6a3c5a"/>
    <path d="M-48-4l12-22h72L48-4z" fill="#33407e"/><path d="M-15-20h30v56h-30z" fill="#b888b0"/><path d="M-21-18 0-44l21 26z" fill="#44549a"/>
    <path d="M-35 6h12v16h-12zM23 6h12v16H23zM-6-12H6V2H-6z" fill="#ffe08a"/><path d="M-7 36V20a7 7 0 0 1 14 0v16z" fill="#4a2438"/>
  </g>
  <g id="windmill">
    <path d="M-22 42l9-54h26l9 54z" fill="#c8704c"/><path d="M-16-10 0-28l16 18zM-6 42V26H6v16z" fill="#6a3c3a"/>
    <path d="M0-12-32-44l-11 11 24 22zM0-12l32-32-11-9L0-30zM0-12l32 32 11-11-24-22zM0-12-32 20l11 10L0 6z" fill="#fffaf0" stroke="#6a3c3a"
      stroke-width="3" stroke-linejoin="round"/>
  </g>
  <g id="boat">
    <path d="M2-44 36 14H2z" fill="#e0483c"/><path d="M-4-34-32 14h28z" fill="#f0a838"/><path d="M0-46v68" stroke="#4a2438" stroke-width="4"/>
    <path d="M-42 20h84Q34 38 20 38h-42q-14 0-20-18z" fill="#8a4c38"/>
  </g>
  <g id="tower">
    <path d="M-19 44l3-60h-7v-10h46v10h-7l3 60z" fill="#8884b0"/><path d="M-26-24 0-54l26 30z" fill="#b8444c"/>
    <path d="M-5 6V-6a5 5 0 0 1 10 0V6z" fill="#ffe08a"/><path d="M-8 44V30a8 8 0 0 1 16 0v14z" fill="#4a2438"/>
  </g>
  <g id="bridge">
    <path d="M-46 28V4Q0-34 46 4v24H22a22 22 0 0 0-44 0z" fill="#8884b0"/>
    <path d="M-46-10Q0-48 46-10M-44-12V4M-20-26v16M20-26v16M44-12V4" fill="none" stroke="#b8444c" stroke-width="5"/>
  </g>
  <g id="fir"><path d="M-5 28H5v16H-5z" fill="#6a3c3a"/><path d="M0-46l20 30h-9L29 8H17l19 24h-72L-17 8h-12l18-24h-9z" fill="#2f7a64"/></g>
  <!-- The map without its places, 450 x 450: a road from the bottom left corner to the balloon. -->
  <g id="map">
    <path d="M-225-225h450v450h-450z" fill="#b4d09c"/><path d="M-225 70Q-60 30 40 70T225 10v215h-450z" fill="#e4d89c"/>
    <path d="M-225-225h450v150Q120-40 40-96T-225-70z" fill="#f8c8a0"/><path d="M-225-225h450v50Q0-140-225-190z" fill="#d8a0b8"/>
    <path d="M-110-100l66-84 40 46 34-30 70 96Q70-70 40-96-20-116-110-100z" fill="#9a88c0"/>
    <path d="M-225-10Q-160-50-90-34T50-40q50 30 20 70T-60 56-225 40z" fill="#80c0e0"/>
    <path d="M-206 14q10 8 20 0 10 8 20 0M-130 30q10 8 20 0" fill="none" stroke="#fff" stroke-width="3"/>
    <path fill="none" stroke-linecap="round" d="M-204 204Q-170 170-100 180T40 190Q200 190 196 110T70 30Q20 56-40 46T-160-50Q-176-86-110-90T30-110Q90-120 112-134"
      stroke="#a8483c" stroke-width="9" stroke-dasharray="14 15"/>
    <path d="M-58 150q0-44 24-44t24 44zM4 132q0-36 20-36t20 36z" fill="#d0ac58"/>
    <path d="M110-40l90-8M120-22l84-8M134-4l70-8" stroke="#8cb47c" stroke-width="9" stroke-linecap="round" stroke-dasharray="0 14"/>
    <circle cx="-204" cy="204" r="13" fill="#a8483c"/><path d="M100-152l32 4-16 28z" fill="#a8483c"/>
    <g transform="translate(170 -84) scale(.22)"><use href="#envelope-lit"/><use href="#gondola"/></g>
    <path d="M-217-217h434v434h-434z" fill="none" stroke="#6a3c5a" stroke-width="4"/>
  </g>
  <!-- The lock's dial, 116 x 136, and the road engraved under the row of them. -->
  <g id="dial-card">
    <rect x="-58" y="-68" width="116" height="136" rx="16" fill="url(#brass)"/>
    <rect x="-52" y="-62" width="104" height="124" rx="12" fill="url(#parchment)"/>
  </g>
  <g id="lock-road" fill="#f08a6c">
    <circle cx="-230" r="12"/><path d="M-206 0h390" stroke="#f08a6c" stroke-width="8" stroke-linecap="round" stroke-dasharray="14 15"/>
    <path d="M182-14l26 14-26 14z"/><g transform="translate(234 30) scale(.11)"><use href="#envelope-lit"/><use href="#gondola"/></g>
  </g>
  <!-- The easel, with a box under its ledge; origin the middle of the map. -->
  <g id="easel">
    <ellipse cy="214" rx="116" ry="13" fill="url(#shadow)"/>
    <path d="M0-110V190" stroke="#4a2c38" stroke-width="12"/><path d="M-30-120-84 214M30-120 84 214" stroke="#9a5a44" stroke-width="14"/>
    <path d="M-62 100H62v62H-62z" fill="#241636" stroke="#b87850" stroke-width="8"/>
    <rect x="-106" y="92" width="212" height="13" rx="4" fill="#c88c54"/>
  </g>
  <g id="easel-grille">
    <use href="#matchbox" transform="translate(0 136) scale(.85)" color="#e0483c"/>
    <path d="M-50 132H56" stroke="#dba63f" stroke-width="54" stroke-dasharray="5 11"/>
  </g>
  <!-- The chest, 170 x 120, in parts that share an origin at the middle of its foot. -->
  <g id="chest">
    <ellipse rx="116" ry="13" fill="url(#shadow)"/>
    <path d="M-84-78H84V0H-84z" fill="#2f7a84"/><path d="M-84-78H84V0H-84z" fill="url(#sheen)"/>
    <path d="M-84-78h12V0h-12zM72-78h12V0H72z" fill="#dba63f"/>
  </g>
  <g id="chest-lid">
    <path d="M-88-76q0-46 36-46H52q36 0 36 46z" fill="#3a8c94"/><path d="M-88-76q0-46 36-46H52q36 0 36 46z" fill="url(#roll)"/>
    <path d="M-88-78H88" stroke="#dba63f" stroke-width="7"/><use href="#shape-drop" transform="translate(0 -101) scale(.5)" color="#ffd27a"/>
  </g>
  <path id="chest-open" d="M-82-78-76-160H76l6 82z" fill="#3a1c40" stroke="#dba63f" stroke-width="6" stroke-linejoin="round"/>
  <!-- A can of lamp oil, 92 x 84, origin its middle. -->
  <g id="oil-can">
    <path d="M22-14q30-2 22 24-4 12-18 14" fill="none" stroke="#ffc9a0" stroke-width="6"/><path d="M-24 22-48-26l7-4L-20 2z" fill="#f0a070"/>
    <path d="M-28 40v-48l18-20h20l18 20v48z" fill="url(#copper)"/><rect x="-12" y="-40" width="24" height="13" rx="4" fill="url(#brass)"/>
    <use href="#shape-drop" transform="translate(0 10) scale(.66)" color="#fff0a8"/>
  </g>
  <g id="sky-lantern">
    <circle r="40" fill="url(#lamplight)"/><path d="M-8 16-14-8q0-12 14-12T14-8L8 16z" fill="#ff9a48"/>
    <path d="M-8 16-14-8q0-12 14-12T14-8L8 16z" fill="url(#light-glow)"/><ellipse cy="16" rx="8" ry="2.5" fill="#fffbe6"/>
  </g>
  <g id="crescent"><circle r="130" fill="url(#moonlight)"/><path d="M6-38A38 38 0 1 0 36 14 32 32 0 0 1 6-38z" fill="#fdf6dc"/></g>
  <!-- A firework, 170 across. Tint: its sparks. -->
  <g id="firework" fill="none" stroke="currentColor">
    <circle r="100" fill="url(#lamplight)" stroke="none"/><circle r="26" stroke="#fff3d6" stroke-width="30" stroke-dasharray="1.2 12.41"/>
    <circle r="58" stroke-width="32" stroke-dasharray="2.2 12.98"/>
    <circle r="84" stroke-width="5" stroke-linecap="round" stroke-dasharray="0 21.99"/>
  </g>
  <!-- A pavilion lit from within, 220 x 200, origin the middle of the foot. Tint: its stripes. -->
  <g id="tent">
    <ellipse rx="130" ry="12" fill="url(#shadow)"/>
    <path d="M-94-92H94l6 92h-200z" fill="#e8c8b8"/><path d="M-94-46H96" stroke="currentColor" stroke-width="92" stroke-dasharray="21 21"/>
    <path d="M-94-92H94v50H-94z" fill="url(#fall)"/><path d="M0-88Q-10-30-42 0h84Q10-30 0-88z" fill="#ffd27a"/>
    <path d="M0-180Q-36-120-110-92H110Q36-120 0-180z" fill="#e8c8b8"/>
    <path d="M0-180Q-36-120-110-92h44Q-22-124 0-180L-22-92h44L0-180Q22-124 66-92h44Q36-120 0-180v-26l28 9-26 8z" fill="currentColor"/>
    <path d="M0-180Q-36-120-110-92H110Q36-120 0-180z" fill="url(#round)"/>
    <path d="M-104-91h210" stroke="#ffe2a0" stroke-width="7" stroke-linecap="round" stroke-dasharray="0 16"/>
    <circle cy="-24" r="90" fill="url(#lamplight)"/>
  </g>
  <g id="maypole"><path d="M0 0v-200" stroke="#3a2848" stroke-width="6"/><circle cy="-202" r="7" fill="#e9bd5a"/></g>
  <!-- A family with a lantern on a stick, 70 x 80, origin the middle of their feet. -->
  <g id="revellers" fill="#2a2450">
    <path d="M-34 0l4-32q8-10 16 0l6 32zM-4 0l2-18q6-8 12 0l2 18zM16 0l2-36q8-10 16 0l2 36z"/>
    <circle cx="-22" cy="-44" r="7"/><circle cx="4" cy="-28" r="6"/><circle cx="26" cy="-48" r="7"/>
    <path d="M-16-28-2-72l6 4" fill="none" stroke="#2a2450" stroke-width="2"/>
    <use href="#round-lantern" transform="translate(4 -60) scale(.55)" color="#ffc04a"/>
  </g>
  <!-- Lupins, 130 x 130, origin the middle of the foot. Tint: the flowers. -->
  <g id="lupins">
    <path d="M-30 0-38-80M0 0 4-110M28 0l14-66" stroke="#2f6068" stroke-width="3"/>
    <g stroke="currentColor" stroke-linecap="round">
      <path d="M-35-50-38-76M2-66l1-34M37-42l4-20" stroke-width="15" stroke-dasharray="0 11"/>
      <path d="M-38-82l-1-14M4-108v-18M42-68l3-14" stroke-width="8" stroke-dasharray="0 7"/>
    </g>
    <path d="M-50 0q-2-26-20-40Q-40-34-32-8q6-26-2-40Q-14-36-8-8q6-30 24-46-6 24-2 46 14-22 48-28Q44-20 44 0z" fill="#2a5462"/>
  </g>
  <!-- What is drawn in place: the clouds, the launching ring with its fireflies, and the land seen from aloft. -->
  <g id="evening-clouds" fill="#ffb8a8" fill-opacity=".22">
    <path d="M-20 170q60-34 130-16 50-34 110-6 90-6 150 22zM780 216q70-26 120-14 60-40 130-10 110-10 200 24zM120 110q60-22 110-10 60-8 110 10z"/>
  </g>
  <g id="meadow">
    <path d="M540 620h140q20 60 90 100H450q70-40 90-100z" fill="#7a6488"/><ellipse cx="610" cy="592" rx="320" ry="62" fill="#7a6488"/>
    <ellipse cx="610" cy="592" rx="400" ry="110" fill="url(#lamplight)"/>
    <ellipse cx="610" cy="592" rx="320" ry="62" fill="none" stroke="#ffb95c" stroke-opacity=".25" stroke-width="22" stroke-linecap="round"
      stroke-dasharray="0 46"/>
    <ellipse cx="610" cy="592" rx="320" ry="62" fill="none" stroke="#ffeab0" stroke-width="8" stroke-linecap="round" stroke-dasharray="0 46"/>
    <ellipse cx="610" cy="586" rx="110" ry="14" fill="url(#shadow)"/>
    <path d="M50 560h.1M84 600h.1M340 664h.1M400 676h.1M850 668h.1M940 540h.1M1120 550h.1M1090 526h.1" stroke="#e8ffa0" stroke-width="5"
      stroke-linecap="round"/>
  </g>
  <g id="land-below">
    <path d="M0 600q200-40 420 10t440-10 420-10v130H0z" fill="#2e3a68"/>
    <path d="M0 670q200-40 360 0t340-20q160-30 300 10t-20 44Q700 680 480 712T0 706z" fill="#8c74b0"/>
    <path d="M90 682h90M230 690h60M720 672h70M900 690h70M560 690h80" stroke="#ffd8b0" stroke-width="3" stroke-linecap="round"/>
    <path d="M480 600q90-18 200 0M520 612q70-10 130 0M540 588h90M40 596l90-6M1070 620l70-6" fill="none" stroke="#ffc070" stroke-width="4"
      stroke-linecap="round" stroke-dasharray="0 13 0 22 0 9"/>
    <path d="M240 640q90 30 180 22T640 626 1010 604" fill="none" stroke="#ffd27a" stroke-width="5" stroke-linecap="round" stroke-dasharray="0 18"/>
  </g>
]]

return { script = script, scene = scene, art = art }
