-- The lamplighter's lane, where no one lights a window before the street lamp burns. That takes his ladder, and his
-- pole with a light from the chestnut stove. Each house's windows then form a digit, for the drum of the gate's lock
-- that has as many chimney pots.

local function script()
  offers("object1", "object2", "stove.object3")
  uses(1, "lamp.post", function() runs("lamp", 2) end)
  uses(2, "stove.fire", function() runs("stove", 2) end)
  uses(3, "lamp.wick", function() runs("lamp", 3, function() runs("houses", 5) end) end)
  shows("gate.lock", "drums")
  level.dials("drums", solved("gate.lock", function() opens "gate" end))
  leaves_by "gate.way"
end

local code = "7394"

-- The lit windows of a digit, in five rows of three.
local figures = {
  [3] = "### ..# ### ..# ###", [4] = "#.# #.# ### ..# ..#", [7] = "### ..# ..# ..# ..#", [9] = "### #.# ### ..# ###",
}

local houses = {
  { x = 196, pots = 3, tint = "#7a4a62", gable = "stepped" }, { x = 376, pots = 1, tint = "#3f5a7c", gable = "bell" },
  { x = 866, pots = 4, tint = "#3f6468", gable = "bell" }, { x = 1046, pots = 2, tint = "#7a5450", gable = "stepped" },
}

local function chimney(pots, at)
  return group {
    at = at,
    each(pots, function(n) return prop "chimney-pot" { at = grid(n, pots, 1, 24) } end),
    prop "chimney-stack" { scale = { pots * 24 + 10, 1 } },
  }
end

-- Where a pane is in a house's five rows of three.
local function pane_at(pane) return grid(pane, 3, 5, 42, 47) end

