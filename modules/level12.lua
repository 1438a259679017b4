-- The heron marsh. No frog shows itself while the heron hunts; given a fish, it retires to a roof. The frogs then
-- climb onto the numbered lily pads, and the bells that are painted like them, rung in that order, wake the ferryman.

local function script()
  offers("object1", "shallows.object2")
  uses(1, "shallows.fish", function() runs("shallows", 2) end)
  uses(2, "pond.heron", function() runs("pond", 5) end)
  sequence("bells", 5, function() runs("ferry", 4) end)
  leaves_by "ferry.way"
end

-- The bell, counted from the left, that each pad's frog is painted like.
local chime = { 4, 1, 5, 3, 2 }

local skins = {
  { tint = "#9fd65a", marks = "spots" }, { tint = "#ffd24f", marks = "stripes" }, { tint = "#6fd0e8", marks = "zigzag" },
  { tint = "#ff8f66", marks = "ring" }, { tint = "#dcb0f5", marks = "cross" },
}
local pads = { { 866, 584 }, { 1056, 478 }, { 976, 676 }, { 800, 474 }, { 1050, 586 } }

local function painted(shape, skin)
  return { prop(shape) { tint = skin.tint }, prop("marks-" .. skin.marks) {} }
end

local function paper_lantern(at, tint, scale)
  return prop "paper-lantern" { at = at, tint = tint, scale = scale }
end

local function scene()
  local net, fish = prop "landing-net" {}, prop "perch" {}

  local bells = clip "bells" {
    at = { 320, 392 }, answer = chime,
    each(skins, function(skin, n)
      local bell = group { at = { 0, 52 }, painted("frog-bell", skin) }
      return clip("s" .. n) {
        at = grid(n, 5, 1, 78), box = around(76, 96, 0, 44),
        group { frames = 1, bell },
        group { frames = 2, rotate = 16, halo { at = { 0, 46 }, radius = 80 }, bell },
      }
    end),
  }

  local pond = clip "pond" {
    each(pads, function(at, n)
      return group {
        at = at,
        prop "lily-pad" {},
        text(n, { at = { 38, -1 }, size = 38, tint = ink.light }),
        prop "frog-peeping" { frames = 4, at = { -84, 12 } },
        group { frames = 5, at = { -22, -18 }, painted("frog", skins[chime[n]]) },
      }
    end),
    prop "ripple" { frames = { 1, 2 }, at = { 933, 516 } },
    clip "heron" { frames = 1, at = { 915, 516 }, box = { -130, -270, 220, 270 }, prop "heron" {} },
    group { frames = 2, at = { 915, 516 }, prop "heron" {}, group { at = { -112, -222 }, rotate = 70, scale = 0.7, fish } },
    prop "heron-flying" { frames = 3, at = { 900, 210 } },
    prop "heron" { frames = from(4), at = { 1030, 198 }, scale = 0.42 },
  }

  local function punt(frames, at, scale, ferryman)
    return group { frames = frames, at = at, scale = scale, prop(ferryman) { at = { 56, -14 } }, prop "punt" {} }
  end
  local ferry = clip "ferry" {
    punt(1, { 660, 412 }, 0.5, "ferryman-asleep"), punt(2, { 650, 456 }, 0.65, "ferryman"),
    punt(3, { 630, 524 }, 0.85, "ferryman"), punt(4, { 600, 606 }, 1, "ferryman"),
    hit "way" { frames = 4, box = { 448, 456, 304, 160 } },
  }

  return valley_room {
    dusk {
      horizon = 320, hills = 0.45, sky = { "#23306a", "#ffc08a" }, water = { "#b9808e", "#122c48" },
      distance = { prop "out-forest" { at = { 0, 322 }, scale = { 1, 0.4 }, tint = "#3b3a68" }, prop "skein" { at = { 720, 110 } } },
    },
    each({ { 570, 352 }, { 830, 346 }, { 1110, 350 }, { 50, 352 } }, function(at) return prop "reed-bed" { at = at } end),
    prop "stilt-house" { at = { 700, 338 }, scale = 0.22, tint = "#5a4a7c" },
    prop "stilt-house" { at = { 1030, 396 }, scale = 0.44, tint = "#46607c" },
    prop "marsh-mist" { at = { 800, 372 } },
    ferry,
    prop "stilt-house" { at = { 320, 530 }, tint = "#8a5548" },
    prop "ferry-sign" { at = { 320, 362 } },
    paper_lantern({ 100, 208 }, "#f0623c"), paper_lantern({ 540, 208 }, "#f5a83c"),
    bells,
    pond,
    each({ { 660, 690 }, { 820, 670 }, { 1108, 668 } }, function(at) return prop "water-lily" { at = at } end),
    prop "bulrushes" { at = { 30, 590 } },
    prop "jetty" { at = { 0, 574 } },
    prop "rope-coil" { at = { 170, 706 }, scale = 0.8, tint = "#8a6a5c" },
    clip "shallows" {
      clip "fish" {
        frames = 1, at = { 610, 540 }, box = around(120, 110, 0, -20),
        prop "splash" {}, group { at = { 0, -40 }, rotate = 25, fish },
      },
      item(2) { frames = 2, at = { 310, 620 }, shadow { at = { 0, 14 } }, fish, prop "glint" { at = { -20, -24 } } },
    },
    prop "fireflies" {},
    item(1) { at = { 270, 608 }, box = around(190, 80), shadow { at = { 0, 16 }, width = 190 }, group { rotate = -4, net } },

    icons = {
      icon(1) { group { rotate = -42, scale = 0.6, net } },
      icon(2) { group { rotate = 25, fish } },
    },
  }
