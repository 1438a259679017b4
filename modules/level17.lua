-- The shadow-puppet theatre. Its three puppets are pierced with stars under their paint, which only show
-- when they stand before the lit lamp. The stage door's lock asks how many stars each of them has.

local function script()
  offers("object1", "object2", "hamper.object3", "cloud.object4")
  steps("hamper.lid", 2)
  steps("cloud.cord", 3)
  uses(1, "stage.lamp", function() runs("stage", 2) end)
  for item, puppet in ipairs { "hare", "carp", "owl" } do
    uses(item + 1, "stage.lamp", function() runs("stage." .. puppet, 2) end)
  end
  shows("plate", "lock")
  level.dials("lock", solved("plate", function() opens "door" end))
  leaves_by "door.way"
end

local function scene()
  -- In the order of the lock; `place` is from the left of the stage.
  local cast = {
    { name = "owl", stars = 4, place = 3 },
    { name = "hare", stars = 6, place = 1 },
    { name = "carp", stars = 3, place = 2 },
  }
  local piercings = { { -16, 6 }, { 0, 22 }, { 16, 6 }, { 0, 2 }, { -17, 25 }, { 17, 25 } }
  local matches, gloom = prop "matchbox" { tint = "#3f6fb0" }, "#33182c"

  local function puppet(name, options)
    return group(merged({ prop "puppet-rod" { tint = "#d9a866" }, prop("puppet-" .. name) {} }, options))
  end

  local function figure(name, tint, options)
    return prop("figure-" .. name)(merged({ tint = tint }, options))
  end

  local function performer(role)
    local side = role.place - 2
    return clip(role.name) {
      puppet(role.name, { frames = 2, at = { 120 * side, -112 }, scale = 0.6 }),
      prop "rod-socket" { at = { 120 * side, -52 } },
      group {
        frames = 2, at = { 176 * side, -280 }, scale = 1.46,
        prop "puppet-rod" { tint = gloom, scale = { 1, 0.8 } },
        figure(role.name, gloom),
        each(role.stars, function(n) return prop "shape-star" { at = piercings[n], scale = 0.27, tint = "#fff0b8" } end),
      },
    }
  end

  local stage = clip "stage" {
    at = { 470, 560 },
    prop "booth" {},
    prop "screen-lit" { frames = 2 },
    each(cast, performer),
    prop "screen-dark" { frames = 1 },
    prop "booth-drapes" {},
    prop "footlamp" { at = { 0, 56 } },
    group { frames = 2, halo { at = { 0, -36 }, radius = 260 }, prop "flame" { at = { 0, -18 }, scale = 1.6 } },
    hit "lamp" { box = { -200, -400, 400, 456 } },
  }

  local cloud = clip "cloud" {
    at = { 1010, 84 },
    prop "cabinet-knob" { at = { 6, -44 } },
    item(4) { frames = 3, box = around(96, 120, 0, 10), puppet("owl", { scale = 0.85, rotate = 8 }) },
    puppet("owl", { frames = { 1, 2 }, scale = 0.85, rotate = 8 }),
    each(3, function(frame)
      return {
        prop "card-cloud" { frames = frame, at = { 0, 56 - 56 * frame } },
        prop "bell-pull" { frames = frame, at = { -150, 120 + 26 * frame } },
      }
    end),
    hit "cord" { frames = 1, box = around(80, 130, -150, 160) },
  }

  local hamper = clip "hamper" {
    at = { 240, 700 },
    prop "hamper-lining" { frames = 2 },
    item(3) { frames = 2, at = { 0, -132 }, box = around(110, 96), puppet("carp", { rotate = -10 }) },
    prop "hamper" {},
    clip "lid" { frames = 1, box = around(190, 120, 0, -60), prop "hamper-lid" { at = { 0, -88 } }, prop "hamper-clasp" {} },
  }

  local lock = panel "lock" {
    size = { 620, 440 }, tint = "#5a2440",
    answer = each(cast, function(role) return role.stars + 1 end),
    each(cast, function(role, n) return figure(role.name, ink.gold, { at = { 180 * (n - 2), -96 }, scale = 1.2 }) end),
    dial_row {
      at = { 0, 84 }, prefix = "s", count = #cast, pitch = 180, box = around(150, 150), body = prop "star-dial" {},
      faces = lettered_faces("0123456789", { size = 56, tint = "#3b2412", at = { 0, 3 } }),
    },
  }

  return valley_room {
    backdrop { wall = { 50, 20, 1140, 520 }, tint = "#3d3a72", walls = "stars", dado = "boards", floor_tint = "#74483c" },
    exit_door "door" {
      at = { 1020, 520 }, exit = "way",
      style = { size = { 150, 310 }, shape = "arch", leaf = "studded", tint = "#27666c", casing = "#b9854e", handle = "ring" },
    },
    prop "lock-plate" { at = { 866, 392 } },
    each(cast, function(role, n) return figure(role.name, gloom, { at = { 866 + 26 * (n - 2), 378 }, scale = 0.22 }) end),
    hit "plate" { box = around(96, 84, 866, 392) },
    cloud,
    prop "mask" { at = { 90, 210 }, rotate = -8, tint = "#e9d6b0" },
    prop "mask" { at = { 90, 310 }, rotate = 6, tint = "#d9705a" },
    stage,
    garland({ 100, 10 }, { 330, 0 }, 24, 3, 0.8),
    garland({ 610, 0 }, { 840, 10 }, 24, 3, 0.8),
    item(2) { at = { 852, 508 }, box = around(96, 124), puppet("hare", { scale = 0.9, rotate = 5 }) },
    prop "sand-pot" { at = { 846, 618 } },
    hamper,
    prop "cushion" { at = { 500, 704 }, scale = { 1.5, 0.7 }, tint = "#27666c" },
    prop "cushion" { at = { 660, 694 }, scale = { 1.5, 0.7 }, tint = "#b0483f" },
    prop "mouse" { at = { 776, 690 }, tint = "#a89cb0" },
    prop "barrel-drum" { at = { 1030, 704 } },
    item(1) { at = { 1030, 582 }, shadow { at = { 0, 16 }, width = 90 }, group { scale = { 0.8, 0.66 }, matches } },

    panels = { lock },
    icons = {
      icon(1) { matches },
      each({ "hare", "carp", "owl" }, function(name, n) return icon(n + 1) { puppet(name, { at = { 0, -8 }, scale = 0.6 }) } end),
    },
  }
