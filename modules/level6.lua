-- The hot spring under the maples. The monkey gives up its fan for a peach, and the fan clears the steam from the
-- stepping stones. Trodden from one leaf up to five, as the board over the gate counts, they open the gate.

local function script()
  offers("object1", "monkey.object2")
  uses(1, "monkey.paws", function() runs("monkey", 2) end)
  uses(2, "steam.cloud", function() runs("steam", 4) end)
  sequence("stones", 5, function()
    level.show("stones", 2)
    opens "gate"
  end)
  leaves_by "gate.way"
end

local function scene()
  local answer = { 4, 1, 5, 2, 3 }
  local places = { { 420, 536 }, { 560, 476 }, { 720, 440 }, { 640, 558 }, { 820, 514 } }
  local peach, fan = prop "peach" {}, prop "paper-fan" {}

  -- A number of leaves, in two rows if there are more than three.
  local function leaves(count, pitch, tint)
    local upper = count > 3 and 2 or count
    return each(count, function(n)
      local at = n <= upper and grid(n, upper, 1, pitch) or grid(n - upper, count - upper, 1, pitch)
      local y = upper == count and 0 or (n <= upper and -0.42 or 0.42) * pitch
      return prop "maple-leaf" { at = { at[1], y }, scale = pitch / 42, tint = tint }
    end)
  end

  -- Groups of one to `last` leaves in a row `width` long from `at`, as wide as their widest rows, spaced evenly.
  local function board(last, at, width)
    local pitch, columns = 18, each(last, function(count) return count > 3 and count - 2 or count end)
    local filled = 0
    for _, wide in ipairs(columns) do filled = filled + wide * pitch end
    local space, x = (width - filled) / (last - 1), at[1]
    return each(last, function(count)
      local middle = x + columns[count] * pitch / 2
      x = x + columns[count] * pitch + space
      return {
        count > 1 and prop "board-arrow" { at = { middle - columns[count] * pitch / 2 - space / 2, at[2] } } or {},
        group { at = { middle, at[2] }, leaves(count, pitch, "#8c2438") },
      }
    end)
  end

  local stones = clip "stones" {
    answer = answer,
    each(answer, function(stone, turn)
      local lit = { prop "stepping-stone" { tint = "#ffd890" }, leaves(turn, 33, "#c8402c") }
      return {
        clip("s" .. stone) {
          at = places[stone], box = around(140, 76),
          group { frames = 1, prop "stepping-stone" { tint = "#c4b4c8" }, leaves(turn, 33, "#8c2438") },
          group { frames = 2, at = { 0, 4 }, lit },
        },
        group { frames = 2, at = places[stone], lit },
      }
    end),
  }

  local function billows(lift, size)
    return each(places, function(at, n)
      return prop "billow" { at = { at[1], at[2] - lift }, scale = { n % 2 == 0 and size or -size, size } }
    end)
  end

  local steam = clip "steam" {
    clip "cloud" { frames = 1, box = { 340, 380, 580, 230 }, billows(0, 1) },
    group { frames = 2, alpha = 0.6, billows(60, 0.9) },
    group { frames = 3, alpha = 0.25, billows(140, 0.7) },
    each({ { 400, 470 }, { 930, 490 }, { 610, 420 } }, function(at) return prop "wisp" { frames = 4, at = at } end),
  }

  local gate = clip "gate" {
    at = { 760, 376 },
    prop "bath-gateway" {},
    each({ -1, 1 }, function(side)
      local leaf = prop "bath-gate-leaf" {}
      return swinging { at = { 80 * side, 0 }, mirrored = side > 0, first = 2, swing = { 0.6, 0.2 }, leaf = leaf }
    end),
    -- The board counts the leaves of every stone, from one to five, with an arrow in each space between.
    board(#answer, { -176, -207 }, 352),
    hit "way" { frames = 3, box = { -80, -180, 160, 180 } },
  }

  local monkey = clip "monkey" {
    at = { 250, 490 },
    prop "snow-monkey" {},
    clip "paws" {
      frames = 1, box = around(200, 190, 20, -80),
      group { at = { 60, -92 }, rotate = 24, scale = 0.9, fan },
      group { at = { -66, -186 }, prop "daydream" {}, group { scale = 0.6, peach } },
    },
    group { frames = 2, at = { 42, -66 }, scale = 0.7, peach },
    prop "monkey-arm" {},
    item(2) {
      frames = 2, at = { -20, 140 }, box = around(110, 84),
      shadow { at = { 0, 16 }, width = 120 }, group { scale = { 1, 0.75 }, fan },
    },
  }

  local function maple(at, facing)
    local reds = { "#8c2844", "#b83c40", "#dc5c3c" }
    local masses = { { 40, -400 }, { 250, -380 }, { -50, -300 }, { 150, -420 }, { 110, -330 }, { 340, -420 } }
    return group {
      at = at, scale = { facing, 1 },
      prop "maple-trunk" {},
      each(masses, function(mass, n) return prop "maple-mass" { at = mass, tint = reds[(n + 1) // 2] } end),
    }
  end

  local rim = each(22, function(n)
    local angle = math.pi * (1 + (n // 2) * (n % 2 == 0 and 1 or -1) / 11)
    local near = math.cos(angle)
    return prop "rim-rock" {
      at = { 620 + 410 * math.sin(angle), 530 + 132 * near },
      scale = { 0.95 + 0.15 * near + n % 3 * 0.08, 0.8 + 0.25 * near + n % 4 * 0.06 },
      tint = n % 3 == 0 and "#7a6890" or "#62567e",
    }
  end)

  return valley_room {
    dusk { horizon = 300, sky = { "#222a68", "#e88c8c" }, ground = { "#4a4468", "#241c40" }, shore = "M0 350H1280" },
    prop "bamboo-fence" { at = { 0, 372 } },
    gate,
    maple({ 100, 450 }, 1), maple({ 1150, 430 }, -1),
    each({ { 330, 100 }, { 450, 66 }, { 980, 120 } }, function(at) return prop "bath-lantern" { at = at } end),
    prop "spring-water" { at = { 620, 520 } },
    rim,
    prop "bamboo-spout" { at = { 440, 410 } },
    prop "stone-lamp" { at = { 1070, 440 } },
    stones, steam, monkey,
    each({ { 110, 590 }, { 150, 700 }, { 330, 700 }, { 880, 700 }, { 1110, 540 }, { 60, 530 } }, function(at, n)
      local tint = n % 2 == 0 and "#a83840" or "#c8603c"
      return prop "maple-leaf" { at = at, scale = { 0.8, 0.5 }, rotate = n * 23 % 40 - 20, tint = tint }
    end),
    prop "bath-bench" { at = { 1040, 696 } },
    item(1) { at = { 1000, 604 }, shadow { at = { 0, 28 }, width = 64 }, peach, prop "glint" { at = { -24, -20 } } },

    icons = {
      icon(1) { group { scale = 1.3, peach } },
      icon(2) { group { scale = 0.85, fan } },
    },
  }
end

local art = [[
  <!-- A peach, 56 across, and an open fan, 106 x 70; origins their middle. -->
  <g id="peach">
    <path d="M0-20C-36-34-38 26 0 28 38 26 36-34 0-20z" fill="#ffa070"/>
    <path d="M0-20C36-34 38 26 0 28q18-22 0-48z" fill="#f0705c"/>
    <path d="M0-20q6-20 28-14Q20-16 0-20z" fill="#6cb46c"/>
  </g>
  <g id="paper-fan">
    <path d="M-53-6a66 66 0 0 1 106 0L0 32z" fill="#fbecc8"/>
    <path d="M-48-3a60 60 0 0 1 96 0" fill="none" stroke="#3c94b4" stroke-width="13"/>
    <path d="M5 36-53-6M3 37-30-25M0 38v-70M-3 37l33-62M-5 36 53-6" stroke="#b8763f" stroke-width="2.5"/>
    <circle cy="32" r="5" fill="#e0484c"/>
  </g>
  <path id="maple-leaf" d="M0-20l6 12 12-5-4 12 6 5-13 6-5-1v10h-4V9l-5 1-13-6 6-5-4-12 12 5z" fill="currentColor"/>
  <!-- A spray of foliage, 230 x 120, origin its middle, and a trunk that leans right, origin foot. -->
  <g id="maple-sprig">
    <use href="#maple-leaf" transform="rotate(170) scale(1.2)"/><use href="#maple-leaf" transform="translate(34 -12) rotate(130)"/>
    <use href="#maple-leaf" transform="translate(-34 -10) rotate(220)"/>
  </g>
  <g id="maple-mass">
    <ellipse rx="96" ry="44" fill="currentColor"/>
    <use href="#maple-sprig" y="48"/><use href="#maple-sprig" transform="translate(76 30) rotate(-30)"/>
    <use href="#maple-sprig" transform="translate(-76 30) rotate(30)"/>
    <use href="#maple-sprig" transform="translate(-52 -40) rotate(165)"/>
    <use href="#maple-sprig" transform="translate(52 -40) rotate(195)"/>
    <g color="#ffb060" fill-opacity=".4"><use href="#maple-sprig" x="-30" y="-6"/><use href="#maple-leaf" x="50" y="8"/></g>
  </g>
  <g id="maple-trunk" fill="none" stroke="#38223a" stroke-linecap="round">
    <ellipse rx="80" ry="12" fill="url(#shadow)" stroke="none"/>
    <path d="M-44 0q30-50 10-140T20-340l22 10Q0-240 12-150T40 0z" fill="#38223a" stroke="none"/>
    <path d="M0-220q50-80 130-110t170-70M-14-200q-40-40-40-90" stroke-width="15"/>
  </g>
  <!-- A long paper lantern, origin the top of its string. -->
  <g id="bath-lantern">
    <circle cy="84" r="96" fill="url(#lamplight)"/><path d="M0 0v56" stroke="#2a1a2c" stroke-width="3"/>
    <rect x="-21" y="54" width="42" height="62" rx="17" fill="#f8b860"/><ellipse cy="85" rx="17" ry="28" fill="url(#light-glow)"/>
    <path d="M-20 72h40M-21 85h42M-20 98h40" stroke="#c8603c" stroke-opacity=".5" stroke-width="2"/>
    <path d="M-11 54h22M-11 116h22" stroke="#38223a" stroke-width="6"/>
  </g>
  <!-- The fence, origin its bottom left; the gateway, origin its threshold; and a leaf, origin its hinge. -->
  <g id="bamboo-fence">
    <path d="M0-66H1280" stroke="#3c3048" stroke-width="124"/>
    <path d="M0-70H1280" stroke="#8c7858" stroke-width="140" stroke-dasharray="17 23"/>
    <path d="M20-66H1280" stroke="#746450" stroke-width="132" stroke-dasharray="17 23"/>
    <path d="M0-104H1280M0-36H1280" stroke="#4a3840" stroke-width="9"/><path d="M0-70H1280V0H0z" fill="url(#rise)"/>
  </g>
  <g id="bath-gateway">
    <path d="M-80-184H80V0H-80z" fill="#584488"/><path d="M-80-70q80-30 160-6V0H-80z" fill="#35566a"/>
    <path d="M-50 0q60-40 46-84h14Q40-40 50 0z" fill="#dcb090"/><circle cy="-100" r="80" fill="url(#lamplight)"/>
    <path d="M-60-130q60 36 124 0" fill="none" stroke="#ffd27a" stroke-width="10" stroke-linecap="round" stroke-dasharray="0 22"/>
    <path d="M-91 4v-200M91 4v-200" stroke="#6a3040" stroke-width="22"/>
    <rect x="-196" y="-242" width="392" height="70" rx="5" fill="url(#parchment)" stroke="#6a3040" stroke-width="6"/>
    <path d="M-222-242q40-10 56-44h332q16 34 56 44z" fill="#34486c"/>
    <path d="M-160-264h320" stroke="#1e2848" stroke-width="42" stroke-dasharray="3 17"/>
    <path d="M-172-287h344M-222-243h444" stroke="#6880a8" stroke-width="7" stroke-linecap="round"/>
  </g>
  <path id="board-arrow" d="M-7-2.5h6v-4.5l7 7-7 7v-4.5h-6z" fill="#4a2a22"/>
  <g id="bath-gate-leaf">
    <path d="M0-178h80V0H0z" fill="#b8683f"/><path d="M20-178V0M40-178V0M60-178V0M79-178V0" stroke="#6a3040" stroke-width="2.5"/>
    <path d="M0-146h80M0-34h80" stroke="#853f3e" stroke-width="13"/>
  </g>
  <radialGradient id="warm-water"><stop stop-color="#6cd0c8"/><stop offset="1" stop-color="#2a748c"/></radialGradient>
  <g id="spring-water">
    <ellipse rx="410" ry="134" fill="url(#warm-water)"/>
    <path d="M-320 20h60M-230-50h70M250 40h80M120 84h70M230-60h60M-110 96h80" stroke="#e4fff4" stroke-opacity=".4" stroke-width="4" stroke-linecap="round"/>
  </g>
  <g id="rim-rock">
    <path d="M-62 10q-6-36 26-46 44-12 80 4 24 14 18 42Q0 24-62 10z" fill="currentColor"/>
    <path d="M-62 10q-6-36 26-46 44-12 80 4 24 14 18 42Q0 24-62 10z" fill="url(#ball)"/>
  </g>
  <!-- A stone in the pool, 144 x 76, origin the middle of its top. Tint: the top. -->
  <g id="stepping-stone">
    <ellipse cy="16" rx="84" ry="35" fill="none" stroke="#e4fff4" stroke-opacity=".45" stroke-width="3"/>
    <ellipse cy="11" rx="72" ry="34" fill="#544870"/><ellipse rx="72" ry="35" fill="currentColor"/>
  </g>
  <!-- Steam: thick enough to hide a stone, origin its middle; and a last wisp, origin foot. -->
  <radialGradient id="vapour"><stop offset=".5" stop-color="#dcd8ec"/><stop offset="1" stop-color="#dcd8ec" stop-opacity="0"/></radialGradient>
  <g id="billow">
    <ellipse rx="150" ry="70" fill="url(#vapour)"/><ellipse cx="-30" cy="-38" rx="70" ry="44" fill="url(#vapour)"/>
    <use href="#wisp" transform="translate(-30 -30) scale(1.5)"/><use href="#wisp" x="50" y="-20"/>
  </g>
  <path id="wisp" d="M0 0q-22-20-4-40t-2-44Q22-62 8-38T0 0z" fill="#ece4f4" fill-opacity=".4"/>
  <!-- The pipe that feeds the pool, origin the foot of its trestle. -->
  <g id="bamboo-spout" stroke-linecap="round" fill="none">
    <path d="M26-72q22 14 24 96" stroke="#c4f0f0" stroke-opacity=".8" stroke-width="9"/>
    <ellipse cx="50" cy="26" rx="26" ry="7" stroke="#e4fff4" stroke-width="3"/>
    <path d="M-92-10v-104" stroke="#566c50" stroke-width="24"/>
    <path d="M-44-6l34-92M-4-6l-34-92" stroke="#4a3840" stroke-width="8"/>
    <path d="M-96-104 24-74" stroke="#6c8458" stroke-width="19"/>
    <path d="M-58-104l-4 18M-8-91l-4 18" stroke="#3c5040" stroke-width="4"/>
  </g>
  <g id="stone-lamp">
    <ellipse rx="70" ry="11" fill="url(#shadow)"/><circle cy="-112" r="140" fill="url(#lamplight)"/>
    <path d="M-44 0q0-50 18-66h-18v-16h88v16H26Q44-50 44 0H26q0-40-26-40T-26 0zM-32-82v-56h64v56z" fill="#8f83a8"/>
    <path d="M-20-90v-38h40v38z" fill="#ffe0a0"/><path d="M0-128v38" stroke="#8f83a8" stroke-width="4"/>
    <path d="M-70-134q44-14 60-42a12 12 0 1 1 20 0q16 28 60 42z" fill="#6c6089"/>
  </g>
  <!-- The monkey, with a towel on its head, origin its seat; its arm lies over what it holds. -->
  <g id="snow-monkey">
    <ellipse rx="62" ry="10" fill="url(#shadow)"/>
    <path d="M-46 0q-14-70 22-96h48Q60-70 46 0z" fill="#b8a098"/><ellipse cy="-40" rx="22" ry="32" fill="#dcc8b8"/>
    <path d="M-38-22l14 24M38-22 28 2" stroke="#a08884" stroke-width="26" stroke-linecap="round"/>
    <path d="M-30 10h14M22 10h14M-38-112h.1M38-112h.1" stroke="#d87c78" stroke-width="14" stroke-linecap="round"/>
    <circle cy="-110" r="37" fill="#ccb8ac"/>
    <path d="M0-126c-26-16-34 16-18 24-4 28 40 28 36 0 16-8 8-40-18-24z" fill="#ec8880"/>
    <path d="M-11-114h.1M11-114h.1" stroke="#2a1a2c" stroke-width="7" stroke-linecap="round"/>
    <path d="M-8-94q8 6 16 0M-3-103h.1M3-103h.1" fill="none" stroke="#8c3848" stroke-width="3" stroke-linecap="round"/>
    <rect x="-24" y="-155" width="48" height="16" rx="6" fill="#fbf0e0"/><path d="M12-155v16" stroke="#3c94b4" stroke-width="5"/>
  </g>
  <g id="monkey-arm" fill="none" stroke-linecap="round">
    <path d="M26-68q6 34 22 14M-32-70q-14 26 10 34" stroke="#a08884" stroke-width="16"/>
    <path d="M48-58h.1M-18-36h.1" stroke="#d87c78" stroke-width="15"/>
  </g>
  <g id="daydream" fill="#fbf0e0"><ellipse rx="36" ry="31"/><circle cx="18" cy="39" r="7"/><circle cx="28" cy="53" r="4"/></g>
  <!-- A low bench with folded towels, its top at y -64, origin foot. -->
  <g id="bath-bench">
    <ellipse rx="110" ry="12" fill="url(#shadow)"/><path d="M-66 0v-54M66 0v-54" stroke="#6a3040" stroke-width="16"/>
    <path d="M-84-74H84l10 18H-94z" fill="#b8683f"/><path d="M-94-56H94v11H-94z" fill="#853f3e"/>
    <path d="M22-72h46" stroke="#5c6c9c" stroke-width="16" stroke-linecap="round"/>
    <path d="M25-87h40" stroke="#8884ac" stroke-width="14" stroke-linecap="round"/>
  </g>
]]

return { script = script, scene = scene, art = art }
