-- The vineyard terraces. The crank lets the cistern into a channel that winds over and under itself.
-- With its five sluices lifted in the order in which the water meets them, the well fills and floats
-- up the key of the gate. The water follows each rightly lifted sluice to the next.

local function script()
  local function flood()
    level.set_visible("sluices", false)
    runs("channel", 7, function() runs("well", 3) end)
  end

  offers("object1", "well.object2")
  uses(1, "channel.spindle", function()
    runs("channel", 2)
    sequence("sluices", 5, flood, function(run) level.show("channel", 2 + math.min(run, 4)) end)
  end)
  uses(2, "gate.lock", function() opens "gate" end)
  leaves_by "gate.way"
end

local function scene()
  -- The reaches of the channel, from the cistern down, each with the sluice that ends it.
  local reaches = {
    { course = "M236 282H470C540 282 530 228 600 228H720", sluice = { 720, 228 } },
    { course = "M720 228H850C920 228 920 312 850 312H610C520 312 560 228 470 228H410", sluice = { 410, 228 } },
    { course = "M410 228H350Q306 228 306 266V440Q306 492 360 492H440C520 492 480 424 560 424H600", sluice = { 600, 424 } },
    { course = "M600 424H640C720 424 680 498 760 498H840C900 498 900 424 840 424H800", sluice = { 800, 424 } },
    { course = "M800 424H760C680 424 720 498 640 498H560C480 498 520 424 440 424H396", sluice = { 396, 424 } },
    { course = "M396 424H270Q222 424 222 466V574" },
  }
  local gated = each(reaches, function(reach) return reach.sluice end)
  local crank, floating_key = prop "crank" {}, { prop "cork-float" {}, prop "key" { at = { 0, -16 }, scale = 0.8 } }

  local function line(reach, tint, width, dashes)
    return draw(fmt('<path d="%s" fill="none" stroke="%s" stroke-width="%g" stroke-dasharray="%s"/>',
      reach.course, tint, width, dashes or "none"))
  end
  local function sluice(lift, frames)
    return group { frames = frames, prop "sluice-paddle" { at = { 0, -lift } }, prop "sluice-frame" {} }
  end
  local function vines(first, count, pitch, y, size)
    return each(count, function(n)
      return prop "vine" { at = { first + pitch * (n - 1), y }, scale = { n % 2 == 0 and size or -size, size } }
    end)
  end

  local channel = clip "channel" {
    each(reaches, function(reach, n)
      return {
        line(reach, "#3a2848", 34), line(reach, "#d2b4a4", 29, "24 2"), line(reach, "#4a3650", 15),
        group { frames = from(n + 1), line(reach, "#52c0e4", 15), line(reach, "#e8f4ff", 2, "12 26") },
      }
    end),
    each(gated, function(at) return group { at = at, sluice(26, 7) } end),
    group {
      at = { 166, 310 },
      prop "cistern" {},
      clip "spindle" { frames = 1, at = { 0, -72 }, box = around(130, 120), prop "crank-outline" {} },
      group { frames = from(2), at = { 26, -84 }, crank },
    },
  }

  local sluices = clip "sluices" {
    answer = each(#gated, function(n) return n end),
    each(gated, function(at, n) return clip("s" .. n) { at = at, box = around(88, 100, 0, -26), sluice(0, 1), sluice(26, 2) } end),
  }

  local well = clip "well" {
    at = { 222, 700 },
    prop "well-shaft" {},
    group { frames = 1, at = { 0, -24 }, floating_key },
    group { frames = 2, prop "well-water" { scale = { 1, 0.55 } }, group { at = { 0, -66 }, floating_key } },
    prop "well-water" { frames = 3 },
    prop "well-front" {},
    group { frames = 3, prop "well-brim" {}, prop "cork-float" { at = { 0, -128 } } },
    item(2) { frames = 3, at = { 0, -144 }, box = around(110, 90), prop "key" { scale = 0.8 }, prop "glint" { at = { -22, -18 } } },
  }

  local gate = clip "gate" {
    at = { 1020, 672 },
    prop "steps-beyond" {},
    swinging { at = { -66, 0 }, first = 2, swing = { 0.65, 0.22 }, leaf = prop "vineyard-gate" {} },
    prop "gate-arch" {},
    hit "lock" { frames = 1, box = { -66, -200, 132, 200 } },
    hit "way" { frames = 3, box = { -66, -220, 132, 220 } },
  }

  return valley_room {
    dusk { horizon = 190, hills = 0.62, sky = { "#4a2a72", "#ffa070" } },
    prop "press-house" { at = { 1010, 190 } },
    each({ 890, 1124 }, function(x) return prop "cypress" { at = { x, 190 }, scale = 0.9 } end),
    draw '<path d="M0 4Q440 70 890 40" fill="none" stroke="#2a1c38" stroke-width="2"/>',
    each({ { 180, 27 }, { 340, 40 }, { 500, 47 }, { 660, 49 }, { 810, 45 } }, function(at, n)
      return prop "paper-lantern" { at = at, scale = 0.75, tint = n % 2 == 0 and "#f07a9a" or "#ffd27a" }
    end),
    prop "terrace" { at = { 0, 186 }, tint = "#5c7060" },
    vines(20, 10, 92, 196, 0.72),
    vines(990, 3, 104, 300, 0.9),
    prop "terrace" { at = { 0, 384 }, tint = "#4a6660" },
    each({ 334, 526 }, function(y) return prop "terrace-wall" { at = { 0, y } } end),
    vines(20, 2, 110, 496, 0.98),
    prop "cobbled-yard" {},
    channel,
    sluices,
    well,
    gate,
    each({ { 940, 452 }, { 1100, 452 } }, function(at) return prop "paper-lantern" { at = at, tint = "#ff9a5a" } end),
    prop "barrel" { at = { 846, 700 }, scale = 0.74, tint = "#8a5648" },
    prop "lantern" { at = { 846, 592 }, scale = 0.5, tint = "#3d3c55" },
    halo { at = { 846, 566 }, radius = 200 },
    prop "grape-tub" { at = { 410, 660 } },
    prop "out-bird" { at = { 432, 590 }, scale = { -0.7, 0.7 }, tint = "#33305a" },
    prop "grape-tub" { at = { 520, 694 }, scale = 0.8 },
    prop "crate" { at = { 680, 690 }, scale = { 0.9, 0.7 }, tint = "#8a6258" },
    item(1) { at = { 678, 592 }, box = around(110, 80), shadow { at = { 0, 17 }, width = 100 }, group { rotate = 24, crank } },

    icons = {
      icon(1) { group { rotate = -20, crank } },
      icon(2) { prop "key" { rotate = -40 } },
    },
  }
end

local art = [[
  <!-- The crank, 92 x 50, origin its middle; its square eye is at -26,12. -->
  <g id="crank">
    <path d="M-26 12 18-10" stroke="#e85a4a" stroke-width="12" stroke-linecap="round"/>
    <path d="M20-12h22" stroke="#f6d9a0" stroke-width="17" stroke-linecap="round"/><circle cx="16" cy="-10" r="9" fill="url(#brass)"/>
    <circle cx="-26" cy="12" r="17" fill="#e85a4a"/><circle cx="-26" cy="12" r="17" fill="url(#ball)"/><path d="M-33 5h14v14h-14z" fill="#221f36"/>
  </g>
  <!-- Where it belongs, origin the spindle. -->
  <path id="crank-outline" d="M8-16 40-33h30a9 9 0 0 1 0 18H46L17 0A17 17 0 1 1 8-16z" fill="none"
    stroke="#fff3d6" stroke-width="3" stroke-dasharray="6 5"/>
  <!-- The cistern, 170 x 180, origin foot; its spindle is at 0,-72. -->
  <g id="cistern">
    <ellipse rx="110" ry="14" fill="url(#shadow)"/>
    <path d="M-80-150V-10a80 14 0 0 0 160 0v-140z" fill="#8a5648"/>
    <path d="M-60-146V0M-34-140V3M-4-140V4M26-140V3M56-146V0" stroke="#120c26" stroke-opacity=".25" stroke-width="2"/>
    <path d="M-80-124q80 24 160 0M-80-30q80 24 160 0" fill="none" stroke="#3d3c55" stroke-width="9"/>
    <path d="M-80-150V-10a80 14 0 0 0 160 0v-140z" fill="url(#round)"/>
    <ellipse cy="-150" rx="80" ry="16" fill="#b8846a"/><ellipse cy="-149" rx="71" ry="11" fill="#62c0e0"/>
    <path d="M-40-150h30M10-146h26" stroke="#e8f4ff" stroke-width="2"/>
    <path d="M0-60v20q0 12 14 12h72" fill="none" stroke="#cf7444" stroke-width="16"/><path d="M84-42h9v28h-9z" fill="url(#copper)"/>
    <circle cy="-72" r="26" fill="url(#iron)"/><circle cy="-72" r="27" fill="none" stroke="#3d3c55" stroke-width="10" stroke-dasharray="7 7.1"/>
    <path d="M-8-80H8v16H-8z" fill="url(#brass)"/>
  </g>
  <!-- A sluice, 64 x 90, origin the middle of the channel under it. -->
  <g id="sluice-paddle">
    <path d="M0-20v-38" stroke="#c9cfdc" stroke-width="6"/><circle cy="-64" r="9" fill="none" stroke="#ffd868" stroke-width="6"/>
    <path d="M-22-24h44v36h-44z" fill="#e07a48"/><path d="M-22-12h44M-22 0h44" stroke="#8a3c2c" stroke-width="2"/>
  </g>
  <g id="sluice-frame">
    <path d="M-32 18v-66h11v66zM21 18v-66h11v66z" fill="#6a3c3a"/><path d="M-32 18v-66h3v66zM21 18v-66h3v66z" fill="#e0a070"/>
    <rect x="-37" y="-52" width="74" height="11" rx="3" fill="#c98a4c"/>
  </g>
  <!-- A terrace and the dry wall under it, right across the screen; origins top left. The tint is the turf. -->
  <g id="terrace">
    <path d="M0 0H1280V150H0z" fill="currentColor"/><path d="M0 0H1280V44H0z" fill="url(#fall)"/>
    <path d="M0 70H1280M30 104H1280M-20 134H1280" stroke="#120c26" stroke-opacity=".13" stroke-width="5" stroke-dasharray="70 22 30 40"/>
    <path d="M14 84H1280M90 128H1280" stroke="#7f9a70" stroke-width="9" stroke-dasharray="2 3 2 3 2 163"/>
  </g>
  <g id="terrace-wall" stroke-linecap="round">
    <path d="M0 0H1280V54H0z" fill="#4e3c5a"/>
    <path d="M0 14H1280M-70 45H1280" stroke="#94748a" stroke-width="14" stroke-dasharray="30 17 14 17 42 17"/>
    <path d="M-20 30H1280" stroke="#7e6682" stroke-width="14" stroke-dasharray="22 17 40 17"/>
    <path d="M0 0H1280V54H0z" fill="url(#rise)"/><path d="M0 1H1280" stroke="#5f8a68" stroke-width="11" stroke-dasharray="50 8 6 9 24 9"/>
  </g>
  <g id="cobbled-yard">
    <path d="M0 578H1280V720H0z" fill="#54466a"/>
    <path d="M0 604H1280M-30 632H1280M10 664H1280M-50 700H1280" stroke="#62547a" stroke-width="20" stroke-linecap="round" stroke-dasharray="36 28 18 26"/>
    <path d="M0 578H1280v50H0z" fill="url(#fall)"/>
  </g>
  <!-- A vine on its stake, 140 x 130, origin foot, with its leaf and its bunch. -->
  <g id="vine-leaf">
    <path d="M0 14-14 16l2-8-10-8 9-4-1-11 9 4 5-11 5 11 9-4-1 11 9 4-10 8 2 8z" fill="currentColor" stroke="currentColor" stroke-width="4" stroke-linejoin="round"/>
    <path d="M0 12v-26M0 8l-13-9M0 8l13-9" stroke="#120c26" stroke-opacity=".2" stroke-width="1.5"/>
  </g>
  <g id="grapes" stroke-linecap="round">
    <path d="M-10 0h21M-5 9H6M-9 9h.1M10 8h.1M-4 18H7M1 27h.1" stroke="#8a48b0" stroke-width="11" stroke-dasharray="0 10"/>
    <path d="M-12-2h21M-7 7H4M-6 16H5M-1 25h.1" stroke="#e0b0f0" stroke-width="3" stroke-dasharray="0 10"/>
  </g>
  <g id="vine">
    <ellipse rx="44" ry="7" fill="url(#shadow)"/><path d="M4 0v-128M-70-84H70" stroke="#8a6a62" stroke-width="3"/>
    <path d="M-2 0q-12-24 2-42t-4-34q-20-12-52-6M-2-72q24-16 56-10" fill="none" stroke="#4a2c38" stroke-width="9" stroke-linecap="round"/>
    <g color="#35605a"><use href="#vine-leaf" x="-48" y="-96"/><use href="#vine-leaf" x="-12" y="-112"/><use href="#vine-leaf" x="26" y="-108"/><use href="#vine-leaf" x="54" y="-86"/></g>
    <use href="#grapes" x="-34" y="-64"/><use href="#grapes" x="32" y="-58"/>
    <g color="#5a9062"><use href="#vine-leaf" transform="translate(-30 -88) rotate(-30)"/><use href="#vine-leaf" transform="translate(30 -82) rotate(40)"/></g>
    <use href="#vine-leaf" transform="translate(0 -92) rotate(10)" color="#a8a058"/>
  </g>
  <g id="grape-tub">
    <ellipse rx="66" ry="10" fill="url(#shadow)"/><ellipse cy="-54" rx="52" ry="16" fill="#44245c"/>
    <use href="#grapes" x="-32" y="-62"/><use href="#grapes" x="-10" y="-72"/><use href="#grapes" x="12" y="-70"/><use href="#grapes" x="32" y="-62"/>
    <path d="M-54-54q54 16 108 0L44-2Q0 8-44-2z" fill="#9a6648"/><path d="M-52-40q52 16 104 0M-46-14q46 14 92 0" fill="none" stroke="#3d3c55" stroke-width="5"/>
    <path d="M-54-54q54 16 108 0L44-2Q0 8-44-2z" fill="url(#round)"/>
  </g>
  <!-- The well, 160 x 140, origin foot: seen through the bars in its side. -->
  <path id="well-shaft" d="M-60 0v-120H60V0z" fill="#1d1430"/>
  <path id="well-water" d="M-60 0v-116H60V0z" fill="#48a8cc"/>
  <ellipse id="well-brim" cy="-126" rx="68" ry="11" fill="#62d0ec"/>
  <g id="cork-float"><rect x="-42" y="-5" width="84" height="14" rx="6" fill="#c98a5c"/><path d="M-30 2h64" stroke="#7a4a34" stroke-width="3" stroke-dasharray="3 9"/></g>
  <g id="well-front">
    <path d="M-30-12v-90M-10-12v-90M10-12v-90M30-12v-90" stroke="#6a6c86" stroke-width="4"/>
    <path d="M-82 4v-130H82V4zM-50-12H50v-60q-50-50-100 0z" fill="#8f7a98" fill-rule="evenodd"/>
    <path d="M-82-30h32M-82-62h32M50-30h32M50-62h32M-82-94h56M26-94h56M-60-94v-20M0-98v-14M60-94v-20" stroke="#5a4a6c" stroke-width="3"/>
    <path d="M-82 4v-130H82V4zM-50-12H50v-60q-50-50-100 0z" fill="url(#sheen)" fill-rule="evenodd"/>
    <ellipse cy="-126" rx="86" ry="18" fill="#c2a8b0"/><ellipse cy="-126" rx="68" ry="11" fill="#1d1430"/>
  </g>
  <!-- The gateway, 132 x 220 inside, and the view through it; origins the threshold. The gate hangs from its own origin. -->
  <g id="gate-arch">
    <path d="M-104 4v-250L0-286l104 40V4H66v-160a66 66 0 0 0-132 0V4z" fill="#c2968a"/>
    <path d="M-104 4v-250L0-286l104 40V4H66v-160a66 66 0 0 0-132 0V4z" fill="url(#sheen)"/>
    <path d="M-76 4v-160a76 76 0 0 1 152 0V4" fill="none" stroke="#e2c0a8" stroke-width="20" stroke-dasharray="27 3"/>
    <path d="M-114-244 0-290l114 46" fill="none" stroke="#a8484a" stroke-width="16" stroke-linecap="round"/>
    <path d="M-80-250v30M80-250v30" stroke="#4a2c38" stroke-width="3"/><use href="#grapes" y="-262"/>
  </g>
  <g id="steps-beyond">
    <path d="M-68 2v-226H68V2z" fill="#2c2448"/><circle cy="-110" r="100" fill="url(#lamplight)"/>
    <path d="M-68 2l48-110h40L68 2z" fill="#d9a888"/><path d="M-58-22H58M-47-46H47M-38-68h76M-29-88h58" stroke="#8a6070" stroke-width="6"/>
    <path d="M-52-120q52-70 104 0" fill="none" stroke="#ffd27a" stroke-width="11" stroke-linecap="round" stroke-dasharray="0 26"/>
  </g>
  <g id="vineyard-gate">
    <path d="M12-2v-176M39-2v-196M66-2v-204M93-2v-196M120-2v-176" stroke="#2f7a78" stroke-width="22"/>
    <path d="M0-36h132M0-150h132" stroke="#1f5458" stroke-width="14"/>
    <rect x="76" y="-124" width="48" height="58" rx="9" fill="url(#brass)"/><path d="M100-111a8 8 0 0 0-4 15l-3 16h14l-3-16a8 8 0 0 0-4-15z" fill="#1d1226"/>
  </g>
  <!-- The press house on the hilltop and a cypress, origins foot. -->
  <g id="press-house">
    <path d="M-84 0v-70H30v-50h54V0z" fill="#b8848a"/><path d="M-84 0v-70H30v-50h54V0z" fill="url(#sheen)"/>
    <path d="M-96-68l22-34H30v34zM20-118l37-30 37 30z" fill="#8a3c4c"/>
    <path d="M-62-52h18v24h-18zM-18-52H0v24h-18zM48-100h18v24H48z" fill="#ffd27a"/>
  </g>
  <g id="cypress"><path d="M-12 0C-34-50-14-120 0-170 14-120 34-50 12 0z" fill="#27405a"/><path d="M0-170C14-120 34-50 12 0H2q12-80-2-170z" fill="#35586a"/></g>
]]

return { script = script, scene = scene, art = art }
