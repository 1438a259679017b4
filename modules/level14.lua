-- The paper-lantern maker's workshop. The great lantern is only two hoops: it wants ribs, a sheet cut from the roll,
-- and a candle. Lit, it throws four creatures on the screen behind it. The door's dials, from the smallest to the
-- largest, must show them by size.

local function script()
  offers("object1", "object2", "roll.object3", "object4")
  uses(1, "lantern.hoops", function() runs("lantern", 2) end)
  uses(2, "roll.tail", function() runs("roll", 2) end)
  uses(3, "lantern.ribs", function() runs("lantern", 3) end)
  uses(4, "lantern.shade", function() runs("lantern", 5) end)
  shows("door.lock", "dials")
  level.dials("dials", solved("door.lock", function() opens "door" end), "door.dials")
  leaves_by "door.way"
end

local creatures = { "snail", "hare", "fish", "butterfly", "swallow", "tortoise" }

-- The creatures that the lantern throws, from the smallest, and where they fall about its middle.
local pattern = { 2, 5, 3, 4 }
local thrown = { { 150, 70, scale = 0.6 }, { -166, -84, scale = 1 }, { 166, -62, scale = 1.5 }, { -174, 66, scale = 2.1 } }

local dials = { { x = -246, scale = 0.72 }, { x = -128, scale = 0.95 }, { x = 22, scale = 1.22 }, { x = 208, scale = 1.5 } }

-- The dials, which take taps if they are `live`; the door's small copy shows what the close-up's show.
local function dial_lock(live)
  return each(dials, function(dial, n)
    local faces = each(creatures, function(kind) return prop(kind) { tint = "#6a2434" } end)
    return group {
      at = { dial.x, 0 }, scale = dial.scale,
      prop "paper-dial" {}, stepper("s" .. n) { box = live and around(112, 112) or nil, faces = faces },
    }
  end)
end

local function scene()
  local ribs, scissors, sheet = prop "rib-bundle" {}, prop "scissors" { tint = "#f0623c" }, prop "cut-sheet" {}
  local candle = prop "candle" { at = { 0, 44 }, tint = ink.cream }
  local door_style = { size = { 170, 350 }, tint = "#2f6f74", casing = "#8a4a3a", leaf = "planks", handle = "ring" }

  local lantern = clip "lantern" {
    at = { 590, 280 },
    halo { frames = from(4), at = { 0, 0 }, radius = 330 },
    each(pattern, function(kind, n)
      local spot = thrown[n]
      return group {
        frames = 5, at = { spot[1], spot[2] }, scale = spot.scale,
        halo { at = { 0, 0 }, radius = 60 }, prop(creatures[kind]) { tint = "#fff0b4" },
      }
    end),
    prop "lantern-ribs" { frames = 1, alpha = 0.2 },
    prop "lantern-ribs" { frames = 2 },
    prop "lantern-shade" { frames = 3, tint = "#b8484c" },
    group { frames = from(4), prop "lantern-shade" { tint = "#ff7a48" }, prop "lantern-glow" {} },
    prop "lantern-hoops" {},
    prop "candle-cup" { frames = 3 },
    each({ "hoops", "ribs", "shade" }, function(stage, frame) return hit(stage) { frames = frame, box = around(160, 200) } end),
  }

  local door = clip "door" {
    at = { 1010, 540 },
    door_casing(door_style),
    group { frames = 1, door_shut(door_style) }, group { frames = 2, door_ajar(door_style) },
    clip "way" { frames = 3, box = { -85, -350, 170, 350 }, door_open(door_style) },
    group { at = { 0, -410 }, prop "lintel-fan" {} },
    each({ 1, 0.76, 0.26 }, function(seen, frame)
      return group {
        frames = frame, at = { 85 * (seen - 1), -230 }, scale = { 0.24 * seen, 0.24 },
        plate { size = { 660, 230 }, tint = "#3b2a22" }, clip "dials" { dial_lock(false) },
      }
    end),
    hit "lock" { frames = 1, box = around(160, 90, 0, -230) },
  }

  local stock = {
    { "globe", 134, 60, "#3f9a98" }, { "drum", 204, 100, "#f5a83c" }, { "star", 268, 30, "#e590b8" }, { "drum", 380, 26, "#8a7ad0" },
    { "globe", 470, 20, "#f5a83c" }, { "globe", 716, 20, "#e590b8" }, { "drum", 800, 26, "#3f9a98" }, { "star", 900, 20, "#f5a83c" },
  }

  return valley_room {
    backdrop {
      wall = { 70, 50, 1140, 540 }, tint = "#6a4458", walls = "boards", floor = "boards", floor_tint = "#7a5044",
      ceiling = "beams", trim = "#4a2c38",
    },
    prop "screen" { at = { 590, 280 } },
    door,
    lantern,
    each(stock, function(hung) return prop("stock-" .. hung[1]) { at = { hung[2], hung[3] }, tint = hung[4] } end),
    clip "roll" {
      at = { 196, 250 },
      clip "tail" { frames = 1, box = { -76, 0, 152, 210 }, prop "roll-tail" {} },
      prop "paper-roll" {},
      item(3) { frames = 2, at = { 10, 334 }, box = around(130, 80), group { scale = { 1.7, 0.7 }, sheet } },
    },
    prop "bench-long" { at = { 590, 616 } },
    prop "paste-pot" { at = { 560, 492 } }, prop "carp-lantern" { at = { 716, 498 } },
    item(2) { at = { 430, 486 }, box = around(110, 80), shadow { at = { 0, 8 } }, group { scale = { 1, 0.7 }, scissors } },
    prop "stool" { at = { 1060, 700 }, tint = "#a87450" },
    item(4) { at = { 1060, 564 }, box = around(84, 100), halo { at = { 0, -30 }, radius = 110 }, candle },
    prop "offcut-basket" { at = { 950, 704 } },
    item(1) { at = { 270, 672 }, box = around(170, 76), shadow { at = { 0, 18 }, width = 190 }, group { rotate = -5, ribs } },

    panels = panel "dials" { size = { 700, 280 }, answer = pattern, dial_lock(true) },
    icons = {
      icon(1) { group { rotate = -42, scale = 0.64, ribs } }, icon(2) { group { rotate = -35, scissors } },
      icon(3) { sheet }, icon(4) { group { scale = 0.92, candle } },
    },
  }
