-- The moon bridge, with the lock-keeper's gate under its arch. The open sluice churns the pool. Its wheel
-- is afloat, within a boathook's reach; once it is shut the water stills, and a lantern drifts ashore.
-- Hung in the arch, that lights four half letters at the waterline, which their reflections complete.

local function script()
  offers("object1", "flotsam.object2", "pool.object3")
  uses(1, "flotsam.wheel", function() runs("flotsam", 3) end)
  uses(2, "sluice.spindle", function() runs("sluice", 3, function() runs("pool", 3) end) end)
  uses(3, "lamps.hook", function() runs("lamps", level.length "lamps") end)
  shows("winch", "lock")
  level.dials("lock.dials", solved("winch", function()
    opens "gate"
    level.tween("punt", { x = 590, y = 470, scale = 0.75 }, 900)
  end), "copy")
  leaves_by "gate.way"
end

local word = "ECHO"
local waterline = { 590, 392 }

-- The letters of the dials are those whose lower half mirrors the upper. These are their upper halves.
local letters = "BCDEHKOX"
local halves = {
  B = "M-16 0v-30H2a14 14 0 0 1 0 29h-18", C = "M-21 0Q-21-30 2-30q12 0 18 9", D = "M-17 0v-30h9Q20-30 20 0",
  E = "M17-30h-33V0h26", H = "M-17-30V0h34v-30", K = "M-16-30V0h6l28-30", O = "M-22 0a22 30 0 0 1 44 0", X = "M-19-30 0 0l19-30",
}

local function half_letter(letter, tint)
  return draw(fmt('<path d="%s" fill="none" stroke="%s" stroke-width="8" stroke-linecap="round" stroke-linejoin="round"/>',
    halves[letter], tint), { crop = { -40, -40, 80, 40 } })
end

local function reflected(picture, alpha) return group { scale = { 1, -1 }, alpha = alpha, picture } end

local function window_at(n) return { ({ -346, -240, 240, 346 })[n], 0 } end

-- Where the lantern hangs from the hook in the arch, and how large it is there.
local hung, hung_scale = { 0, -100 }, 1.25

local function lamps()
  local lantern = prop "lotus-lantern" { at = hung, scale = hung_scale }
  return clip "lamps" {
    at = waterline,
    clip "hook" { frames = 1, at = hung, box = around(124, 112), prop "lantern-gap" { scale = hung_scale } },
    group { frames = from(2), halo { at = hung, radius = 200 }, lantern, reflected(lantern, 0.4) },
    each(#word, function(n)
      local window = { prop "window-lit" {}, half_letter(word:sub(n, n), "#3a1c38") }
      return group { frames = from(n + 2), at = window_at(n), halo { at = { 0, 0 }, radius = 110 }, window, reflected(window, 0.66) }
    end),
  }
end

-- The moon dials, which take taps if they are `live`. The winch has a small copy of them.
local function dials(live)
  local faces = each(#letters, function(n)
    local half = half_letter(letters:sub(n, n), "#3a1c38")
    return { half, reflected(half) }
  end)
  return dial_row {
    prefix = "s", count = #word, pitch = 132, box = live and around(124, 124) or nil, body = prop "moon-dial" {}, faces = faces,
  }
end

