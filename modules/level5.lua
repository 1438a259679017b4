-- The gorge. Its rope bridge has lost three planks, and any board will do for one: the plank by the boulder,
-- the seat of the swing once it is cut down, and the arm of the signpost once its nails are drawn.

local plank, seat, arm, knife, hammer = 1, 2, 3, 4, 5
local boards = { plank, seat, arm }

local function script()
  offers("object1", "swing.object2", "signpost.object3", "object4", "object5")
  uses(knife, "swing.ropes", function() runs("swing", 2) end)
  uses(hammer, "signpost.nails", function() runs("signpost", 2) end)
  for _, board in ipairs(boards) do
    -- A board goes into the nearest gap, for the others are out of reach.
    uses(board, "bridge.deck", function()
      local gap = level.frame "bridge"
      level.show("bridge.gap" .. gap, 1 + board)
      level.show("bridge", gap + 1)
    end)
  end
  leaves_by "bridge.way"
end

local function scene()
  local board_art = { [plank] = prop "loose-plank" {}, [seat] = prop "swing-seat" {}, [arm] = prop "signpost-arm" {} }
  local blade = prop "knife" { tint = "#d8904c" }
  local rows, gap_in_row = 12, { [3] = 1, [5] = 2, [8] = 3 }

  -- The middle of the bridge at a row, counted from the near end, and how large things are there.
  local function along(row)
    local size = 1 / (1 + (row - 1) * 0.11)
    local way = (1 - size) / 0.55
    return 610 + 90 * way ^ 1.3, 584 - 262 * way + 16 * math.sin(math.pi * way), size
  end

  local function deck_row(row)
    local x, y, size = along(row)
    local placing, gap = { at = { x, y }, scale = { 1.4 * size, 1.25 * size ^ 2 } }, gap_in_row[row]
    if not gap then return prop "deck-plank" (merged(placing, { tint = row % 2 == 0 and "#a8704f" or "#946048" })) end
    return stepper("gap" .. gap)(merged(placing, { faces = merged({ prop "plank-outline" {} }, board_art) }))
  end

  -- The ropes on both sides, at a height above the deck.
  local function ropes(height, width)
    return draw(fmt('<path d="%s" fill="none" stroke="#dcb884" stroke-width="%g"/>', joined({ -1, 1 }, function(side)
      return joined(rows, function(row)
        local x, y, size = along(row)
        return fmt("%s%.1f %.1f", row == 1 and "M" or "L", x + side * (height > 0 and 126 or 100) * size, y - height * size)
      end)
    end), width))
  end

  -- The same prop on both sides of a row.
  local function flanking(row, name)
    local x, y, size = along(row)
    return each({ -1, 1 }, function(side)
      return prop(name) { at = { x + side * 126 * size, y }, scale = { side * size, size } }
    end)
  end

  local span = { 480, 290, 300, 310 }
  local bridge = clip "bridge" {
    flanking(rows, "bridge-post"),
    ropes(0, 5),
    each(rows, deck_row),
    each({ 10, 7, 4, 2 }, function(row) return flanking(row, "bridge-stay") end),
    ropes(110, 6),
    flanking(1, "bridge-post"),
    hit "deck" { frames = { 1, 3 }, box = span },
    clip "way" { frames = 4, box = span, halo { at = { 700, 290 }, radius = 170 } },
  }

  local function fallen(board, at)
    return item(board) {
      frames = 2, at = at, box = around(170, 76),
      shadow { at = { 0, 14 }, width = 200 }, group { rotate = -4, scale = { 1, 0.8 }, board_art[board] },
    }
  end

  local swing = clip "swing" {
    at = { 270, 470 },
    prop "cut-ropes" {},
    clip "ropes" { frames = 1, box = around(170, 340, 0, -144), prop "swing-ropes" {}, board_art[seat] },
    fallen(seat, { 0, 90 }),
  }

  local signpost = clip "signpost" {
    at = { 1030, 600 },
    prop "signpost" {},
    clip "nails" { frames = 1, at = { -10, -170 }, rotate = 8, box = around(170, 90), board_art[arm], prop "bent-nails" {} },
    fallen(arm, { -150, -16 }),
  }

  local firs = each({ { 420, 0.3 }, { 520, 0.36 }, { 580, 0.24 }, { 810, 0.26 }, { 1000, 0.4 }, { 1110, 0.32 } }, function(fir)
    return prop "out-fir" { at = { fir[1], 300 }, scale = fir[2], tint = "#34406a" }
  end)

  local function board_icon(board) return icon(board) { group { rotate = -40, scale = { 0.6, 0.75 }, board_art[board] } } end

  return valley_room {
    dusk { horizon = 290, sky = { "#43286c", "#ff9a62" }, distance = prop "sky-lanterns" {} },
    firs,
    prop "far-cliff" {},
    prop "waterfall" { at = { 880, 296 } },
    prop "near-ledge" {},
    bridge,
    prop "swing-pine" { at = { 90, 570 } },
    each({ { 60, 60 }, { 400, 120 }, { 300, 100 }, { 190, 56 }, { 20, 220 } }, function(at)
      return prop "out-pine-pad" { at = at, scale = 1.15, tint = "#28505a" }
    end),
    swing, signpost,
    prop "boulder" { at = { 1090, 706 } },
    prop "chopping-block" { at = { 190, 700 } },
    each({ { 420, 620 }, { 60, 600 }, { 830, 700 }, { 1120, 590 }, { 450, 716 } }, function(at)
      return prop "heather" { at = at }
    end),
    item(plank) {
      at = { 984, 660 }, box = around(160, 90), shadow { at = { -20, 40 }, width = 150 }, group { rotate = -22, board_art[plank] },
    },
    item(knife) { at = { 190, 608 }, box = around(84, 96), group { rotate = 72, blade } },
    item(hammer) {
      at = { 320, 672 }, box = around(104, 80),
      shadow { at = { 0, 12 }, width = 120 }, prop "hammer" { scale = { 1.1, 0.85 } },
    },

    icons = {
      each(boards, board_icon),
      icon(knife) { group { rotate = -40, blade } },
      icon(hammer) { prop "hammer" { rotate = -45, scale = 0.9 } },
    },
  }