-- The light that the lit panes of a figure throw on the plaster between them, so that they read as
-- one stroke of the digit: a band from each lit pane to a lit neighbour on its right or below it.
local function glow(lit)
  local bands = {}
  local function band(pane, neighbour)
    if neighbour > 15 or not (lit(pane) and lit(neighbour)) then return end
    local from, to = pane_at(pane), pane_at(neighbour)
    bands[#bands + 1] = fmt("M%g %gL%g %g", from[1], from[2], to[1], to[2])
  end
  for pane = 1, 15 do
    if pane % 3 ~= 0 then band(pane, pane + 1) end
    band(pane, pane + 3)
  end
  local path = table.concat(bands)
  return draw(fmt('<path d="%s" fill="none" stroke="#ffc860" stroke-opacity=".22" stroke-width="76" stroke-linecap="round"/>'
    .. '<path d="%s" fill="none" stroke="#ffd878" stroke-opacity=".7" stroke-width="50" stroke-linecap="square"/>', path, path))
end

-- The n-th house, which lights up on the frame after n.
local function house(plan, n)
  local figure = figures[digits(code)[plan.pots]]:gsub(" ", "")
  local function lit(pane) return figure:sub(pane, pane) == "#" end
  return group {
    at = { plan.x, 540 },
    chimney(plan.pots, { 0, -442 }),
    prop("gable-" .. plan.gable) { tint = plan.tint }, prop "house-front" { tint = plan.tint },
    group { at = { 0, -222 },
      group { frames = from(n + 1), glow(lit) },
      each(15, function(pane)
        local at = pane_at(pane)
        return { prop "pane" { at = at }, lit(pane) and prop "pane-lit" { frames = from(n + 1), at = at } or {} }
      end),
    },
  }
end

local function scene()
  local ladder, pole = prop "ladder" {}, prop "pole" {}
  local lit_pole = { pole, prop "flame" { at = { 0, -92 }, scale = 1.7 } }

  local gate = clip "gate" {
    at = { 656, 540 },
    prop "lane-steps" {},
    each({ -1, 1 }, function(side)
      return swinging { at = { 84 * side, 0 }, mirrored = side > 0, first = 2, swing = { 0.6, 0.18 }, leaf = prop "iron-leaf" {} }
    end),
    prop "lane-arch" {},
    each({ 1, 0.6, 0.18 }, function(seen, frame)
      return prop "dial-plate" { frames = frame, at = { 84 * (seen - 1), -104 }, scale = { seen, 1 } }
    end),
    hit "lock" { frames = 1, box = around(110, 100, 0, -104) },
    hit "way" { frames = 3, box = { -84, -230, 168, 230 } },
  }

  local lamp = clip "lamp" {
    at = { 506, 612 },
    halo { frames = 3, at = { 0, -370 }, radius = 210 },
    prop "street-lamp" {},
    prop "street-lamp-lit" { frames = 3 },
    group { frames = from(2), at = { 26, -144 }, rotate = -9, scale = { 1, 1.4 }, ladder },
    hit "post" { frames = 1, box = { -50, -430, 100, 430 } },
    hit "wick" { frames = 2, box = { -50, -430, 120, 430 } },
  }

  return valley_room {
    dusk { horizon = 470, hills = 1.1, sky = { "#171848", "#c8709a" }, shore = "M0 536H1280", ground = { "#4c4468", "#262040" } },
    prop "far-roofs" {}, prop "cobbles" {},
    prop "bunting" { at = { 620, 180 } },
    gate,
    clip "houses" { each(houses, house) },
    prop "sleeping-cat" { at = { 716, 268 }, scale = 0.55, tint = "#d9ccc0" },
    lamp,
    clip "stove" {
      at = { 960, 680 },
      halo { at = { 0, -90 }, radius = 170 }, prop "chestnut-cart" {},
      hit "fire" { frames = 1, box = around(170, 170, 0, -85) },
      item(3) {
        frames = 2, at = { -84, -102 }, box = around(84, 220),
        shadow { at = { -14, 100 }, width = 40 }, group { rotate = 8, lit_pole },
      },
    },
    item(1) {
      at = { 250, 606 }, box = around(280, 80),
      shadow { at = { 0, 8 }, width = 320 }, group { scale = { 1.35, 0.75 }, group { rotate = 86, ladder } },
    },
    item(2) { at = { 770, 476 }, box = around(76, 210), shadow { at = { -10, 102 }, width = 40 }, group { rotate = 6, pole } },

    panels = panel "drums" {
      size = { 700, 480 }, answer = dial_frames(code),
      each(4, function(pots) return chimney(pots, { 130 * (pots - 2.5), -152 }) end),
      drum_lock { prefix = "s", at = { 0, 44 } },
    },
    icons = {
      icon(1) { group { rotate = 35, scale = { 0.7, 0.42 }, ladder } },
      icon(2) { group { rotate = 40, scale = { 0.9, 0.54 }, pole } },
      icon(3) { group { at = { -6, 8 }, rotate = 40, scale = { 0.9, 0.46 }, lit_pole } },
    },
  }
end

local art = [[
  <!-- A house, 176 x 450, and its two kinds of gable, origin its foot. The tint is the plaster. -->
  <g id="house-front">
    <path d="M-88-356H88V0H-88z" fill="currentColor"/><path d="M-88-356H88V0H-88z" fill="url(#sheen)"/>
    <path d="M-83-356V0M83-356V0" stroke="#fff3d6" stroke-opacity=".14" stroke-width="10" stroke-dasharray="16 10"/>
    <path d="M-90-354H90M-90-94H90" stroke="#b8a0b8" stroke-width="7"/><path d="M-88-90H88v30H-88z" fill="url(#fall)"/>
    <path d="M-62 0v-54a22 22 0 0 1 44 0V0z" fill="#2a1c36" stroke="#8576a0" stroke-width="4"/>
    <path d="M-70 0h60" stroke="#8576a0" stroke-width="8"/>
    <path d="M8-30h58l-5 16H13z" fill="#8a5040"/>
    <path d="M14-38h48" stroke="#35686a" stroke-width="20" stroke-linecap="round" stroke-dasharray="0 12"/>
    <path d="M14-46h48" stroke="#e590b8" stroke-width="8" stroke-linecap="round" stroke-dasharray="0 15"/>
  </g>
  <circle id="gable-vent" cy="-384" r="12" fill="#2a1c36" stroke="#b8a0b8" stroke-width="3"/>
  <g id="gable-stepped">
    <path d="M-86-354v-22h12v-20h12v-20H62v20h12v20h12v22z" fill="currentColor" stroke="#b8a0b8" stroke-width="4"/>
    <use href="#gable-vent"/>
  </g>
  <g id="gable-bell">
    <path d="M-88-354q30-10 28-62H60q-2 52 28 62z" fill="currentColor" stroke="#b8a0b8" stroke-width="4"/><use href="#gable-vent"/>
  </g>
  <g id="pane">
    <path d="M-17-19h34v38h-34z" fill="#201c40"/><path d="M0-19v38M-17-3h34" stroke="#5a5078" stroke-width="2"/>
    <path d="M-19 21h38" stroke="#9a88a8" stroke-width="3"/>
  </g>
  <g id="pane-lit"><path d="M-18-20h36v40h-36z" fill="#ffd878"/><path d="M0-19v38M-17-3h34" stroke="#e0983c" stroke-width="2"/></g>
  <!-- A pot and, one unit wide, the stack under it; origin where they meet. -->
  <path id="chimney-pot" d="M-8 0l2-26h-3v-6H9v6H6L8 0z" fill="#f09a64"/>
  <g id="chimney-stack"><path d="M-.5 0h1v28h-1z" fill="#8a4a48"/><path d="M-.52 0h1.04v7h-1.04z" fill="#b8a0b8"/></g>
  <g id="far-roofs">
    <path d="M0 540V250l50-50 60 50v290zM460 540V330l50-44 50 44v-30l40-40 30 30V220l22-90 22 90v90l50-40 60 50v220z
      M1130 540V240l70-60 80 60v300z"
      fill="#382c5c"/>
    <path d="M24 290v170M70 290v170" stroke="#262048" stroke-width="24" stroke-dasharray="32 28"/>
    <circle cx="652" cy="236" r="10" fill="#d8a878"/>
  </g>
  <g id="cobbles" fill="none" stroke="#6c6089" stroke-opacity=".5" stroke-linecap="round">
    <path d="M0 546h1280" stroke="#8576a0" stroke-width="14" stroke-linecap="butt" stroke-dasharray="70 3"/>
    <path d="M0 566h1280M14 582h1280" stroke-width="11" stroke-dasharray="16 15 22 15"/>
    <path d="M0 602h1280M24 624h1280" stroke-width="16" stroke-dasharray="26 21 18 21"/>
    <path d="M0 650h1280M30 678h1280M-10 708h1290" stroke-width="22" stroke-dasharray="34 28 24 28"/>
  </g>
  <g id="bunting" fill="none">
    <path d="M-190-36Q0 16 190-48" stroke="#b8a0b8" stroke-width="2"/>
    <path d="M-130-23l24 4-15 24zM-50-13h24l-12 26zM30-15l24-3-9 27zM108-27l24-6-6 28z" fill="#e0606a"/>
    <path d="M-90-17l24 2-14 25zM-10-13l24-1-11 26zM70-20l24-4-8 27z" fill="#e9bd5a"/>
  </g>
  <!-- The arch, 168 wide inside, and the steps up to the festival behind it; origin its threshold. -->
  <g id="lane-steps">
    <path d="M-86-240H86V0H-86z" fill="#d88a70"/><circle cy="-150" r="90" fill="url(#lamplight)"/>
    <path d="M-86 0v-240l46 60v60h80v-60l46-60V0z" fill="#4a3860"/>
    <path d="M-84 0l44-120h80L84 0z" fill="#a8808c"/>
    <path d="M-76-20H76M-67-44H67M-59-66H59M-52-86H52M-45-104h90" stroke="#5a4468" stroke-width="6"/>
    <path d="M-40-176q40 22 80 0" fill="none" stroke="#fff0b4" stroke-width="9" stroke-linecap="round" stroke-dasharray="0 17"/>
  </g>
  <g id="lane-arch">
    <path d="M-194 0V-264H124V0H84V-150a84 84 0 0 0-168 0V0z" fill="#5a5078"/>
    <path d="M-194-230h110M-194-190h90M-194-150h90M-194-110h90M-194-70h90M-194-30h90" stroke="#6c6089" stroke-width="30"
      stroke-dasharray="46 4"/>
    <path d="M-96 0V-150a96 96 0 0 1 192 0V0" fill="none" stroke="#9484ac" stroke-width="24" stroke-dasharray="34 3"/>
    <path d="M-194-266H124" stroke="#9484ac" stroke-width="14"/>
    <use href="#out-bush" transform="translate(-140 -270) scale(.55 .4)" color="#2c5a5c"/>
  </g>
  <g id="iron-leaf" fill="none" stroke="#1d1830" stroke-width="5">
    <path d="M4 0v-166M23 0v-184M42 0v-198M61 0v-208M81 0v-214M0-16h84M0-80h84M0-128h84"/><circle cx="42" cy="-48" r="18"/>
  </g>
  <!-- The street lamp, 430 high, with a bar for the ladder; origin its foot. -->
  <g id="street-lamp">
    <ellipse rx="56" ry="9" fill="url(#shadow)"/><path d="M-24 0v-16l9-8v-56l9-12v-240H6v240l9 12v56l9 8V0z" fill="#2a7a78"/>
    <path d="M-24 0v-16l9-8v-56l9-12v-240H6v240l9 12v56l9 8V0z" fill="url(#round)"/>
    <path d="M-38-292h76M-14-82h28" stroke="#e9bd5a" stroke-width="7" stroke-linecap="round"/>
    <path d="M-34-400h68l-12 66h-44z" fill="#8a90c0" fill-opacity=".6" stroke="#2a7a78" stroke-width="6"/>
    <path d="M-44-398 0-430l44 32z" fill="#2a7a78"/><circle cy="-433" r="6" fill="url(#brass)"/>
    <path d="M-9-337v-12H9v12z" fill="url(#brass)"/><path d="M0-349v-12" stroke="#f1e3c4" stroke-width="4"/>
  </g>
  <g id="street-lamp-lit">
    <path d="M-30-397h60l-11 60h-38z" fill="#ffe6a0"/><use href="#flame" transform="translate(0 -346) scale(1.7)"/>
  </g>
  <!-- The ladder, 50 x 210, and the pole with its hook and wick, 200 long; origins their middles. -->
  <g id="ladder" stroke-linecap="round">
    <path d="M-17-80h34M-18-48h36M-19-16h38M-21 16h42M-22 48h44M-23 80h46" stroke="#c98a4c" stroke-width="7"/>
    <path d="M-16-104-25 104M16-104l9 208" stroke="#f0bc74" stroke-width="8"/>
  </g>
  <g id="pole" fill="none" stroke-linecap="round">
    <path d="M0 100V-60" stroke="#e8a060" stroke-width="8"/><path d="M0-56v-26M0-62q22 0 20-22" stroke="#ffd668" stroke-width="8"/>
    <path d="M0-84v-12" stroke="#fffbf0" stroke-width="12"/>
  </g>
  <!-- A barrow with a chestnut stove, 220 x 190, origin its foot. -->
  <g id="chestnut-cart">
    <ellipse cx="20" rx="130" ry="12" fill="url(#shadow)"/>
    <path d="M60-52l84-22M76-50V0" stroke="#8a5040" stroke-width="8" stroke-linecap="round"/>
    <path d="M58-120v-44h16" fill="none" stroke="#3d3c55" stroke-width="13"/>
    <rect x="-74" y="-122" width="150" height="80" rx="12" fill="#b04a48"/>
    <rect x="-74" y="-122" width="150" height="80" rx="12" fill="url(#roll)"/>
    <path d="M-50-132h84" stroke="#a8643c" stroke-width="17" stroke-linecap="round" stroke-dasharray="0 14"/>
    <path d="M-76-124H78" stroke="#e9bd5a" stroke-width="7" stroke-linecap="round"/>
    <rect x="-12" y="-108" width="70" height="54" rx="10" fill="#3a1420" stroke="url(#brass)" stroke-width="4"/>
    <use href="#flame" transform="translate(10 -57) scale(1.4)"/><use href="#flame" transform="translate(32 -57) scale(1.8)"/>
    <g fill="none" stroke="#e9bd5a"><circle cx="-44" cy="-34" r="32" stroke-width="6"/>
    <path d="M-76-34h64M-44-66v64M-66-56l44 44M-22-56l-44 44" stroke-width="3"/></g>
  </g>
]]

return { script = script, scene = scene, art = art }