local function lock()
  return panel "lock" {
    size = { 620, 230 }, tint = "#1f3c58",
    clip "dials" { answer = each(#word, function(n) return (letters:find(word:sub(n, n))) end), dials(true) },
  }
end

local function willow()
  return { prop "willow-trunk" {}, each(19, function(n)
    local length = 1.15 - n * 0.035 + n * n % 5 * 0.05
    local tint = ({ "#24525e", "#347470", "#52967e" })[n % 3 + 1]
    return prop "willow-frond" { at = { n * 17 - 24, -10 }, scale = { 1, length }, rotate = n * 7 % 5 - n * 0.4, tint = tint }
  end) }
end

local function scene()
  local boathook, wheel, lantern = prop "boathook" {}, prop "sluice-wheel" {}, prop "lotus-lantern" {}
  local bridge = { prop "bridge" {}, each(#word, function(n) return prop "window-dark" { at = window_at(n) } end) }
  local function afloat(options) return group(merged({ prop "water-rings" {}, group { scale = { 1, 0.5 }, wheel } }, options)) end

  local leaves = each({ -1, 1 }, function(side)
    return swinging { at = { 152 * side, 0 }, mirrored = side > 0, first = 2, swing = { 0.6, 0.12 }, leaf = prop "gate-leaf" {} }
  end)

  local pool = clip "pool" {
    prop "churn" { frames = 1 },
    prop "churn" { frames = 2, alpha = 0.5 },
    group { frames = 1, at = { 560, 500 }, prop "eddy" { at = { 0, 22 } }, group { rotate = -16, scale = 0.8, lantern } },
    group { frames = 2, at = { 490, 534 }, scale = 0.9, lantern },
    item(3) { frames = 3, at = { 420, 566 }, box = around(100, 90), prop "water-rings" { at = { 0, 26 } }, lantern },
  }

  local sluice = clip "sluice" {
    at = { 220, 660 },
    prop "sluice-channel" {},
    prop "sluice-race" { frames = { 1, 2 } },
    each({ -52, -26, 0 }, function(y, frame) return prop "sluice-paddle" { frames = frame, at = { 0, y } } end),
    prop "sluice-frame" {},
    clip "spindle" { frames = 1, at = { 0, -150 }, box = around(110, 110), prop "wheel-gap" {} },
    each(2, function(n) return group { frames = n + 1, at = { 0, -150 }, rotate = 30 * n, wheel } end),
  }

  return valley_room {
    dusk {
      horizon = 392, hills = 1.1, sky = { "#14205a", "#b884b4" }, water = { "#5a5ca0", "#122248" },
      distance = { halo { at = { 860, 96 }, radius = 240, cool = true }, prop "full-moon" { at = { 860, 96 } } },
    },
    prop "out-forest" { at = { 0, 392 }, scale = { 1, 0.8 }, tint = "#33407a" },
    group { at = waterline, prop "river-beyond" {} },
    clip "gate" {
      at = waterline, leaves, reflected(leaves, 0.35),
      hit "way" { frames = 3, box = { -150, -150, 300, 290 } },
    },
    group { at = waterline, reflected(bridge, 0.36), bridge, prop "lantern-hook" {} },
    lamps(),
    prop "still-water" {},
    pool,
    prop "keepers-house" { at = { 1086, 420 } },
    clip "punt" { at = { 880, 500 }, prop "punt" {} },
    each({ { 520, 660 }, { 800, 690 }, { 330, 500 } }, function(at) return prop "lilies" { at = at } end),
    willow(),
    prop "near-bank" {},
    sluice,
    prop "jetty" {},
    prop "winch" { at = { 1056, 620 } },
    clip "copy" { at = { 1056, 560 }, scale = 0.24, dials(false) },
    hit "winch" { box = around(150, 130, 1056, 548) },
    clip "flotsam" {
      clip "wheel" { frames = 1, at = { 690, 572 }, box = around(120, 84), afloat {} },
      afloat { frames = 2, at = { 770, 590 } },
      item(2) {
        frames = 3, at = { 918, 600 }, box = around(100, 84),
        shadow { at = { 0, 12 } }, group { scale = { 1, 0.6 }, wheel },
      },
    },
    prop "out-reeds" { at = { 378, 740 }, scale = 0.55 },
    prop "heron" { at = { 84, 590 } },
    item(1) { at = { 1010, 668 }, box = around(210, 76), shadow { at = { 0, 10 }, width = 210 }, group { rotate = -5, boathook } },

    panels = { lock() },
    icons = {
      icon(1) { group { at = { 2, 2 }, rotate = -45, scale = { 0.56, 0.8 }, boathook } },
      icon(2) { group { scale = 0.92, wheel } },
      icon(3) { lantern },
    },
  }
end

local art = [[
  <g id="full-moon">
    <circle r="46" fill="#fdf6dc"/>
    <path d="M-16-14h.1M14 16h.1" stroke="#e4dcc4" stroke-width="19" stroke-linecap="round"/>
    <path d="M18-16h.1M-16 20h.1" stroke="#e4dcc4" stroke-width="10" stroke-linecap="round"/>
  </g>
  <pattern id="ashlar" width="96" height="52" patternUnits="userSpaceOnUse">
    <path d="M0 0h96v52H0z" fill="#5c5688"/><path d="M1 1h54v24H1zM-20 27h46v24h-46zM76 27h46v24H76z" fill="#7770a2"/>
    <path d="M57 1h38v24H57zM28 27h46v24H28z" fill="#6c669a"/>
  </pattern>
  <!-- A paper lantern on a baluster, origin the baluster's foot. Tint: the paper. -->
  <g id="lantern-baluster">
    <path d="M0 2v-54" stroke="#b8444c" stroke-width="11"/><circle cy="-66" r="44" fill="url(#lamplight)"/>
    <ellipse cy="-66" rx="13" ry="14" fill="currentColor"/><ellipse cy="-66" rx="9" ry="13" fill="url(#light-glow)"/>
    <path d="M-7-81H7M-8-52H8" stroke="#3a2238" stroke-width="4"/>
  </g>
  <!-- The bridge, 1180 x 290, its arch 304 across; origin the middle of its waterline. -->
  <path id="bridge-side" d="M-600 0v-70Q-380-80-250-150-130-212 0-212T250-150Q380-80 600-70V0H152a152 152 0 0 0-304 0z"/>
  <g id="bridge">
    <g fill="none" stroke="#b8444c">
      <path d="M-600-110Q-380-120-250-190-130-252 0-252T250-190Q380-120 600-110" stroke-width="8"/>
      <path d="M-600-90Q-380-100-250-170-130-232 0-232T250-170Q380-100 600-90" stroke-width="4"/>
    </g>
    <g color="#ff8a50">
      <use href="#lantern-baluster" x="-330" y="-112"/><use href="#lantern-baluster" x="-70" y="-209"/>
      <use href="#lantern-baluster" x="200" y="-174"/><use href="#lantern-baluster" x="-460" y="-80"/>
    </g>
    <g color="#ffc04a">
      <use href="#lantern-baluster" x="330" y="-112"/><use href="#lantern-baluster" x="70" y="-209"/>
      <use href="#lantern-baluster" x="-200" y="-174"/>
    </g>
    <use href="#bridge-side" fill="url(#ashlar)"/><use href="#bridge-side" fill="url(#rise)" fill-opacity=".6"/>
    <path d="M-600-70Q-380-80-250-150-130-212 0-212T250-150Q380-80 600-70" fill="none" stroke="#b0a4cc" stroke-width="12" stroke-dasharray="44 2"/>
    <path d="M-168 0a168 168 0 0 1 336 0" fill="none" stroke="#5c5688" stroke-width="34"/>
    <path d="M-168 0a168 168 0 0 1 336 0" fill="none" stroke="#cfc4e0" stroke-width="32" stroke-dasharray="28.2 3"/>
    <path d="M-262-134q10 24-2 50M-246-144q12 20 4 38M-280-124q6 14 0 30M236-150q-8 24 4 48M254-140q-6 16 2 30" fill="none"
      stroke="#3f7c74" stroke-width="11" stroke-linecap="round" stroke-dasharray="3 11"/>
  </g>
  <!-- The river through the arch, with the glow of the festival; origin as for the bridge. -->
  <g id="river-beyond">
    <circle r="152" fill="#ffc88a" fill-opacity=".4"/><circle r="150" fill="url(#light-glow)" fill-opacity=".55"/>
    <path d="M-152-6v-40Q-90-44-30-6zM152-6v-50Q90-44 36-6z" fill="#4a4480"/>
    <path d="M-120-24h80M56-26h80" stroke="#ffe2a0" stroke-width="5" stroke-linecap="round" stroke-dasharray="0 19"/>
  </g>
  <!-- A leaf of the lock gate, 152 x 76, origin the foot of its hinge. -->
  <g id="gate-leaf">
    <path d="M0-66h151V0H0z" fill="#4a3048"/><path d="M4-33h147" stroke="#74484c" stroke-width="66" stroke-dasharray="22 3"/>
    <path d="M0-70h151M0-10h151M146-70V0M8-12 144-66" stroke="#2c2440" stroke-width="10"/>
    <path d="M14-70h136" stroke="#e9bd5a" stroke-width="4" stroke-linecap="round" stroke-dasharray="0 21"/>
    <path d="M151-54a16 16 0 0 0 0 32z" fill="url(#brass)"/>
  </g>
  <!-- A half-round window at the waterline, 96 x 48, origin the middle of its sill. -->
  <path id="window-dark" d="M-47 0a47 47 0 0 1 94 0" fill="#221c44" stroke="#c8a058" stroke-width="5"/>
  <path id="window-lit" d="M-45 0a45 45 0 0 1 90 0z" fill="#ffdf94"/>
  <path id="lantern-hook" d="M-9-176v18q0 10 9 10t9-8" fill="none" stroke="#e9bd5a" stroke-width="5" stroke-linecap="round"/>
  <!-- A floating lantern with a loop, 92 x 70, origin its middle: a glowing globe in a cup of lotus petals. -->
  <path id="lotus-loop" d="M-10-20q10-30 20 0" fill="none"/>
  <path id="lotus-outer" d="M0 30Q-40 30-46-6-18 2 0 30zM0 30Q40 30 46-6 18 2 0 30z"/>
  <ellipse id="lotus-globe" cy="-2" rx="23" ry="22"/>
  <path id="lotus-middle" d="M0 30Q-32 18-26-16-4 2 0 30zM0 30Q32 18 26-16 4 2 0 30z"/>
  <path id="lotus-centre" d="M0 31Q-20 14 0-8 20 14 0 31z"/>
  <g id="lotus-lantern">
    <circle r="50" fill="url(#lamplight)"/><use href="#lotus-loop" stroke="#e9bd5a" stroke-width="3"/>
    <use href="#lotus-outer" fill="#d84c7c"/><use href="#lotus-globe" fill="#ffb040"/>
    <ellipse cy="-2" rx="21" ry="21" fill="url(#light-glow)"/>
    <use href="#lotus-middle" fill="#f0709c"/><use href="#lotus-centre" fill="#ffa8c4"/>
  </g>
  <!-- Where the lantern hangs before it is there: its shape, dark, with a dashed rim and its petals drawn in. -->
  <g id="lantern-gap">
    <use href="#lotus-loop" stroke="#fff3d6" stroke-width="3" stroke-dasharray="7 5"/>
    <g fill="none" stroke="#fff3d6" stroke-width="6" stroke-dasharray="8 6">
      <use href="#lotus-outer"/><use href="#lotus-globe"/><use href="#lotus-middle"/><use href="#lotus-centre"/>
    </g>
    <g fill="#3a2448"><use href="#lotus-outer"/><use href="#lotus-globe"/><use href="#lotus-middle"/><use href="#lotus-centre"/></g>
    <g fill="none" stroke="#ffa8c4" stroke-width="2.5" stroke-linejoin="round"><use href="#lotus-middle"/><use href="#lotus-centre"/></g>
  </g>
  <!-- A dial, 120 across: a window and its reflection. -->
  <g id="moon-dial">
    <circle r="60" fill="url(#brass)"/><circle r="52" fill="#ffdf94"/><path d="M-52 0a52 52 0 0 0 104 0z" fill="#a8b8e8"/>
  </g>
  <!-- The pool when it is still and when it churns, drawn in place. -->
  <path id="still-water" d="M170 393h250M760 393h240M186 408h70M300 416h110M220 428h90M770 412h90M880 406h110M850 428h100
    M470 470h70M640 496h90M540 530h80M300 476h60M600 620h110M440 690h60M660 670h70"
    stroke="#cfd8ff" stroke-opacity=".3" stroke-width="2" stroke-linecap="round"/>
  <path id="wave" d="M0 0q20 10 40-4 20 14 40 2 20 10 36-2" fill="none" stroke="#cfe0ff" stroke-opacity=".55" stroke-width="3"
    stroke-linecap="round"/>
  <g id="waves">
    <use href="#wave" x="20"/><use href="#wave" x="190" y="14"/><use href="#wave" x="350" y="-2"/><use href="#wave" x="530" y="12"/>
    <use href="#wave" x="700"/><use href="#wave" x="870" y="14"/><use href="#wave" x="1040" y="2"/>
  </g>
  <linearGradient id="rough" x2="0" y2="1">
    <stop stop-color="#44508e" stop-opacity=".92"/><stop offset="1" stop-color="#182a54" stop-opacity=".88"/>
  </linearGradient>
  <g id="churn">
    <path d="M0 392h1280v328H0z" fill="url(#rough)"/>
    <use href="#waves" y="406"/><use href="#waves" x="-80" y="446"/><use href="#waves" transform="translate(-40 494) scale(1.2)"/>
    <use href="#waves" transform="translate(-170 560) scale(1.4)"/><use href="#waves" transform="translate(-90 640) scale(1.6)"/>
  </g>
  <path id="eddy" d="M-20 0a26 8 0 1 1 50 4 56 16 0 1 1 20-18 86 26 0 1 1-110-4" fill="none" stroke="#e4ecff" stroke-opacity=".7"
    stroke-width="4" stroke-linecap="round"/>
  <g id="water-rings" fill="none" stroke="#cfe0ff" stroke-width="2">
    <ellipse cy="4" rx="54" ry="20" stroke-opacity=".5"/><ellipse cy="4" rx="70" ry="28" stroke-opacity=".2"/>
  </g>
  <g id="lilies">
    <path d="M0 0 30-8A38 12 0 1 0 38 2zM62 14l20-6a26 8 0 1 0 6 8zM-56 16l18-5a22 7 0 1 0 4 7z" fill="#3a7c78"/>
    <path d="M-10-2q-16-2-18-14 10 0 14 6-2-10 4-16 6 6 4 16 4-6 14-6Q6-4-10-2z" fill="#d8cff0"/>
  </g>
  <!-- The lock-keeper's house on its quay, 200 x 290, origin the middle of its waterline. -->
  <g id="keepers-house">
    <path d="M-92 0h290v70H-92z" fill="url(#fall)"/><path d="M-92-40h290V2H-92z" fill="url(#ashlar)"/>
    <path d="M-98-46h296v10H-98z" fill="#b0a4cc"/><path d="M20-290h26v70H20z" fill="#74484c"/>
    <path d="M-78-46v-134l78-70 110 90v114z" fill="#c8a8b0"/><path d="M-78-46v-134l78-70 110 90v114z" fill="url(#sheen)"/>
    <path d="M-74-46v-134M-78-166h188M0-246v80" stroke="#4a3048" stroke-width="8"/>
    <path d="M-98-166 0-256l130 108" fill="none" stroke="#2f6f74" stroke-width="22" stroke-linejoin="round"/>
    <circle cx="-6" cy="-112" r="90" fill="url(#lamplight)"/>
    <path d="M-40-142h68v62h-68z" fill="#ffd27a"/><path d="M-40-142h68v62h-68zM-6-142v62M-40-112h68" fill="none" stroke="#4a3048" stroke-width="5"/>
    <path d="M-42-80h74" stroke="#e0688a" stroke-width="13" stroke-linecap="round" stroke-dasharray="0 12"/>
    <path d="M-48-76h84v12h-84z" fill="#2f6f74"/>
    <path d="M-30 22h48M-20 36h34M-26 50h26" stroke="#ffd27a" stroke-opacity=".4" stroke-width="4" stroke-linecap="round"/>
  </g>
  <!-- A punt, 170 x 50, origin the middle of its waterline. -->
  <g id="punt">
    <ellipse cy="6" rx="92" ry="12" fill="url(#shadow)"/>
    <path d="M-86-26q86-18 172 0Q0-4-86-26z" fill="#4a3048"/><path d="M-34-33l-6 16M30-33l6 16" stroke="#c8905c" stroke-width="10"/>
    <path d="M-86-26Q0-8 86-26L62 4Q0 12-62 4z" fill="#2f8088"/><path d="M-86-26Q0-8 86-26" fill="none" stroke="#f1e3c4" stroke-width="4"/>
  </g>
  <!-- The near bank and the willow on it, drawn in place. -->
  <g id="near-bank">
    <path d="M0 520q90-4 130 50 170 10 210 70 60 30 90 80H0z" fill="#24465a"/>
    <path d="M0 520q90-4 130 50 170 10 210 70 60 30 90 80" fill="none" stroke="#3a6c70" stroke-width="8"/>
  </g>
  <g id="willow-trunk">
    <path d="M-10 570Q20 400-6 250 0 120 60 40L190-10h50L84 66Q36 150 44 260 60 420 46 520q4 30 24 50z" fill="#33284a"/>
  </g>
  <!-- A hanging frond, 30 x 270, origin its top. Tint: the leaves. -->
  <path id="leaf-pair" d="M0 0q-14 10-12 30Q0 18 0 0v10q0 18 12 30 2-20-12-30v24" stroke-width="1.5"/>
  <g id="leaf-spray"><use href="#leaf-pair"/><use href="#leaf-pair" x="1" y="28"/><use href="#leaf-pair" x="2" y="56"/></g>
  <g id="willow-frond" fill="currentColor" stroke="currentColor">
    <use href="#leaf-spray"/><use href="#leaf-spray" x="3" y="84"/><use href="#leaf-spray" x="5" y="168"/>
  </g>
  <!-- The jetty, drawn in place. -->
  <g id="jetty">
    <path d="M866 610v70M900 690v40" stroke="#33284a" stroke-width="20"/>
    <path d="M850 570h430v150H900z" fill="#7a5660"/>
    <path d="M856 590h424M864 613h416M873 640h407M884 671h396M895 704h385" stroke="#4a3048" stroke-width="3"/>
    <path d="M850 570h430v150H900z" fill="url(#sheen)"/><path d="M850 570l50 150h-10l-42-138z" fill="#4a3048"/>
    <path d="M966 578v-48" stroke="#5c3c4c" stroke-width="18" stroke-linecap="round"/>
  </g>
  <!-- The gate's winch, with a window for a small copy of its dials at 0,-60; 150 x 140, origin the middle of the foot. -->
  <g id="winch">
    <ellipse rx="90" ry="12" fill="url(#shadow)"/>
    <circle cy="-98" r="38" fill="none" stroke="#a9b5c8" stroke-width="14" stroke-dasharray="10 9.9"/><circle cy="-98" r="35" fill="url(#steel)"/>
    <path d="M-66 0l8-96H58L66 0z" fill="#256a78"/><path d="M-66 0l8-96H58L66 0z" fill="url(#sheen)"/>
    <rect x="-70" y="-84" width="140" height="48" rx="10" fill="#1f2c50" stroke="#e9bd5a" stroke-width="4"/>
  </g>
  <!-- The sluice, 150 x 170, in parts that share an origin at its sill; the wheel goes at 0,-150. -->
  <path id="sluice-channel" d="M-50-84H50V0l24 60H-60L-50 0z" fill="#1a2850"/>
  <g id="sluice-race">
    <path d="M-50-56H50V0l24 60H-60L-50 0z" fill="#7c9cd8"/>
    <path d="M-34-50q-4 60-8 104M-10-44V60M14-50q2 60 10 100M36-44q2 50 18 100" fill="none" stroke="#eef4ff" stroke-width="5"
      stroke-linecap="round" stroke-dasharray="28 12"/>
  </g>
  <g id="sluice-paddle">
    <path d="M0-60v-40" stroke="#a9b5c8" stroke-width="9"/><path d="M-52-66H52V0H-52z" fill="#9a6450"/>
    <path d="M-52-44H52M-52-22H52" stroke="#5c3c4c" stroke-width="3"/>
  </g>
  <g id="sluice-frame">
    <path d="M-60 6v-150M60 6v-150M-78-146H78" stroke="#5c3c4c" stroke-width="22"/><path d="M0-140v44" stroke="#a9b5c8" stroke-width="9"/>
    <path d="M-78-155H78M-68-135V6M52-135V6" stroke="#a87868" stroke-width="4"/>
    <path d="M-92 10q0-30 22-30t24 30zM46 10q2-26 24-28t24 28z" fill="#6c669a"/>
    <circle cy="-150" r="16" fill="url(#brass)"/><path d="M-6-156H6v12H-6z" fill="#1d1226"/>
  </g>
  <!-- The sluice's wheel, 92 across, and its outline. -->
  <g id="sluice-wheel">
    <path d="M-43 0h86M-21-37 21 37M21-37-21 37" stroke="#ffd0a0" stroke-width="7" stroke-linecap="round"/>
    <circle r="33" fill="none" stroke="#f0523c" stroke-width="11"/><circle r="12" fill="url(#brass)"/><path d="M-4-4h8v8h-8z" fill="#1d1226"/>
  </g>
  <g id="wheel-gap" fill="none" stroke="#fff3d6" stroke-width="3" stroke-dasharray="7 5">
    <circle r="39"/><path d="M18 0h20M-18 0h-20M9 16l10 17M-9 16l-10 17M9-16l10-17M-9-16l-10-17"/>
  </g>
  <!-- A boathook, 200 x 40, origin its middle, hook to the right. -->
  <g id="boathook">
    <path d="M-98 0H60" stroke="#f0c080" stroke-width="10" stroke-linecap="round"/>
    <path d="M54 0h46M72 0q22-8 12-24-8-8-20 0" fill="none" stroke="#e4ecf8" stroke-width="8" stroke-linecap="round"/>
    <path d="M48 0h14" stroke="#dba63f" stroke-width="13"/>
  </g>
  <!-- A heron, 90 x 150, origin between its feet. -->
  <g id="heron">
    <path d="M-6 0v-50M6 0 2-50" stroke="#c8a058" stroke-width="3"/>
    <path d="M-40-42q8-44 44-46 12-4 2-20-10-30 12-34 12 0 12 10-16 2-12 16 22 34 2 56-20 18-60 18z" fill="#c4c8e8"/>
    <path d="M-40-42q10-38 42-38 8 26-42 38z" fill="#8088b8"/><path d="M28-138l28 9-28 1z" fill="#e9bd5a"/>
    <path d="M22-136h.1M14-140l-18 4" stroke="#2a1a30" stroke-width="3.5" stroke-linecap="round"/>
  </g>
]]

return { script = script, scene = scene, art = art }
