-- The carousel. Its swan stands in the grass, and its hare in the ticket booth, which opens for a coin.
-- The crank is shut in the band organ, behind a tile picture. With all three in their places the ride
-- turns, and brings round the doorway at the back of its drum.

local function script()
  local missing = 3
  local function fits(item, place)
    uses(item, place .. ".socket", function()
      runs(place, 2)
      missing = missing - 1
      if missing == 0 then level.after(600, function() opens "ride" end) end
    end)
  end

  offers("object1", "booth.object2", "object3", "organ.object4")
  uses(1, "booth.slot", function() runs("booth", 3) end)
  shows("organ.front", "picture")
  level.tiles("picture.board", solved("organ.front", function() runs("organ", 2) end), "organ")
  fits(2, "ride.hare")
  fits(3, "ride.swan")
  fits(4, "gearbox")
  leaves_by "ride.way"
end

-- The mounts, a fifth of a turn apart from the front round to the right. Two have gone `astray`.
local mounts = {
  { name = "horse", tint = "#fbeedd" },
  { name = "hare", tint = "#eab070", astray = true },
  { name = "horse", tint = "#b79ad8" },
  { name = "horse", tint = "#7cc4c0" },
  { name = "swan", tint = "#ffffff", astray = true },
}
local hare, swan = mounts[2], mounts[5]
local last_frame = 7

local function animal(mount, options) return prop(mount.name)(merged({ tint = mount.tint }, options)) end

-- A mount on its pole, at an angle from the front. One that is astray is missing until the ride starts.
local function on_pole(mount, angle, at_rest)
  local depth = math.cos(angle)
  local size = 0.86 + 0.16 * depth
  local figure = animal(mount, { scale = { depth < -0.4 and -1 or 1, 1 } })
  return group {
    at = { 236 * math.sin(angle), -112 + 22 * depth }, scale = size,
    prop "pole" {},
    at_rest and mount.astray and clip(mount.name) {
      clip "socket" { frames = 1, box = around(150, 150), prop(mount.name .. "-gap") {} },
      group { frames = 2, figure },
    } or figure,
  }
end

-- The drum's painted panels and, opposite the first, its doorway, as far as they face the front. The
-- doorway's doors stay shut until the ride has stopped with them at the front.
local function drum(turn, stopped)
  return { prop "drum" {}, each(6, function(n)
    local angle = turn + (n - 1) * math.pi / 3
    local face = prop(n ~= 4 and "drum-panel" or stopped and "drum-doorway" or "drum-doors")
    return math.cos(angle) > 0.1 and face { at = { 88 * math.sin(angle), -34 }, scale = { math.cos(angle), 1 } } or nil
  end) }
end

local function ride_at(frame)
  local turn = math.pi * (frame - 1) / (last_frame - 1)
  local function poles(in_front)
    return each(mounts, function(mount, n)
      local angle = turn + (n - 1) * 2 * math.pi / #mounts
      return (math.cos(angle) > 0) == in_front and on_pole(mount, angle, frame == 1) or nil
    end)
  end
  return group { frames = frame, poles(false), drum(turn, frame == last_frame), poles(true) }
end

local function canopy()
  local function rim(n)
    local angle = (n / 12 - 0.5) * math.pi * 0.94
    return 322 * math.sin(angle), -336 + 22 * math.cos(angle)
  end
  local stripes = joined(12, function(n)
    local left, left_y = rim(n - 1)
    local right, right_y = rim(n)
    return fmt('<path d="M0-490Q%g-400 %g %gV%gQ%g %g %g %gV%gQ%g-400 0-490z" fill="%s"/>', left * 0.4, left, left_y, left_y + 44,
      (left + right) / 2, (left_y + right_y) / 2 + 78, right, right_y + 44, right_y, right * 0.4,
      n % 2 == 0 and "#d8485a" or "#fbe6c8")
  end)
  return { draw(stripes), prop "canopy-trim" {}, each(11, function(n)
    local x, y = rim(n)
    return prop "rim-bulb" { at = { x, y + 18 } }
  end) }
end

