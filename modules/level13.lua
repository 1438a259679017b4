-- The toll booth of the covered bridge. Its shutter rises for three tokens: one lies in the road, one under the cat,
-- and a magpie trades the third for cherries. The till then asks the toll of each token, from left to right, which
-- the tariff board gives only in sums.

local function script()
  local paid = 0
  offers("object1", "cat.object2", "magpie.object3", "object4")
  steps("cat.back", 2)
  uses(4, "magpie.beak", function() runs("magpie", 2) end)
  for token = 1, 3 do
    uses(token, "booth.box", function()
      level.show("booth.slot" .. token, 2)
      paid = paid + 1
      if paid == 3 then runs("booth", 3) end
    end)
  end
  shows("booth.till", "till")
  level.keypad("till", solved("booth.till", function() opens "bridge" end))
  level.mirror("till", "booth.register")
  leaves_by "bridge.way"
end

local tolls = { goose = 3, pig = 5, cart = 8 }
local tokens = { "pig", "cart", "goose" }
local tariff = { { "goose", "goose" }, { "goose", "pig" }, { "pig", "cart" } }

local function token(n, options)
  return group(merged({ prop "token" {}, prop(tokens[n]) { scale = 0.85, tint = "#4a2a22" } }, options))
end

local function tariff_board(at)
  return group { at = at, prop "tariff-board" {}, each(tariff, function(pair, row)
    return group {
      at = grid(row, 1, #tariff, 0, 68),
      prop(pair[1]) { at = { -84, 0 }, tint = ink.light, scale = 0.9 }, text("+", { at = { -46, 0 }, size = 28 }),
      prop(pair[2]) { at = { -8, 0 }, tint = ink.light, scale = 0.9 }, text("=", { at = { 36, 0 }, size = 28 }),
      text(tolls[pair[1]] + tolls[pair[2]], { at = { 80, 0 }, size = 44, tint = "#ffd27a" }),
    }
  end) }
end

local function scene()
  local cherries, glint = prop "cherries" {}, prop "glint" { at = { 20, -24 } }

  local function dropped(n, frames, at)
    return item(n) { frames = frames, at = at, shadow { at = { 0, 12 }, width = 70 }, token(n, { scale = { 0.8, 0.5 } }), glint }
  end

  local bridge = clip "bridge" {
    at = { 440, 520 },
    prop "bridge-flank" {}, prop "bridge-inside" {},
    each({ -1, 1 }, function(side)
      return swinging {
        at = { 110 * side, 0 }, mirrored = side > 0, first = 2, swing = { 0.6, 0.15 }, leaf = prop "lattice-leaf" {},
      }
    end),
    prop "bridge-portal" {},
    each({ -138, 138 }, function(x) return prop "paper-lantern" { at = { x, -250 }, tint = "#f5a83c" } end),
    hit "way" { frames = 3, box = { -110, -250, 220, 250 } },
  }

  local booth = clip "booth" {
    at = { 752, 570 },
    prop "booth" {},
    clip "register" {
      at = { 0, -173 },
      prop "till" {},
      field "display" { at = { 0, -79 }, anchor = "middle", size = 24, tint = "#8ff0c0" },
    },
    clip "till" { frames = 3, at = { 0, -168 }, box = around(160, 110, 0, -55), prop "glint" { at = { 44, -76 } } },
    each({ 1, 0.55, 0.12 }, function(drop, frame)
      return prop "shutter" { frames = frame, at = { 0, -296 }, scale = { 1, drop } }
    end),
    prop "booth-roof" {},
    each(3, function(n)
      return clip("slot" .. n) {
        at = { 62 * (n - 2), -104 }, scale = 0.74,
        prop "token-socket" {}, token(n, { frames = 2 }),
      }
    end),
    hit "box" { frames = 1, box = around(200, 90, 0, -104) },
  }

  return valley_room {
    dusk {
      horizon = 390, sky = { "#3a1f5c", "#ff9a78" }, water = { "#6a8ac8", "#28508a" }, ground = { "#35586a", "#1c3048" },
      shore = "M0 700Q150 670 210 600T290 516L620 440 1280 420",
      distance = prop "out-forest" { at = { 0, 392 }, tint = "#433666" },
    },
    prop "out-oak" { at = { 1030, 450 }, scale = 0.86, tint = "#6a3c58" },
    prop "toll-road" {},
    prop "lantern-cord" {},
    each({ { 550, 130 }, { 620, 138 }, { 690, 135 } }, function(at)
      return prop "paper-lantern" { at = at, scale = 0.6, tint = "#f0623c" }
    end),
    bridge,
    booth,
    each({ { 968, 500 }, { 1050, 506 } }, function(at) return prop "out-bush" { at = at, scale = 0.45, tint = "#35586a" } end),
    tariff_board { 1008, 366 },
    prop "floating-lamp" { at = { 60, 590 } }, prop "floating-lamp" { at = { 140, 580 }, scale = 0.7 },
    prop "bollard" { at = { 240, 680 } },
    clip "magpie" {
      at = { 240, 570 },
      clip "beak" { frames = 1, box = around(150, 110, 10, -40), token(3, { at = { 66, -50 }, scale = 0.55 }), prop "magpie" {} },
      group { frames = 2, prop "magpie" {}, group { at = { 54, -42 }, scale = 0.55, cherries } },
      dropped(3, 2, { 84, 90 }),
    },
    prop "crate" { at = { 1050, 690 }, scale = 0.8, tint = "#8a5a48" },
    item(4) { at = { 1050, 578 }, shadow { at = { 0, 22 }, width = 60 }, group { scale = 0.62, cherries } },
    clip "cat" {
      at = { 900, 616 },
      clip "back" {
        frames = 1, box = around(140, 84, -6, -26),
        token(2, { at = { -56, -2 }, scale = { 0.8, 0.5 } }), prop "sleeping-cat" { tint = "#e08a48" },
      },
      prop "sitting-cat" { frames = 2, at = { 40, 4 } },
      dropped(2, 2, { -56, -2 }),
    },
    dropped(1, nil, { 540, 580 }),

    panels = keypad_panel "till" {
      answer = each(tokens, function(kind) return tolls[kind] end),
      each(3, function(n) return token(n, { at = { 52 * (n - 2), -268 }, scale = 0.68 }) end),
    },
    icons = { each(3, function(n) return icon(n) { token(n, { scale = 1.15 }) } end), icon(4) { cherries } },
  }
end

local art = [[
  <!-- What pays toll, each about 52 across, flat in the tint, origin its middle. -->
  <path id="goose" fill="currentColor"
    d="M-26-16l9-5q10-8 13 3 0 8-3 15Q10-8 26-8 24 14 6 16v7h4v3H-6v-3h8v-7Q-20 14-15-4q3-8 1-11z"/>
  <g id="pig" fill="currentColor">
    <ellipse cx="1" rx="22" ry="15"/><path d="M-28-4h10V6h-10zM-16-8l-1-13 11 8zM-13 8h7v14h-7zM9 8h7v14H9z"/>
    <path d="M21-4q9 0 6-8-5-2-3 4" fill="none" stroke="currentColor" stroke-width="2.5"/>
  </g>
  <g id="cart" fill="none" stroke="currentColor" stroke-width="3">
    <path d="M-14-18h40L22-4h-32z" fill="currentColor"/><path d="M-8-5-29 4M6-4v28M-8 10h28"/><circle cx="6" cy="10" r="13"/>
  </g>
  <g id="token">
    <circle cy="3" r="35" fill="#8a5a1c"/><circle r="35" fill="#ffd668"/>
    <circle r="31" fill="none" stroke="#c98f2f" stroke-width="2"/>
  </g>
  <circle id="token-socket" r="36" fill="#120c26" stroke="url(#brass)" stroke-width="5"/>
  <g id="cherries">
    <path d="M-20 10Q-14-20 2-36 6-10 20 12" fill="none" stroke="#9fd65a" stroke-width="4"/>
    <path d="M2-36q22-10 36 8Q16-18 2-36" fill="#6ab85a"/>
    <path d="M-20 18h.1M20 20h.1" stroke="#f0384c" stroke-width="37" stroke-linecap="round"/>
    <path d="M-27 11h.1M13 13h.1" stroke="#ffd0d0" stroke-width="8" stroke-linecap="round"/>
  </g>
  <path id="lantern-cord" d="M440 120V88Q590 166 752 124" fill="none" stroke="#2a1a30" stroke-width="3"/>
  <g id="floating-lamp">
    <circle cy="-12" r="50" fill="url(#lamplight)"/><path d="M-12-28h24V0h-24z" fill="#ffd98a"/>
    <path d="M-18 0h36" stroke="#4a2c38" stroke-width="5"/>
    <path d="M-12 9h24M-7 17H7" stroke="#ffd98a" stroke-opacity=".5" stroke-width="3"/>
  </g>
  <!-- The parts of the bridge have their origin in the middle of its threshold. -->
  <g id="bridge-flank">
    <path d="M-160-6-440-92v76l20 4q4-48 32-40t30 62l26 6q4-52 40-42t36 72l30 6 66-40z" fill="#8576a0"/>
    <path d="M-420-12q0-54 34-45t32 66M-332 8q0-58 42-47t38 78" fill="none" stroke="#4a4068" stroke-width="9"
      stroke-dasharray="12 2"/>
    <path d="M-160 2-440-86" stroke="#3a2438" stroke-width="12"/>
    <path d="M-160-280-440-230V-90L-160-2z" fill="#7a3040"/>
    <path d="M-190-270V-12M-226-266V-22M-260-260V-34M-292-254V-44M-322-250V-54M-350-244V-62M-376-240V-70M-400-236V-78M-422-232V-84"
      stroke="#120c26" stroke-opacity=".3" stroke-width="2"/>
    <path d="M-186-214l-56 4v62l56 8zM-272-206l-46 3v48l46 6zM-344-201l-36 2v38l36 4zM-402-197l-28 2v30l28 3z" fill="#ffc56e"/>
    <path d="M-186-214l-56 66m0-62 56 70M-272-206l-46 51m0-48 46 54M-344-201l-36 40m0-38 36 42M-402-197l-28 32m0-30 28 33"
      stroke="#4a2030" stroke-width="4"/>
    <path d="M0-404-440-296v74l254-40z" fill="#33486a"/>
    <path d="M-46-368-440-278M-92-334-440-260M-140-298-440-241" stroke="#1d2848" stroke-width="3" stroke-dasharray="26 4"/>
  </g>
  <g id="bridge-inside">
    <path d="M-112-260h224V0h-224z" fill="#3a1e30"/><path d="M-112 0-70-96h76L112 0z" fill="#a87050"/>
    <path d="M-70-96v-80h76v80z" fill="#ffd98a"/>
    <path d="M-96-36V-226H70V-40M-82-70V-198H34V-72" fill="none" stroke="#7a4440" stroke-width="8"/>
    <path d="M-102-22H88M-92-46H60M-80-72H32" stroke="#5a3434" stroke-width="2"/>
    <circle cx="-30" cy="-130" r="110" fill="url(#lamplight)"/>
  </g>
  <g id="bridge-portal">
    <path d="M-164 2V-280L0-396 164-280V2H110V-206L70-250H-70l-40 44V2z" fill="#b04a48"/>
    <path d="M-164 2V-280L0-396 164-280V2H110V-206L70-250H-70l-40 44V2z" fill="url(#sheen)"/>
    <path d="M-138 0v-296M138 0v-296M-104-214v-106M-70-250v-94M-35-250v-118M0-250v-140M35-250v-118M70-250v-94M104-214v-106"
      stroke="#120c26" stroke-opacity=".22" stroke-width="2"/>
    <path d="M-112 2V-206l42-46H70l42 46V2" fill="none" stroke="#ecd6b4" stroke-width="11"/>
    <path d="M-190-264 0-400 190-264" fill="none" stroke="#ecd6b4" stroke-width="15" stroke-linecap="round"/>
    <circle cy="-316" r="25" fill="#ffc56e" stroke="#ecd6b4" stroke-width="6"/>
    <path d="M0-339v46M-23-316h46" stroke="#7a3040" stroke-width="4"/>
    <path d="M-170-14h56M114-14h56" stroke="#7d7199" stroke-width="36" stroke-dasharray="27 2"/>
  </g>
  <g id="lattice-leaf" fill="none" stroke="#2f7f84">
    <path d="M6-190l100 90L6-10M106-190 6-100l100 90M56-190 6-145l100 90-50 45L6-55l100-90z" stroke-width="8"/>
    <path d="M6-190h99V-10H6z" stroke="#3f9a98" stroke-width="11"/>
  </g>
  <g id="toll-road">
    <path d="M328 520h224q140 70 420 100l176 100H330q50-110-2-200z" fill="#7a6280"/>
    <path d="M350 540h220M362 570h290M366 606h480M362 648h600M350 696h720" stroke="#94789a" stroke-opacity=".55" stroke-width="17"
      stroke-linecap="round" stroke-dasharray="26 28 14 30 34 26"/>
  </g>
  <!-- The booth and its roof, origin its foot. -->
  <g id="booth">
    <ellipse rx="150" ry="16" fill="url(#shadow)"/><path d="M-110-330h220V0h-220z" fill="#2f7478"/>
    <path d="M0-330V0" stroke="#120c26" stroke-opacity=".22" stroke-width="220" stroke-dasharray="3 21"/>
    <path d="M-110-330h220V0h-220z" fill="url(#sheen)"/>
    <path d="M-114-14h228" stroke="#7d7199" stroke-width="30" stroke-dasharray="43 3"/>
    <path d="M-84-298H84v130H-84z" fill="#f0b866" stroke="#ecd6b4" stroke-width="9"/>
    <rect x="-104" y="-170" width="208" height="14" rx="4" fill="#c98a4c"/>
    <rect x="-100" y="-142" width="200" height="76" rx="12" fill="#6a3c3a" stroke="url(#brass)" stroke-width="4"/>
  </g>
  <g id="booth-roof">
    <path d="M-140-322Q-50-360 0-440 50-360 140-322z" fill="#33486a"/>
    <path d="M0-440Q50-360 140-322H0z" fill="#120c26" fill-opacity=".25"/>
    <path d="M-84-350H84M-46-380h92" stroke="#1d2848" stroke-width="3" stroke-dasharray="20 4"/>
    <circle cy="-444" r="9" fill="url(#brass)"/>
    <path d="M-130-312h264" stroke="#ecd6b4" stroke-width="20" stroke-linecap="round" stroke-dasharray="0 20"/>
    <path d="M-140-320h280" stroke="#b04a48" stroke-width="11" stroke-linecap="round"/>
  </g>
  <g id="shutter">
    <path d="M-80 0H80v126H-80z" fill="#b98358"/><path d="M0 0v126" stroke="#5a3434" stroke-width="160" stroke-dasharray="3 11"/>
    <path d="M-80 0H80v126H-80z" fill="url(#sheen)"/>
  </g>
  <g id="till">
    <path d="M-52 0l10-64h6v-30h72v30h6L52 0z" fill="#4a2c38" stroke="url(#brass)" stroke-width="4"/>
    <rect x="-32" y="-91" width="64" height="24" rx="3" fill="#16302c"/>
    <path d="M-22-52h46M-22-34h46M-22-16h46" stroke="#f1e3c4" stroke-width="14" stroke-linecap="round" stroke-dasharray="0 22"/>
  </g>
  <!-- The board on its posts, 240 wide, origin the middle of the slate. -->
  <g id="tariff-board">
    <path d="M-96 0v166M96 0v170" stroke="#8a5a48" stroke-width="16"/>
    <rect x="-120" y="-112" width="240" height="224" rx="8" fill="#22304a" stroke="#b98358" stroke-width="10"/>
    <path d="M-106-34h212M-106 34h212" stroke="#f1e3c4" stroke-opacity=".25" stroke-width="2"/>
    <path d="M-134-114l24-34h220l24 34z" fill="#b04a48"/>
    <path d="M-134-114h268" stroke="#ecd6b4" stroke-width="6" stroke-linecap="round"/>
  </g>
  <g id="bollard">
    <ellipse rx="50" ry="9" fill="url(#shadow)"/><rect x="-22" y="-110" width="44" height="112" rx="8" fill="#8a5a48"/>
    <rect x="-22" y="-110" width="44" height="112" rx="8" fill="url(#round)"/>
    <path d="M-23-70h46M-23-61h46M-23-52h46" stroke="#d9bc8a" stroke-width="7" stroke-linecap="round"/>
  </g>
  <!-- A magpie that faces right, 150 x 84, origin its feet. -->
  <g id="magpie">
    <path d="M-4 0v-18M8 0v-18" stroke="#1d1226" stroke-width="3"/><path d="M-20-36-84-22l4 12 64-12z" fill="#3f8ab0"/>
    <path d="M-30-28Q-10-58 10-62q6-22 24-14 10 6 4 22Q34-4-30-28z" fill="#1d1a36"/>
    <path d="M-10-22q14-26 40-22Q24-12-10-22z" fill="#fffbf0"/>
    <path d="M-34-28Q-6-58 12-48 0-28-34-28z" fill="#3f6ac0"/><path d="M-6-48q12-10 20-4-6 8-20 4" fill="#fffbf0"/>
    <path d="M37-71l22 10-22 3z" fill="#b4bcd8"/><circle cx="29" cy="-68" r="3" fill="#fffbf0"/>
  </g>
  <g id="sitting-cat">
    <ellipse rx="46" ry="8" fill="url(#shadow)"/>
    <path d="M20-5q36 0 24-38" fill="none" stroke="#c9703a" stroke-width="10" stroke-linecap="round"/>
    <path d="M-26 0q-4-40 8-60-14-12-8-26l-2-20 16 10h14l16-10-2 20q6 14-6 26Q36-30 28 0z" fill="#e08a48"/>
    <path d="M-18 0q-4-50 12-56Q10-46 4 0z" fill="#fbe8cc"/>
    <path d="M14-44l8-3M16-32l11-3M17-20h12" stroke="#a8542c" stroke-width="4"/>
    <path d="M-15-82v3M5-82v3M-6-73h2" stroke="#1d1226" stroke-width="5" stroke-linecap="round"/>
  </g>
]]

return { script = script, scene = scene, art = art }
