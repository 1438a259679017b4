-- The spice stall of the night market. A monkey wears one pan of the balance for a hat, and trades it for
-- bananas. The balance then sorts the four spices by weight, which is the order that opens the money chest.

local spices = { "chilli", "anise", "garlic", "cinnamon" }

-- The balance has a frame for each pair of spices on its left and right pans.
local function frame_of(left, right) return (left - 1) % #spices * #spices + (right - 1) % #spices + 1 end
local function pair_on(frame) return (frame - 1) // #spices + 1, (frame - 1) % #spices + 1 end

local function script()
  local function changes(pan, left_step, right_step)
    level.on_press("weighing.scales." .. pan, function()
      local left, right = pair_on(level.frame "weighing.scales")
      level.show("weighing.scales", frame_of(left + left_step, right + right_step))
    end)
  end

  offers("object1", "bunch.object2", "monkey.object3", "chest.object4")
  uses(1, "bunch.twine", function() runs("bunch", 2) end)
  uses(2, "monkey.paws", function() runs("monkey", 2) end)
  uses(3, "balance.hook", function() runs("balance", 2) end)
  shows("balance.pans", "weighing")
  level.mirror("weighing", "balance.pans")
  changes("left", 1, 0)
  changes("right", 0, 1)
  shows("chest.hasp", "lock")
  level.dials("lock", solved("chest.hasp", function() runs("chest", 2) end), "chest.copy")
  uses(4, "gate.keyhole", function() opens "gate" end)
  leaves_by "gate.way"
end