local function garland(left, right, y)
  local cord = fmt('<path d="M%d %dq%g 120 %d 0" fill="none" stroke="#241636" stroke-width="3"/>', left, y, (right - left) / 2,
    right - left)
  return { draw(cord), each(6, function(n)
    local along = n / 7
    local tint = ({ "#ff7a50", "#ffc04a", "#f070a0" })[n % 3 + 1]
    return prop "round-lantern" { at = { left + along * (right - left), y + 240 * along * (1 - along) + 22 }, tint = tint }
  end) }
end

local function scene()
  local picture = prop "organ-picture" {}
  local coin, crank = prop "coin" {}, prop "crank" {}

  local booth = clip "booth" {
    at = { 122, 560 },
    prop "booth" {},
    item(2) { frames = 3, at = { 0, -186 }, box = around(130, 120), animal(hare, { scale = 0.74 }) },
    prop "shutter" { frames = 1, at = { 0, -262 } },
    prop "shutter" { frames = 2, at = { 0, -262 }, scale = { 1, 0.5 } },
    prop "booth-awning" {},
    hit "slot" { frames = 1, box = { -76, -262, 152, 230 } },
  }

  local organ = clip "organ" {
    at = { 1036, 590 },
    prop "organ" {},
    tile_board { frames = 1, at = { 0, -186 }, picture = picture, prefix = "s", unmarked = true, scale = 0.29 },
    hit "front" { box = around(150, 150, 0, -186) },
    tile_picture { frames = 2, at = { 0, -186 }, picture = picture, scale = 0.29 },
    prop "organ-hatch" { frames = 1 },
    prop "organ-notes" { frames = 2 },
    item(4) { frames = 2, at = { 0, -72 }, box = around(120, 80), crank },
  }

  return valley_room {
    dusk {
      horizon = 420, sky = { "#1f2a66", "#ffab78" }, ground = { "#3d5a70", "#1c2c48" }, shore = "M0 440Q640 410 1280 440",
      distance = prop "out-forest" { at = { 0, 444 }, tint = "#33386a" },
    },
    prop "big-wheel" { at = { 1010, 210 } },
    prop "out-oak" { at = { 90, 460 }, scale = 0.8, tint = "#2f4868" },
    garland(60, 574, 56), garland(574, 1180, 56),
    prop "fairground" {},
    group {
      at = { 574, 540 },
      prop "platform" {},
      halo { at = { 0, -170 }, radius = 380 },
      clip "ride" { each(last_frame, ride_at), hit "way" { frames = last_frame, box = { -64, -240, 128, 220 } } },
      canopy(),
    },
    booth,
    organ,
    clip "gearbox" {
      at = { 850, 566 },
      prop "gearbox" {},
      clip "socket" { frames = 1, box = around(136, 100, 18, 0), prop "crank-gap" { at = { 34, 12 } } },
      group { frames = 2, at = { 34, 12 }, crank },
    },
    prop "out-stump" { at = { 1010, 712 }, scale = 0.72 },
    item(1) { at = { 1010, 638 }, shadow { at = { 0, 8 }, width = 70 }, group { scale = { 1, 0.6 }, coin } },
    item(3) { at = { 268, 634 }, box = around(140, 130), shadow { at = { 0, 42 }, width = 150 }, animal(swan, { scale = 0.88 }) },
    each({ { 150, 720 }, { 890, 730 } }, function(at) return prop "out-flowers" { at = at, scale = 0.6, tint = "#c9a0e8" } end),

    panels = {
      panel "picture" { size = { 570, 560 }, tint = "#5a2440", clip "board" { tile_board { prefix = "s", picture = picture } } },
    },
    icons = {
      icon(1) { group { scale = 1.3, coin } },
      icon(2) { animal(hare, { at = { 0, 6 }, scale = 0.58 }) },
      icon(3) { animal(swan, { at = { 0, 8 }, scale = 0.62 }) },
      icon(4) { group { rotate = -20, scale = 0.9, crank } },
    },
  }
end

