-- The bandstand. The band's bear has fallen asleep in the garden arch, and only his own tune will get him up.
-- It is punched in the barrel organ's roll: a track for each chime, known by its length, read from the top down.

local function script()
  offers("case.object1", "object2", "object3")
  steps("case.lid", 2)
  uses(1, "organ.spindle", function() runs("organ", 2) end)
  uses(2, "organ.axle", function() runs("organ", 5) end)
  uses(3, "chimes.hook", function() runs("chimes", 2) end)
  sequence("chimes", 5, function() runs("bear", 3) end)
  leaves_by "bear.way"
end

local function scene()
  -- The sizes of the chimes as they hang from the left, and the tune, by their places.
  local sizes, tune, missing = { 3, 5, 1, 4, 2 }, { 2, 5, 1, 3, 4, 1 }, 5
  local metals = { "#f08aa0", "#f5c852", "#7fd0c0", "#f0904c", "#a8b4f5" }
  local roll, winder = prop "music-roll" {}, prop "winder" {}

  local function length_of(size) return 40 + 34 * size end

  -- A chime, from its top.
  local function tube(size, options)
    local shape = fmt('x="-14" width="28" height="%d" rx="7"', length_of(size))
    local markup = '<rect %s fill="%s"/><rect %s fill="url(#round)"/><circle cy="12" r="4" fill="#33182c"/>'
    return draw(fmt(markup, shape, metals[size], shape), options)
  end

  local function chime(size, place)
    local at, box = grid(place, #sizes, 1, 78), { -38, 0, 76, length_of(size) + 36 }
    return {
      prop "chime-hook" { at = at },
      clip("s" .. place) {
        at = at, box = box, frames = place == missing and 2 or nil,
        tube(size, { frames = 1, at = { 0, 20 } }),
        group { frames = 2, tube(size, { at = { 0, 20 }, rotate = 6 }), prop "quaver" { at = { 30, 50 }, tint = ink.light } },
      },
      place == missing and clip "hook" { frames = 1, at = at, box = box, prop "chime-missing" {} } or {},
    }
  end

  local function track(size) return 31 * size - 80 end
  local sheet = {
    prop "roll-paper" {},
    each(#sizes, function(size) return tube(size, { at = { track(size), 8 }, scale = { 0.6, 0.29 } }) end),
    each(tune, function(place, beat) return prop "roll-hole" { at = { track(sizes[place]), 62 + 25 * beat } } end),
  }

  local organ = clip "organ" {
    at = { 180, 284 },
    prop "barrel-organ" {},
    each(3, function(turn)
      return {
        clip { frames = turn + 2, mask = { -100, 0, 200, 78 * turn }, sheet },
        prop "winder-wings" { frames = turn + 2, at = { 0, 274 }, rotate = 120 * turn },
      }
    end),
    group { frames = from(2), at = { 0, -8 }, scale = { 2.1, 1 }, roll },
    hit "spindle" { frames = 1, box = { -110, -40, 220, 270 } },
    hit "axle" { frames = 2, box = { -110, -40, 220, 350 } },
  }

  local bear = clip "bear" {
    at = { 1000, 556 },
    group { frames = 1, prop "bear-asleep" {}, prop "dream" { at = { 74, -250 } } },
    prop "bear-dancing" { frames = 2, at = { -60, 20 }, rotate = 5 },
    prop "bear-dancing" { frames = 3, at = { -170, 54 }, scale = { -1, 1 } },
    hit "way" { frames = 3, box = { -70, -270, 150, 260 } },
  }

  return valley_room {
    dusk { horizon = 430, sky = { "#232a66", "#f5a878" }, ground = { "#356062", "#1a3044" }, shore = "M0 470Q640 440 1280 470" },
    prop "out-oak" { at = { 130, 490 }, scale = 0.85, tint = "#274a56" },
    prop "out-birch" { at = { 880, 480 }, scale = 0.75, tint = "#35606a" },
    each({ 700, 1080 }, function(x) return prop "out-hedge" { at = { x, 530 }, scale = 0.75, tint = "#24504f" } end),
    prop "gravel" {},
    prop "rose-arch" { at = { 1000, 540 } },
    garland({ 130, 80 }, { 520, 80 }, 16, 4, 0.62),
    garland({ 820, 160 }, { 1180, 90 }, 30, 4, 0.75),
    prop "bandstand" { at = { 565, 590 } },
    halo { at = { 565, 230 }, radius = 300 },
    clip "chimes" { at = { 565, 196 }, answer = tune, each(sizes, chime) },
    prop "bass-drum" { at = { 560, 508 } },
    item(2) { at = { 728, 384 }, group { rotate = 12, winder } },
    prop "tuba" { at = { 712, 510 } },
    prop "music-stand" { at = { 404, 508 } },
    organ,
    bear,
    each({ { 430, "#e88ab0" }, { 720, "#c9b4f0" } }, function(bed)
      return prop "out-flowers" { at = { bed[1], 620 }, scale = 0.6, tint = bed[2] }
    end),
    clip "case" {
      at = { 1000, 690 },
      shadow { at = { 0, 8 }, width = 230 },
      prop "violin-case" { at = { 0, -8 }, tint = "#4a2430" },
      prop "violin-case" { frames = 2, at = { 0, -66 }, tint = "#7a2c48" },
      prop "violin-case" { frames = 2, at = { 0, -20 }, tint = "#a83a58" },
      item(1) { frames = 2, at = { -24, -26 }, box = around(110, 80), group { scale = 0.9, roll } },
      clip "lid" {
        frames = 1, at = { 0, -22 }, box = around(190, 84), prop "violin-case" { tint = "#a8643c" }, prop "case-clasps" {},
      },
    },
    item(3) { at = { 336, 640 }, box = around(80, 120), tube(sizes[missing], { at = { 14, -54 }, rotate = 14 }) },
    prop "out-flowers" { at = { 296, 704 }, scale = 0.6, tint = "#f1e3c4" },
    prop "out-bush" { at = { 330, 716 }, scale = 0.3, tint = "#2f6058" },
    prop "fireflies" {},

    icons = {
      icon(1) { group { rotate = -35, roll } },
      icon(2) { winder },
      icon(3) { tube(sizes[missing], { at = { 32, -32 }, rotate = 45, scale = 0.85 }) },
    },
  }
end

local art = [[
  <!-- The bandstand, 540 x 570, origin foot; its deck at y -84 and the rail of its chimes at y -394. -->
  <g id="bandstand">
    <ellipse rx="320" ry="24" fill="url(#shadow)"/>
    <path d="M-230-420h460v330h-460z" fill="#241c48" fill-opacity=".8"/>
    <path d="M-120-420v310M120-420v310M-230-164l110-10h240l110 10" fill="none" stroke="#4f4678" stroke-width="8"/>
    <path d="M-226-136h452" stroke="#4f4678" stroke-width="62" stroke-dasharray="4 16"/>
    <path d="M-256-84l136-26h240l136 26-90 16h-332z" fill="#b9805a"/>
    <path d="M-256-84l90 16h332l90-16v70L166 0h-332l-90-14z" fill="#7d7199"/>
    <path d="M-256-84l90 16V0l-90-14zM256-84l-90 16V0l90-14z" fill="#120c26" fill-opacity=".25"/>
    <path d="M-166-66q42 54 84 0zM82-66q42 54 84 0zM-256-82q44 58 90 16zM256-82q-44 58-90 16z" fill="#c2404a" stroke="#f1e3c4" stroke-width="5"/>
    <path d="M-70-68H70v24h10v24h10V6H-90v-26h10v-24h10z" fill="#8f83a8"/><path d="M-70-66H70M-80-42H80M-90-18H90" stroke="#c9b4c8" stroke-width="6"/>
    <path d="M-232-420v336M232-420v336" stroke="#ead8c0" stroke-width="16"/>
    <path d="M-246-88h28M218-88h28M-244-170h24M220-170h24M-244-350h24M220-350h24" stroke="#dba63f" stroke-width="9"/>
    <path d="M-232-394h464" stroke="#dba63f" stroke-width="8"/>
    <path d="M-195-394h392" stroke="#fff3d6" stroke-width="15" stroke-linecap="round" stroke-dasharray="0 78"/>
    <path d="M-226-356q34-4 34-36M226-356q-34-4-34-36" fill="none" stroke="#ead8c0" stroke-width="5"/>
    <path d="M-276-430Q-120-450-60-510q24-24 60-28 36 4 60 28 60 60 216 80z" fill="#2f7a7c"/>
    <path d="M0-538Q-40-470-150-430h90Q-20-480 0-538q20 58 60 108h90Q40-470 0-538" fill="#58a49a"/>
    <path d="M-276-430Q-120-450-60-510q24-24 60-28 36 4 60 28 60 60 216 80z" fill="url(#sheen)"/>
    <path d="M-264-416h530" stroke="#ead8c0" stroke-width="22" stroke-linecap="round" stroke-dasharray="0 24"/>
    <path d="M-276-426h552" stroke="#c2404a" stroke-width="14" stroke-linecap="round"/>
    <path d="M-16-576q10 8-2 22Q-16-538 0-538t18-16q-12-14-2-22M-14-566h28M-5-566v26M5-566v26" fill="none" stroke="#e9bd5a" stroke-width="4"/>
  </g>
  <path id="chime-hook" d="M0 0v16q9 4 4 13-6 5-10-2" fill="none" stroke="#f1e3c4" stroke-width="3"/>
  <rect id="chime-missing" x="-14" y="20" width="28" height="108" rx="7" fill="none" stroke="#fff3d6" stroke-opacity=".6" stroke-width="2" stroke-dasharray="7 7"/>
  <path id="quaver" d="M0 10v-32q4 10 14 12-2 8-10-2v24a9 7 0 1 1-4-6z" fill="currentColor"/>
  <!-- The barrel organ on its cart, 250 x 410, origin the top of its window; the winder's socket at y 272. -->
  <g id="barrel-organ">
    <ellipse cy="338" rx="150" ry="14" fill="url(#shadow)"/>
    <path d="M-72-30v-30M-48-30v-42M-24-30v-54M0-30v-66M24-30v-54M48-30v-42M72-30v-30" stroke="#dba63f" stroke-width="18" stroke-linecap="round"/>
    <path d="M-72-52h152" stroke="#5c3420" stroke-width="6" stroke-dasharray="8 16" stroke-dashoffset="4"/>
    <rect x="-118" y="-40" width="236" height="344" rx="16" fill="#9c3444"/><rect x="-118" y="-40" width="236" height="344" rx="16" fill="url(#sheen)"/>
    <rect x="-104" y="-28" width="208" height="266" rx="6" fill="#241636" stroke="#dba63f" stroke-width="4"/>
    <path d="M-49 40v180M-18 40v180M13 40v180M44 40v180M75 40v180" stroke="#4f4068" stroke-width="4"/>
    <path d="M-102-8h16M86-8h16" stroke="#e9bd5a" stroke-width="14"/>
    <path d="M-84-22H84V6H-84z" fill="none" stroke="#fff3d6" stroke-opacity=".6" stroke-width="2" stroke-dasharray="7 7"/>
    <circle cy="272" r="21" fill="url(#brass)"/><path d="M-9 263H9v18H-9z" fill="#1d1226"/>
    <use href="#cart-wheel" x="-92" y="300"/><use href="#cart-wheel" x="92" y="300"/>
  </g>
  <g id="cart-wheel" fill="none" stroke="#e0b060">
    <path d="M-34 0h68M0-34v68M-24-24l48 48M24-24l-48 48" stroke-width="4"/><circle r="35" stroke-width="8"/><circle r="7" fill="#9c3444"/>
  </g>
  <g id="music-roll">
    <path d="M-40-14h80v28h-80z" fill="#fbf0d4"/><path d="M-40-14h80v28h-80z" fill="url(#roll)"/>
    <path d="M-36-6h72M-36 0h72M-36 6h72" stroke="#a9824f" stroke-width="1.5"/><path d="M-42-19v38M42-19v38" stroke="#d9584a" stroke-width="6"/>
  </g>
  <!-- The roll drawn out, 190 x 234, origin the middle of its top, with the arrow by which it is read. -->
  <g id="roll-paper">
    <path d="M-92 0H94v234H-92z" fill="#f5e8c8"/>
    <path d="M-49 76v150M-18 76v150M13 76v150M44 76v150M75 76v150M-64 74H90" stroke="#c9ac7c" stroke-width="2"/>
    <path d="M-77 82v134m-8-14 8 16 8-16" fill="none" stroke="#b8384a" stroke-width="4" stroke-linecap="round"/>
  </g>
  <circle id="roll-hole" r="9.5" fill="#241636"/>
  <!-- The organ's winding key, 84 x 76, origin the hub of its wings. -->
  <g id="winder-wings">
    <path d="M0-4Q-30-42-36-14T0-4Q30-42 36-14T0-4" fill="none" stroke="#dfe6f4" stroke-width="10"/><circle cy="-4" r="9" fill="url(#brass)"/>
  </g>
  <g id="winder"><path d="M-6 0H6v30H-6zM-9 26H9v18H-9z" fill="#a9b5c8"/><use href="#winder-wings"/></g>
  <!-- What the band has left, each with its origin at its foot. -->
  <g id="tuba">
    <ellipse rx="50" ry="7" fill="url(#shadow)"/>
    <path d="M-26-66v40q0 18 18 18t20-20v-34" fill="none" stroke="#c9922f" stroke-width="16"/>
    <path d="M-26-62q0-14-18-14M-18-50H4M-18-38H4" fill="none" stroke="#ffeaa6" stroke-width="5"/>
    <path d="M2-40Q4-82-26-98h76Q20-82 22-40z" fill="url(#brass)"/><path d="M-27-98h78" stroke="#ffeaa6" stroke-width="7" stroke-linecap="round"/>
  </g>
  <g id="bass-drum">
    <ellipse rx="66" ry="8" fill="url(#shadow)"/>
    <circle cx="16" cy="-50" r="48" fill="#8c2f3f"/><path d="M-36 0l14-20M36 0 22-20" stroke="#a9b5c8" stroke-width="5"/>
    <circle cy="-50" r="45" fill="#d9c4a0" stroke="#c2404a" stroke-width="8"/><use href="#quaver" y="-48" color="#8c2f3f"/>
  </g>
  <g id="music-stand">
    <path d="M0-60v44L-20 0M0-16 20 0M-32-58h64" fill="none" stroke="#a9b5c8" stroke-width="4"/>
    <path d="M-28-60v-40l28 4 28-4v40z" fill="#c9b8a0"/><path d="M-22-88h16M-22-78h16M-22-68h16M6-88h16M6-78h16" stroke="#6a5468" stroke-width="2"/>
  </g>
  <!-- A violin case lying flat, 190 x 60, origin its middle. Tint: hide or lining. -->
  <path id="violin-case" d="M-92 0q0-28 42-28 20 0 30 6 24-8 42 6l62 5q14 11 0 22l-62 5Q4 30-20 22q-10 6-30 6-42 0-42-28z"
    fill="currentColor" stroke="#33182c" stroke-width="3"/>
  <g id="case-clasps" fill="none">
    <path d="M-56 20v18M40 10v18" stroke="#ffd27a" stroke-width="12"/>
    <path d="M-76-6q8-14 36-12M10-6l64 3" stroke="#fff3d6" stroke-opacity=".3" stroke-width="4" stroke-linecap="round"/>
  </g>
  <!-- The bear's head in a bandsman's cap, without eyes, origin its middle; and the whole bear, origin foot. -->
  <g id="bear-head">
    <path d="M-36-32h.1M36-32h.1" stroke="#7a4c34" stroke-width="32" stroke-linecap="round"/>
    <ellipse rx="48" ry="42" fill="#96603f"/><ellipse cy="16" rx="23" ry="18" fill="#e0b888"/>
    <path d="M-9 6H9L0 16zM0 16v6M-9 23q9 5 18 0" fill="#33182c" stroke="#33182c" stroke-width="2.5" stroke-linejoin="round"/>
    <path d="M-20-36l-3-28h46l-3 28z" fill="#c2404a"/><path d="M-23-38h46M0-64v-12" stroke="#e9bd5a" stroke-width="7" stroke-linecap="round"/>
  </g>
  <g id="bear-body">
    <ellipse rx="68" ry="76" fill="#855238"/><ellipse cy="12" rx="42" ry="52" fill="#c2946a"/>
    <path d="M-46-56 58 38l8-22-92-86z" fill="#c2404a"/><ellipse rx="68" ry="76" fill="url(#ball)"/>
  </g>
  <g id="bear-asleep" stroke-linecap="round">
    <ellipse rx="130" ry="16" fill="url(#shadow)"/>
    <use href="#bear-body" transform="translate(0 -76) scale(1.2 1)"/>
    <path d="M-66-112q-22 40 30 50M66-112q22 40-30 50M-40-20l-42 2M40-20l42 2" fill="none" stroke="#7a4c34" stroke-width="38"/>
    <path d="M-84-24v8M84-24v8" stroke="#e0b888" stroke-width="22"/>
    <g transform="translate(-8 -160) rotate(-14)">
      <use href="#bear-head"/><path d="M-28-8q8 8 16 0M12-8q8 8 16 0" fill="none" stroke="#33182c" stroke-width="3"/>
    </g>
  </g>
  <g id="bear-dancing" stroke-linecap="round">
    <ellipse rx="90" ry="13" fill="url(#shadow)"/>
    <path d="M-26-60v42h-12M30-66l38 10 4 20M-50-150l-34-20-4-34M50-150l34 6 14-26" fill="none" stroke="#7a4c34" stroke-width="34" stroke-linejoin="round"/>
    <use href="#bear-body" y="-112"/><use href="#bear-head" y="-206"/>
    <path d="M-19-214h.1M19-214h.1" stroke="#33182c" stroke-width="9"/><use href="#quaver" x="76" y="-240" color="#fff3d6"/>
  </g>
  <!-- What he dreams of: the chimes. Origin the middle of the bubble. -->
  <g id="dream" stroke-linecap="round">
    <ellipse rx="52" ry="38" fill="#f1e3f4"/><circle cx="-22" cy="50" r="8" fill="#f1e3f4"/><circle cx="-32" cy="67" r="5" fill="#f1e3f4"/>
    <path d="M-30-16v24M-17-16v36M-4-16v14" stroke="#c9782f" stroke-width="7"/><use href="#quaver" x="22" color="#553c78"/>
  </g>
  <!-- An arch of roses over the lit walk beyond, 220 x 320, origin the middle of its threshold. -->
  <g id="rose-arch" stroke-linecap="round">
    <path d="M-84 0v-210a84 84 0 0 1 168 0V0z" fill="#f0b070"/>
    <path d="M-84 0v-190q40-20 66 60h40q20-84 62-64V0z" fill="#4f5a68"/><path d="M-74 0Q20-70-10-130h24Q70-70 74 0z" fill="#c99c88"/>
    <path d="M-56-120h.1M-34-140h.1M56-120h.1M36-140h.1" stroke="#ffd27a" stroke-width="13"/>
    <g fill="none">
      <path d="M-96-16v-194a96 96 0 0 1 192 0v194" stroke="#24504f" stroke-width="40"/>
      <path d="M-100-16v-194a100 100 0 0 1 200 0v194" stroke="#326a5c" stroke-width="46" stroke-dasharray="0 37"/>
      <path d="M-106-30v-180a106 106 0 0 1 212 0v180" stroke="#e8708c" stroke-width="15" stroke-dasharray="0 53"/>
      <path d="M-88-52v-158a88 88 0 0 1 176 0v170" stroke="#f8b8c0" stroke-width="11" stroke-dasharray="0 61"/>
    </g>
  </g>
  <path id="gravel" d="M926 538h148q10 70-170 110T720 720H400q40-70 80-126h170q20 24 120 10t156-66z" fill="#7d6684"/>
  <path id="fireflies" d="M850 330h.1M890 400h.1M1126 590h.1M130 660h.1M200 690h.1M40 250h.1M1120 200h.1M860 690h.1"
    stroke="#f5f0a0" stroke-width="5" stroke-linecap="round"/>
]]

return { script = script, scene = scene, art = art }
