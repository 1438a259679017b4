-- The owls' oak. The lock of its little door has a dial for each of three owls, to be given that owl's eyes.
-- One owl has turned its back and one is indoors, until the bell has its rope again and is rung.

local function script()
  offers "object1"
  uses(1, "bell.ring", function() runs("bell", 2) end)
  steps("bell.pull", 3, function() runs("owls", 3) end)
  shows("door.plate", "faces")
  level.dials("faces.lock", solved("door.plate", function() opens "door" end), "door.lock")
  leaves_by "door.way"
end

local function scene()
  local looks = { { "shut", "shut" }, { "open", "open" }, { "open", "shut" } }
  local asleep, wide, winking = 1, 2, 3
  local kinds, answer = { "barn", "eared", "little" }, { winking, asleep, wide }
  local barn, eared, little = 1, 2, 3

  local function face(owl, look)
    return {
      prop(kinds[owl] .. "-head") {},
      each(looks[look], function(eye, side) return prop("eye-" .. eye) { at = grid(side, 2, 1, 38) } end),
      prop "beak" {},
    }
  end

  local function perched(owl, at, tint, head)
    return group { at = at, prop "owl-body" { tint = tint }, group { at = { 0, -100 }, head or face(owl, answer[owl]) } }
  end

  local function barn_owl(frames, head) return group { frames = frames, perched(barn, { 1030, 318 }, "#d8a468", head) } end

  local owls = clip "owls" {
    perched(eared, { 196, 312 }, "#8c6458"),
    barn_owl(1, prop "barn-nape" {}), barn_owl(from(2)),
    group {
      at = { 624, 116 },
      prop "knot-hole" {},
      prop "tail-feathers" { frames = { 1, 2 } },
      group { frames = 3, at = { 0, 2 }, scale = 0.9, face(little, answer[little]) },
      prop "knot-sill" {},
    },
  }

  local function dial(owl, look) return { prop "owl-dial" {}, group { scale = 1.2, face(owl, look) } } end
  local function dial_place(owl) return grid(owl, #kinds, 1, 190) end

  -- The dials take taps if they are `live`; the door's small copy shows what the close-up's show.
  local function dials(live)
    return each(#kinds, function(owl)
      local faces = each(#looks, function(look) return dial(owl, look) end)
      return stepper("s" .. owl) { at = dial_place(owl), box = live and around(170, 170) or nil, faces = faces }
    end)
  end

  local lock = clip "lock" { answer = answer, dials(true) }

  local lock_plate = { plate { size = { 600, 220 }, tint = "#3b2a22", opacity = 1 }, clip "lock" { dials(false) } }

  local door = clip "door" {
    at = { 624, 566 },
    prop "oak-doorway" {},
    swinging { at = { -84, 0 }, first = 2, swing = { 0.6, 0.2 }, leaf = {
      prop "oak-door" {},
      group { at = { 84, -116 }, scale = 0.26, lock_plate },
    } },
    hit "plate" { frames = 1, box = { -84, -210, 168, 210 } },
    hit "way" { frames = 3, box = { -84, -210, 168, 210 } },
  }

  local rope = prop "bell-rope" { at = { 0, 76 } }
  local bell = clip "bell" {
    at = { 868, 338 },
    group { frames = { 1, 2 }, prop "owl-bell" {} },
    clip "ring" { frames = 1, box = around(110, 190, 0, 90), prop "rope-outline" { at = { 0, 76 } } },
    clip "pull" { frames = 2, box = around(110, 210, 0, 96), rope, prop "glint" { at = { 18, 150 } } },
    group { frames = 3, group { rotate = -16, prop "owl-bell" {}, prop "chimes" {} }, group { at = { 20, -3 }, rope } },
  }

  local crown = each({ { 40, 60 }, { 1230, 90 }, { 320, 40 }, { 930, 50 }, { 180, 20 }, { 1090, 20 }, { 460, -6 }, { 790, -6 } },
    function(at, n) return prop "out-foliage-clump" { at = at, scale = { 1.9, 1.4 }, tint = n <= 4 and "#2a3c50" or "#3c5854" } end)

  local lanterns = each({ { 110, 322, "#f2b04c" }, { 300, 346, "#e8704c" }, { 1090, 326, "#e8704c" } }, function(light)
    return prop "acorn-lantern" { at = { light[1], light[2] }, tint = light[3] }
  end)

  local coil = prop "coiled-rope" {}

  return valley_room {
    dusk {
      horizon = 500, hills = 0.6, sky = { "#1e2260", "#c878a0" }, shore = "M0 540Q640 480 1280 545",
      distance = { prop "harvest-moon" { at = { 190, 230 } }, prop "out-forest" { at = { 0, 545 }, tint = "#2a2c58" } },
    },
    lanterns,
    prop "great-oak" { at = { 624, 570 } },
    crown, owls, door, bell,
    halo { at = { 624, 400 }, radius = 260, alpha = 0.6 },
    prop "oak-steps" { at = { 624, 566 } },
    prop "out-bush" { at = { 60, 600 }, tint = "#24484e" },
    prop "out-bush" { at = { 1130, 610 }, tint = "#24484e" },
    each({ { 360, 690 }, { 830, 650 }, { 150, 680 }, { 1080, 690 } }, function(at, n)
      return prop "leaf-litter" { at = at, scale = { n % 2 == 0 and 1 or -1, 1 } }
    end),
    prop "out-toadstools" { at = { 440, 606 }, scale = 0.7 },
    prop "squirrel" { at = { 940, 680 } },
    item(1) {
      at = { 250, 610 }, box = around(120, 80),
      shadow { at = { 0, 20 }, width = 130 }, coil, prop "glint" { at = { -26, -22 } },
    },

    panels = { panel "faces" { size = { 660, 270 }, tint = "#3f2c3a", lock } },
    icons = { icon(1) { group { rotate = -25, scale = 0.82, coil } } },
  }
end

local art = [[
  <!-- The owls' heads, about 100 across, origin between the eyes, which are 38 apart. -->
  <g id="barn-head">
    <ellipse rx="50" ry="46" fill="#d8a468"/>
    <path d="M0-22C-20-50-48-30-43 0-40 22-16 36 0 44 16 36 40 22 43 0 48-30 20-50 0-22z" fill="#fdf4e4" stroke="#a8683f" stroke-width="3"/>
  </g>
  <g id="barn-nape">
    <ellipse rx="50" ry="46" fill="#d8a468"/><path d="M-50 0Q-30-40 0-46 30-40 50 0 0-30-50 0z" fill="#fff3d6" fill-opacity=".2"/>
    <path d="M0 40Q-50 10-48 56q4 40 36 60Q2 80 0 40-2 80 12 116q32-20 36-60Q50 10 0 40z" fill="#a8744c"/>
    <path d="M-34 50q0 26 14 46M-18 48q-2 22 6 40M34 50q0 26-14 46M18 48q2 22-6 40M-6 112v20M6 112v20" fill="none" stroke="#70483c" stroke-width="3"/>
    <path d="M-36-6v26M-22-26v54M-8-34v66M8-30v62M22-26v54M36-6v26" stroke="#a8744c" stroke-width="3" stroke-dasharray="7 9"/>
  </g>
  <g id="eared-head">
    <path d="M-44-14-48-60-16-36q16-4 32 0l32-24-4 46q14 54-44 54t-44-54z" fill="#8c6458"/>
    <path d="M-20 0h.1M20 0h.1" stroke="#ecb884" stroke-width="46" stroke-linecap="round"/>
    <path d="M-40-42 0-14l40-28" fill="none" stroke="#4a2c38" stroke-width="5" stroke-linecap="round"/>
  </g>
  <g id="little-head">
    <rect x="-52" y="-38" width="104" height="76" rx="34" fill="#8088a8"/>
    <path d="M-20 1h.1M20 1h.1" stroke="#d8dcec" stroke-width="42" stroke-linecap="round"/>
    <path d="M-28-27Q0-36 30-27M-24 30q24 6 50 0" fill="none" stroke="#fff" stroke-width="5" stroke-linecap="round" stroke-dasharray="0 11"/>
  </g>
  <g id="eye-open"><circle r="14" fill="#ffc83c" stroke="#2a1a2c" stroke-width="2.5"/><circle r="8" fill="#1d1226"/><circle cx="-3" cy="-4" r="3" fill="#fff"/></g>
  <path id="eye-shut" d="M-12 0Q0 13 12 0" fill="none" stroke="#2a1a2c" stroke-width="4.5" stroke-linecap="round"/>
  <path id="beak" d="M0 8l7 7-7 14-7-14z" fill="#d87830"/>
  <!-- An owl below the neck, origin between its feet. Tint: plumage. -->
  <g id="owl-body">
    <path d="M-16-10h32l6 44h-44z" fill="currentColor"/><ellipse cy="-48" rx="46" ry="50" fill="currentColor"/>
    <ellipse cy="-42" rx="28" ry="38" fill="#fff3d6" fill-opacity=".55"/>
    <path d="M-44-70q26 30 12 60-22-24-12-60zM44-70Q18-40 32-10q22-24 12-60z" fill="#120c26" fill-opacity=".3"/>
    <path d="M-16-46l5 6 5-6M6-46l5 6 5-6M-5-30l5 6 5-6" fill="none" stroke="#6a3c3a" stroke-width="3"/>
    <path d="M-20-2v9M-13-2v10M13-2v10M20-2v9" stroke="#f2b04c" stroke-width="6" stroke-linecap="round"/>
  </g>
  <g id="owl-dial"><circle r="88" fill="url(#brass)"/><circle r="79" fill="#24404e"/></g>
  <!-- The oak, 1150 across its boughs, origin the threshold of its door. -->
  <g id="great-oak">
    <ellipse cy="14" rx="400" ry="40" fill="url(#shadow)"/>
    <path id="oak-half" fill="#5c3c48" d="M1 0V-580h-130q-10 60-50 70-50-20-90-70h-60q40 100 150 150 20 60 10 130-80 30-200 36-120 0-210-14l-4 14
      q90 30 214 36 110 14 204-8 10 130-30 180Q-240-10-330 20q80 14 150-14-6 20-30 34 70-2 110-40z"/>
    <use href="#oak-half" transform="scale(-1 1)"/>
    <path d="M90-580q50 200 30 400-4 110 40 176 70 20 170 24Q240-10 194-60q-40-50-30-180l2-60q-10-70 10-130l-46-150z" fill="#120c26" fill-opacity=".2"/>
    <g id="oak-bark" fill="none" stroke="#38243a" stroke-width="6" stroke-linecap="round">
      <path d="M-130-420q20 80 6 160M-90-380q10 50 0 100M-140-200q6 110-40 170M-40-350v70M-200-262q-90 24-170 18M-190-470l-60-50M-100-540v70"/>
    </g>
    <use href="#oak-bark" transform="translate(0 12) scale(-1 1)"/>
    <path d="M-166-420q16 60 6 124-90 36-210 36M-158-220q6 110-34 166-40 44-100 66" fill="none" stroke="#e0a890" stroke-opacity=".4"
      stroke-width="6" stroke-linecap="round"/>
    <path d="M140-10q-10-90 4-150t-10-150" fill="none" stroke="#2f6654" stroke-width="4"/>
    <g id="ivy" fill="#47805c">
      <path id="ivy-leaf" d="M140-40q-4-16-14-10-12-8-14 6-4 12 6 24 22-4 22-20z"/>
      <use href="#ivy-leaf" transform="translate(278 -28) scale(-1 1)"/>
    </g>
    <use href="#ivy" y="-60"/><use href="#ivy" x="7" y="-120"/><use href="#ivy" x="10" y="-180"/><use href="#ivy" x="2" y="-240"/>
  </g>
  <g id="knot-hole"><ellipse rx="72" ry="62" fill="#8c6054"/><ellipse rx="60" ry="51" fill="#160e22"/></g>
  <g id="tail-feathers" fill="none" stroke-linecap="round">
    <path d="M-4 44-26 4M0 44V-6M4 44 26 4" stroke="#8088a8" stroke-width="19"/>
    <path d="M-26 4-4 44M0-6v50M26 4 4 44" stroke="#d8dcec" stroke-width="15" stroke-linecap="butt" stroke-dasharray="4 9"/>
  </g>
  <path id="knot-sill" d="M-60 30Q0 48 60 30 44 64 0 64T-60 30z" fill="#a8745c"/>
  <!-- The doorway, 168 x 210, and the lit stair behind it; origin its threshold. The leaf's origin is its hinge. -->
  <g id="oak-doorway">
    <path d="M-102 0v-126a102 102 0 0 1 204 0V0z" fill="#a8745c"/><path d="M-84 0v-126a84 84 0 0 1 168 0V0z" fill="#ffd27a"/>
    <path d="M-84 0v-26h40v-26h32v-26h32v-26h32v-26h32V0z" fill="#c07844"/>
    <path d="M-84-26H84M-44-52H84M-12-78h96M20-104h64" stroke="#8c4c38" stroke-width="4"/>
  </g>
  <g id="oak-door">
    <path d="M0 0v-126a84 84 0 0 1 168 0V0z" fill="#2f8484"/>
    <path d="M34 0v-192M67 0v-208M101 0v-208M134 0v-192" stroke="#1b4a5c" stroke-width="3"/>
    <path d="M2-36h54M20-166h40" stroke="#2e2b44" stroke-width="9" stroke-linecap="round"/>
    <circle cx="140" cy="-56" r="10" fill="url(#brass)"/>
  </g>
  <g id="oak-steps">
    <path d="M-112 0h224l12 20h-248z" fill="#9a84a4"/><path d="M-124 20h248v10h-248z" fill="#5a5078"/>
    <ellipse cx="-10" cy="58" rx="84" ry="15" fill="#766a94"/><ellipse cx="24" cy="100" rx="96" ry="18" fill="#685e88"/>
    <ellipse cx="-16" cy="148" rx="110" ry="21" fill="#5a5078"/>
  </g>
  <!-- The bell, origin where it hangs; its rope, origin the top; and the same rope coiled, 116 x 56. -->
  <g id="owl-bell">
    <path d="M0-8v22" stroke="#2e2b44" stroke-width="7"/><circle cy="70" r="8" fill="none" stroke="#e9bd5a" stroke-width="4"/>
    <path d="M-36 62q12-10 13-30Q-20 10 0 10t23 22q1 20 13 30z" fill="url(#brass)"/>
    <path d="M-27 52h54" stroke="#8a5a1c" stroke-width="3"/>
  </g>
  <path id="chimes" d="M-44 22q-12 14-8 30M-58 14q-16 20-10 42M44 22q12 14 8 30M58 14q16 20 10 42" fill="none" stroke="#ffeaa6"
    stroke-width="3" stroke-linecap="round"/>
  <g id="rope-grip">
    <rect x="-10" width="20" height="48" rx="10" fill="#e0484c"/>
    <path d="M-10 12l20 8M-10 27l20 8" stroke="#fff3d6" stroke-width="6"/>
  </g>
  <g id="bell-rope"><path d="M0 0v64" stroke="#f0d49c" stroke-width="8" stroke-linecap="round"/><use href="#rope-grip" y="56"/></g>
  <path id="rope-outline" d="M0 6v50m0 0q-10 0-10 10v28q10 18 20 0V66q0-10-10-10" fill="none" stroke="#fff3d6" stroke-opacity=".6"
    stroke-width="3" stroke-dasharray="6 6"/>
  <g id="coiled-rope">
    <path d="M-14 2c-24 0-24-12 0-12s34 22 0 22-46-34 0-34 56 26 30 40" fill="none" stroke="#f0d49c" stroke-width="8"
      stroke-linecap="round"/>
    <use href="#rope-grip" transform="translate(12 18) rotate(-96)"/>
  </g>
  <!-- A festival lantern like an acorn, origin the top of its string. Tint: paper. -->
  <g id="acorn-lantern">
    <circle cy="74" r="90" fill="url(#lamplight)"/><path d="M0-10v56" stroke="#2a1a2c" stroke-width="3"/>
    <path d="M-23 62q-4 38 23 48 27-10 23-48z" fill="currentColor"/><ellipse cy="80" rx="16" ry="22" fill="url(#light-glow)"/>
    <path d="M-28 66q0-24 28-24t28 24z" fill="#6a3c3a"/>
  </g>
  <g id="harvest-moon">
    <circle r="220" fill="url(#moonlight)"/><circle r="104" fill="#f8e4c4"/>
    <path d="M-70-10h.1M66-40h.1M72 26h.1" stroke="#e8ccb0" stroke-width="26" stroke-linecap="round"/>
  </g>
  <path id="oak-leaf" d="M-22 0q2-10 10-6 4-10 12-4 8-6 11 2 10 0 11 8-1 8-11 8-3 8-11 2-8 6-12-4-8 4-10-6z"/>
  <g id="leaf-litter">
    <use href="#oak-leaf" transform="scale(1 .6) rotate(20)" fill="#a8683f"/>
    <use href="#oak-leaf" transform="translate(48 -14) scale(1 .6) rotate(-30)" fill="#80504a"/>
    <path d="M-70 0q-2-18-16-28 22 2 26 22 0-26-4-40 16 14 16 38 6-18 20-24-8 16-8 32z" fill="#3c6670"/>
  </g>
  <g id="squirrel">
    <ellipse cx="10" rx="52" ry="8" fill="url(#shadow)"/>
    <path d="M14-2q44-4 32-46-4-16 16-18-6-30-32-20-26 14-12 46z" fill="#d88450"/>
    <path d="M-22 0q-4-8 6-10-10-16-4-32-16 0-18-10 6-14 18-16l4-14 8 14q6 10 2 20Q24-36 22 0z" fill="#b8623f"/>
    <path d="M-19-40q12 14 5 30-12-12-5-30z" fill="#f3dcc0"/><circle cx="-24" cy="-57" r="2.5" fill="#1d1226"/>
  </g>
]]

return { script = script, scene = scene, art = art }