end

local art = [[
  <!-- A thatched house on stilts, 500 x 470, origin the waterline. The tint is its boards. -->
  <g id="stilt-house">
    <path d="M-212 12h424M-170 28h350M-110 44h200" stroke="#1a1c40" stroke-opacity=".35" stroke-width="9" stroke-linecap="round"/>
    <path d="M-206-140h412V0h-412z" fill="url(#fall)"/>
    <path d="M-78-140V-8M78-140V-8M-206-130-78-24 78-130M206-130 78-24-78-130" fill="none" stroke="#35284c" stroke-width="9"/>
    <path d="M-208-330V6M208-330V6" stroke="#4a2c38" stroke-width="16"/>
    <path d="M-170-340h340v190h-340z" fill="currentColor"/>
    <path d="M-170-245h340" stroke="#120c26" stroke-opacity=".25" stroke-width="190" stroke-dasharray="2 26"/>
    <path d="M-170-330h340v80h-340z" fill="url(#fall)"/>
    <circle cx="-90" cy="-256" r="110" fill="url(#lamplight)"/>
    <g fill="#ffd27a" stroke="#4a2c38" stroke-width="7">
      <path d="M-130-292h80v70h-80zM-90-292v70M-130-257h80"/><circle cx="96" cy="-258" r="34"/><path d="M96-292v68M62-258h68"/>
    </g>
    <path d="M-208-200h416" stroke="#b98358" stroke-width="8"/>
    <path d="M-190-177h390" stroke="#6a4040" stroke-width="40" stroke-dasharray="7 27"/>
    <path d="M-230-158h460v20h-460z" fill="#a87450"/><path d="M-230-144h460v6h-460z" fill="#4a2c38"/>
    <path d="M-252-320Q-170-370-120-450H120Q170-370 252-320 0-296-252-320z" fill="#b8905c"/>
    <path d="M-252-320Q-170-370-120-450H120Q170-370 252-320 0-296-252-320z" fill="url(#sheen)"/>
    <path d="M-222-328Q0-306 222-328M-176-366Q0-346 176-366M-140-406Q0-390 140-406" fill="none" stroke="#6a4438"
      stroke-opacity=".5" stroke-width="20" stroke-dasharray="2 9 3 14"/>
    <path d="M-128-450h256M-136-474l30 40M-104-474l-30 40M136-474l-30 40M104-474l30 40" stroke="#5a3838" stroke-width="10"
      stroke-linecap="round"/>
  </g>
  <!-- The board over the bells, with a punt painted on it, origin its middle. -->
  <g id="ferry-sign">
    <rect x="-52" y="-28" width="104" height="50" rx="8" fill="url(#parchment)" stroke="#4a2c38" stroke-width="4"/>
    <path d="M-40 0h80L28 14h-56zM2 0l5-13h8l5 13zM0-13l11-9 11 9z" fill="#4a2a22"/>
    <path d="M-14-22 0 18" stroke="#4a2a22" stroke-width="3"/>
  </g>
  <!-- The frog, the bell and their marks all have their origin in the middle of the belly. -->
  <g id="frog-face">
    <path d="M-17-36h.1M17-36h.1" stroke="currentColor" stroke-width="22" stroke-linecap="round"/>
    <path d="M-17-37h.1M17-37h.1" stroke="#fffbe8" stroke-width="14" stroke-linecap="round"/>
    <path d="M-17-37h.1M17-37h.1" stroke="#1d1226" stroke-width="7" stroke-linecap="round"/>
    <path d="M-15-24q15 8 30 0" fill="none" stroke="#1d1226" stroke-width="2" stroke-linecap="round"/>
  </g>
  <g id="frog">
    <ellipse cy="23" rx="48" ry="8" fill="url(#shadow)"/>
    <path d="M-20 18-38-2l4 22-10 3M20 18 38-2l-4 22 10 3" fill="none" stroke="currentColor" stroke-width="11"
      stroke-linecap="round" stroke-linejoin="round"/>
    <ellipse cy="-7" rx="31" ry="31" fill="currentColor"/><ellipse cy="-7" rx="31" ry="31" fill="url(#ball)"/>
    <use href="#frog-face"/>
  </g>
  <g id="frog-bell">
    <path d="M0-54V28" stroke="#e4d3b0" stroke-width="3"/><circle cy="31" r="8" fill="url(#brass)"/>
    <path d="M-34 24q7-14 6-36 0-26 28-26t28 26q-1 22 6 36z" fill="currentColor"/>
    <path d="M-34 24q7-14 6-36 0-26 28-26t28 26q-1 22 6 36z" fill="url(#round)"/>
    <rect x="-35" y="20" width="70" height="8" rx="4" fill="url(#brass)"/><use href="#frog-face"/>
  </g>
  <path id="marks-spots" d="M-15-5h.1M0-8h.1M15-5h.1M-8 9h.1M8 9h.1" stroke="#2a1a3a" stroke-width="10" stroke-linecap="round"/>
  <path id="marks-stripes" d="M-13-10v24M0-10v26M13-10v24" stroke="#2a1a3a" stroke-width="6"/>
  <path id="marks-zigzag" d="M-21 9l7-14 7 14 7-14 7 14 7-14 7 14" fill="none" stroke="#2a1a3a" stroke-width="4"/>
  <circle id="marks-ring" cy="2" r="11" fill="none" stroke="#2a1a3a" stroke-width="6"/>
  <path id="marks-cross" d="M-12-10 12 14M12-10-12 14" stroke="#2a1a3a" stroke-width="6"/>
  <g id="frog-peeping" color="#6aa860"><use href="#splash" transform="scale(.5)"/><use href="#frog-face" y="28"/></g>
  <g id="lily-pad">
    <ellipse cy="5" rx="76" ry="29" fill="#0e2038" fill-opacity=".45"/>
    <path d="M-14 4-40 23A70 28 0 1 1-14 27z" fill="#2f7a5c" stroke="#6ab87a" stroke-width="3" stroke-linejoin="round"/>
    <path d="M-14 2l-48-4M-14 2l-22-22M-14 2 6-24M-14 2 12 24" stroke="#6ab87a" stroke-opacity=".4" stroke-width="2"/>
  </g>
  <g id="water-lily">
    <ellipse cy="3" rx="32" ry="8" fill="#245a54"/>
    <path d="M0 4Q-24 4-28-14-12-14-6-6-16-18-14-28-2-22 0-10 2-22 14-28 16-18 6-6 12-14 28-14 24 4 0 4" fill="#e590b8"/>
    <path d="M0 4Q-16-10 0-30 16-10 0 4" fill="#ffd9e6"/>
  </g>
  <!-- A heron that faces left, 220 x 270, origin its feet. -->
  <g id="heron">
    <path d="M6 0l6-52-8-50M30 0l4-54-12-48" fill="none" stroke="#d9a860" stroke-width="5" stroke-linecap="round"/>
    <path d="M-26-140C-70-176-2-206-36-238" fill="none" stroke="#e9e6f2" stroke-width="21" stroke-linecap="round"/>
    <path d="M-44-150Q10-190 56-138L92-84Q-30-78-44-150z" fill="#b4bcd8"/>
    <path d="M-16-154Q40-176 94-92 8-92-16-154z" fill="#7380ac"/>
    <path d="M14-134q24 24 54 32M28-146q20 24 44 34" fill="none" stroke="#3d4470" stroke-width="3"/>
    <path d="M-42-156q-14 26-6 50 4-14 10-20 0 16 6 24l6-40z" fill="#e9e6f2"/>
    <path d="M-60-250-126-230-58-235z" fill="#f5b83c"/><ellipse cx="-47" cy="-243" rx="21" ry="14" fill="#f4f0f8"/>
    <path d="M-58-254Q-20-266 14-232-20-252-46-248z" fill="#262448"/><circle cx="-55" cy="-245" r="3" fill="#1d1226"/>
  </g>
  <g id="heron-flying">
    <path d="M-10 0Q-40-70-110-84-50-100 30-6z" fill="#59648f"/>
    <path d="M-40 6-130 24M-40 10-126 34" stroke="#d9a860" stroke-width="4"/>
    <path d="M-60 6Q0-26 50-10q10-20 34-10l4 12Q60 24-60 6z" fill="#e9e6f2"/><path d="M84-20l54 12-52 1z" fill="#f5b83c"/>
    <path d="M-24 0Q-30-80 20-130 50-70 30-4z" fill="#8793bc"/><circle cx="74" cy="-15" r="3" fill="#1d1226"/>
  </g>
  <!-- A fish that faces left, 92 x 44, and a net, 180 x 60; origins their middles. -->
  <g id="perch">
    <path d="M24 0 46-17Q40 0 46 17zM-16-12-4-25 16-8zM-8 12 2 23 10 8z" fill="#f0623c"/>
    <path d="M-45 0Q-16-34 32 0-16 32-45 0z" fill="#cfe6d8"/><path d="M-45 0Q-16-34 32 0z" fill="#7cc0b0"/>
    <path d="M-12-15V2M0-13V2M12-9V2" stroke="#2f6f74" stroke-width="4"/><circle cx="-31" cy="-3" r="3.5" fill="#1d1226"/>
  </g>
  <g id="landing-net">
    <path d="M-88 0H16" stroke="#f0bc74" stroke-width="10" stroke-linecap="round"/>
    <path d="M16 0q8 38 40 36T88 0M26-14l40 48M46-20l34 42M68-18l19 20M78-14 38 31M58-20 26 20M87 2 58 36" fill="none"
      stroke="#fff3d6" stroke-width="2"/>
    <ellipse cx="52" rx="37" ry="21" fill="none" stroke="#f0623c" stroke-width="7"/>
  </g>
  <g id="ripple" fill="none" stroke="#e8f4ff">
    <ellipse rx="30" ry="7" stroke-opacity=".7" stroke-width="3"/><ellipse rx="56" ry="14" stroke-opacity=".35" stroke-width="2"/>
  </g>
  <g id="splash">
    <use href="#ripple"/><path d="M28-12l8-8M-22-10l-8-8M48-28h.1" stroke="#e8f4ff" stroke-width="4" stroke-linecap="round"/>
  </g>
  <!-- The punt, 300 long, origin the waterline; and its ferryman, origin his feet. -->
  <g id="punt">
    <ellipse cy="6" rx="160" ry="14" fill="url(#shadow)"/>
    <path d="M-110-30q-14-70 10-100 14-12 30-4" fill="none" stroke="#4a2c38" stroke-width="5"/>
    <use href="#paper-lantern" transform="translate(-70 -134) scale(.7)" color="#f0623c"/>
    <path d="M-152-44Q0-16 152-44L118 6H-118z" fill="#b0584a"/><path d="M-152-44Q0-16 152-44L118 6H-118z" fill="url(#rise)"/>
    <path d="M-152-44Q0-16 152-44" fill="none" stroke="#f0bc74" stroke-width="7" stroke-linecap="round"/>
  </g>
  <path id="reed-hat" d="M-36 0 0-24 36 0Q0 8-36 0z" fill="#e9c47c"/>
  <g id="ferryman">
    <path d="M-26-150 60 20" stroke="#c98a4c" stroke-width="5"/><path d="M-28 0q0-84 26-88Q26-84 28 0z" fill="#31507c"/>
    <circle cx="-3" cy="-96" r="14" fill="#eab48c"/><path d="M-16-92q4 26 20 2z" fill="#f1e3c4"/>
    <use href="#reed-hat" x="-2" y="-104"/>
  </g>
  <g id="ferryman-asleep">
    <path d="M-44 0q4-64 40-62Q32-56 34 0z" fill="#31507c"/><use href="#reed-hat" transform="translate(-20 -56) rotate(-28)"/>
  </g>
  <!-- The jetty, origin its far left corner. -->
  <g id="jetty">
    <path d="M0 0h400l70 146H0z" fill="#7a5050"/><path d="M0 0h400l70 146H0z" fill="url(#rise)"/>
    <path d="M0 20h409M0 44h421M0 73h435M0 107h451M120 0v20M290 44v29M330 107v39" stroke="#3a2438" stroke-width="3"/>
    <path d="M0 0h400l70 146" fill="none" stroke="#b98358" stroke-width="5"/>
    <path d="M424 50V-12M462 140V70" stroke="#5a3838" stroke-width="22" stroke-linecap="round"/>
    <path d="M412 6h24M412 13h24M450 90h24M450 97h24" stroke="#d9bc8a" stroke-width="5" stroke-linecap="round"/>
  </g>
  <g id="bulrushes">
    <path d="M-40 0q0-100-30-170Q-24-110-20-10q-4-90 14-150Q0-80 4-10q16-90 66-130Q30-80 26 0z" fill="#1f5250"/>
    <path d="M-14 0-30-230M8 0l16-200M20 0l34-170" stroke="#3c7a66" stroke-width="4"/>
    <path d="M-26-176l-3-38M20-150l3-36M45-126l6-30" stroke="#7a4434" stroke-width="13" stroke-linecap="round"/>
  </g>
  <g id="reed-bed">
    <ellipse rx="74" ry="5" fill="#2c4460"/><use href="#bulrushes" transform="translate(-44) scale(.3 .2)"/>
    <use href="#bulrushes" transform="translate(-16) scale(-.34 .3)"/>
    <use href="#bulrushes" transform="translate(14) scale(.34 .26)"/>
    <use href="#bulrushes" transform="translate(44) scale(-.3 .18)"/>
  </g>
  <ellipse id="marsh-mist" rx="460" ry="40" fill="url(#moonlight)"/>
  <path id="skein" d="M0 0q9-9 16 2 7-11 16-2M44-22q8-8 14 2 6-10 14-2M52 22q8-8 14 2 6-10 14-2M96-38q6-6 11 2 5-8 11-2" fill="none"
    stroke="#2c2650" stroke-width="3" stroke-linecap="round"/>
  <g id="fireflies" stroke="#eaff9a" stroke-linecap="round">
    <path d="M70 420h.1M96 500h.1M600 400h.1M640 300h.1M1120 420h.1M900 640h.1M560 660h.1" stroke-opacity=".2" stroke-width="16"/>
    <path d="M70 420h.1M96 500h.1M600 400h.1M640 300h.1M1120 420h.1M900 640h.1M560 660h.1" stroke-width="5"/>
  </g>
]]

return { script = script, scene = scene, art = art }