local art = [[
  <!-- The mounts, about 150 x 130, facing right, origin the middle of the body. Tint: the paint.
       A "gap" is the dashed outline of one that is missing. -->
  <g id="saddle">
    <path d="M-26-20h44v26q-22 18-44 0z" fill="#2f8a94" stroke="#f0c058" stroke-width="3"/>
    <path d="M-26-28q20 12 42-2l-4 20q-16 10-34 0z" fill="#d8485a"/>
  </g>
  <g id="horse">
    <path d="M-50-10q-34-18-30 18 0 16-12 24 34 2 30-24z" fill="#f0b848"/>
    <path d="M-38 10-46 36-68 52M-28 14l-2 24-16 22M30 8l30 4-4 24M24 14l20 16-10 22" fill="none" stroke="currentColor"
      stroke-width="11" stroke-linecap="round" stroke-linejoin="round"/>
    <path d="M-70 54h.1M-47 61h.1M55 39h.1M33 54h.1" stroke="#f0b848" stroke-width="13" stroke-linecap="round"/>
    <path d="M48-70Q16-74 16-50 4-44 8-30L0-20h30z" fill="#f0b848"/>
    <path d="M-54 0q0-24 30-22h38q12-34 30-44l2-14 9 14q10 6 23 30 0 10-11 9L50-38q0 22-6 40-4 22-30 22h-40Q-54 26-54 0z" fill="currentColor"/>
    <path d="M-52 10q40 16 94-2-6 16-28 16h-40q-20 2-26-14z" fill="#120c26" fill-opacity=".16"/>
    <path d="M72-44l-9 13Q40-14 16-24M22-22q6 22 23 20" fill="none" stroke="#d8485a" stroke-width="3.5"/>
    <circle cx="56" cy="-53" r="3" fill="#2a1a30"/><use href="#saddle"/>
  </g>
  <path id="hare-shape" d="M-52-8q6-20 40-16l38 2q2-10 10-14Q8-60 12-76q20 4 32 34-8-30 2-40 14 14 10 42 18 6 20 22-6 12-28 12l-4 14
    26 18q4 12-8 10L24 22h-34q-6 14-24 16L-66 52q-12-2-4-12l22-16q-6-8-6-16-18 4-18-10t20-6z"/>
  <g id="hare">
    <use href="#hare-shape" fill="currentColor"/><use href="#hare-shape" fill="url(#sheen)"/>
    <path d="M20-66 38-42M47-70l3 26" stroke="#e0788a" stroke-width="5" stroke-linecap="round"/>
    <circle cx="-62" cy="-2" r="11" fill="#fff"/><path d="M58-26h.1M75-18h.1" stroke="#2a1a30" stroke-width="6" stroke-linecap="round"/>
    <use href="#saddle"/>
  </g>
  <path id="swan-shape" d="M-72-22q20 14 44 6L26-6q16 2 10-14-18-30-6-50 14-16 30-2l4 8 16 10-26 2q-10-6-8 4 24 36 20 58-6 32-48 32h-34Q-62 38-72-22z"/>
  <g id="swan">
    <use href="#swan-shape" fill="currentColor"/><use href="#swan-shape" fill="url(#sheen)"/>
    <path d="M62-66l18 12-24 2z" fill="#f0762c"/><circle cx="51" cy="-66" r="3" fill="#2a1a30"/>
    <use href="#saddle" y="6"/>
    <path d="M34 16Q20-4-14 6-40 6-58-4q2 12 12 16l-8 2q8 10 20 10l-6 4Q14 42 34 16z" fill="#e4dcf6" stroke="#f0c058" stroke-width="2"/>
  </g>
  <use id="hare-gap" href="#hare-shape" fill="#2c1c48" fill-opacity=".9" stroke="#ffe9b8" stroke-width="3" stroke-dasharray="8 6"/>
  <use id="swan-gap" href="#swan-shape" fill="#2c1c48" fill-opacity=".9" stroke="#ffe9b8" stroke-width="3" stroke-dasharray="8 6"/>
  <g id="pole">
    <ellipse cy="96" rx="16" ry="5" fill="#dba63f"/><path d="M0-220V96" stroke="#f0c058" stroke-width="8"/>
    <path d="M0-220V96" stroke="#a8642c" stroke-width="8" stroke-dasharray="4 12"/>
  </g>
  <!-- The carousel, 650 x 560. Its parts share an origin on the floor's front half. -->
  <g id="platform">
    <ellipse cy="30" rx="380" ry="50" fill="url(#shadow)"/>
    <ellipse cy="-300" rx="312" ry="44" fill="#6a2848"/>
    <path d="M-310-24v36a310 48 0 0 0 620 0v-36z" fill="#256a78"/><path d="M-310-24v36a310 48 0 0 0 620 0v-36z" fill="url(#round)"/>
    <path d="M-310-6a310 48 0 0 0 620 0" fill="none" stroke="#ffd98a" stroke-width="8" stroke-linecap="round" stroke-dasharray="0 30"/>
    <ellipse cy="-24" rx="310" ry="48" fill="#b87858" stroke="#f0c058" stroke-width="5"/>
    <path d="M-250-24a250 36 0 0 0 500 0M-180-26a180 24 0 0 0 360 0" fill="none" stroke="#8a5040" stroke-width="2"/>
    <path d="M-70 26H70v20H-70zM-86 46H86v22H-86z" fill="#a83c50"/><path d="M-70 27H70M-86 47H86" stroke="#f0c058" stroke-width="5"/>
  </g>
  <g id="drum">
    <path d="M-104-310h208v276q-104 22-208 0z" fill="#8c2f4c"/><path d="M-104-310h208v276q-104 22-208 0z" fill="url(#round)"/>
    <path d="M-104-36q104 22 208 0M-104-246q104 14 208 0" fill="none" stroke="#f0c058" stroke-width="6"/>
  </g>
  <!-- What the drum carries, origin the middle of the foot. -->
  <g id="drum-panel">
    <path d="M-34-10v-146a34 34 0 0 1 68 0V-10z" fill="#33407e" stroke="#f0c058" stroke-width="4"/>
    <path d="M-32-70 32-134v24L-32-46z" fill="#bcd8ff" fill-opacity=".16"/>
    <use href="#shape-star" transform="translate(0 -156) scale(.55)" color="#ffd98a"/>
  </g>
  <g id="drum-doorway">
    <path d="M-52 8v-152a52 52 0 0 1 104 0V8z" fill="#ffb45e" stroke="#fbe6c8" stroke-width="7"/>
    <path d="M-48 8v-152a48 48 0 0 1 96 0V8z" fill="url(#light-glow)"/>
    <path d="M-48-70q48-26 96-6V8h-96z" fill="#4a6a7a"/><path d="M-34 8Q-20-40 6-60T0-82h10Q36-70 24-50T36 8z" fill="#ffdca0"/>
    <use href="#round-lantern" transform="translate(-20 -132) scale(.8)" color="#ff7a50"/>
    <use href="#round-lantern" transform="translate(22 -112) scale(.6)" color="#f070a0"/>
  </g>
  <g id="drum-doors">
    <path d="M-52 8v-152a52 52 0 0 1 104 0V8z" fill="#256a78" stroke="#fbe6c8" stroke-width="7"/>
    <path d="M-52 8v-152a52 52 0 0 1 104 0V8z" fill="url(#round)"/>
    <path d="M-36 0v-62h28V0zM8 0v-62h28V0zM-36-82v-52q6-28 28-40v92zM8-82v-92q22 12 28 40v52z" fill="none" stroke="#f0c058"
      stroke-width="3"/>
    <path d="M0-196V8" stroke="#163e4a" stroke-width="4"/>
    <circle cx="-9" cy="-72" r="5" fill="url(#brass)"/><circle cx="9" cy="-72" r="5" fill="url(#brass)"/>
  </g>
  <g id="canopy-trim">
    <path d="M0-490Q-128-400-321-333 0-296 321-333 128-400 0-490z" fill="url(#round)"/>
    <path d="M-324-336q324 42 648 0v36q-324 42-648 0z" fill="#256a78" stroke="#f0c058" stroke-width="5"/>
    <path d="M0-490v-42" stroke="#f0c058" stroke-width="5"/><path d="M2-532q20-4 30 6t26 0q-14 18-30 12t-26 4z" fill="#d8485a"/>
    <circle cy="-488" r="12" fill="url(#brass)"/>
  </g>
  <g id="rim-bulb"><circle r="34" fill="url(#lamplight)"/><circle r="11" fill="#f0c058"/><circle r="7" fill="#fffbe6"/></g>
  <!-- The big wheel far off, origin its hub. -->
  <g id="big-wheel" fill="none" stroke="#453878">
    <circle r="130" stroke-width="5"/><circle r="90" stroke-width="3"/><circle r="65" stroke-width="130" stroke-dasharray="1.5 32.53"/>
    <path d="M-70 230 0 0l70 230" stroke-width="8"/>
    <circle r="130" stroke="#ffd27a" stroke-width="10" stroke-linecap="round" stroke-dasharray="0 34.03"/>
  </g>
  <!-- The trodden ground and its confetti, drawn in place. -->
  <g id="fairground">
    <path d="M120 560Q574 440 1060 560c10 70-330 70-260 160H380C450 630 110 630 120 560z" fill="#86647e"/>
    <ellipse cx="574" cy="600" rx="440" ry="110" fill="url(#lamplight)"/>
    <path d="M450 670l9 3M690 690l8-5M760 630l9 2M400 618l8-3" stroke="#f070a0" stroke-width="4"/>
    <path d="M530 700l8-4M620 650l9 3M790 700l8-3M500 636l8 3" stroke="#ffd35e" stroke-width="4"/>
  </g>
  <!-- The ticket booth, 190 x 380, origin the middle of the foot; its shutter hangs from its origin. -->
  <g id="booth">
    <ellipse rx="116" ry="14" fill="url(#shadow)"/>
    <path d="M-86-290H86V0H-86z" fill="#2f7a84"/><path d="M-58-130V0M-29-130V0M0-130V0M29-130V0M58-130V0" stroke="#205462" stroke-width="2"/>
    <path d="M-86-290H86V0H-86z" fill="url(#sheen)"/>
    <path d="M-70-262H70v120H-70z" fill="#3a1c38"/><circle cy="-200" r="70" fill="url(#lamplight)"/>
    <path d="M-56-262v62M-38-262v40" stroke="#a8607c" stroke-width="13" stroke-dasharray="18 2"/>
    <rect x="-94" y="-146" width="188" height="14" rx="4" fill="#e0a868"/>
    <rect x="-36" y="-118" width="72" height="92" rx="10" fill="#8c2f4c" stroke="#f0c058" stroke-width="4"/>
    <circle cy="-94" r="15" fill="none" stroke="#f0c058" stroke-width="2"/>
    <use href="#shape-star" transform="translate(0 -94) scale(.36)" color="#f0c058"/><path d="M-7-72H7l-7 9z" fill="#f0c058"/>
    <rect x="-25" y="-56" width="50" height="14" rx="7" fill="#120c26" stroke="#f0c058" stroke-width="3"/>
  </g>
  <g id="shutter">
    <path d="M-70 0H70v116H-70z" fill="#b890a0"/><path d="M0 0v116" stroke="#7c5c7c" stroke-width="140" stroke-dasharray="3 11"/>
    <path d="M-70 0H70v60H-70z" fill="url(#fall)"/>
  </g>
  <g id="booth-awning">
    <path d="M0-372Q-30-320-102-292v18q17 22 34 0 17 22 34 0 17 22 34 0 17 22 34 0 17 22 34 0 17 22 34 0v-18Q30-320 0-372z" fill="#fbe6c8"/>
    <path d="M0-372Q-30-320-102-292v18q17 22 34 0v-18Q-20-320 0-372-10-320-34-292v18q17 22 34 0v-98Q10-320 34-292v18q17 22 34 0v-18Q20-320 0-372z"
      fill="#e8923c"/>
    <circle cy="-374" r="8" fill="url(#brass)"/>
  </g>
  <g id="coin">
    <circle cy="4" r="28" fill="#8a5a1c"/><circle r="28" fill="url(#brass)"/><circle r="22" fill="none" stroke="#fff0b8" stroke-width="2"/>
    <use href="#shape-star" transform="scale(.6)" color="#fff6d0"/>
  </g>
  <!-- The band organ on its cart, 190 x 350, origin the middle of the foot. -->
  <g id="organ">
    <ellipse rx="116" ry="13" fill="url(#shadow)"/>
    <path d="M-66-260v-40M-44-260v-58M-22-260v-76M0-260v-92M22-260v-76M44-260v-58M66-260v-40" stroke="#e0ac48" stroke-width="18"/>
    <path d="M-70-260v-40M-48-260v-58M-26-260v-76M-4-260v-92M18-260v-76M40-260v-58M62-260v-40" stroke="#fff0b8" stroke-width="4"/>
    <path d="M-71-284H74" stroke="#5c3420" stroke-width="7" stroke-dasharray="10 12"/>
    <path d="M-66 0v-30M66 0v-30" stroke="#3a2238" stroke-width="16" stroke-linecap="round"/>
    <rect x="-90" y="-272" width="180" height="250" rx="14" fill="#a83c50" stroke="#f0c058" stroke-width="5"/>
    <rect x="-90" y="-272" width="180" height="250" rx="14" fill="url(#sheen)"/>
    <rect x="-66" y="-106" width="132" height="66" rx="6" fill="#241636" stroke="#f0c058" stroke-width="3"/>
  </g>
  <g id="organ-hatch">
    <use href="#crank" y="-72"/><path d="M-54-73H60" stroke="#c08a3c" stroke-width="66" stroke-dasharray="5 12"/>
  </g>
  <path id="organ-notes" d="M-84-340a7 6 0 1 1-3-5v-26l16 6v6l-13-4zM70-350a7 6 0 1 1-3-5v-26l16 6v6l-13-4z" fill="#ffe9b8"/>
  <!-- The organ's picture, 450 x 450: a horse in a ring, between day and night. -->
  <g id="organ-picture">
    <path d="M-225-225h450v450h-450z" fill="#33407e"/><path d="M-225-20Q0-120 225-110v335h-450z" fill="#8a5496"/>
    <path d="M-225 70Q0-10 225 20v205h-450z" fill="#e88a78"/><circle cx="166" cy="120" r="42" fill="#ffe08a"/>
    <path d="M-225 120q120-10 225 40t225-10v75h-450z" fill="#2f7a74"/>
    <use href="#shape-moon" transform="translate(-176 -176) scale(1.2)" color="#fff3d6"/>
    <use href="#shape-star" transform="translate(186 -186) scale(.8)" color="#ffd35e"/>
    <use href="#out-flowers" transform="translate(-186 222) scale(.55)" color="#ff9ab0"/>
    <circle r="196" fill="none" stroke="#d8485a" stroke-width="20"/>
    <circle r="196" fill="none" stroke="#fff3d6" stroke-width="9" stroke-linecap="round" stroke-dasharray="0 30.8"/>
    <path d="M-8-225v450" stroke="#f0c058" stroke-width="14"/>
    <use href="#horse" transform="translate(6 10) scale(2.1)" color="#fbeedd"/>
  </g>
  <!-- A crank, 86 x 56: a hub with a square socket at -34,-12, an arm that bends down from it, and a wooden grip
       that stands up from the arm's end. The gap is its outline, where it is missing. -->
  <path id="crank-gap" d="M-34-26A14 14 0 1 0-22-5C-8 2 0 6 16 6A10 10 0 0 0 36 6V-18A10 10 0 0 0 16-18V2C-6 2-12-19-26-23.5A14 14 0 0 0-34-26z"
    fill="#120c26" fill-opacity=".4" stroke="#ffe9b8" stroke-width="2.5" stroke-dasharray="6 4"/>
  <g id="crank">
    <path d="M-34-19C-12-19-6 2 18 2V14C-12 14-16-5-34-5z" fill="url(#steel)"/>
    <path d="M-30-17C-12-16-6 2 18 3" fill="none" stroke="#fff" stroke-opacity=".6" stroke-width="2.5"/>
    <circle cx="-34" cy="-12" r="14" fill="url(#steel)"/><circle cx="-34" cy="-12" r="9" fill="#a9b5c8"/><path d="M-39-17h10v10h-10z" fill="#3d3c55"/>
    <rect x="16" y="-28" width="20" height="44" rx="10" fill="#f0523c"/><rect x="16" y="-28" width="20" height="44" rx="10" fill="url(#round)"/>
    <path d="M22-20v24" stroke="#fff3d6" stroke-opacity=".6" stroke-width="3" stroke-linecap="round"/>
    <ellipse cx="26" cy="13" rx="10" ry="4" fill="#8a2f2c" fill-opacity=".5"/>
  </g>
  <!-- The gear that drives the ride, origin its axle. -->
  <g id="gearbox">
    <ellipse cy="56" rx="66" ry="10" fill="url(#shadow)"/><path d="M-46 56-22 0h44l24 56z" fill="url(#iron)"/>
    <circle r="41" fill="none" stroke="#c8903c" stroke-width="14" stroke-dasharray="11 10.47"/>
    <circle r="38" fill="url(#brass)"/><circle r="27" fill="#6a3c3a"/><path d="M-10-10h20v20h-20z" fill="#120c26" stroke="#d5deee" stroke-width="3"/>
  </g>
]]

return { script = script, scene = scene, art = art }