end

local art = [[
  <!-- The creatures, each about 70 across, flat in the tint, origin its middle. -->
  <g id="snail" fill="none" stroke="currentColor" stroke-linecap="round">
    <path d="M32 24H-18q-8 0-8-22" stroke-width="10"/><path d="M-28 0l-6-14M-24 0l4-14" stroke-width="3"/>
    <path d="M6 0q8-2 6 6-10 10-17-4Q-8-18 10-18 30-14 28 6 26 18 12 20" stroke-width="7"/>
  </g>
  <path id="hare" fill="currentColor"
    d="M-32-2q2-12 12-13-6-20 2-22 7 6 5 20 4-18 13-17 3 8-8 24Q24-14 26 16q11-2 9 7-2 6-10 4l-2 5h-46
    q0-6 7-6-5-10-4-20-10 0-12-8z"/>
  <path id="fish" fill="currentColor" fill-rule="evenodd"
    d="M-36 0q12-18 28-18l12-9 2 13q8 4 12 10l18-14Q30 0 36 18L18 4Q12 12 4 14l-2 10-8-7
    Q-26 18-36 0zM-22-7a3.5 3.5 0 1 0 .1 0z"/>
  <g id="butterfly" fill="currentColor">
    <path d="M-3 0Q-14-32-35-27-38 0-16 3-34 14-22 28-8 28-3 6zM3 0Q14-32 35-27 38 0 16 3 34 14 22 28 8 28 3 6z"/>
    <path d="M0-12V20M0-12-7-28M0-12 7-28" stroke="currentColor" stroke-width="3" stroke-linecap="round"/>
  </g>
  <path id="swallow" fill="currentColor"
    d="M-36-4l9-4q6-8 16-2Q-6-32 24-35 8-20 6-4l8 4 23-4-16 10 12 14L10 9 2 8q0 14 10 27Q-14 26-14 5q-10-2-13-7z"/>
  <g id="tortoise" fill="currentColor">
    <path d="M-20 8q0-30 24-30T30 8zM-22 11h58l-10 4v10H16v-9H-6v9h-10V16z"/><ellipse cx="-29" cy="3" rx="9" ry="8"/>
  </g>
  <g id="paper-dial"><circle r="56" fill="url(#brass)"/><circle r="49" fill="url(#parchment)"/></g>
  <!-- The dark cloth on which patterns are tried, 540 x 310, origin its middle. -->
  <g id="screen">
    <path d="M-262-146h540v310h-540z" fill="#120c26" fill-opacity=".3"/><path d="M-270-154h540v308h-540z" fill="#2c2858"/>
    <path d="M-270-154h540v308h-540z" fill="url(#sheen)"/>
    <path d="M-284-154h568M-284 154h568M-270-166v332M270-166v332" stroke="#b98f58" stroke-width="10" stroke-linecap="round"/>
    <path d="M-250-154h510M-250 154h510" stroke="#5a3838" stroke-width="12" stroke-dasharray="4 58"/>
  </g>
  <!-- The parts of the great lantern, 160 x 170, origin its middle. -->
  <g id="lantern-hoops" fill="none">
    <path d="M0-280v170l-34 34M0-110l34 34M-34-76V76M34-76V76" stroke="#e4d3b0" stroke-opacity=".6" stroke-width="2"/>
    <ellipse cy="-76" rx="38" ry="8" stroke="#e9bd5a" stroke-width="8"/>
    <ellipse cy="76" rx="38" ry="8" stroke="#e9bd5a" stroke-width="8"/>
    <path d="M0 86v14" stroke="#e9bd5a" stroke-width="3"/><path d="M-4 98h8l6 32h-20z" fill="#f0623c"/>
  </g>
  <g id="lantern-ribs" fill="none" stroke="#d6dc8a" stroke-width="5">
    <path d="M-36-74C-94-50-94 50-36 74M36-74C94-50 94 50 36 74M-18-70C-52-40-52 40-18 80M18-70C52-40 52 40 18 80M0-68V82"/>
  </g>
  <g id="lantern-shade">
    <path d="M-36-76C-98-50-98 50-36 76H36C98 50 98-50 36-76z" fill="currentColor"/>
    <path d="M-36-76C-98-50-98 50-36 76H36C98 50 98-50 36-76z" fill="url(#ball)"/>
    <path d="M-18-72C-52-40-52 40-18 76M18-72C52-40 52 40 18 76M0-72V76" fill="none" stroke="#6a2434" stroke-opacity=".4"
      stroke-width="3"/>
  </g>
  <ellipse id="lantern-glow" rx="70" ry="68" fill="url(#light-glow)"/>
  <!-- The empty place of its candle. -->
  <g id="candle-cup">
    <path d="M-22 66V30a22 22 0 0 1 44 0v36z" fill="#1d1226" fill-opacity=".8"/><path d="M-15 52h30l-6 16H-9z" fill="url(#brass)"/>
    <path d="M-6 50V28H6v22M0 26q-7-5 0-13 7 8 0 13" fill="none" stroke="#f1e3c4" stroke-width="1.5" stroke-dasharray="3 2"/>
  </g>
  <!-- Finished lanterns, unlit, origin a little above each. The tint is the paper. -->
  <path id="stock-cord" d="M0-110V100" stroke="#d9bc8a" stroke-width="2"/>
  <g id="stock-globe">
    <use href="#stock-cord"/><rect x="-14" y="14" width="28" height="70" rx="3" fill="#2a1a2c"/>
    <ellipse cy="49" rx="36" ry="30" fill="currentColor"/><ellipse cy="49" rx="36" ry="30" fill="url(#ball)"/>
    <path d="M-30 34h60M-36 49h72M-30 64h60" stroke="#120c26" stroke-opacity=".2" stroke-width="2"/>
  </g>
  <g id="stock-drum">
    <use href="#stock-cord"/><rect x="-16" y="6" width="32" height="80" rx="3" fill="#2a1a2c"/>
    <rect x="-25" y="12" width="50" height="68" rx="14" fill="currentColor"/>
    <rect x="-25" y="12" width="50" height="68" rx="14" fill="url(#round)"/>
    <path d="M0 22v52" stroke="#120c26" stroke-opacity=".2" stroke-width="50" stroke-dasharray="2 8"/>
  </g>
  <g id="stock-star">
    <use href="#stock-cord"/><path d="M0 8l12 26 28 3-21 19 6 28L0 70-25 84l6-28-21-19 28-3z" fill="currentColor"/>
    <path d="M0 50V8l12 26zL40 37 19 56zL25 84 0 70zL-25 84l6-28zL-40 37l28-3z" fill="#120c26" fill-opacity=".25"/>
  </g>
  <g id="lintel-fan">
    <path d="M-56 18a56 56 0 0 1 112 0z" fill="#ecd6b4"/>
    <path d="M-46 18a46 46 0 0 1 92 0" fill="none" stroke="#b8484c" stroke-width="10"/>
    <path d="M0 18-48-10M0 18-28-30M0 18v-56M0 18 28-30M0 18 48-10" stroke="#6a3c3a" stroke-width="2"/>
  </g>
  <!-- The roll on its brackets and the length that hangs from it, origin the roll's middle. -->
  <g id="paper-roll">
    <path d="M-88-34v60M88-34v60M-96 0H96" stroke="#3a2030" stroke-width="11" stroke-linecap="round"/>
    <path d="M-72 0H72v52H-72z" fill="#d8585a"/><rect x="-74" y="-26" width="148" height="52" rx="6" fill="#d8585a"/>
    <rect x="-74" y="-26" width="148" height="52" rx="6" fill="url(#roll)"/>
  </g>
  <g id="roll-tail">
    <path d="M-66 10H78v200H-66z" fill="#120c26" fill-opacity=".3"/><path d="M-72 0H72v200q-36 14-72 0t-72 0z" fill="#d8585a"/>
    <path d="M-72 0H72v200q-36 14-72 0t-72 0z" fill="url(#sheen)"/>
    <path d="M-70 56H72" stroke="#fff3d6" stroke-width="3" stroke-dasharray="11 7"/>
    <path d="M-62 182H64" stroke="#ffd27a" stroke-width="7" stroke-linecap="round" stroke-dasharray="0 15.5"/>
  </g>
  <g id="cut-sheet">
    <path d="M-34-36h74Q32 0 38 20L20 38h-60q10-36 6-74z" fill="#e8625f"/>
    <path d="M38 20 20 38q4-10 0-20 10 4 18 2z" fill="#ffc0a8"/>
    <path d="M-28 27h44" stroke="#ffd27a" stroke-width="5" stroke-linecap="round" stroke-dasharray="0 10"/>
  </g>
  <g id="rib-bundle" fill="none" stroke-linecap="round">
    <path d="M-80 14Q0-22 80 14M-82 2Q0-12 82 2M-80-12Q0 2 80-12M-74 24Q0-4 74 24" stroke="#d6dc8a" stroke-width="6"/>
    <path d="M-4-10v22M5-10v22" stroke="#f0623c" stroke-width="6"/>
  </g>
  <g id="spare-roll">
    <path d="M-80-14H80q10 14 0 28H-80z" fill="currentColor"/><path d="M-80-14H80q10 14 0 28H-80z" fill="url(#roll)"/>
    <ellipse cx="-80" rx="8" ry="14" fill="#d9c8b0"/><ellipse cx="-80" rx="3" ry="6" fill="#2a1a2c"/>
  </g>
  <!-- The bench, 500 x 140, with rolls of paper below, origin its foot. -->
  <g id="bench-long">
    <ellipse rx="290" ry="16" fill="url(#shadow)"/><path d="M-220-100V0M220-100V0M-220-24h440" stroke="#6a4038" stroke-width="18"/>
    <use href="#spare-roll" x="-110" y="-48" color="#3f7a84"/><use href="#spare-roll" x="90" y="-48" color="#8a6aa8"/>
    <use href="#spare-roll" x="104" y="-76" color="#b88a4c"/>
    <path d="M-226-152h452l26 44h-504z" fill="#b98358"/><path d="M-252-108h504v18h-504z" fill="#8a5840"/>
    <path d="M-235-137h470M-243-123h486" stroke="#8a5840" stroke-opacity=".5" stroke-width="2"/>
  </g>
  <g id="paste-pot">
    <ellipse rx="36" ry="6" fill="url(#shadow)"/><path d="M-24-28h48L18 0h-36z" fill="#6a6c9a"/>
    <path d="M-24-28h48L18 0h-36z" fill="url(#round)"/>
    <ellipse cy="-28" rx="24" ry="6" fill="#d9ccb8"/><path d="M-10-24v10" stroke="#d9ccb8" stroke-width="6" stroke-linecap="round"/>
  </g>
  <!-- A half-painted carp lantern on its stand, origin its foot. -->
  <g id="carp-lantern">
    <ellipse rx="60" ry="7" fill="url(#shadow)"/><path d="M-34 0h68M-22 0v-16M22 0v-16" stroke="#4a2c38" stroke-width="6"/>
    <path d="M40-34 84-60Q72-34 84-8z" fill="none" stroke="#b8b878" stroke-width="3"/>
    <path d="M-70-34Q-20-84 52-34-20 14-70-34z" fill="#d9c8b0"/><path d="M-70-34Q-42-62-8-59V-10Q-42-7-70-34z" fill="#c9705a"/>
    <path d="M-36-52q12 18 0 36M-16-56q12 22 0 44M4-54q12 20 0 40M24-47q8 13 0 26" fill="none" stroke="#6a3c3a" stroke-width="2"/>
    <circle cx="-52" cy="-37" r="4" fill="#2a1a2c"/>
  </g>
  <!-- A basket of spare rolls, origin its foot. -->
  <g id="offcut-basket">
    <ellipse rx="60" ry="9" fill="url(#shadow)"/>
    <use href="#spare-roll" transform="translate(-20 -84) rotate(80) scale(.7)" color="#8a6aa8"/>
    <use href="#spare-roll" transform="translate(2 -96) rotate(90) scale(.8)" color="#b88a4c"/>
    <use href="#spare-roll" transform="translate(22 -80) rotate(102) scale(.7)" color="#3f7a84"/>
    <path d="M-44-80h88L34 0h-68z" fill="#8a6448"/>
    <path d="M-42-64h84M-39-42h78M-36-20h72" stroke="#5a3c38" stroke-width="9" stroke-dasharray="9 7"/>
    <path d="M-46-80h92" stroke="#a87c54" stroke-width="10" stroke-linecap="round"/>
  </g>
]]

return { script = script, scene = scene, art = art }