end

local art = [[
  <!-- The outlines of the puppets, about 104 across, origin their middle, flat in the tint. -->
  <g id="figure-hare" fill="currentColor">
    <ellipse cx="-2" cy="16" rx="37" ry="30"/><circle cx="-42" cy="28" r="9"/>
    <path d="M10-6q0-26 20-26 16 2 22 18-2 10-18 12l-2 38q14 2 12 11h-68z"/>
    <path d="M22-26Q-8-36-10-58 18-54 28-28zM26-28Q12-48 20-66 38-50 34-28z"/>
  </g>
  <g id="figure-carp" fill="currentColor">
    <path d="M54 12Q34-20 2-18-22-14-34 6-42-12-58-14-50 12-58 40-42 36-34 22-18 44 6 42 36 42 54 20l-9-4z"/>
    <path d="M24-14Q10-40-22-34l6 26zM18 38Q8 56-10 54l4-16z"/>
  </g>
  <g id="figure-owl" fill="currentColor">
    <path d="M-30-54l18 10q12-4 24 0l18-10q6 24-2 38 16 12 22 46l-18-4Q26 44 14 46l6 8h-40l6-8q-12-2-18-20l-18 4q6-34 22-46-8-14-2-38z"/>
  </g>
  <path id="puppet-rod" d="M0 36v64" stroke="currentColor" stroke-width="6" stroke-linecap="round"/>
  <!-- The same, painted. -->
  <g id="puppet-hare">
    <use href="#figure-hare" color="#f3d9a8"/>
    <path d="M18-32Q2-40-2-50M28-34q-5-12-5-22" fill="none" stroke="#e8807a" stroke-width="4" stroke-linecap="round"/>
    <path d="M-28 6q22-22 46 0-2 26-24 26T-28 6" fill="#d9584a" stroke="#e9bd5a" stroke-width="3"/>
    <circle cx="35" cy="-19" r="3.5" fill="#33182c"/>
  </g>
  <g id="puppet-carp">
    <use href="#figure-carp" color="#f58a44"/>
    <path d="M24-8q-12 20 0 42M8-6q-10 9 0 18-10 9 0 20M-8-2q-9 7 0 14-9 8 0 16M-50-4l12 16-12 18" fill="none" stroke="#ffe2a0" stroke-width="3"/>
    <circle cx="35" cy="5" r="6" fill="#fff3d6"/><circle cx="36" cy="5" r="3" fill="#33182c"/>
  </g>
  <g id="puppet-owl">
    <use href="#figure-owl" color="#6cc0b4"/>
    <ellipse cy="18" rx="21" ry="24" fill="#e6f0d4"/>
    <path d="M-12 10l6 6 6-6 6 6 6-6M-12 24l6 6 6-6 6 6 6-6" fill="none" stroke="#3f8c8c" stroke-width="3"/>
    <path d="M-13-28h.1M13-28h.1" stroke="#fff3d6" stroke-width="22" stroke-linecap="round"/>
    <path d="M-12-28h.1M12-28h.1" stroke="#33182c" stroke-width="9" stroke-linecap="round"/><path d="M-5-20H5L0-8z" fill="#f5a03c"/>
  </g>
  <!-- The theatre, 680 x 520, origin foot. Its screen is 560 x 250, about 0,-285. -->
  <g id="booth">
    <ellipse rx="400" ry="22" fill="url(#shadow)"/>
    <path d="M-330 0v-440h660V0z" fill="#8c2f3f"/><path d="M-330 0v-440h660V0z" fill="url(#sheen)"/>
    <path d="M-280-156h560v108h-560z" fill="#2a1830"/>
    <path d="M-280-22h560" stroke="#27666c" stroke-width="44"/>
    <path d="M-280-22h560" stroke="#1d4a58" stroke-width="44" stroke-dasharray="12 23"/>
    <path d="M-290-52h580v12h-580zM-290-162h580v8h-580z" fill="#c98a4c"/>
    <path d="M-306-420V-20M306-420V-20" stroke="#e9bd5a" stroke-width="10" stroke-linecap="round" stroke-dasharray="0 24"/>
    <path d="M-350-436q20-4 30-26 170 6 220-22Q0-570 100-484q50 28 220 22 10 22 30 26z" fill="#27666c" stroke="#dba63f" stroke-width="6"/>
    <circle cy="-480" r="30" fill="none" stroke="#dba63f" stroke-width="12" stroke-dasharray="5 6.8"/>
    <circle cy="-480" r="22" fill="url(#brass)"/>
    <path d="M-13-484q4 5 9 0M4-484q5 5 9 0M-8-472q8 7 16 0" fill="none" stroke="#6a3c20" stroke-width="2.5"/>
    <path d="M-50-470q-30-20-50 4t-90 14M50-470q30-20 50 4t90 14" fill="none" stroke="#dba63f" stroke-width="4" stroke-linecap="round"/>
  </g>
  <radialGradient id="lit-linen" cy=".8" r=".9"><stop stop-color="#fff3cc"/><stop offset="1" stop-color="#f0a050"/></radialGradient>
  <g id="screen-scenery" fill="currentColor">
    <path d="M-280-162v-26q70-20 140 2t150-2 140 0 130-6v32z"/>
    <path d="M-104-170l10-42 10 42zM-88-170l9-28 9 28zM80-180l10-46 10 46zM96-180l9-32 9 32z"/>
  </g>
  <g id="screen-lit"><path d="M-280-412h560v250h-560z" fill="url(#lit-linen)"/><use href="#screen-scenery" color="#c9704a"/></g>
  <g id="screen-dark">
    <path d="M-280-412h560v250h-560z" fill="#7d7499"/><use href="#screen-scenery" color="#665c86"/>
    <path d="M-280-412h560v250h-560z" fill="url(#fall)"/>
  </g>
  <g id="booth-drape">
    <path d="M-292-420h62q-6 110-46 170 14 40 10 90h-26z" fill="#c2404a"/>
    <path d="M-252-420q-4 100-30 168M-274-420l-12 160" fill="none" stroke="#7c2438" stroke-width="4"/>
    <path d="M-294-250h22" stroke="#e9bd5a" stroke-width="8" stroke-linecap="round"/>
  </g>
  <g id="booth-drapes">
    <use href="#booth-drape"/><use href="#booth-drape" transform="scale(-1 1)"/>
    <path d="M-294-432v16q49 40 98 0 49 40 98 0 49 40 98 0 49 40 98 0 49 40 98 0 49 40 98 0v-16z" fill="#c2404a" stroke="#e9bd5a" stroke-width="4"/>
  </g>
  <g id="rod-socket"><path d="M-15 0l5-20h20l5 20z" fill="url(#brass)"/><ellipse cy="-20" rx="8" ry="3" fill="#1d1226"/></g>
  <!-- A cold oil lamp on its stand, 110 x 80, origin foot; the wick's tip at y -74. -->
  <g id="footlamp">
    <ellipse rx="80" ry="10" fill="url(#shadow)"/>
    <path d="M-34 0q4-12 24-14v-8q-38-4-42-32H52Q48-26 10-22v8Q30-12 34 0z" fill="url(#brass)"/>
    <ellipse cy="-54" rx="52" ry="8" fill="#8a5a1c" stroke="#ffeaa6" stroke-width="3"/>
    <path d="M0-54q-4-12 1-20" fill="none" stroke="#fff3d6" stroke-width="7" stroke-linecap="round"/>
  </g>
  <!-- A stage cloud on two wires, 190 x 110, origin its middle; and the cord that hoists it, origin the tassel. -->
  <g id="card-cloud">
    <path d="M-50-20v-90M50-20v-90" stroke="#c9b48a" stroke-width="2"/>
    <path d="M-66 48a30 30 0 0 1-4-60 36 36 0 0 1 44-34 38 38 0 0 1 68 8 32 32 0 0 1 30 30 28 28 0 0 1-4 56z" fill="#b4a8d8"/>
    <path d="M-60 14q20-26 36-4 4 16-12 14M10-10q24-22 38 4 0 16-16 10M-10 34h60" fill="none" stroke="#7d70b0" stroke-width="4" stroke-linecap="round"/>
  </g>
  <g id="bell-pull">
    <path d="M0-300V0" stroke="#e9bd5a" stroke-width="6"/><path d="M0-300V0" stroke="#a9702c" stroke-width="6" stroke-dasharray="3 7"/>
    <path d="M-10 10h20l10 48h-40z" fill="#e8566a"/><path d="M-5 18l-5 40M5 18l5 40" stroke="#9c2c48" stroke-width="2"/>
    <circle cy="4" r="14" fill="url(#brass)"/>
  </g>
  <!-- A wicker hamper, 184 x 92, origin foot. Its lid has its origin on the rim. -->
  <g id="hamper">
    <ellipse rx="124" ry="13" fill="url(#shadow)"/>
    <path d="M-92-92H92L82 0H-82z" fill="#b9854e"/>
    <path d="M-88-76H88M-85-46H85M-82-16H82M-70-61H86M-68-31H84" stroke="#dcae6c" stroke-width="11" stroke-dasharray="18 14"/>
    <path d="M-92-92H92L82 0H-82z" fill="url(#sheen)"/><path d="M-92-90H92" stroke="#8a5a34" stroke-width="8" stroke-linecap="round"/>
  </g>
  <g id="hamper-lid">
    <path d="M-96 0q0-28 26-28H70Q96-28 96 0z" fill="#8f6038"/>
    <path d="M-80-19H80M-88-8H90" stroke="#b9854e" stroke-width="7" stroke-dasharray="18 12"/>
  </g>
  <path id="hamper-lining" d="M-88-92l6-76H82l6 76z" fill="#3a1c3c" stroke="#8f6038" stroke-width="10" stroke-linejoin="round"/>
  <g id="hamper-clasp"><rect x="-13" y="-116" width="26" height="56" rx="8" fill="#9c2c48"/><circle cy="-74" r="9" fill="url(#brass)"/></g>
  <!-- The pot in which puppets wait their turn, 70 x 50, origin foot. -->
  <g id="sand-pot">
    <ellipse rx="52" ry="9" fill="url(#shadow)"/>
    <path d="M-26 0q-16-26-2-48h56q14 22 2 48z" fill="#3f6fb0"/><path d="M-26 0q-16-26-2-48h56q14 22 2 48z" fill="url(#round)"/>
    <path d="M-30-48h60M-28-22l14-8 14 8 14-8 14 8" fill="none" stroke="#f1e3c4" stroke-width="4" stroke-linecap="round"/>
  </g>
  <!-- A barrel drum, 150 x 126, origin foot; its head at y -110. -->
  <g id="barrel-drum">
    <ellipse rx="100" ry="13" fill="url(#shadow)"/>
    <path d="M-66-112q-20 54 4 104 62 20 124 0 24-50 4-104z" fill="#a8383f"/>
    <path d="M-64-96l16 92 22-82L0 0l26-86L48-4l16-92" fill="none" stroke="#e9bd5a" stroke-width="3"/>
    <path d="M-66-112q-20 54 4 104 62 20 124 0 24-50 4-104z" fill="url(#round)"/>
    <ellipse cy="-112" rx="68" ry="22" fill="#c9b08c" stroke="#6a3c3a" stroke-width="6"/>
  </g>
  <!-- A player's mask, 60 x 84, origin its middle. Tint: the paint. -->
  <g id="mask">
    <path d="M-28-30q28-16 56 0Q34 26 0 42-34 26-28-30z" fill="currentColor"/><path d="M-28-30q28-16 56 0Q34 26 0 42-34 26-28-30z" fill="url(#ball)"/>
    <path d="M-21-8q8-13 16 0zM5-8q8-13 16 0zM-15 12q15 8 30 0Q0 40-15 12" fill="#33182c"/>
  </g>
  <g id="lock-plate">
    <rect x="-44" y="-34" width="88" height="68" rx="9" fill="url(#brass)"/>
    <path d="M-26 14h.1M0 14h.1M26 14h.1" stroke="#5a2440" stroke-width="21" stroke-linecap="round"/>
    <path d="M-26 14h.1M0 14h.1M26 14h.1" stroke="#fff0b8" stroke-width="9" stroke-linecap="round"/>
  </g>
  <!-- A dial with a star for its face, 156 across. -->
  <g id="star-dial">
    <circle r="76" fill="#33182c" stroke="url(#brass)" stroke-width="7"/>
    <path d="M0-70 24-33 67-22 39 13 41 57 0 41-41 57-39 13-67-22-24-33z" fill="#fff0b8"/>
  </g>
]]

return { script = script, scene = scene, art = art }