local function scene()
  local lightest_first = { 3, 1, 4, 2 }
  local weight_of = {}
  for weight, spice in ipairs(lightest_first) do weight_of[spice] = weight end
  local bananas, pan, knife = prop "bananas" {}, prop "pan" {}, prop "knife" { tint = "#b8453f" }

  local function bag(spice, at)
    return group { at = at, prop "spice-bag" {}, prop(spices[spice]) { at = { 0, -32 }, scale = 0.62 } }
  end

  local function loaded(spice)
    return { prop "pan-chains" {}, spice and bag(spice, { 0, 146 }) or {}, group { at = { 0, 150 }, pan } }
  end

  -- The balance with what hangs from each arm. A `tilt` of 1 lowers the right arm, and -1 the left.
  local function balance(tilt, left, right)
    return {
      prop "balance-stand" {},
      prop "balance-beam" { at = { 0, -236 }, rotate = 13 * tilt },
      group { at = { -138, -236 - 31 * tilt }, left },
      group { at = { 138, -236 + 31 * tilt }, right },
    }
  end

  -- The balance with each pair of spices. The one in the stall shows the pair that is in the close-up.
  local weighings = each(#spices * #spices, function(frame)
    local left, right = pair_on(frame)
    return balance(math.max(-1, math.min(1, weight_of[right] - weight_of[left])), loaded(left), loaded(right))
  end)

  local weighing = panel "weighing" {
    tint = "#24485a",
    stepper "scales" {
      at = { 0, 170 }, scale = 1.35, faces = weighings,
      each({ "left", "right" }, function(side, n)
        return clip(side) {
          at = { 276 * n - 414, 16 }, box = { -70, -210, 140, 250 },
          group { scale = 0.75, prop "button-round" {}, prop "sign-again" { tint = ink.cream } },
        }
      end),
    },
  }

  -- The dials of the chest, which take taps if they are `live`. The chest has a small copy of them.
  local function dials(live)
    return dial_row {
      prefix = "s", count = #spices, pitch = 160, box = live and around(140, 140) or nil,
      body = plate { size = { 136, 136 }, corner = 68, tint = "#e6d0a4", opacity = 1 },
      faces = each(spices, function(spice) return prop(spice) { scale = 1.25 } end),
    }
  end

  local lock = panel "lock" {
    size = { 720, 420 }, tint = "#54302c", answer = lightest_first,
    each(#spices, function(n) return prop "brass-weight" { at = { 160 * n - 400, -30 }, scale = 0.25 + 0.3 * n } end),
    group { at = { 0, 76 }, dials(true) },
  }

  local gate = clip "gate" {
    at = { 1020, 540 },
    prop "market-wall" {},
    doorway { style = { size = { 160, 280 }, shape = "pointed", view = "stairs" }, frames = from(2) },
    each({ -1, 1 }, function(side)
      return swinging { at = { 80 * side, 0 }, mirrored = side > 0, first = 2, swing = { 0.6, 0.2 }, leaf = prop "gate-leaf" {} }
    end),
    hit "keyhole" { frames = 1, box = { -80, -260, 160, 260 } },
    hit "way" { frames = 3, box = { -80, -260, 160, 260 } },
  }

  local town = each({ { 40, 1.1 }, { 250, 1.3 }, { 520, 1.2 }, { 790, 1.15 }, { 930, 1.4 }, { 1130, 1.2 } }, function(house, n)
    return prop "town-house" { at = { house[1], 520 }, scale = house[2], tint = n % 2 == 0 and "#4a3468" or "#3a2c5c" }
  end)

  return valley_room {
    dusk { horizon = 420, sky = { "#171848", "#c9607a" }, distance = town },
    prop "cobbles" {},
    gate,
    garland({ 740, 60 }, { 1180, 40 }, 44, 5, 0.9),
    prop "stall" { at = { 430, 600 } },
    each({ { 160, "#e0a030" }, { 216, "#b8453f" }, { 272, "#6f9a4a" } }, function(jar)
      return prop "jar" { at = { jar[1], 330 }, scale = 0.85, tint = jar[2] }
    end),
    each({ 160, 210 }, function(x) return prop "chilli-string" { at = { x, 176 } } end),
    prop "herb-bunch" { at = { 272, 226 }, scale = 0.8, tint = "#c9b4f0" },
    prop "paper-lantern" { at = { 430, 176 }, tint = "#f5b942" },
    clip "bunch" {
      at = { 660, 260 },
      prop "twine" { frames = 1 },
      prop "twine" { frames = 2, at = { 0, -34 } },
      clip "twine" { frames = 1, box = around(100, 140, 0, -16), bananas, prop "twine-knot" {} },
      item(2) { frames = 2, at = { 40, 322 }, shadow { at = { 0, 34 } }, bananas },
    },
    prop "awning" { at = { 430, 190 } },
    halo { at = { 430, 260 }, radius = 380 },
    prop "spice-cone" { at = { 160, 452 }, tint = "#f0b030" },
    prop "spice-cone" { at = { 232, 460 }, scale = 0.85, tint = "#cf4a2c" },
    clip "balance" {
      at = { 430, 458 }, scale = 0.72,
      clip "hook" { frames = 1, box = around(400, 280, 0, -140), balance(-1, loaded(), prop "pan-missing" {}) },
      clip "pans" { frames = 2, box = { -200, -280, 400, 490 }, stepper "scales" { faces = weighings } },
    },
    group { at = { 470, 612 }, shadow { width = 420 }, each(#spices, function(n) return bag(n, grid(n, #spices, 1, 80)) end) },
    clip "chest" {
      at = { 664, 460 },
      prop "chest-lid" { frames = 1 },
      prop "chest-open" { frames = 2 },
      item(4) { frames = 2, at = { 0, -76 }, prop "key" { rotate = -20 } },
      prop "money-chest" {},
      clip "copy" { at = { -1.5, -14 }, scale = 0.16, dials(false) },
      each(#spices, function(n) return prop "brass-weight" { at = { 25 * n - 64, -28 }, scale = 0.08 + 0.05 * n } end),
      hit "hasp" { frames = 1, box = around(130, 100, 0, -48) },
    },
    prop "barrel" { at = { 850, 640 }, scale = 0.9, tint = "#8a5a3c" },
    clip "monkey" {
      at = { 850, 510 },
      prop "monkey" {},
      clip "paws" { frames = 1, box = around(120, 170, 0, -80), group { at = { 4, -138 }, rotate = 188, scale = 0.72, pan } },
      group { frames = 2, at = { -38, -62 }, scale = 0.7, bananas },
      item(3) { frames = 2, at = { 120, 110 }, shadow { at = { 0, 12 } }, group { scale = 0.8, pan } },
    },
    prop "open-sack" { at = { 160, 704 }, tint = "#cf4a2c" },
    prop "open-sack" { at = { 1080, 706 }, scale = 0.9, tint = "#f0b030" },
    prop "chopping-block" { at = { 284, 708 } },
    item(1) { at = { 276, 612 }, group { rotate = 62, knife } },

    panels = { weighing, lock },
    icons = {
      icon(1) { group { rotate = -40, knife } },
      icon(2) { bananas },
      icon(3) { group { rotate = -20, scale = 0.8, pan } },
      icon(4) { prop "key" { rotate = -40 } },
    },
  }
end

local art = [[
  <!-- The four spices, about 76 across, origin their middle. -->
  <g id="chilli">
    <path d="M6-24q20-8 24 10Q26 30-36 32 4 12 6-24z" fill="#d0302c"/>
    <path d="M6-22q12-12 24 4M20-26q0-10 10-12" fill="none" stroke="#3f7a3c" stroke-width="7" stroke-linecap="round"/>
  </g>
  <path id="anise-pods" d="M0-38Q14-18 0 0-14 18 0 38 14 18 0 0-14-18 0-38M-38 0Q-18-14 0 0 18 14 38 0 18-14 0 0-18 14-38 0"/>
  <g id="anise" fill="#5c2c20">
    <use href="#anise-pods"/><use href="#anise-pods" transform="rotate(45)"/>
    <circle r="19" fill="none" stroke="#e0a060" stroke-width="5" stroke-linecap="round" stroke-dasharray="0 14.92"/>
  </g>
  <g id="garlic" stroke="#7d5488" stroke-width="3">
    <path d="M-5-36H5Q6-14 22-6q20 26-8 38h-28Q-42 20-22-6-6-14-5-36z" fill="#fffaf0"/>
    <path d="M-2-14Q-22 10-8 32M2-14Q22 10 8 32" fill="none"/>
  </g>
  <g id="cinnamon" transform="rotate(40)">
    <path d="M-13-32v64M0-38v72M13-30v66" stroke="#a85428" stroke-width="11"/><path d="M-16 0h32" stroke="#27666c" stroke-width="9"/>
  </g>
  <!-- A tied bag with room for a label, 74 x 90, origin foot. -->
  <g id="spice-bag">
    <path d="M-28 0Q-50-36-14-68l-10-20q24 8 48 0L14-68Q50-36 28 0z" fill="#e6d0a4"/>
    <path d="M-28 0Q-50-36-14-68l-10-20q24 8 48 0L14-68Q50-36 28 0z" fill="url(#sheen)"/>
    <path d="M-15-68h30" stroke="#9c2c48" stroke-width="6" stroke-linecap="round"/>
  </g>
  <!-- The balance: a stand, origin foot; a beam, origin its pivot; and chains, origin their hook. -->
  <g id="balance-stand">
    <ellipse rx="76" ry="9" fill="url(#shadow)"/>
    <path d="M-54 0q4-16 40-22l8-30q-14-14 0-28v-160H6v160q14 14 0 28l8 30Q50-16 54 0z" fill="url(#brass)"/>
  </g>
  <g id="balance-beam">
    <path d="M-138-4Q0-16 138-4v8Q0 10-138 4zM-6 0l6-46L6 0z" fill="#e9bd5a"/>
    <path d="M-138 0h.1M138 0h.1" stroke="#ffeaa6" stroke-width="16" stroke-linecap="round"/><circle r="13" fill="url(#copper)"/>
  </g>
  <path id="pan-chains" d="M-54 142 0 4l54 138" fill="none" stroke="#e9bd5a" stroke-width="3" stroke-dasharray="7 2"/>
  <g id="pan">
    <path d="M-58-8H58Q48 20 0 20T-58-8z" fill="url(#copper)"/>
    <path d="M-58-8H58" stroke="#ffd9b0" stroke-width="5" stroke-linecap="round"/>
    <path d="M-59-15a5 5 0 1 1 0 .1M49-15a5 5 0 1 1 0 .1" fill="none" stroke="#e9bd5a" stroke-width="3"/>
  </g>
  <g id="pan-missing">
    <use href="#pan-chains"/>
    <path d="M-58 142H58q-10 28-58 28t-58-28z" fill="none" stroke="#fff3d6" stroke-opacity=".7" stroke-width="3" stroke-dasharray="8 8"/>
  </g>
  <!-- A weight, 76 x 96, origin foot. -->
  <g id="brass-weight">
    <circle cy="-78" r="14" fill="none" stroke="#dba63f" stroke-width="8"/><path d="M-38 0l12-66h52L38 0z" fill="url(#brass)"/>
  </g>
  <!-- The money chest, 124 x 90, origin foot, with its lid shut and open. Its small dials are drawn over it. -->
  <g id="money-chest">
    <ellipse rx="80" ry="8" fill="url(#shadow)"/>
    <path d="M-60-60H60V0H-60z" fill="#1f4f5c" stroke="#dba63f" stroke-width="4"/>
  </g>
  <path id="chest-lid" d="M-60-60q0-30 30-30h60q30 0 30 30zM-30-90v30M30-90v30" fill="#2f7a7c" stroke="#dba63f" stroke-width="4"/>
  <path id="chest-open" d="M-60-60l6-62H54l6 62z" fill="#4a1830" stroke="#dba63f" stroke-width="4"/>
  <g id="bananas" stroke="#b98420" stroke-width="2" fill="#f8d848">
    <path d="M0-32Q-2 10-42 18-8 40 8-30z"/><path d="M2-32Q14 10-18 36 30 30 10-32z"/><path d="M4-32Q30 0 16 36 54 6 12-32z"/>
    <path d="M0-38h12v12H0z" fill="#6f7a30"/>
  </g>
  <path id="twine" d="M6-100v66" stroke="#f1e3c4" stroke-width="5" stroke-dasharray="8 1"/>
  <path id="twine-knot" d="M-4-32h20M-4-26h20M6-34q-26-22-20 0zq26-22 20 0z" fill="none" stroke="#f1e3c4" stroke-width="4"/>
  <!-- A monkey in a waistcoat, with a paw held out, 130 x 140, origin its seat. -->
  <g id="monkey">
    <path d="M20-8q50 6 44-36-4-22-20-14-8 10 4 14" fill="none" stroke="#a8703f" stroke-width="8" stroke-linecap="round"/>
    <ellipse cy="-38" rx="28" ry="38" fill="#a8703f"/><ellipse cy="-36" rx="15" ry="26" fill="#f0cfa0"/>
    <path d="M-20-72q-14 20-8 46h16q4-26-2-46zM20-72q14 20 8 46H12Q8-52 14-72z" fill="#c2404a"/>
    <path d="M-22-62l-16 16-18-12M24-62l12 22-18 10M-14-8l-18-8 2 28M14-8l18-6-4 26" fill="none" stroke="#b9804a" stroke-width="11" stroke-linecap="round" stroke-linejoin="round"/>
    <path d="M-30-100h.1M30-100h.1" stroke="#e0a880" stroke-width="20" stroke-linecap="round"/>
    <circle cy="-100" r="29" fill="#a8703f"/>
    <path d="M0-110q-20-16-21 6l5 8Q-22-74 0-74t16-22l5-8q-1-22-21-6z" fill="#f0cfa0"/>
    <path d="M-9-103h.1M9-103h.1" stroke="#33182c" stroke-width="6" stroke-linecap="round"/>
    <path d="M-9-87q9 8 18 0M-3-93h6" fill="none" stroke="#6a3c3a" stroke-width="2.5" stroke-linecap="round"/>
  </g>
  <!-- The stall, 660 x 430, origin foot; its counter at y -146 and its shelf at y -270. -->
  <g id="stall">
    <ellipse rx="400" ry="26" fill="url(#shadow)"/>
    <path d="M-310-430h620v280h-620z" fill="#3a1c3c"/><path d="M-310-430h620v280h-620z" fill="url(#wall-trellis)"/>
    <path d="M-316-430V0M316-430V0" stroke="#7a4634" stroke-width="16"/>
    <path d="M-308-270h190v10h-190zM-150-260h10l-10 24z" fill="#a8703f"/>
    <path d="M-320-162h640l16 28h-672z" fill="#b9804a"/>
    <path d="M-330-134h660V-4h-660z" fill="#245a64"/><path d="M-330-134h660V-4h-660z" fill="url(#wall-damask)"/>
    <path d="M-330-134h660v70h-660z" fill="url(#fall)"/>
    <path d="M-336-132h672" stroke="#7a4634" stroke-width="10"/>
    <path d="M-330-118h660M-330-10h660" stroke="#e9bd5a" stroke-width="10" stroke-dasharray="4 7"/>
  </g>
  <!-- Its awning, 720 x 130, origin the middle of its hem. -->
  <g id="awning">
    <path d="M-290-120h580l70 90h-720z" fill="#b8384a"/>
    <path d="M-226-120h65l-39 90h-80zM-97-120h65l-8 90h-80zM32-120h65l23 90H40zM161-120h65l54 90h-80z" fill="#f0c880"/>
    <path d="M-290-120h580l70 90h-720z" fill="url(#fall)"/>
    <path d="M-360-30h720q-40 56-80 0-40 56-80 0-40 56-80 0-40 56-80 0-40 56-80 0-40 56-80 0-40 56-80 0-40 56-80 0-40 56-80 0" fill="#d9504f"/>
    <path d="M-280-30q40 56 80 0zM-120-30q40 56 80 0zM40-30q40 56 80 0zM200-30q40 56 80 0z" fill="#ffe2a0"/>
    <path d="M-296-120h592" stroke="#7a4634" stroke-width="10" stroke-linecap="round"/>
  </g>
  <g id="chilli-string">
    <path d="M0 0v80" stroke="#c9b48a" stroke-width="2"/>
    <path d="M0 22q-18 4-16 26Q-4 40 0 22q18 6 14 28Q2 42 0 22M0 44q-20 6-16 28Q-4 62 0 44q18 4 16 28Q4 62 0 44M0 66q-10 16 2 34 6-18-2-34" fill="#c23a30"/>
  </g>
  <!-- Ground spice heaped in a bowl, and in a sack; origin foot. Tint: the spice. -->
  <g id="spice-cone">
    <ellipse rx="44" ry="6" fill="url(#shadow)"/>
    <path d="M-36-24-4-88q4-6 8 0l32 64z" fill="currentColor"/><path d="M2-90l34 66H8z" fill="#120c26" fill-opacity=".2"/>
    <path d="M-42-26h84Q36 0 16 0h-32q-20 0-26-26z" fill="#3f6fb0"/><path d="M-30-16h62" stroke="#f1e3c4" stroke-width="4" stroke-dasharray="4 6"/>
  </g>
  <g id="open-sack">
    <ellipse rx="80" ry="11" fill="url(#shadow)"/>
    <path d="M-50 0q-14-40-2-84H52Q64-40 50 0z" fill="#a98a62"/><path d="M-50 0q-14-40-2-84H52Q64-40 50 0z" fill="url(#round)"/>
    <path d="M-50-84Q-10-130 0-128t50 44z" fill="currentColor"/><path d="M2-128q14 6 48 44H14z" fill="#120c26" fill-opacity=".2"/>
    <path d="M-52-82q52 14 104 0" fill="none" stroke="#c9ac7c" stroke-width="17" stroke-linecap="round"/>
  </g>
  <g id="chopping-block">
    <ellipse rx="70" ry="10" fill="url(#shadow)"/>
    <path d="M-46-62v56q46 14 92 0v-56z" fill="#6a4034"/><path d="M-46-62v56q46 14 92 0v-56z" fill="url(#round)"/>
    <ellipse cy="-62" rx="46" ry="14" fill="#b98a58"/><ellipse cy="-62" rx="26" ry="7" fill="none" stroke="#8a5a3c" stroke-width="2"/>
  </g>
  <!-- A house across the square, 150 x 290, origin foot. Tint: its walls. -->
  <g id="town-house">
    <path d="M-70 0v-220h-10L0-290l30 26v-26h18v42l32 28H70V0z" fill="currentColor"/>
    <path d="M-44-170v-22a11 11 0 0 1 22 0v22zM20-170v-22a11 11 0 0 1 22 0v22zM-10-100v-22a11 11 0 0 1 22 0v22z" fill="#f0b060"/>
  </g>
  <g id="cobbles">
    <path d="M0 516h1280v204H0z" fill="#54426a"/>
    <g fill="none" stroke="#66527a" stroke-linecap="round">
      <path d="M0 530h1280M20 548h1280M8 568h1280" stroke-width="12" stroke-dasharray="20 18 30 18"/>
      <path d="M0 592h1280M30 618h1280" stroke-width="19" stroke-dasharray="26 26 38 26"/>
      <path d="M0 648h1280M36 680h1280M10 712h1280" stroke-width="25" stroke-dasharray="36 33 50 33"/>
    </g>
    <path d="M0 516h1280v90H0z" fill="url(#fall)"/>
  </g>
  <!-- The wall of the market with its tiled arch, origin the middle of the threshold; and a leaf of the gate, from its hinge. -->
  <g id="market-wall">
    <path d="M-270 0v-250h140v-90h260v90h130V0z" fill="#96606a"/><path d="M-270 0v-250h140v-90h260v90h130V0z" fill="url(#wall-brick)"/>
    <path d="M-270-252h140M130-252h130M-140-342h280" stroke="#27666c" stroke-width="16"/>
    <path d="M-80 0v-168Q-80-248 0-280q80 32 80 112V0" fill="#1d1226" stroke="#2f7a7c" stroke-width="52"/>
    <path d="M-94 0v-168Q-94-258 0-295q94 37 94 127V0" fill="none" stroke="#f0c880" stroke-width="9" stroke-dasharray="9 11"/>
  </g>
  <g id="gate-leaf">
    <path d="M0 0v-168Q0-248 80-280V0z" fill="#7a3a34"/>
    <path d="M26 0v-240M53 0v-264M79 0v-280" stroke="#3f1c28" stroke-width="2.5"/>
    <path d="M0-50h80M0-190h80" stroke="#2e2b44" stroke-width="12"/>
    <path d="M80-156H64q-10 0-10 10v46q0 10 10 10h16z" fill="#e0b050"/><path d="M80-142a9 9 0 0 0-5 17l-3 19h8z" fill="#1d1226"/>
  </g>
]]

return { script = script, scene = scene, art = art }
