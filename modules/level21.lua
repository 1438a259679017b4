-- The dyer's yard. Two cloths are each stencilled with half the strokes of the gate's code. One is in the press;
-- the other, on the high line, shows nothing until it is dyed. Hung together before the lantern they can be read.

local function script()
  offers("object1", "line.object2", "vat.object3", "press.object4")
  uses(1, "line.cloth", function() runs("line", 3) end)
  uses(2, "vat.dye", function() runs("vat", 3) end)
  steps("press.screw", 3)
  uses(3, "rack", function() runs("rack.blue", 2) end)
  uses(4, "rack", function() runs("rack.red", 2) end)
  shows("plate", "keypad")
  level.keypad("keypad", solved("plate", function() opens "gate" end))
  level.mirror("keypad", "pad")
  leaves_by "gate.way"
end

local function scene()
  local code = digits "5296"
  local pole, white = prop "hooked-pole" {}, prop "cloth" { tint = "#f5eedc" }

  -- The seven strokes of a stencilled figure, clockwise from the top and then the bar; and those that each digit has.
  local strokes = { "M-14-42h28", "M22-34v26", "M22 8v26", "M-14 42h28", "M-22 8v26", "M-22-34v26", "M-14 0h28" }
  local figures = { [0] = "123456", "23", "12754", "12734", "6723", "16734", "165437", "123", "1234567", "761234" }

  -- Every other stroke of the code: the first `half` or the second.
  local function stencil(half, tint)
    return each(code, function(digit, place)
      local path = joined(digits(figures[digit]), function(stroke, n)
        return (n + place) % 2 + 1 == half and strokes[stroke] or ""
      end)
      return draw(fmt('<path d="%s" stroke="%s" stroke-width="11" stroke-linecap="round"/>', path, tint),
        { at = grid(place, #code, 1, 72) })
    end)
  end

  -- The dyed cloths. The light shines through them if they are given an `alpha`.
  local function indigo(alpha) return { prop "cloth" { tint = "#8fb4f0", alpha = alpha }, stencil(1, "#141a68") } end
  local function madder(alpha) return { prop "cloth" { tint = "#f5a898", alpha = alpha }, stencil(2, "#801430") } end
  local blue, red = indigo(), madder()

  local rack = clip "rack" {
    at = { 600, 400 }, box = around(350, 210),
    prop "paper-lantern" { at = { 0, -90 }, scale = 2.6, tint = "#f5a03c" },
    prop "drying-rack" {},
    clip "blue" { group { frames = 2, indigo(0.5) } },
    clip "red" { group { frames = 2, madder(0.22) } },
    prop "rack-pegs" {},
  }

  local line = clip "line" {
    at = { 880, 130 },
    clip "cloth" { frames = 1, box = around(170, 100), group { scale = 0.5, white }, prop "rack-pegs" { scale = 0.5 } },
    group { frames = 2, at = { -30, 200 }, rotate = -24, scale = 0.45, white },
    item(2) { frames = 3, at = { -210, 456 }, box = around(150, 76), shadow { at = { 0, 20 } }, prop "fallen-cloth" {} },
  }

  local vat = clip "vat" {
    at = { 910, 704 },
    clip "dye" { box = around(220, 170, 0, -90), prop "vat" { tint = "#3448b8" }, prop "steam" { at = { 0, -130 } } },
    prop "fallen-cloth" { frames = 2, at = { 0, -132 }, scale = 0.8 },
    item(3) { frames = 3, at = { 0, -86 }, box = around(140, 90), group { scale = 0.4, blue } },
  }

  local press = clip "press" {
    at = { 1040, 540 },
    prop "press-frame" {},
    group { frames = { 1, 2 }, at = { 0, -62 }, scale = { 0.36, 0.16 }, red },
    each(3, function(frame) return prop "press-screw" { frames = frame, at = { 0, -52 - 22 * frame } } end),
    prop "press-head" {},
    item(4) { frames = 3, at = { 0, -48 }, box = around(124, 80), group { scale = 0.36, red } },
    hit "screw" { frames = 1, box = around(170, 260, 0, -140) },
  }

  local function lengths(list)
    return each(list, function(length)
      return prop "dyed-length" { at = length.at, scale = { 1, length.drop }, tint = length.tint }
    end)
  end

  return valley_room {
    dusk { horizon = 330, hills = 0.8, sky = { "#30226a", "#f58a78" } },
    prop "out-pine" { at = { 60, 420 }, scale = 0.7, tint = "#27485a" },
    prop "yard" {},
    exit_door "gate" {
      at = { 180, 524 }, exit = "way",
      style = {
        size = { 150, 270 }, shape = "bow", leaf = "planks", handle = "ring", view = "stairs",
        tint = "#3f58a0", casing = "#b9a0a8", blocks = true,
      },
    },
    keypad_plate "pad" { at = { 322, 400 } },
    hit "plate" { box = around(88, 120, 322, 400) },
    prop "washing-lines" {},
    lengths {
      { at = { 190, 52 }, drop = 0.7, tint = "#2f8c84" }, { at = { 320, 66 }, drop = 0.85, tint = "#d9952f" },
      { at = { 430, 76 }, drop = 0.9, tint = "#b8384a" }, { at = { 545, 84 }, drop = 0.7, tint = "#3f50b0" },
      { at = { 680, 89 }, drop = 0.85, tint = "#8a4aa0" }, { at = { 1060, 86 }, drop = 0.75, tint = "#d9603c" },
    },
    garland({ 100, -6 }, { 1180, -6 }, 14, 9, 0.62),
    each({ "#d9952f", "#b8384a", "#2f8c84" }, function(tint, n)
      return prop "skein" { at = { 796 + 36 * n, 350 }, tint = tint }
    end),
    halo { at = { 600, 390 }, radius = 340 },
    rack,
    press,
    line,
    item(1) { at = { 392, 452 }, box = around(76, 220), shadow { at = { -10, 104 }, width = 50 }, group { rotate = 5, pole } },
    vat,
    each({ { 170, 700, "#b8384a" }, { 290, 680, "#d9952f" }, { 1086, 690, "#2f8c84" } }, function(pot)
      return prop "dye-pot" { at = { pot[1], pot[2] }, tint = pot[3] }
    end),
    prop "dipped-goose" { at = { 500, 690 } },

    panels = { keypad_panel "keypad" { answer = code } },
    icons = {
      icon(1) { group { rotate = 42, scale = { 0.8, 0.52 }, pole } },
      each({ white, blue, red }, function(cloth, n) return icon(n + 1) { group { scale = { 0.27, 0.36 }, cloth } } end),
    },
  }
end

local art = [[
  <!-- A fringed cloth, 324 x 170, origin its middle. Tint: its dye. -->
  <g id="cloth">
    <path d="M-160-80q80 8 160 0 80 8 160 0l2 154q-80 8-162 0t-162 0z" fill="currentColor"/>
    <path d="M-160 80h322" stroke="currentColor" stroke-width="18" stroke-dasharray="4 5"/>
    <path d="M-156-64h312M-156 62h312" stroke="#120c26" stroke-opacity=".2" stroke-width="4" stroke-dasharray="10 6"/>
  </g>
  <g id="fallen-cloth">
    <path d="M-72 16q10-30 40-28Q-10-34 16-16 56-22 72 16 0 28-72 16z" fill="#f5eedc"/>
    <path d="M-32-12q10 14 0 26M16-16q-4 16 14 30" fill="none" stroke="#c9bcb4" stroke-width="3"/>
    <path d="M-70 20q70 12 140 0" fill="none" stroke="#f5eedc" stroke-width="10" stroke-dasharray="2 3"/>
  </g>
  <!-- A length of tie-dyed cloth over a line, 92 x 200, origin the line. Tint: its dye. -->
  <g id="dyed-length">
    <path d="M-40-3h84v150l-84 6z" fill="currentColor"/><path d="M-40-3h84v150l-84 6z" fill="#120c26" fill-opacity=".4"/>
    <path d="M-46-3h84q-8 100 6 196-24 12-44 2t-42 4q-10-100-4-202z" fill="currentColor"/>
    <path d="M-44 164q40-8 84 0M-43 178q40-8 85 0" fill="none" stroke="#fff3d6" stroke-opacity=".5" stroke-width="5"/>
    <path d="M-22 24v120M16 44v100" stroke="#fff3d6" stroke-opacity=".35" stroke-width="12" stroke-linecap="round" stroke-dasharray="0 38"/>
    <path d="M-46-3h84q-8 100 6 196-24 12-44 2t-42 4q-10-100-4-202z" fill="url(#round)"/>
  </g>
  <path id="washing-lines" d="M0 24Q640 120 1280 76" fill="none" stroke="#d9b98a" stroke-width="3"/>
  <g id="skein" fill="none">
    <path d="M0 0C-18 30-16 90 0 92 16 90 18 30 0 0z" stroke="currentColor" stroke-width="11"/>
    <path d="M0 0C-18 30-16 90 0 92 16 90 18 30 0 0z" stroke="#fff3d6" stroke-opacity=".3" stroke-width="2"/>
    <circle r="5" fill="#4a2c38"/>
  </g>
  <!-- The walls and the stained flags of the yard. -->
  <g id="yard">
    <path d="M0 290h50v-76h260v76h970v236H0z" fill="#7a5c80"/><path d="M0 290h50v-76h260v76h970v236H0z" fill="url(#wall-stone)"/>
    <path d="M0 290h1280v80H0z" fill="url(#fall)" fill-opacity=".5"/>
    <path d="M0 288h50M310 288h970M36 210h288" stroke="#a8504c" stroke-width="22"/>
    <path d="M0 288h50M310 288h970M36 210h288" stroke="#6a3040" stroke-width="22" stroke-dasharray="3 17"/>
    <path d="M0 524h1280v196H0z" fill="#5c5078"/>
    <path d="M0 556h1280M0 600h1280M0 660h1280M200 524 60 720M400 524l-70 196M600 524v196M800 524l70 196M1000 524l140 196" stroke="#463c64" stroke-width="3"/>
    <path d="M0 524h1280v60H0z" fill="url(#fall)"/>
    <path d="M800 690q-80-24-130-6t-60 20q100 18 220 6z" fill="#3448b8" fill-opacity=".6"/>
    <path d="M200 704q60-20 110-6t70 12q-90 14-180-6z" fill="#b8384a" fill-opacity=".5"/>
    <path d="M560 690l16-6v12zM596 676l16-6v12zM632 686l16-6v12z" fill="#4f6ad9"/>
  </g>
  <!-- The rack with a sheet of gauze on which cloths are checked, 370 x 270, origin the middle of the gauze. -->
  <g id="drying-rack">
    <ellipse cy="154" rx="220" ry="13" fill="url(#shadow)"/>
    <path d="M-166-84h332V90h-332z" fill="#ffe9c0" fill-opacity=".85"/>
    <path d="M-172-104v256M172-104v256M-184-88h368M-172 94h344M-192 152h40M152 152h40" stroke="#8a5234" stroke-width="13" stroke-linecap="round"/>
    <path d="M-154-70h308V76h-308z" fill="none" stroke="#b9804a" stroke-opacity=".5" stroke-width="2" stroke-dasharray="8 8"/>
  </g>
  <path id="rack-pegs" d="M-140-98v30M0-98v30M140-98v30" stroke="#e0a050" stroke-width="11" stroke-linecap="round"/>
  <g id="hooked-pole" fill="none" stroke-linecap="round">
    <path d="M0 104V-70" stroke="#e0a868" stroke-width="10"/>
    <path d="M0-62v-22q-18-6-14-20 10-16 26-2" stroke="#dfe6f4" stroke-width="8"/><path d="M0 40v30" stroke="#b8384a" stroke-width="12"/>
  </g>
  <!-- The great vat, 220 x 160, and a small stopped pot, 100 x 96; origin foot. Tint: the dye. -->
  <g id="vat">
    <ellipse rx="140" ry="16" fill="url(#shadow)"/>
    <path d="M-108-124l12 114q96 26 192 0l12-114z" fill="#8a5a3c"/>
    <path d="M-70-110l6 108M-24-100l2 102M24-100 22 2M70-110 64-2" stroke="#54302c" stroke-width="3"/>
    <path d="M-104-84q104 30 208 0M-98-32q98 28 196 0" fill="none" stroke="#3d3c55" stroke-width="10"/>
    <path d="M-108-124l12 114q96 26 192 0l12-114z" fill="url(#round)"/>
    <ellipse cy="-124" rx="106" ry="27" fill="currentColor" stroke="#b9804a" stroke-width="10"/>
    <path d="M-76-104v34M-60-100v16M66-102v44" stroke="currentColor" stroke-width="9" stroke-linecap="round"/>
    <path d="M-60-126q30-12 60-4M10-116q30 2 50-10" fill="none" stroke="#8fb4f0" stroke-width="3" stroke-linecap="round"/>
  </g>
  <path id="steam" d="M-40 0q-16-24 0-44t-4-44M6-6q18-26 0-50t6-46M48 0q-14-20 0-38" fill="none" stroke="#dfe6ff" stroke-opacity=".22"
    stroke-width="12" stroke-linecap="round"/>
  <g id="dye-pot">
    <ellipse rx="62" ry="10" fill="url(#shadow)"/>
    <path d="M-28 0q-42-46-2-78h60q40 32-2 78z" fill="#a8705a"/>
    <path d="M-20-76v30M-4-76v16M18-76v42" stroke="currentColor" stroke-width="10" stroke-linecap="round"/>
    <path d="M-28 0q-42-46-2-78h60q40 32-2 78z" fill="url(#ball)"/>
    <path d="M-38-72l6-16q32-12 64 0l6 16q-38 8-76 0z" fill="currentColor"/><path d="M-33-80q33 6 66 0" fill="none" stroke="#f1e3c4" stroke-width="3"/>
  </g>
  <!-- The press, 170 x 270, origin foot: its frame, the beam across it, and the screw, whose origin is under its platen. -->
  <g id="press-frame">
    <ellipse rx="110" ry="12" fill="url(#shadow)"/>
    <path d="M-72-200V0M72-200V0" stroke="#7a4634" stroke-width="18"/><path d="M-86-50H86v28H-86z" fill="#a8703f"/>
  </g>
  <g id="press-head"><path d="M-90-204H90v32H-90z" fill="#a8703f"/><path d="M-90-204H90v32H-90z" fill="url(#roll)"/></g>
  <g id="press-screw">
    <path d="M0-16v-150" stroke="#a9b5c8" stroke-width="16"/><path d="M0-16v-150" stroke="#5a6280" stroke-width="20" stroke-dasharray="3 7"/>
    <path d="M-62-20H62V0H-62z" fill="#c98a4c"/>
    <path d="M-56-166H56" stroke="#e9bd5a" stroke-width="10"/>
    <path d="M-58-166h.1M58-166h.1M0-166h.1" stroke="#ffd98a" stroke-width="24" stroke-linecap="round"/>
  </g>
  <!-- A goose that has been in the indigo, 110 x 120, origin foot. -->
  <g id="dipped-goose">
    <ellipse rx="54" ry="8" fill="url(#shadow)"/>
    <path d="M-4-24V0h-14M14-24V0H2" fill="none" stroke="#f0904c" stroke-width="5"/>
    <path d="M-44-112q18-14 24 6 2 18-6 36 40-8 80-6Q50-20 4-20q-50 0-44-48 10-22 4-30z" fill="#e6dce4"/>
    <path d="M-41-52q22 8 44 0t46 0Q38-20 4-20q-40 0-45-32z" fill="#4f6ad9"/>
    <path d="M-42-112l-20 10 24 4z" fill="#f0904c"/><circle cx="-33" cy="-108" r="2.5" fill="#1d1226"/>
  </g>
]]

return { script = script, scene = scene, art = art }