end

local art = [[
  <!-- Boards, 164 x 32, origin their middle. Tint: the wood. -->
  <g id="deck-plank">
    <rect x="-82" y="-16" width="164" height="32" rx="4" fill="currentColor"/>
    <path d="M-82 11H82v5H-82z" fill="#120c26" fill-opacity=".35"/>
    <path d="M-56-6h60M-10 3h64" stroke="#120c26" stroke-opacity=".2" stroke-width="2"/>
  </g>
  <use id="loose-plank" href="#deck-plank" color="#f0c078"/>
  <g id="swing-seat">
    <use href="#deck-plank" color="#e8604c"/><path d="M-64-3h.1M64-3h.1" stroke="#4a2c38" stroke-width="10" stroke-linecap="round"/>
  </g>
  <g id="signpost-arm">
    <path d="M-86 0l22-17H82l-8 17 8 17H-64z" fill="#58b4b0"/><path d="M-70 12H80l2 5H-64z" fill="#120c26" fill-opacity=".35"/>
    <path d="M-46-10h14l4 9-4 9h-14l-4-9z" fill="#ffe6a8"/>
  </g>
  <rect id="plank-outline" x="-80" y="-13" width="160" height="26" rx="4" fill="none" stroke="#ffe6a8" stroke-opacity=".8"
    stroke-width="2.5" stroke-dasharray="8 7"/>
  <!-- A post of the bridge with its lantern, and a stay from handrail to deck; origins level with the deck. -->
  <g id="bridge-post">
    <ellipse cy="22" rx="34" ry="8" fill="url(#shadow)"/>
    <rect x="-12" y="-150" width="24" height="174" rx="7" fill="#6a3c3a"/>
    <rect x="-12" y="-150" width="24" height="174" rx="7" fill="url(#round)"/>
    <path d="M-13-116h26M-13-108h26M-13-100h26M-13 0h26M-13 8h26" stroke="#dcb884" stroke-width="6" stroke-linecap="round"/>
    <circle cy="-172" r="80" fill="url(#lamplight)"/><rect x="-17" y="-194" width="34" height="44" rx="10" fill="#f08a4c"/>
    <ellipse cy="-172" rx="13" ry="19" fill="url(#light-glow)"/><path d="M-24-192 0-208l24 16z" fill="#33243c"/>
  </g>
  <path id="bridge-stay" d="M0-110-14 0" stroke="#c09c74" stroke-width="4"/>
  <linearGradient id="depths" x2="0" y2="1"><stop stop-color="#8a5878"/><stop offset=".45" stop-color="#3c2c60"/><stop offset="1" stop-color="#141238"/></linearGradient>
  <g id="far-cliff">
    <path d="M0 296H1280V720H0z" fill="url(#depths)"/>
    <path d="M150 310l70 4-20 110 24 130-60 40zM340 312h70l-14 80 20 150-56 30-30-140zM570 312l60 2 10 120-50 130zM890 316h70l-24 110 20 140-60 20
      -20-150zM1060 312l80 4-20 140 20 110-70 10z" fill="#120c26" fill-opacity=".25"/>
    <path d="M226 316l40 0-30 90zM412 314h30l-40 70zM964 318h50l-70 100zM634 316h40l-32 70z" fill="#ffb070" fill-opacity=".2"/>
    <path d="M0 372l160 8 170-14 110 12M550 372l110 6M880 384l130-12 270 14M0 446l200 10 220-12M860 462l180 8 240-14" fill="none"
      stroke="#c08898" stroke-opacity=".2" stroke-width="4"/>
    <path d="M0 288q300-10 640 2t640-4v26q-60 16-120 2-80 18-160 0-60 14-110 6-90 14-180-2-70 10-140-4-110 14-220 0-90 16-170 0Q80 326 0 312z"
      fill="#48606c"/>
    <path d="M656 326q10-24 60-38h30q-20 16 0 38z" fill="#b88c90"/>
  </g>
  <!-- The fall and its spray, 280 high, origin the middle of its lip. -->
  <g id="waterfall" stroke-linecap="round">
    <path d="M0-8h24Q-4 0 22 14q16 30 20 270h-96Q-50 50-36 14-30-2 0-8z" fill="#7c94cc"/>
    <path d="M-28 20q-12 60-14 250M-6 30v240M16 20q12 70 14 250" fill="none" stroke="#e4ecff" stroke-opacity=".7" stroke-width="4"
      stroke-dasharray="70 22 18 30"/>
    <path d="M-32 14q24-8 50 0" fill="none" stroke="#e4ecff" stroke-width="10" stroke-dasharray="2 10"/>
    <ellipse cy="250" rx="220" ry="110" fill="url(#moonlight)"/>
  </g>
  <g id="near-ledge">
    <path d="M0 520l150-8 180 14 80 30 60 22h290l70-30 170-14 280 10V720H0z" fill="#8a7090"/>
    <path d="M0 534q200-14 320 8t140 56h310q50-30 140-40t370 0V720H0z" fill="#30505c"/>
    <path d="M490 596h240q-10 60 60 124H470q50-60 20-124z" fill="#8a6a86"/>
  </g>
  <!-- The pine, origin foot, and the swing's ropes, origin the middle of its seat. -->
  <g id="swing-pine" fill="none" stroke-linecap="round">
    <ellipse rx="80" ry="13" fill="url(#shadow)"/>
    <path d="M-50 2q30-40 20-200T0-520h30Q10-360 24-210T50 2z" fill="#5c3644"/>
    <path d="M14-350q70-60 150-50t130-24" stroke="#5c3644" stroke-width="20"/>
    <path d="M-10-300l-60-40" stroke="#5c3644" stroke-width="14"/>
    <path d="M22-30q-4-120-12-250M40-376q60-36 124-30" stroke="#e08a60" stroke-opacity=".5" stroke-width="5"/>
    <path d="M-12-40v-70M-8-170v-60" stroke="#38243a" stroke-width="4"/>
  </g>
  <path id="cut-ropes" d="M-64-306v190M64-308v170M-72-312l16 4M-72-300l16 4M56-308l16 2M56-296l16 2" stroke="#dcb884" stroke-width="6" stroke-linecap="round"/>
  <path id="swing-ropes" d="M-64-120V26M64-140V26" stroke="#dcb884" stroke-width="6" stroke-linecap="round"/>
  <!-- The bare signpost with a chough on it, origin foot; and the nails that stand out of its arm. -->
  <g id="signpost">
    <ellipse rx="44" ry="8" fill="url(#shadow)"/>
    <path d="M-12 0v-214h24V0z" fill="#6a3c3a"/><path d="M-12 0v-214h24V0z" fill="url(#round)"/>
    <path d="M0-178h.1M0-160h.1" stroke="#1d1226" stroke-width="5" stroke-linecap="round"/>
    <path d="M-20-252q6-14 18-6 4 12 20 18l22 20-32-4q-28 2-28-28z" fill="#241c38"/>
    <path d="M-19-254l-14 7 14 0M-4-224v10M4-224v10" fill="none" stroke="#e8604c" stroke-width="3"/>
    <circle cx="-11" cy="-252" r="2" fill="#fff3d6"/>
  </g>
  <g id="bent-nails" transform="translate(10)" stroke-linecap="round">
    <g id="bent-nail">
      <path d="M-6 0l6-22" stroke="#2e2b44" stroke-width="8"/><path d="M-6 0l6-22" stroke="#dce4f0" stroke-width="4"/>
      <ellipse cy="-23" rx="10" ry="5" fill="#eef3fa" stroke="#2e2b44" stroke-width="2"/>
    </g>
    <use href="#bent-nail" transform="translate(16 10) rotate(30)"/>
  </g>
  <g id="boulder">
    <ellipse rx="90" ry="12" fill="url(#shadow)"/><path d="M-66 0l8-62 44-26 56 14L70 0z" fill="#6c6089"/>
    <path d="M-58-62l44-26 56 14-46 20z" fill="#a08ca8"/><path d="M-4-54l46-20L70 0H8z" fill="#120c26" fill-opacity=".25"/>
  </g>
  <g id="chopping-block">
    <ellipse rx="70" ry="11" fill="url(#shadow)"/><path d="M-48 0l4-52h88l4 52Q0 12-48 0z" fill="#5c3644"/>
    <path d="M-24-36V0M4-34V4M28-36V0" stroke="#38243a" stroke-width="3"/>
    <ellipse cy="-52" rx="44" ry="13" fill="#b8865c"/>
    <ellipse cy="-52" rx="26" ry="7" fill="none" stroke="#80543e" stroke-width="2"/>
  </g>
  <g id="heather" fill="none" stroke-linecap="round">
    <path d="M0 0-28-26M0 0l-12-38M0 0l6-42M0 0l26-30" stroke="#47727a" stroke-width="4"/>
    <path d="M-18-17l-14-13M-8-24l-6-20M4-26l3-22M17-20l13-15" stroke="#c888d0" stroke-width="9" stroke-dasharray="0 8"/>
  </g>
  <!-- Lanterns that have been let go from the village. -->
  <g id="sky-lantern"><circle r="26" fill="url(#lamplight)"/><path d="M-5 9-8-5q8-10 16 0L5 9z" fill="#ffd890"/></g>
  <g id="sky-lanterns">
    <use href="#sky-lantern" x="740" y="150"/><use href="#sky-lantern" x="820" y="90"/><use href="#sky-lantern" x="870" y="170"/>
    <use href="#sky-lantern" x="620" y="70"/><use href="#sky-lantern" x="990" y="56"/>
  </g>
]]

return { script = script, scene = scene, art = art }
